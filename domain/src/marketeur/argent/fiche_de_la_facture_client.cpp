/*
 * Builds the card of one client invoice, with its figures, notes, settlements and printable sheet.
 * ficheDeLaFactureClient recomputes the client's account, picks the invoice out of its running or
 * cancelled ones, and returns early with a short card when it is cancelled. For a running invoice,
 * the notes are formatted once by bonsDeLaFacture and shared by the card and the sheet, while the
 * allocations found by the account feed the figures, the settlement lines and the decision whether
 * it may be cancelled.
 */
#include "marketeur/argent/fiche_de_la_facture_client.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/argent/reglements_clients.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/pied_de_liste.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lettres.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

namespace mots = mots_de_l_argent;

constexpr std::string_view FACTURE = "Facture ";
constexpr std::string_view FACTURE_A_VENIR = "Facture, numéro à venir";
constexpr std::string_view NUMERO_A_VENIR_AU_FIL = "Numéro à venir";
constexpr std::string_view ANNULEE = "Annulée";
constexpr std::string_view DATEE_DU = " · datée du {date}";
constexpr std::string_view ANNULEE_LE = "Annulée le {jour} : {motif}. Ses bons de livraison se facturent de nouveau.";
constexpr std::string_view S_IMPRIME_UNE_FOIS_NUMEROTEE =
    "La facture s'imprime une fois numérotée : son numéro arrive avec le réseau.";
constexpr std::string_view MONTANT = "Montant";
constexpr std::string_view REGLE = "Réglé";
constexpr std::string_view RESTE = "Reste";
constexpr std::string_view DONT_A_ENCAISSER = "dont {n} pas encore encaissés";
constexpr std::string_view AUCUN_REGLEMENT = "Aucun règlement";
constexpr std::string_view IMPUTE = "Imputé";
constexpr std::string_view ENCAISSE_ET_IMPUTE = "Encaissé et imputé";
constexpr std::string_view ENCAISSE = "Encaissé";
constexpr std::string_view TOUT_EST_REGLE = "Tout est réglé";
constexpr std::string_view VENTE_A_CREDIT = "Vente à crédit, accordée le {date}";
constexpr std::string_view ECHEANCE_LE = ", échéance le {date}";
constexpr std::string_view AVANCE_DU_CLIENT = "Avance du client";
// The placeholder carries an accent, and the replacement further down must spell it the same way
// or the braces would stay in the text.
constexpr std::string_view CONTRE_PLEIN_DU_BON = "Contre-plein du bon de livraison {numéro}";
constexpr std::string_view CHEQUE_NUMERO = "Chèque n° ";
constexpr std::string_view DEPOSE_AVEC_LA_COMMANDE = ", déposé avec le bon de commande";
constexpr std::string_view MONTANT_ET_JOUR = " · {montant} · le {jour}";
constexpr std::string_view A_ENCAISSER = ", à encaisser";
constexpr std::string_view ANNULE_LE = " · annulé le {jour} : {motif}";
constexpr std::string_view AUCUN_REGLEMENT_POUR_LE_MOMENT = "Aucun règlement pour le moment.";
constexpr std::string_view QUESTION = "Annuler la facture de {montant} ?";
constexpr std::string_view BON_DU = "bon de livraison du {date}";
constexpr std::string_view DATEE_DU_FEUILLE = "Datée du {date}";
constexpr std::string_view ARRETEE = "Arrêtée la présente facture à la somme de {lettres}.";
constexpr std::string_view TELEPHONE = "Tél. ";
constexpr std::string_view RCCM = "RCCM ";
constexpr std::string_view NIF = "NIF ";
constexpr std::string_view ENTRE_LES_MENTIONS = " · ";
constexpr std::string_view PAR_VIREMENT_OU_CHEQUE = "Règlement par virement ou par chèque";
constexpr std::string_view COMPTE = "Compte ";

using socle::remplacer;

