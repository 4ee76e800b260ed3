/*
 * Turns invoice, order and settlement rows already in memory into what the payments list shows,
 * and turns the user's gestures on settlements into write lots. The list functions take rows as
 * JSON or as pointers with lookup callbacks; the JSON forms index their rows and hand over to the
 * pointer forms, so a rule changed there holds for both. Results made of pointers refer to the
 * caller's rows, which must outlive them. The gestures return their writes rather than apply them:
 * a settlement is created whole by a PUT, then patched on its cashing or cancellation columns. The
 * cashing day written there is what the summary later reads to tell money received from a cheque
 * still waiting.
 */
#include "marketeur/argent/reglements_clients.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view MONTANT_A_RENDRE_ILLISIBLE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view PAS_PLUS_QUE = "On ne rend pas plus que {n}.";
constexpr std::string_view RIEN_ENCAISSE = "Rien encaissé pour le moment";
constexpr std::string_view EN_ESPECES = "{n} en espèces";
constexpr std::string_view AUCUN_CHEQUE = "Aucun chèque en attente";
constexpr std::string_view CHEQUE_N = "Chèque n° {numéro}";
constexpr std::string_view CHEQUES = "{n} chèques";
constexpr std::string_view AUCUNE_FACTURE = "Aucune facture à payer";
constexpr std::string_view CLIENTS = "{n} clients";
constexpr std::string_view PLAFOND_DEPASSE =
    "Avec cette vente, ses ventes à crédit montent à {total} : son plafond est de {plafond}.";

// The bank of a cheque or a transfer, trimmed; none for cash or credit.
Json banqueDe(std::string_view genre, std::string_view banque) {
  // Any other kind gives a JSON null, so a bank left in the input of a cash settlement is not
  // stored.
  return genre == "cheque" || genre == "virement" ? texteRogne(banque) : Json();
}

// Kept for a cheque alone: a transfer typed with a cheque number gets null in `cheque_numero`.
Json numeroDuCheque(std::string_view genre, std::string_view numero) {
  return genre == "cheque" ? Json(rogne(Json(numero))) : Json();
}

}  // namespace

Json libellesGenreReglement() {
  return {{"cheque", "Chèque"}, {"virement", "Virement"}, {"especes", "Espèces"}, {"credit", "Vente à crédit"}};
}

// The type is tested first because `get_ref` may be asked for a string only when the value holds
// one; null or a number answers false.
bool estUnGenreReglement(const Json& genre) {
  return genre.is_string() && std::find(std::begin(GENRES_REGLEMENT), std::end(GENRES_REGLEMENT),
                                        genre.get_ref<const std::string&>()) != std::end(GENRES_REGLEMENT);
}

int rangDeLEtat(EtatFactureClient etat) {
  switch (etat) {
    case EtatFactureClient::credit_echu: return 0;
    case EtatFactureClient::a_payer: return 1;
    case EtatFactureClient::payee_en_partie: return 2;
    case EtatFactureClient::a_credit: return 3;
    case EtatFactureClient::cheque_a_encaisser: return 4;
    case EtatFactureClient::payee: return 5;
  }
  // A value that no case names, such as a state added without its case, falls through to here and
  // ranks last, beside the paid invoices.
  return 5;
}

// Built from `ETATS_FACTURE_CLIENT` and `rangDeLEtat`, so a new state needs its place in both to
// be ranked here.
Json rangsDesEtats() {
  Json rangs = Json::object();
  for (const EtatFactureClient etat : ETATS_FACTURE_CLIENT) rangs[std::string(cleDe(etat))] = rangDeLEtat(etat);
  return rangs;
}

Json resumeDesFacturesClients(const Json& factures, const Json& reglements, const Json& nomsDesClients) {
  std::vector<const Json*> liste;
  for (const Json& f : factures) liste.push_back(&f);
  // The explicit `const Json&` return type matters: without it the lambda would return a copy, and
  // the `std::function` would hand back a reference to a temporary already destroyed.
  return resumeDesFacturesClients(
      liste, [&](std::string_view id) -> const Json& { return socle::valeurDe(reglements, id); },
      [&](std::string_view id) {
        // A client whose name is missing or is not a string gets an empty name instead of an
        // error.
        const Json& nom = socle::valeurDe(nomsDesClients, id);
        return nom.is_string() ? nom.get<std::string>() : std::string();
      });
}

