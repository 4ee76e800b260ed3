/*
 * Builds the whole card of one invoice as a single Json of ready-made text, so amounts and dates
 * are formatted here and none are summed. ficheDeLaFacture finds the invoice, derives what the
 * parts share (state, VAT flag, counter-fill price, whether a note may be removed) and hands it to
 * the helpers. The sheet reads its amounts from the invoice's `calcul`, while the card's
 * calculation rows come from lignesDuCalcul, fed with the notes and the same flag and price.
 */
#include "transport/factures/fiche_de_la_facture.h"

#include <optional>
#include <string>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lettres.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/etape_voyage.h"
#include "transport/factures/lignes_du_calcul.h"
#include "transport/factures/liste_des_factures.h"
#include "transport/factures/paiement_de_la_facture.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

// A name in braces is a slot filled by socle::remplacer, so renaming one here means changing the
// call that fills it. Fragments that begin or end with a space or a comma are glued to their
// neighbours as they stand.
constexpr std::string_view FACTURE = "Facture";
constexpr std::string_view DATEE_DU = " · datée du ";
constexpr std::string_view PAYEE = "payée";
constexpr std::string_view PAIE = "paie";
constexpr std::string_view EN_CARBURANT = " en carburant";
constexpr std::string_view PAR_CHEQUE = " par chèque";
constexpr std::string_view ANNULEE_LE =
    "Annulée le {date} : {motif}. Ses bons de livraison sont de nouveau à facturer.";
constexpr std::string_view BON_DU = "bon de livraison du ";
constexpr std::string_view FOIS = "× ";
constexpr std::string_view PAS_ENCORE_REMIS = "Pas encore remis";
constexpr std::string_view REMIS_LE = "Remis le ";
constexpr std::string_view ATTENDU = "attendu ";
constexpr std::string_view MANQUANT_DE = "manquant de ";
constexpr std::string_view REGLE_SUR_PLACE = ", réglé sur place au gérant";
constexpr std::string_view CONTRE_PLEIN_DE = "contre-plein de ";
constexpr std::string_view AUCUN_MANQUANT = "aucun manquant";
constexpr std::string_view NET_DEBLOQUE = "Net, quand il sera débloqué";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view ANNULER_LA_FACTURE = "Annuler la facture {numero} de {montant} ?";
constexpr std::string_view REMISE_FIGEE = "Elle a reçu un règlement : le jour de sa remise ne change plus.";
constexpr std::string_view JOUR_DE_REMISE =
    "Le jour où la facture est remise à {marketeur}. Vide, elle est à remettre et ne compte pas dans « À recevoir ».";

constexpr std::string_view RETIRER_LE_BON = "Retirer le bon de livraison {numero_bon} de la facture {numero} ?";
constexpr std::string_view SON_TRANSPORT_SORT =
    "Son transport, {transport}, sort de la facture, et le bon de livraison redevient à facturer. La facture garde son "
    "numéro : réimprimez-la avant de la remettre.";
constexpr std::string_view BON_RETIRE =
    "Bon de livraison {numero_bon} retiré de la facture {numero}. Réimprimez-la avant de la remettre.";
constexpr std::string_view UN_BON_SANS_RETOUR =
    "Le bon de livraison {numero} est livré et signé, mais son bon de retour n'est pas encore remis à {marketeur}";
constexpr std::string_view LES_BONS_DE_LIVRAISON = "Les bons de livraison ";
constexpr std::string_view BONS_SANS_RETOUR =
    " sont livrés et signés, mais leurs bons de retour ne sont pas encore remis à {marketeur}";
// Opens with the full stop that ends UN_BON_SANS_RETOUR or BONS_SANS_RETOUR, which is why neither
// carries one.
constexpr std::string_view LA_FACTURE_ATTEND =
    ". La facture attend : un bon de livraison ne se paie pas sans son retour.";
constexpr std::string_view NOTER_LE_RETOUR_REMIS = "Noter le bon de retour remis";
constexpr std::string_view NOTER_LE_RETOUR_DU = "Noter le bon de retour du {court} remis";
constexpr std::string_view OUVRIR_LE_VOYAGE_COURT = "Ouvrir le voyage {court}";
constexpr std::string_view OUVRIR_LA_FICHE_DE = "Ouvrir la fiche de {marketeur}";
constexpr std::string_view LE_VOYAGE_COURT = "Le voyage {court}";