// A default Json is null, so an empty text comes out as null instead of an empty string.
Json ouNul(std::string_view texte) { return texte.empty() ? Json() : Json(std::string(texte)); }

std::string nombreDeBons(std::int64_t n) { return socle::pluriel(n, mots::BON, mots::BONS); }

// The notes as both the card and the sheet list them, with the total litres and amount.
struct BonsDeLaFacture {
  Json lignes = Json::array();
  std::int64_t litres = 0;
  std::int64_t montant = 0;
};

// The totals add up the same litres and line amounts that are printed, so the list and its total
// agree: lines of 300 and 200 give 500. `facture` is const, so its `bons` key must exist; the
// indexing operator cannot create it.
BonsDeLaFacture bonsDeLaFacture(const Json& facture, std::string_view clientNom, const NomsDesProduits& produits) {
  BonsDeLaFacture bons;
  for (const Json& b : facture["bons"]) {
    const std::int64_t litres = entierDe(b, "quantite_litres");
    const std::int64_t montant = socle::montantFrancs(litres, entierDe(b, "prix_vente"));
    bons.litres += litres;
    bons.montant += montant;
    const std::string date = socle::formaterDate(texteDe(b, "date_bon"));
    // A note without a station name is listed under the client's name, so the column is not blank.
    const std::string_view station = renseigne(b, "station_nom") ? texteDe(b, "station_nom") : clientNom;
    bons.lignes.push_back(objet({{"id", std::string(texteDe(b, "id"))},
                                 {"numero", std::string(texteDe(b, "numeroComplet"))},
                                 {"date", date},
                                 {"du", remplacer(BON_DU, "{date}", date)},
                                 {"station", std::string(station)},
                                 {"destination", std::string(texteDe(b, "destination_nom"))},
                                 {"produit", produits.nom(texteDe(b, "produit_id"))},
                                 {"litres", socle::formaterEntier(litres)},
                                 {"prix", socle::formaterParLitre(entierDe(b, "prix_vente"))},
                                 {"montant", socle::formaterEntier(montant)}}));
  }
  return bons;
}

// Id → row, for the settlements an allocation names.
std::map<std::string_view, const Json*> parId(const Json& lignes) {
  // Keys and pointers refer into `lignes`, which must stay alive and unchanged while the index is
  // used; a temporary list would leave them dangling.
  std::map<std::string_view, const Json*> index;
  // emplace keeps the first row when an id comes twice.
  for (const Json& l : lignes) index.emplace(texteDe(l, "id"), &l);
  return index;
}

bool estUnCheque(const Json& r) { return texteDe(r, "genre") == "cheque"; }

// "Chèque n° 0042", "Espèces", "Virement", "Vente à crédit".
std::string nomDuReglement(const Json& r) {
  // A cheque is named by its number, so it is settled before the labels are read.
  if (estUnCheque(r)) return std::string(CHEQUE_NUMERO) + std::string(texteDe(r, "cheque_numero"));
  const Json libelles = libellesGenreReglement();
  // A kind without a label is shown as its raw key.
  return libelles.value(std::string(texteDe(r, "genre")), std::string(texteDe(r, "genre")));
}

// Its own settlements pay it: an allocation from a settlement made for this invoice.
bool payeeParSesReglements(const FactureDuCompte& f, const std::map<std::string_view, const Json*>& reglements,
                           std::string_view id) {
  return std::any_of(f.imputations.begin(), f.imputations.end(), [&](const Imputation& i) {
    // Advances and contre-pleins are passed over, and an allocation without an origin is dropped
    // here, before `depuis` is dereferenced.
    if (i.source != "reglement" || !i.depuis) return false;
    const auto r = reglements.find(*i.depuis);
    // Being allocated to the invoice is not enough: the settlement must name it in `facture_id`. A
    // cheque left with the order, which names no invoice, therefore does not count.
    return r != reglements.end() && texteDe(*r->second, "facture_id") == id;
  });
}