// Works in two passes: the first adds up the invoices and gathers, by settlement id, the shares
// these invoices received; the second looks up each settlement once. A cheque of 500 000 split
// into 300 000 on one invoice and 200 000 on another thus counts as one cheque of 500 000. If just
// the first invoice is shown, it counts for 300 000: the tiles follow the shown invoices, not the
// settlement's own amount.
Json resumeDesFacturesClients(const std::vector<const Json*>& factures, const ReglementParId& reglement,
                              const NomParId& nomDuClient) {
  std::map<std::string, std::int64_t> parReglement;
  std::int64_t facture = 0, regle = 0, du = 0;
  std::set<std::string> clientsDus;
  std::int64_t facturesDues = 0;
  for (const Json* pf : factures) {
    const Json& f = *pf;
    facture += entierDe(f, "montant");
    regle += entierDe(f, "regle");
    // An invoice with nothing left, or a negative remainder, neither lowers the total due nor
    // counts its client among the debtors.
    if (entierDe(f, "reste") > 0) {
      du += entierDe(f, "reste");
      ++facturesDues;
      clientsDus.insert(std::string(texteDe(f, "client_id")));
    }
    const Json& imputations = socle::valeurDe(f, "imputations");
    if (!imputations.is_array()) continue;
    for (const Json& i : imputations) {
      // Shares from another source stay out of the two cash tiles although the invoice's `regle`
      // may include them, so `encaisse` plus `enAttente` need not equal `regle`.
      if (texteDe(i, "source") == "reglement") parReglement[std::string(texteDe(i, "depuis"))] += entierDe(i, "montant");
    }
  }
  std::int64_t encaisse = 0, enAttente = 0, cheques = 0, virements = 0, especes = 0;
  std::vector<std::string> numerosEnAttente;
  for (const auto& [id, montant] : parReglement) {
    const Json& r = reglement(id);
    const bool cheque = texteDe(r, "genre") == "cheque";
    // A cheque waits until it has a cashing day. The `continue` keeps it out of the cashed total
    // and out of the piece counts below.
    if (cheque && !renseigne(r, "encaisse_le")) {
      enAttente += montant;
      numerosEnAttente.push_back(texteRogneDe(r, "cheque_numero"));
      continue;
    }
    encaisse += montant;
    // Counts settlements, not francs. A kind that is neither cheque nor cash falls into the
    // transfers.
    ++(cheque ? cheques : texteDe(r, "genre") == "especes" ? especes : virements);
  }
  std::vector<std::string> pieces;
  if (cheques > 0) pieces.push_back(socle::pluriel(cheques, "chèque"));
  if (virements > 0) pieces.push_back(socle::pluriel(virements, "virement"));
  if (especes > 0) pieces.push_back(remplacer(EN_ESPECES, "{n}", socle::formaterEntier(especes)));
  const std::string phraseEncaisse = pieces.empty() ? std::string(RIEN_ENCAISSE) : socle::enumeration(pieces);
  // A single waiting cheque is named by its number; from two on, they are just counted.
  const std::string phraseEnAttente =
      numerosEnAttente.empty()       ? std::string(AUCUN_CHEQUE)
      : numerosEnAttente.size() == 1 ? remplacer(CHEQUE_N, "{numéro}", numerosEnAttente.front())
                                     : remplacer(CHEQUES, "{n}", socle::formaterEntier(std::ssize(numerosEnAttente)));
  std::string phraseDu(AUCUNE_FACTURE);
  if (facturesDues > 0) {
    // `clientsDus` is a set, so three unpaid invoices of one client give that client's name
    // followed by three invoices, while unpaid invoices of two clients give a count of clients.
    const std::string qui = clientsDus.size() == 1 ? nomDuClient(*clientsDus.begin())
                                                   : remplacer(CLIENTS, "{n}", socle::formaterEntier(std::ssize(clientsDus)));
    phraseDu = qui + ", " + socle::pluriel(facturesDues, "facture");
  }
  // `factures` counts the whole list received, paid invoices included, unlike the count in the
  // phrase of `du`.
  return {{"encaisse", {{"montant", encaisse}, {"phrase", phraseEncaisse}}},
          {"enAttente", {{"montant", enAttente}, {"phrase", phraseEnAttente}}},
          {"du", {{"montant", du}, {"phrase", phraseDu}}},
          {"factures", factures.size()},
          {"facture", facture},
          {"regle", regle}};
}

std::vector<const Json*> ordreDesFacturesClients(std::vector<const Json*> factures) {
  // The sort is descending on this key, and true is greater than false, so an invoice without a
  // number precedes the numbered ones of its day: 11, 12 and an unnumbered one come out as
  // unnumbered, 12, 11. Dates compare as text, which works because they are written year first.
  const auto cle = [](const Json* f) {
    const Json& facture = socle::valeurDe(*f, "facture");
    const auto numero = entierOuNulDe(facture, "numero");
    return std::tuple(texteDe(facture, "datee_du"), !numero.has_value(), numero.value_or(0));
  };
  // Stable, so invoices with equal keys keep the order they came in.
  std::stable_sort(factures.begin(), factures.end(), [&](const Json* a, const Json* b) { return cle(a) > cle(b); });
  return factures;
}