// From here on, the wording of the printed sheet; FACTURE_ESPACE also heads the card's title when
// the invoice is numbered.
constexpr std::string_view TEL = "Tél. ";
constexpr std::string_view RCCM = "RCCM ";
constexpr std::string_view NIF = "NIF ";
constexpr std::string_view FACTURE_ESPACE = "Facture ";
constexpr std::string_view DATEE_DU_FEUILLE = "Datée du ";
constexpr std::string_view TRANSPORT = "Transport";
// The rates in this label and in RETENUE are plain text. The amounts beside them come from
// `calcul`, so a change of rate there has to be matched here.
constexpr std::string_view TVA = "TVA 18 %";
constexpr std::string_view TOTAL = "Total de la facture";
constexpr std::string_view RETENUE = "Retenue de TVA 9 %";
constexpr std::string_view CONTRE_PLEIN = "Contre-plein";
constexpr std::string_view A_RECEVOIR = "À recevoir";
constexpr std::string_view ARRETEE = "Arrêtée la présente facture à la somme de {lettres}.";
constexpr std::string_view REGLEMENT = "Règlement par virement ou par chèque";
constexpr std::string_view COMPTE = "Compte ";

// Writes a deduction: the amount 1500 comes out behind a minus sign, while zero or a negative
// amount gives a bare "0", never "minus 0".
std::string moinsSi(std::int64_t francs) {
  return francs > 0 ? std::string(socle::SIGNE_MOINS) + socle::formaterEntier(francs) : "0";
}

// Picks the small line under a note's return slip; the first case that fits wins. A slip not yet
// handed over hides any shortage, then come a counter-fill settled on the spot, a counter-fill
// still owed, a shortage without counter-fill, and last no shortage.
std::string sousLeRetour(const Json& v, std::string_view aujourdhui) {
  if (!renseigne(v, "retour_remis_le")) {
    // The wait is counted from the unloading day, or from the note's date when a trip has none. If
    // the days cannot be counted, the wait reads as 0 days.
    const std::string depuis(renseigne(v, "depote_le") ? texteDe(v, "depote_le") : texteDe(v, "date_bon"));
    return std::string(ATTENDU) + socle::depuisJours(socle::joursEntre(depuis, aujourdhui).value_or(0));
  }
  // A null quantity counts as 0 and so falls through to the shortage test below.
  const std::int64_t contrePlein = entierOuNulDe(v, "contre_plein_litres").value_or(0);
  if (contrePlein > 0 && ouiDe(v, "contre_plein_regle_sur_place")) {
    return std::string(MANQUANT_DE) + socle::formaterLitres(contrePlein) + std::string(REGLE_SUR_PLACE);
  }
  if (contrePlein > 0) return std::string(CONTRE_PLEIN_DE) + socle::formaterLitres(contrePlein);
  // Reached only without a counter-fill: a shortage of 40 litres is then still named, although
  // nothing is deducted for it on this line.
  if (const auto manquant = manquantVoyage(v); manquant && *manquant > 0) {
    return std::string(MANQUANT_DE) + socle::formaterLitres(*manquant);
  }
  return std::string(AUCUN_MANQUANT);
}

// The hand-over day as the card edits it. Once something has been received, `figee` turns true and
// the help text changes to say why the day is locked; an empty `jour` means not handed over yet.
Json remiseDe(const Json& f) {
  const bool figee = entierDe(f, "recu") > 0;
  return {{"jour", renseigne(f, "remise_le") ? socle::formaterDate(texteDe(f, "remise_le")) : std::string()},
          {"figee", figee},
          {"aide", figee ? std::string(REMISE_FIGEE)
                         : socle::remplacer(JOUR_DE_REMISE, "{marketeur}", texteDe(valeurDe(f, "marketeur"), "nom"))}};
}

// Serves both the card and the sheet, so their total rows cannot differ. Litres and transport are
// read from `calcul` rather than added up from the notes; only the count comes from the caller.
Json ligneDuTotal(const Json& f, std::int64_t nombre) {
  const Json& calcul = valeurDe(f, "calcul");
  return {{"libelle", bonsDeLivraison(nombre)},
          {"litres", socle::formaterEntier(entierDe(calcul, "litres"))},
          {"transport", socle::formaterEntier(entierDe(calcul, "transport"))}};
}