Json chiffresDeLaFacture(const FactureDuCompte& f, const BonsDeLaFacture& bons, std::string_view aujourdhui) {
  // Ids of the cheques the account still holds as uncashed, kept as views into `f`, which outlives
  // this function's use of them.
  std::set<std::string_view> aEncaisser;
  for (const Json& c : f.chequesAEncaisser) aEncaisser.insert(texteDe(c, "id"));
  std::int64_t pasEncaisse = 0;
  bool imputee = false, encaissee = false;
  for (const Imputation& i : f.imputations) {
    if (i.source == "reglement") {
      encaissee = true;
      // Adds the part allocated to this invoice and not the cheque's face value: an uncashed
      // cheque of 1000000 with 400000 allocated here counts for 400000.
      if (i.depuis && aEncaisser.contains(*i.depuis)) pasEncaisse += i.montant;
    } else {
      // Any source other than a settlement, such as an advance or a contre-plein, counts as
      // allocated money.
      imputee = true;
    }
  }
  std::string regle;
  // The order of the tests matters. Uncashed money is announced first, even when an advance also
  // paid a part; then no allocation at all; then allocations without a settlement; the last two
  // cases tell a mix from settlements alone.
  if (pasEncaisse > 0) regle = remplacer(DONT_A_ENCAISSER, "{n}", socle::formaterFrancs(pasEncaisse));
  else if (f.imputations.empty()) regle = AUCUN_REGLEMENT;
  else if (!encaissee) regle = IMPUTE;
  else if (imputee) regle = ENCAISSE_ET_IMPUTE;
  else regle = ENCAISSE;
  // The amount comes from the account and the litres from the notes, which are counted for the
  // detail line.
  Json montant = chiffreDeListe(MONTANT, socle::formaterFrancs(f.montant),
                                nombreDeBons(static_cast<std::int64_t>(f.facture["bons"].size())) + ", " +
                                    socle::formaterLitres(bons.litres));
  // While something remains, the detail tells the invoice's state in words, the same wording the
  // badge uses; at 0 it says that all is settled.
  Json reste = chiffreDeListe(RESTE, socle::formaterFrancs(f.reste),
                              f.reste > 0 ? etatDeLaFactureEnMots(f, aujourdhui, socle::formaterFrancs)
                                          : std::string(TOUT_EST_REGLE));
  // Each figure gets an `alerte` key so that they share one shape, but it can be true for the
  // remainder alone.
  montant["alerte"] = false;
  reste["alerte"] = f.reste > 0;
  Json regleChiffre = chiffreDeListe(REGLE, socle::formaterFrancs(f.regle), std::move(regle));
  regleChiffre["alerte"] = false;
  return Json::array({std::move(montant), std::move(regleChiffre), std::move(reste)});
}