// Indexes the remainder of each invoice under the notes it carries, then leaves the decision to
// the pointer form. If a note appears on several of the invoices given, the last one read wins.
std::vector<const Json*> commandesEnCours(const Json& commandes, const Json& bons, const Json& factures) {
  const auto pointeurs = [](const Json& liste) {
    std::vector<const Json*> p;
    for (const Json& ligne : liste) p.push_back(&ligne);
    return p;
  };
  // `std::less<>` lets the lookup below search with a `string_view` without building a string.
  std::map<std::string, std::int64_t, std::less<>> resteDeLaFactureDuBon;
  for (const Json& f : factures) {
    const Json& bonsDeLaFacture = socle::valeurDe(socle::valeurDe(f, "facture"), "bons");
    if (!bonsDeLaFacture.is_array()) continue;
    for (const Json& b : bonsDeLaFacture) resteDeLaFactureDuBon[std::string(texteDe(b, "id"))] = entierDe(f, "reste");
  }
  // Null and 0 mean different things to the callee: null is a note on no invoice, which keeps its
  // order in progress, while 0 is a note whose invoice is settled.
  return commandesEnCours(pointeurs(commandes), pointeurs(bons), [&](std::string_view bonId) -> std::optional<std::int64_t> {
    const auto reste = resteDeLaFactureDuBon.find(bonId);
    return reste == resteDeLaFactureDuBon.end() ? std::nullopt : std::optional(reste->second);
  });
}

std::vector<const Json*> commandesEnCours(const std::vector<const Json*>& commandes, const std::vector<const Json*>& bons,
                                          const ResteDeLaFactureDuBon& resteDeLaFacture) {
  // The keys are views into the note rows, so those rows must not move or change while the map is
  // in use.
  std::map<std::string_view, std::vector<const Json*>> bonsDeLaCommande;
  for (const Json* bon : bons) {
    // Leaving out a cancelled note takes its litres off the quantity already delivered, and its
    // unpaid invoice no longer holds the order.
    if (renseigne(*bon, "bon_commande_id") && !renseigne(*bon, "annule_le")) {
      bonsDeLaCommande[texteDe(*bon, "bon_commande_id")].push_back(bon);
    }
  }
  std::vector<const Json*> enCours;
  for (const Json* commande : commandes) {
    if (renseigne(*commande, "annule_le")) continue;
    std::int64_t enBons = 0;
    bool aPayer = false;
    if (const auto siens = bonsDeLaCommande.find(texteDe(*commande, "id")); siens != bonsDeLaCommande.end()) {
      for (const Json* bon : siens->second) {
        enBons += litresEnBon(*bon);
        const auto reste = resteDeLaFacture(texteDe(*bon, "id"));
        // `!reste` must stay before `*reste`, which may not be read when empty. One note awaiting
        // an invoice or a payment is enough.
        aPayer = aPayer || !reste || *reste > 0;
      }
    }
    // An order without notes is judged on its litres alone. Once nothing is left to deliver, it
    // stays until its last note is on an invoice with nothing left to pay.
    if (aPayer || resteALivrer(*commande, enBons) > 0) enCours.push_back(commande);
  }
  return enCours;
}

// The tests are independent, so one invoice can answer to both `a_payer` and `a_encaisser`: a
// waiting cheque may cover just part of it.
bool factureCorrespondAuFiltre(const FactureDuCompte& facture, std::string_view filtre) {
  if (filtre == "toutes") return true;
  if (filtre == "a_payer") return facture.reste > 0;
  if (filtre == "a_encaisser") return !facture.chequesAEncaisser.empty();
  if (filtre == "payees") return facture.etat == EtatFactureClient::payee;
  return false;
}

// Reads the account backwards: the oldest first holds as long as `compte.factures` runs from the
// latest to the oldest. The invoices are copied, so the result does not depend on the account
// afterwards.
std::vector<FactureDuCompte> facturesAPayer(const CompteDuClient& compte) {
  std::vector<FactureDuCompte> aPayer;
  for (auto f = compte.factures.rbegin(); f != compte.factures.rend(); ++f) {
    if (f->reste > 0) aPayer.push_back(*f);
  }
  return aPayer;
}

std::optional<std::string> plafondDepasse(std::optional<std::int64_t> plafond, std::int64_t dejaAccorde,
                                          std::int64_t vente) {
  // Reaching the ceiling exactly is accepted. With a ceiling of 1 000 000 and 800 000 already
  // granted, a sale of 200 000 passes and one of 200 001 warns. No ceiling, or one of 0 or less,
  // means no limit.
  if (!plafond || *plafond <= 0 || dejaAccorde + vente <= *plafond) return std::nullopt;
  return remplacer(remplacer(PLAFOND_DEPASSE, "{total}", socle::formaterFrancs(dejaAccorde + vente)), "{plafond}",
                   socle::formaterFrancs(*plafond));
}