// Lays out the printed sheet. `reglage` may be a null Json when there is no settings row: the
// sheet then has empty mentions and a null `reglement`, and the rest is still filled in.
Json feuilleDe(const Json& f, const Json& reglage, bool cleTva, std::int64_t prixContrePlein,
               std::string_view societe) {
  std::vector<std::string> mentions;
  if (reglage.is_object()) {
    if (renseigne(reglage, "adresse")) mentions.emplace_back(texteDe(reglage, "adresse"));
    if (renseigne(reglage, "telephone"))
      mentions.push_back(std::string(TEL) + socle::formaterTelephone(texteDe(reglage, "telephone")));
    if (renseigne(reglage, "rccm")) mentions.push_back(std::string(RCCM) + std::string(texteDe(reglage, "rccm")));
    if (renseigne(reglage, "nif")) mentions.push_back(std::string(NIF) + std::string(texteDe(reglage, "nif")));
  }
  std::string lesMentions;
  // The separator goes in front of a mention only when one is already there, so three mentions get
  // two dots and a lone one gets none.
  for (const std::string& m : mentions) lesMentions += (lesMentions.empty() ? "" : std::string(POINT_MEDIAN)) + m;

  const Json& voyages = valeurDe(f, "voyages");
  Json bons = Json::array();
  std::vector<std::string> retenus;
  for (const Json& v : voyages) {
    bons.push_back({{"numero", texteDe(v, "numero_bon")},
                    {"sous", std::string(BON_DU) + socle::formaterDate(texteDe(v, "date_bon"))},
                    {"station", texteDe(valeurDe(v, "station"), "nom")},
                    {"destination", texteDe(valeurDe(v, "destination"), "nom")},
                    {"litres", socle::formaterEntier(entierDe(v, "litres_bon"))},
                    {"tarif", socle::formaterParLitre(entierDe(v, "tarif_destination"))},
                    {"transport", socle::formaterEntier(entierDe(v, "transport"))}});
    // Remembers which notes have a counter-fill withheld, so that the deduction row further down
    // can name them.
    if (contrePleinRetenu(v) > 0) retenus.emplace_back(texteDe(v, "numero_bon"));
  }
  const Json& calcul = valeurDe(f, "calcul");
  // One row of the totals: `petit` is the small print after the label and `fort` marks the rows to
  // stand out, here the total and the amount to receive.
  const auto ligne = [](std::string_view libelle, std::string petit, std::string valeur, bool fort) {
    return Json{{"libelle", libelle}, {"petit", std::move(petit)}, {"valeur", std::move(valeur)}, {"fort", fort}};
  };
  Json totaux = Json::array({ligne(TRANSPORT, "", socle::formaterEntier(entierDe(calcul, "transport")), false)});
  // The VAT row and the withholding row hang on the same flag and must appear or vanish together:
  // six rows with it, four without.
  if (cleTva) totaux.push_back(ligne(TVA, "", socle::formaterEntier(entierDe(calcul, "tva")), false));
  totaux.push_back(ligne(TOTAL, "", socle::formaterEntier(entierDe(calcul, "total")), true));
  if (cleTva) totaux.push_back(ligne(RETENUE, "", moinsSi(entierDe(calcul, "retenue")), false));
  // Stays empty when no note has a counter-fill withheld. Otherwise it shows how the deduction was
  // reached: the notes' numbers, then the litres times the price per litre.
  std::string petit;
  if (!retenus.empty()) {
    petit = " du " + socle::texteDe(numerosCourts(retenus)) + ", " +
            socle::formaterEntier(entierDe(calcul, "contrePleinLitres")) + " L × " +
            socle::formaterParLitre(prixContrePlein);
  }
  // This row is printed even when nothing is withheld, and then shows "0".
  totaux.push_back(ligne(CONTRE_PLEIN, std::move(petit), moinsSi(entierDe(calcul, "contrePlein")), false));
  totaux.push_back(ligne(A_RECEVOIR, "", socle::formaterFrancs(entierDe(calcul, "aRecevoir")), true));

  // Null unless a bank or an account is filled in, so the payment sentence is not printed with
  // nothing after it. With both, the list holds three texts: the sentence, the bank, the account.
  Json reglement = nullptr;
  if (reglage.is_object() && (renseigne(reglage, "banque") || renseigne(reglage, "compte_bancaire"))) {
    reglement = Json::array({REGLEMENT});
    if (renseigne(reglage, "banque")) reglement.push_back(texteDe(reglage, "banque"));
    if (renseigne(reglage, "compte_bancaire"))
      reglement.push_back(std::string(COMPTE) + std::string(texteDe(reglage, "compte_bancaire")));
  }
  const Json& marketeur = valeurDe(f, "marketeur");
  // The sum in words is taken from `total`, not from `aRecevoir`, so it matches the row labelled
  // as the invoice's total.
  return {{"societe", societe},
          {"mentions", std::move(lesMentions)},
          {"titre", std::string(FACTURE_ESPACE) + std::string(texteDe(f, "numero"))},
          {"datee", std::string(DATEE_DU_FEUILLE) + socle::formaterDate(texteDe(f, "datee_du"))},
          {"client", {{"nom", texteDe(marketeur, "nom")}, {"bureau", texteDe(marketeur, "bureau")}}},
          {"bons", std::move(bons)},
          {"total", ligneDuTotal(f, static_cast<std::int64_t>(voyages.size()))},
          {"totaux", std::move(totaux)},
          {"lettres", socle::remplacer(ARRETEE, "{lettres}", socle::montantEnLettres(entierDe(calcul, "total")))},
          {"reglement", std::move(reglement)}};
}