// Lists what happened to the invoice in three groups: the credit sale while money is due, then the
// allocations in the account's order, then the cancelled settlements made for this invoice.
// `reglementsLignes` holds the rows and `reglements` the same rows indexed by id.
Json reglementsDeLaFacture(const FactureDuCompte& f, std::string_view id, const Json& reglementsLignes,
                           const std::map<std::string_view, const Json*>& reglements,
                           const std::vector<CreditDeContrePlein>& contrePleins) {
  Json lignes = Json::array();
  auto ligne = [&](std::string texte, bool annule) { lignes.push_back({{"texte", std::move(texte)}, {"annule", annule}}); };
  // The credit sale is a promise and not money received, so its line goes away once nothing
  // remains. The pointer-like `credit` is tested before it is read.
  if (f.credit && f.reste > 0) {
    std::string credit = remplacer(VENTE_A_CREDIT, "{date}", socle::formaterDate(texteDe(*f.credit, "date_reglement")));
    if (renseigne(*f.credit, "echeance_le"))
      credit += remplacer(ECHEANCE_LE, "{date}", socle::formaterDate(texteDe(*f.credit, "echeance_le")));
    ligne(std::move(credit), false);
  }
  for (const Imputation& i : f.imputations) {
    std::string nom;
    bool aEncaisser = false;
    if (i.source == "avance") {
      nom = AVANCE_DU_CLIENT;
    } else if (i.source == "contre_plein") {
      // The allocation names the note by id, and the number to print is searched among the
      // retained contre-pleins; without a match the number is left empty.
      const auto c = std::find_if(contrePleins.begin(), contrePleins.end(),
                                  [&](const CreditDeContrePlein& c) { return i.depuis && c.bonId == *i.depuis; });
      nom = remplacer(CONTRE_PLEIN_DU_BON, "{numéro}", c == contrePleins.end() ? std::string() : c->numero);
    } else if (const auto r = i.depuis ? reglements.find(*i.depuis) : reglements.end(); r != reglements.end()) {
      const Json& reglement = *r->second;
      nom = nomDuReglement(reglement);
      // A cheque tied to an order and to no invoice came in before the invoice; the mention
      // explains why a payment not made for this invoice appears on it.
      if (estUnCheque(reglement) && renseigne(reglement, "bon_commande_id") && !renseigne(reglement, "facture_id"))
        nom += DEPOSE_AVEC_LA_COMMANDE;
      // Cheques alone can await cashing; other kinds have no such step, so a missing `encaisse_le`
      // says nothing about them.
      aEncaisser = estUnCheque(reglement) && !renseigne(reglement, "encaisse_le");
    }
    // Shows the part allocated to this invoice, which may be less than the settlement's full
    // amount, and the day of the allocation.
    nom += remplacer(remplacer(MONTANT_ET_JOUR, "{montant}", socle::formaterFrancs(i.montant)), "{jour}",
                     socle::formaterJourEtMois(i.date));
    if (aEncaisser) nom += A_ENCAISSER;
    ligne(std::move(nom), false);
  }
  for (const Json& r : reglementsLignes) {
    // Cancelled settlements are picked from the raw rows by `facture_id`, so one that named no
    // invoice is not listed here.
    if (texteDe(r, "facture_id") != id || !renseigne(r, "annule_le")) continue;
    // Here the settlement's full amount is shown, as there is no allocation to take a part from;
    // the true flag marks the line as cancelled.
    ligne(nomDuReglement(r) + std::string(ENTRE_LES_MENTIONS) + socle::formaterFrancs(entierDe(r, "montant")) +
              remplacer(remplacer(ANNULE_LE, "{jour}", socle::formaterJourEtMois(texteDe(r, "annule_le"))), "{motif}",
                        texteDe(r, "annule_motif")),
          true);
  }
  return lignes;
}

// The company's mentions joined by " · ", each only when set: office, telephone, RCCM, NIF.
std::string mentionsDeLEntete(const Json& reglage) {
  std::vector<std::string> mentions;
  if (renseigne(reglage, "bureau")) mentions.emplace_back(texteDe(reglage, "bureau"));
  if (renseigne(reglage, "telephone"))
    mentions.push_back(std::string(TELEPHONE) + socle::formaterTelephone(texteDe(reglage, "telephone")));
  if (renseigne(reglage, "rccm")) mentions.push_back(std::string(RCCM) + std::string(texteDe(reglage, "rccm")));
  if (renseigne(reglage, "nif")) mentions.push_back(std::string(NIF) + std::string(texteDe(reglage, "nif")));
  std::string texte;
  // The separator goes in front of a mention once the text has started, so missing mentions leave
  // no stray dot: a telephone and a NIF alone give "Tél. … · NIF …".
  for (const std::string& m : mentions) texte += (texte.empty() ? "" : std::string(ENTRE_LES_MENTIONS)) + m;
  return texte;
}