std::vector<socle::Ecriture> enregistrerReglement(const SaisieReglement& s, const socle::ContexteEcriture& contexte,
                                                  std::string_view id) {
  const bool cheque = s.genre == "cheque";
  // `dejaEncaisse` is read for a cheque alone. A credit sale is never cashed here, so its
  // `encaisse_le` stays null.
  const bool encaisse = s.genre == "virement" || s.genre == "especes" || (cheque && s.dejaEncaisse);
  return {ecriture("reglements_clients", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"client_id", s.clientId},
                    {"facture_id", ouNul(s.factureId)},
                    {"bon_commande_id", ouNul(s.bonCommandeId)},
                    {"genre", s.genre},
                    {"sens", "recu"},
                    {"montant", s.montant},
                    {"date_reglement", s.dateReglement},
                    {"cheque_numero", numeroDuCheque(s.genre, s.chequeNumero)},
                    {"banque", banqueDe(s.genre, s.banque)},
                    {"certifie", cheque && s.certifie ? 1 : 0},
                    {"echeance_le", s.genre == "credit" ? ouNul(s.echeanceLe) : Json()},
                    {"remis_le", cheque ? Json(s.dateReglement) : Json()},
                    {"encaisse_le", encaisse ? Json(s.dateReglement) : Json()},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"annule_par", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

// The row names no invoice and no order, and is told apart by its `sens`. Even a cheque gets its
// `encaisse_le` at once, so a cheque given back is not one still to cash.
std::vector<socle::Ecriture> rendreAuClient(const SaisieRendu& s, const socle::ContexteEcriture& contexte,
                                            std::string_view id) {
  return {ecriture("reglements_clients", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"client_id", s.clientId},
                    {"facture_id", nullptr},
                    {"bon_commande_id", nullptr},
                    {"genre", s.genre},
                    {"sens", "rendu"},
                    {"montant", s.montant},
                    {"date_reglement", s.dateReglement},
                    {"cheque_numero", numeroDuCheque(s.genre, s.chequeNumero)},
                    {"banque", banqueDe(s.genre, s.banque)},
                    {"certifie", 0},
                    {"echeance_le", nullptr},
                    {"remis_le", nullptr},
                    {"encaisse_le", s.dateReglement},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"annule_par", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<socle::Ecriture> noterEncaissement(std::string_view id, std::string_view jour) {
  return {ecriture("reglements_clients", socle::operation::PATCH, id, {{"encaisse_le", jour}})};
}

// The null is sent explicitly: it undoes `noterEncaissement` by clearing the day, and the summary
// counts the cheque as waiting again.
std::vector<socle::Ecriture> remettreAEncaisser(std::string_view id) {
  return {ecriture("reglements_clients", socle::operation::PATCH, id, {{"encaisse_le", nullptr}})};
}

// The row is marked, not deleted. Once cancelled, it no longer stops its invoice from being
// cancelled in turn.
std::vector<socle::Ecriture> annulerReglement(std::string_view id, std::string_view motif,
                                              const socle::ContexteEcriture& contexte) {
  return {ecriture("reglements_clients", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant},
                    {"annule_motif", texteRogne(motif)},
                    {"annule_par", ouNul(contexte.utilisateurId)}})};
}

// The caller tells a fault from a result by the presence of `champ`. The first fault ends the
// reading, so a wrong amount hides a wrong date.
Json lireLeRendu(std::string_view montant, std::int64_t aRendre, std::string_view date, std::optional<int> anneeDuJour) {
  const auto faute = [](std::string_view champ, std::string message) { return Json{{"champ", champ}, {"message", message}}; };
  const auto francs = socle::entierDepuisTexte(montant);
  if (!francs || *francs <= 0) return faute("montant", std::string(MONTANT_A_RENDRE_ILLISIBLE));
  // Giving back the whole sum is allowed: with `aRendre` at 50 000, 50 000 passes and 50 001 is
  // refused. With `aRendre` at 0, no amount passes.
  if (*francs > aRendre) return faute("montant", socle::remplacer(PAS_PLUS_QUE, "{n}", socle::formaterFrancs(aRendre)));
  const auto jour = socle::dateDepuisTexte(date, anneeDuJour);
  if (!jour) return faute("date", std::string(socle::DATE_ILLISIBLE));
  return {{"montant", *francs}, {"jour", *jour}};
}

}  // namespace ambrelune::marketeur