// What removing the note `v` from the invoice `f` asks and then says; null when it may not be removed: the
// invoice cancelled, handed over or with a settlement, its last note, or the note without its line.
Json retraitDuBon(const Json& f, const Json& v, bool retirable) {
  // `ligneDuVoyage` is keyed by trip id and gives the id of the invoice line, the one
  // lotRetirerUnBon stamps. Without a string there is no line to act on, so no removal is offered.
  const Json& ligne = valeurDe(valeurDe(f, "ligneDuVoyage"), texteDe(v, "id"));
  if (!retirable || !ligne.is_string()) return nullptr;
  // Fills both numbers in a sentence. The two slots cannot be confused: "{numero}" does not match
  // inside "{numero_bon}" because its closing brace is part of the search.
  const auto dire = [&](std::string_view phrase) {
    return socle::remplacer(socle::remplacer(phrase, "{numero_bon}", texteDe(v, "numero_bon")), "{numero}",
                            texteDe(f, "numero"));
  };
  return {{"ligneId", ligne},
          {"question", dire(RETIRER_LE_BON)},
          {"explication",
           socle::remplacer(SON_TRANSPORT_SORT, "{transport}", socle::formaterFrancs(entierDe(v, "transport")))},
          {"confirmation", dire(BON_RETIRE)}};
}

// The link to the first note whose return slip the blocked invoice waits for; null otherwise.
Json voyageAttendu(const Json& voyages, std::string_view etat) {
  if (etat != "bloquee") return nullptr;
  for (const Json& v : voyages) {
    // The same test and order as in retoursDAbord, so this link and that block's `ouvrir` lead to
    // the same trip.
    if (renseigne(v, "retour_remis_le")) continue;
    return {{"id", texteDe(v, "id")},
            {"libelle", socle::remplacer(LE_VOYAGE_COURT, "{court}", numeroCourtDuBon(texteDe(v, "numero_bon")))}};
  }
  return nullptr;
}