// Prepares the printed sheet with its texts ready to place. The caller asks for it once the
// invoice has a number, as the title is built from `numeroComplet`.
Json feuilleDeLaFacture(const Json& facture, const Json& reglage, const BonsDeLaFacture& bons) {
  Json banque;
  // Either the bank or the account is enough to print the payment block, with null for the half
  // that is not set; with neither, the whole block is null.
  if (renseigne(reglage, "banque") || renseigne(reglage, "compte_bancaire")) {
    banque = objet({{"titre", std::string(PAR_VIREMENT_OU_CHEQUE)},
                    {"banque", ouNul(texteDe(reglage, "banque"))},
                    {"compte", renseigne(reglage, "compte_bancaire")
                                   ? Json(std::string(COMPTE) + std::string(texteDe(reglage, "compte_bancaire")))
                                   : Json()}});
  }
  // The amount in figures, the total and the sum in words all come from `bons.montant`, so the
  // sheet cannot state two different sums.
  return objet({{"nom", std::string(texteDe(reglage, "entete_nom"))},
                {"sousTitre", ouNul(texteDe(reglage, "entete_sous_titre"))},
                {"mentions", mentionsDeLEntete(reglage)},
                {"titre", std::string(FACTURE) + std::string(texteDe(facture, "numeroComplet"))},
                {"datee", remplacer(DATEE_DU_FEUILLE, "{date}", socle::formaterDate(texteDe(facture, "datee_du")))},
                {"client", std::string(texteDe(facture, "client_nom"))},
                {"nombre", nombreDeBons(static_cast<std::int64_t>(facture["bons"].size()))},
                {"litres", socle::formaterEntier(bons.litres)},
                {"montant", socle::formaterEntier(bons.montant)},
                {"total", socle::formaterFrancs(bons.montant)},
                {"enLettres", remplacer(ARRETEE, "{lettres}", socle::montantEnLettres(bons.montant))},
                {"banque", std::move(banque)}});
}

}  // namespace

