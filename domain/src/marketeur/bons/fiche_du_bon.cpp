/*
 * Prepares the texts of a delivery note's card: step dates, the run of note numbers with its gaps,
 * and the sentence on invoicing. noteDeLaFactureDuBon gathers the facts for that sentence: it
 * computes the client's account, picks the invoice that holds the note, and looks for a cheque
 * left with the order. noteDeLaFacture then turns these facts into styled pieces, so the choice of
 * wording is kept apart from the search. The other functions stand alone and work on plain values.
 */
#include "marketeur/bons/fiche_du_bon.h"
#include "socle/argent.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/argent/factures_clients.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"

namespace ambrelune::marketeur {

namespace {

using socle::Morceau;
using socle::Phrase;

constexpr std::string_view BON_DE_LIVRAISON = "Bon de livraison ";
constexpr std::string_view ANNULE = "annulé";
constexpr std::string_view RIEN_A_FACTURER = " : rien à facturer.";
constexpr std::string_view FACTURE = "Facture ";
constexpr std::string_view DEUX_POINTS = " : ";
constexpr std::string_view POINT = ".";
constexpr std::string_view PAS_ENCORE_FACTURE = "Pas encore facturé";
// Begins with a full stop because it follows the bold "Pas encore facturé" within the same
// sentence run.
constexpr std::string_view CHEQUE_NUMERO = ". Chèque n° ";
constexpr std::string_view BANQUE = ", {banque}";
constexpr std::string_view DEPOSE = ", déposé avec le bon de commande : ";
constexpr std::string_view ENCAISSE_LE = "encaissé le {jour}";
constexpr std::string_view PAS_ENCORE_ENCAISSE = "pas encore encaissé";
constexpr std::string_view NUMERO = "numéro {n}";
constexpr std::string_view NUMEROS = "numéros {min} à {max}, ";
constexpr std::string_view SANS_TROU = "sans trou";
constexpr std::string_view IL_MANQUE_LE = "il manque le {n}";
constexpr std::string_view IL_MANQUE_LES = "il manque les {n}, {n}, …";

Morceau texte(std::string t) { return {Morceau::Genre::texte, std::move(t)}; }

// "il manque les 031, 032": the template's words before its first number, its numbers joined as it
// joins its first two.
std::string ilManqueLes(const std::vector<std::string>& manquants) {
  const std::string_view cle = "{n}";
  // In this template the text between the two "{n}" is ", ", which becomes the separator; the
  // ending after the second one is left out because every missing number is listed. Changing the
  // template must keep two "{n}", or the positions below are wrong.
  const std::size_t premier = IL_MANQUE_LES.find(cle);
  const std::size_t second = IL_MANQUE_LES.find(cle, premier + cle.size());
  const std::string_view separateur = IL_MANQUE_LES.substr(premier + cle.size(), second - premier - cle.size());
  std::string phrase(IL_MANQUE_LES.substr(0, premier));
  for (std::size_t i = 0; i < manquants.size(); ++i) {
    if (i > 0) phrase += separateur;
    phrase += manquants[i];
  }
  return phrase;
}

}  // namespace

// A balance of exactly zero is exhausted, as is a negative one.
bool estEpuise(std::int64_t solde) { return solde <= 0; }

std::string formaterInstantEtape(std::string_view instant) {
  const auto moment = socle::lireInstant(instant);
  // An instant on an exact UTC midnight is shown as a day without a time: 2025-03-14T00:00:00Z
  // gives the date alone, one second later gives date and time. An unreadable instant goes on to
  // formaterDateHeure.
  if (moment && *moment % socle::MILLISECONDES_PAR_JOUR == 0)
    return socle::formaterDate(socle::jourDeLInstant(instant));
  return socle::formaterDateHeure(instant);
}

// Takes its list by value, so sorting leaves the caller's order alone. For 34, 30, 32, 30 the
// sorted distinct numbers are 30, 32, 34, and the result is "numéros 030 à 034, il manque les 031,
// 033".
std::string suiteDesNumeros(std::vector<std::int64_t> numeros) {
  std::sort(numeros.begin(), numeros.end());
  // `unique` removes neighbouring duplicates only, hence the sort before it.
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  if (numeros.empty()) return {};
  if (numeros.size() == 1) return socle::remplacer(NUMERO, "{n}", troisChiffres(numeros.front()));
  std::vector<std::string> manquants;
  for (std::size_t i = 1; i < numeros.size(); ++i) {
    // Walks the numbers strictly between two neighbours: 30 then 33 adds 31 and 32, while 30 then
    // 31 adds nothing.
    for (std::int64_t n = numeros[i - 1] + 1; n < numeros[i]; ++n) manquants.push_back(troisChiffres(n));
  }
  std::string suite = socle::remplacer(socle::remplacer(NUMEROS, "{min}", troisChiffres(numeros.front())), "{max}",
                                       troisChiffres(numeros.back()));
  if (manquants.empty()) return suite + std::string(SANS_TROU);
  if (manquants.size() == 1) return suite + socle::remplacer(IL_MANQUE_LE, "{n}", manquants.front());
  return suite + ilManqueLes(manquants);
}

// The first case that holds gives the sentence: cancelled, invoiced, cheque left with the order,
// then nothing yet. A cancelled note therefore reads "rien à facturer" even when an invoice is
// passed. `cheque` is null when there is none.
Phrase noteDeLaFacture(const std::optional<FactureDuCompte>& facture, const Json& cheque, std::string_view aujourdhui,
                       bool annule) {
  if (annule)
    return {texte(std::string(BON_DE_LIVRAISON)), socle::gras(std::string(ANNULE)),
            texte(std::string(RIEN_A_FACTURER))};
  if (facture) {
    return {texte(std::string(FACTURE)), socle::numero(std::string(texteDe(facture->facture, "numeroComplet"))),
            texte(std::string(DEUX_POINTS)),
            socle::gras(etatDeLaFactureEnMots(*facture, aujourdhui, socle::formaterFrancs)), texte(std::string(POINT))};
  }
  if (cheque.is_null()) return {socle::gras(std::string(PAS_ENCORE_FACTURE)), texte(std::string(POINT))};
  std::string leCheque = std::string(CHEQUE_NUMERO) + std::string(texteDe(cheque, "cheque_numero"));
  // The bank is optional and brings its own comma, so leaving it out needs no other change to the
  // sentence.
  if (renseigne(cheque, "banque")) leCheque += socle::remplacer(BANQUE, "{banque}", texteDe(cheque, "banque"));
  leCheque += DEPOSE;
  const std::string encaissement =
      renseigne(cheque, "encaisse_le")
          ? socle::remplacer(ENCAISSE_LE, "{jour}", socle::formaterJourEtMois(texteDe(cheque, "encaisse_le")))
          : std::string(PAS_ENCORE_ENCAISSE);
  return {socle::gras(std::string(PAS_ENCORE_FACTURE)), texte(leCheque), socle::gras(encaissement),
          texte(std::string(POINT))};
}

Json noteDeLaFactureDuBon(const Json& bons, const Json& factures, const Json& lignes, const Json& bonsFactures,
                          const Json& reglages, const Json& reglements, const Json& bonsRetenus,
                          const Json& lignesTransporteur, const Json& facturesTransporteur, std::string_view aujourdhui) {
  if (!bons.is_array() || bons.empty()) return {{"phrase", nullptr}, {"facture", nullptr}};
  const Json& bon = bons.front();
  const std::string_view id = texteDe(bon, "id");
  // One branch yields a temporary, so this reference binds to a temporary whose life lasts as long
  // as the reference. `prefixe` is a view into it and must not outlive this function.
  const Json& reglage = reglages.is_array() && !reglages.empty() ? reglages.front() : Json();
  const std::string_view prefixe = reglage.is_object() ? texteDe(reglage, "prefixe_bons") : std::string_view();
  const auto contrePleins = contrePleinsRetenus(bonsRetenus, lignesTransporteur, facturesTransporteur);
  const auto sesContrePleins = contrePleins.find(texteDe(bon, "client_id"));
  // A client without any retained credit has no entry here; an empty list is passed for it below.
  const CompteDuClient compte =
      compteDuClient(facturesDuClientEntree(factures, lignes, bonsFactures, prefixe), reglements,
                     sesContrePleins == contrePleins.end() ? std::vector<CreditDeContrePlein>() : sesContrePleins->second,
                     aujourdhui);
  std::optional<FactureDuCompte> facture;
  for (const FactureDuCompte& f : compte.factures) {
    // `f` is const, so this lookup cannot create the key: each invoice of the account must already
    // carry `bons`. The first invoice that holds the note is kept.
    for (const Json& b : f.facture["bons"])
      if (texteDe(b, "id") == id) facture = f;
    if (facture) break;
  }
  Json cheque;
  const std::string_view commande = texteDe(bon, "bon_commande_id");
  // Without this guard, a note with no order would match any cheque that has no order either.
  if (!commande.empty()) {
    for (const Json& r : reglements) {
      // A cheque already tied to an invoice is left out: the sentence speaks of one deposited with
      // the order. The first match wins.
      if (socle::estEnCours(r) && texteDe(r, "genre") == "cheque" && texteDe(r, "bon_commande_id") == commande &&
          texteDe(r, "facture_id").empty()) {
        cheque = r;
        break;
      }
    }
  }
  // Cancellation changes the phrase alone; `facture` still carries the invoice found.
  const bool annule = !texteDe(bon, "annule_le").empty();
  return {{"phrase", socle::enJson(noteDeLaFacture(facture, cheque, aujourdhui, annule))},
          {"facture", facture ? enJson(*facture) : Json()}};
}

}  // namespace ambrelune::marketeur