// The block asking for the return slips a blocked invoice waits for; null otherwise.
Json retoursDAbord(const Json& voyages, std::string_view etat, std::string_view marketeur) {
  if (etat != "bloquee") return nullptr;
  // Holds pointers into `voyages`, which stays unchanged for the whole call; the notes are not
  // copied.
  std::vector<const Json*> sansRetour;
  for (const Json& v : voyages)
    if (!renseigne(v, "retour_remis_le")) sansRetour.push_back(&v);
  // Besides sparing an empty block, this guard is what allows the calls to front() below.
  if (sansRetour.empty()) return nullptr;
  // A single missing slip needs no number on its button. With two, each button names its own note,
  // or they would read alike.
  const bool seul = sansRetour.size() == 1;
  std::vector<std::string> numeros;
  Json boutons = Json::array();
  for (const Json* v : sansRetour) {
    numeros.emplace_back(texteDe(*v, "numero_bon"));
    const std::string court = numeroCourtDuBon(texteDe(*v, "numero_bon"));
    boutons.push_back({{"voyageId", texteDe(*v, "id")},
                       {"libelle", seul ? std::string(NOTER_LE_RETOUR_REMIS)
                                        : socle::remplacer(NOTER_LE_RETOUR_DU, "{court}", court)}});
  }
  const std::string debut =
      seul ? socle::remplacer(UN_BON_SANS_RETOUR, "{numero}", numeros.front())
           : std::string(LES_BONS_DE_LIVRAISON) + socle::enumeration(numeros) + std::string(BONS_SANS_RETOUR);
  // The customer's name is filled in after the sentence is assembled, because the singular and the
  // plural wording both carry that slot.
  return {{"texte", socle::remplacer(debut, "{marketeur}", marketeur) + std::string(LA_FACTURE_ATTEND)},
          {"boutons", std::move(boutons)},
          {"ouvrir",
           {{"id", texteDe(*sansRetour.front(), "id")},
            {"libelle", socle::remplacer(OUVRIR_LE_VOYAGE_COURT, "{court}",
                                         numeroCourtDuBon(texteDe(*sansRetour.front(), "numero_bon")))}}}};
}

}  // namespace