// Returns null when the invoice is unknown or the account does not hold it, a short card when it
// is cancelled, and the full card otherwise.
Json ficheDeLaFactureClient(std::string_view factureId, const Json& factures, const Json& lignes, const Json& bonsFactures,
                            const Json& reglages, const Json& reglements, const Json& bonsRetenus,
                            const Json& lignesTransporteur, const Json& facturesTransporteur, const Json& produits,
                            std::string_view aujourdhui) {
  // Without a settings row an empty object stands in, so the later reads find unset values instead
  // of needing a null test.
  const Json reglage = reglages.is_array() && !reglages.empty() ? reglages.front() : Json::object();
  const std::string_view prefixe = texteDe(reglage, "prefixe_bons");
  const Json* ligne = nullptr;
  // `ligne` points into `factures` and serves to learn the client; the card itself is built from
  // the account's version of the invoice.
  for (const Json& f : factures)
    if (texteDe(f, "id") == factureId) ligne = &f;
  if (!ligne) return nullptr;
  const std::string_view clientId = texteDe(*ligne, "client_id");
  const auto retenus = contrePleinsRetenus(bonsRetenus, lignesTransporteur, facturesTransporteur);
  // The retained contre-pleins are grouped by client, and a client without any gets an empty list
  // below.
  const auto sesRetenus = retenus.find(clientId);
  const std::vector<CreditDeContrePlein> contrePleins =
      sesRetenus == retenus.end() ? std::vector<CreditDeContrePlein>() : sesRetenus->second;
  // The whole account is computed even for one card, because the settled part, the remainder and
  // the allocations of the invoice are results of it and are not read from its row.
  const CompteDuClient compte =
      compteDuClient(facturesDuClientEntree(factures, lignes, bonsFactures, prefixe), reglements, contrePleins, aujourdhui);
  const NomsDesProduits noms(produits);

  // The account keeps running and cancelled invoices in separate lists, so the id is searched in
  // both.
  const auto enCours = std::find_if(compte.factures.begin(), compte.factures.end(),
                                    [&](const FactureDuCompte& f) { return texteDe(f.facture, "id") == factureId; });
  const Json* annulee = nullptr;
  for (const Json& f : compte.annulees)
    if (texteDe(f, "id") == factureId) annulee = &f;
  // Also guards the next line, which dereferences `enCours` when there is no cancelled match.
  if (enCours == compte.factures.end() && !annulee) return nullptr;
  // Refers into `compte`, as do the views and pointers taken from it below, so `compte` must stay
  // in scope and unmodified until the card is complete.
  const Json& facture = annulee ? *annulee : enCours->facture;
  const std::string_view clientNom = texteDe(facture, "client_nom");
  const bool numerotee = renseigne(facture, "numero");
  const std::string numero(texteDe(facture, "numeroComplet"));
  const BonsDeLaFacture bons = bonsDeLaFacture(facture, clientNom, noms);

  // The head shared by both kinds of card. An invoice without a number gets waiting texts in its
  // trail and title.
  Json fiche = objet({{"id", std::string(factureId)},
                      {"clientId", std::string(clientId)},
                      {"clientNom", std::string(clientNom)},
                      {"annulee", annulee != nullptr},
                      {"numerotee", numerotee},
                      {"fil", numerotee ? numero : std::string(NUMERO_A_VENIR_AU_FIL)},
                      {"titre", numerotee ? std::string(FACTURE) + numero : std::string(FACTURE_A_VENIR)},
                      {"datee", remplacer(DATEE_DU, "{date}", socle::formaterDate(texteDe(facture, "datee_du")))}});
  // A cancelled card stops here, without the keys for figures, notes, settlements or sheet, so a
  // reader must look at `annulee` before using them.
  if (annulee) {
    fiche["pastille"] = enJson(Pastille{std::string(ANNULEE), TonPastille::er, IconePastille::croix});
    fiche["annulation"] = remplacer(remplacer(ANNULEE_LE, "{jour}", socle::formaterJourEtMois(texteDe(facture, "annule_le"))),
                                    "{motif}", texteDe(facture, "annule_motif"));
    return fiche;
  }
  const FactureDuCompte& f = *enCours;
  // One index serves both the test on cancelling and the settlement lines; it points into
  // `reglements`.
  const auto parIdDesReglements = parId(reglements);
  Pastille pastille = pastilleDeLaFacture(f.etat);
  // The state gives the tone and icon, while its label is replaced by the fuller wording,
  // capitalised because it stands alone in the badge.
  pastille.libelle = socle::unicode::avecMajusculeInitiale(etatDeLaFactureEnMots(f, aujourdhui, socle::formaterFrancs));
  fiche["pastille"] = enJson(pastille);
  fiche["annulation"] = nullptr;
  // Set while the number is awaited, and null afterwards; the sheet further down does the
  // opposite, so the card has either the explanation or the sheet.
  fiche["aVenir"] = numerotee ? Json() : Json(std::string(S_IMPRIME_UNE_FOIS_NUMEROTEE));
  // Cancelling is refused once a settlement made for this very invoice pays it; advances,
  // contre-pleins and cheques left with the order do not prevent it.
  fiche["annulable"] = !payeeParSesReglements(f, parIdDesReglements, factureId);
  fiche["aRegler"] = f.reste > 0;
  fiche["chiffres"] = chiffresDeLaFacture(f, bons, aujourdhui);
  fiche["nombreDeBons"] = facture["bons"].size();
  fiche["total"] = {{"litres", socle::formaterEntier(bons.litres)}, {"montant", socle::formaterEntier(bons.montant)}};
  fiche["reglements"] = reglementsDeLaFacture(f, factureId, reglements, parIdDesReglements, contrePleins);
  fiche["aucunReglement"] = AUCUN_REGLEMENT_POUR_LE_MOMENT;
  fiche["question"] = remplacer(QUESTION, "{montant}", socle::formaterFrancs(f.montant));
  fiche["feuille"] = numerotee ? feuilleDeLaFacture(facture, reglage, bons) : Json();
  // The same lines that gave the totals above, so the card's list and its sums come from one pass
  // over the notes.
  fiche["bons"] = bons.lignes;
  return fiche;
}

}  // namespace ambrelune::marketeur