// Works in three steps: find the invoice, derive the values its parts share, then build the notes
// and the final object. The state in `etat` decides which blocks are null, so a new state has to
// be checked against each comparison with it below.
Json ficheDeLaFacture(const Json& factures, const Json& reglages, std::string_view id, std::string_view aujourdhui,
                      std::string_view societe) {
  // Points into `factures`, which must outlive the call; the search stops at the first matching
  // id.
  const Json* trouvee = nullptr;
  for (const Json& f : factures) {
    if (texteDe(f, "id") == id) {
      trouvee = &f;
      break;
    }
  }
  if (!trouvee) return nullptr;
  const Json& f = *trouvee;
  // Only the first settings row counts. With none, a null Json stands in, which is why later uses
  // test is_object() first.
  const Json reglage = reglages.empty() ? Json(nullptr) : reglages.front();
  const bool cleTva = reglage.is_object() && ouiDe(reglage, "cle_tva");
  const Json& marketeur = valeurDe(f, "marketeur");
  // A missing customer or a missing price gives 0, so the calculation always receives a number.
  const std::int64_t prixContrePlein =
      marketeur.is_object() ? entierOuNulDe(marketeur, "prix_contre_plein").value_or(0) : 0;
  const std::string etat(texteDe(f, "etat"));
  const bool numerotee = valeurDe(f, "numerotee") == true;
  const Json& voyages = valeurDe(f, "voyages");
  const auto nombre = static_cast<std::int64_t>(voyages.size());

  // Only the state "payee" puts the verb in the past; the other states share the present form.
  // Likewise, a payment mode other than "carburant" is written as a cheque.
  std::string chapeau = std::string(texteDe(marketeur, "nom")) + std::string(DATEE_DU) +
                        socle::formaterDate(texteDe(f, "datee_du")) + std::string(POINT_MEDIAN) +
                        bonsDeLivraison(nombre) + ", " +
                        socle::formaterLitres(entierDe(valeurDe(f, "calcul"), "litres")) + std::string(POINT_MEDIAN) +
                        std::string(etat == "payee" ? PAYEE : PAIE) +
                        std::string(texteDe(marketeur, "mode_paiement") == "carburant" ? EN_CARBURANT : PAR_CHEQUE);
  Json annulee = nullptr;
  if (etat == "annulee") {
    // Keeps the first ten characters, the length of a YYYY-MM-DD day, and drops any time that
    // follows.
    annulee = socle::remplacer(
        socle::remplacer(ANNULEE_LE, "{date}", socle::formaterDate(texteDe(f, "annule_le").substr(0, 10))), "{motif}",
        texteDe(f, "annule_motif"));
  }
  // Settled once for the invoice; retraitDuBon then adds the test on each note's own line. Asking
  // for more than one note keeps a removal from leaving the invoice empty.
  const bool retirable =
      etat != "annulee" && !renseigne(f, "remise_le") && entierDe(f, "recu") == 0 && voyages.size() > 1;
  Json bons = Json::array();
  for (const Json& v : voyages) {
    const bool remis = renseigne(v, "retour_remis_le");
    std::string sousStation(texteDe(valeurDe(v, "destination"), "nom"));
    const Json& camion = valeurDe(v, "camion");
    // The plate is added only when the trip has a truck; otherwise the destination stands alone,
    // without a trailing dot.
    if (camion.is_object()) sousStation += std::string(POINT_MEDIAN) + std::string(texteDe(camion, "immatriculation"));
    bons.push_back({{"id", texteDe(v, "id")},
                    {"numero", texteDe(v, "numero_bon")},
                    {"sousNumero", std::string(BON_DU) + socle::formaterDate(texteDe(v, "date_bon"))},
                    {"station", nomCourtStation(texteDe(valeurDe(v, "station"), "nom"))},
                    {"sousStation", std::move(sousStation)},
                    {"litres", socle::formaterEntier(entierDe(v, "litres_bon"))},
                    {"transport", socle::formaterEntier(entierDe(v, "transport"))},
                    {"sousTransport", std::string(FOIS) + socle::formaterParLitre(entierDe(v, "tarif_destination"))},
                    {"sansRetour", !remis},
                    {"retour",
                     {{"libelle", remis ? std::string(REMIS_LE) + socle::formaterJourMois(texteDe(v, "retour_remis_le"))
                                        : std::string(PAS_ENCORE_REMIS)},
                      {"ton", remis ? "ok" : "al"}}},
                    {"sousRetour", sousLeRetour(v, aujourdhui)},
                    {"retrait", retraitDuBon(f, v, retirable)}});
  }
  // The notes are gone through again with bonDuCalcul because `bons` above already holds formatted
  // text, which cannot be calculated with.
  Json demandeBons = Json::array();
  for (const Json& v : voyages) demandeBons.push_back(bonDuCalcul(v));
  // Initialised by position, so these values must follow the order of the struct's fields.
  DemandeDeCalcul demande{cleTva, prixContrePlein, std::string(texteDe(marketeur, "nom")), false, std::nullopt};
  // While return slips are missing, the last row's label says that the net amount is still to be
  // released.
  if (etat == "bloquee") demande.dernierLibelle = std::string(NET_DEBLOQUE);
  // The cancelling question and the hand-over day both depend on `recu`: once a settlement is in,
  // the question becomes null and the day is locked. A cancelled invoice has neither. The question
  // quotes `aRecevoir`, not the total.
  return {{"id", texteDe(f, "id")},
          {"numero", texteDe(f, "numero")},
          {"numerotee", numerotee},
          {"titre", numerotee ? std::string(FACTURE_ESPACE) + std::string(texteDe(f, "numero")) : std::string(FACTURE)},
          {"etat", pastilleDeLaFacture(etat)},
          {"chapeau", std::move(chapeau)},
          {"annulee", std::move(annulee)},
          {"annulation", etat == "annulee" || entierDe(f, "recu") > 0
                             ? Json(nullptr)
                             : Json(socle::remplacer(
                                   socle::remplacer(ANNULER_LA_FACTURE, "{numero}", texteDe(f, "numero")), "{montant}",
                                   socle::formaterFrancs(entierDe(valeurDe(f, "calcul"), "aRecevoir"))))},
          {"remise", etat == "annulee" ? Json(nullptr) : remiseDe(f)},
          {"paiement", paiementDeLaFacture(f, reglage)},
          {"bons", std::move(bons)},
          {"total", ligneDuTotal(f, nombre)},
          {"marketeur",
           {{"id", texteDe(marketeur, "id")},
            {"libelle", socle::remplacer(OUVRIR_LA_FICHE_DE, "{marketeur}", texteDe(marketeur, "nom"))}}},
          {"voyageAttendu", voyageAttendu(voyages, etat)},
          {"retoursDAbord", retoursDAbord(voyages, etat, texteDe(marketeur, "nom"))},
          {"calcul", lignesDuCalcul(demandeBons, demande)},
          {"feuille", feuilleDe(f, reglage, cleTva, prixContrePlein, societe)}};
}

}  // namespace ambrelune::transport
