/*
 * Turns one carrier invoice into the JSON card its screen displays. The invoice is found by id
 * among the views, and each of its lines is paired with a delivery note through a position in
 * bons. One pass over the lines builds the rows and gathers the litre differences, the notes still
 * awaiting their return and the input of the transport calculation. Those results then feed the
 * footer, the sentences and the single section that the check and disagreement dates select. Net,
 * paid and remaining amounts are read from the view's "argent", while transport and litres are
 * recalculated from the notes. Nothing is kept between calls.
 */
#include "marketeur/transporteurs/fiche_de_la_facture_du_transporteur.h"

#include <algorithm>
#include <vector>

#include "marketeur/argent/paiements_factures.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/commandes/mots_du_rang.h"
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "marketeur/transporteurs/liste_des_factures_transport.h"
#include "marketeur/transporteurs/totaux_de_la_facture.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterEntier;
using socle::remplacer;
using socle::valeurDe;

// Placeholders are matched by their exact text, accents and braces included, so a rename here must
// be repeated where the card fills the model.
constexpr std::string_view CHAPEAU =
    "{transporteur} \u00B7 datée du {datée} \u00B7 reçue le {reçue} \u00B7 {bons}, {litres} \u00B7 {payée} {mode}";
constexpr std::string_view EN_CARBURANT = "en carburant";
constexpr std::string_view PAR_CHEQUE = "par chèque";
constexpr std::string_view BON_DE_LIVRAISON = "bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";
constexpr std::string_view BON_DE_RETOUR_NON_RECU = "Bon de retour non reçu";
constexpr std::string_view LIVRE_ET_SIGNE = "livré et signé le {jour}, {retard}";
constexpr std::string_view LITRES_DIFFERENTS = "Litres différents";
constexpr std::string_view SA_FACTURE = "sa facture : {litres}, votre bon de livraison : {vos}";
constexpr std::string_view A_VERIFIER = "À vérifier";
constexpr std::string_view RETOUR_RECU = "retour reçu, vos litres : {litres}";
constexpr std::string_view CONTRE_PLEIN_EN_PLUS = " \u00B7 contre-plein {litres}";
constexpr std::string_view CONFORME = "Conforme";
constexpr std::string_view CONTRE_PLEIN = "Contre-plein {litres}";

// {n} receives the count together with its noun, which is why no noun follows it in the sentence.
constexpr std::string_view ECARTS =
    "Ses litres diffèrent des vôtres sur {n}. Appelez le transporteur avant de valider : le montant à payer est celui "
    "du calcul.";
constexpr std::string_view ATTEND_UN = "Le bon de livraison {numéros} attend son bon de retour";
constexpr std::string_view ATTENDENT = "Les bons de livraison {numéros} attendent leur bon de retour";
// These fragments are glued in order: the awaiting sentence, then this consequence, then L_AUTRE
// or LES_AUTRES if other lines remain, then a full stop. Each therefore carries its own leading
// space or comma and no final punctuation.
constexpr std::string_view NE_SE_PAIERA = " : il ne se paiera qu'à son retour";
constexpr std::string_view NE_SE_PAIERONT = " : ils ne se paieront qu'à leur retour";
constexpr std::string_view L_AUTRE = ", l'autre se paie une fois le contrôle validé";
constexpr std::string_view LES_AUTRES = ", les autres se paient une fois le contrôle validé";
constexpr std::string_view LE_RETOUR_EST_REVENU = "Le bon de retour est revenu";
constexpr std::string_view LES_RETOURS_SONT_REVENUS = "Les {n} bons de retour sont revenus";
constexpr std::string_view VALIDEZ =
    ", ses litres sont les vôtres et le tarif est celui de la grille. Validez pour pouvoir payer.";
constexpr std::string_view COCHER = "Cocher : facture contrôlée";
constexpr std::string_view COCHER_MALGRE = "Cocher : facture contrôlée malgré les écarts";
constexpr std::string_view QUESTION = "Cocher la facture {numéro} contrôlée ?";
constexpr std::string_view EXPLICATION =
    "Elle se paiera {net}\u00A0GNF à {transporteur}, le montant du calcul. Un contrôle ne se défait pas.";

constexpr std::string_view NOTE_LE =
    "Noté le {jour} : {motif}. La facture attend une facture corrigée, sans paiement d'ici là.";

constexpr std::string_view PAYEE = "Payée";
constexpr std::string_view LE_PAIEMENT = "Le paiement";
constexpr std::string_view PAYEE_LE = "Payée le {date}";
constexpr std::string_view RESTE = "Reste {reste}\u00A0GNF";
constexpr std::string_view CONTROLEE_PAR = "Contrôlée par {personne}, le {jour} à {heure}";
constexpr std::string_view GNF_POINT = "\u00A0GNF \u00B7 ";
constexpr std::string_view ANNULE_LE = " \u00B7 annulé le {jour} : {motif}";
constexpr std::string_view ANNULER_LE_PAIEMENT = "Annuler le paiement de {montant}\u00A0GNF ?";
constexpr std::string_view PROPOSE_LES_REVENUS = " : « Payer » propose le net des bons revenus, {montant}\u00A0GNF.";
constexpr std::string_view PROPOSE_LE_RESTE = "« Payer » propose le net de la facture contrôlée, {reste}\u00A0GNF.";

constexpr std::string_view PAYER_LA_FACTURE = "Payer la facture {numéro}";
constexpr std::string_view NET_DES_REVENUS =
    "Le net des bons de livraison dont le bon de retour est revenu : {montant}\u00A0GNF ; payer au-delà demande une "
    "note.";
constexpr std::string_view NET_CONTROLE = "Le net de la facture contrôlée : {reste}\u00A0GNF.";
// Upper limit on the notes offered in the payment dialog. It counts the notes kept, not those
// scanned, and since bons runs from the most recent, the older ones are left out.
constexpr std::size_t BONS_DU_CARBURANT = 60;

// The line holds a position in bons, not a note id. bons must therefore be the very list, in the
// same order, from which the views were made: sorting or filtering it in between would pair lines
// with the wrong notes. The result is a reference into bons, so it lives only as long as that
// list.
const Json& bonDe(const Json& bons, const Json& ligne) { return bons[ligne["bon"].get<std::size_t>()]; }

socle::Morceau mot(std::string texte) { return {socle::Morceau::Genre::texte, std::move(texte)}; }

std::string litres(std::int64_t n) { return socle::formaterLitres(n); }

// Keeps the first ten characters, the date part of an ISO instant, so a plain date such as
// date_bon passes through unchanged. The day is the one written in the text; no time zone is
// applied here.
std::string jourDe(std::string_view instant) { return socle::formaterJourMois(instant.substr(0, 10)); }

Json controle(std::string_view cle, std::string_view libelle, std::string_view ton, std::string_view icone) {
  return {{"cle", cle}, {"libelle", libelle}, {"ton", ton}, {"icone", icone}};
}

// Builds one row from the invoice line and its note. The row leaves here without "transport",
// which the caller adds once the whole invoice has been calculated.
Json ligneDeLaFiche(const Json& ligne, const Json& bon, bool controlee, const std::string& aujourdhui) {
  // The status is decided elsewhere from the line, the note and whether the invoice is already
  // checked; the switch only dresses it. There is no default, so a status without a case would
  // leave the row with a null "controle".
  const ControleDeLaLigne c = controleDeLaLigne(ligne["ligne"], bon, controlee);
  const std::int64_t chezVous = entierDe(bon, "quantite_litres");
  const std::int64_t contrePlein = entierDe(bon, "contre_plein_litres");
  Json etat;
  std::string sous;
  switch (c) {
    case ControleDeLaLigne::retour_non_recu: {
      etat = controle("retour_non_recu", BON_DE_RETOUR_NON_RECU, "al", "alerte");
      // The signature date is preferred and the note's own date stands in when it is not filled.
      // The same value gives the day shown and the start of the delay, so the two cannot disagree.
      const std::string livre(renseigne(bon, "livre_signe_le") ? texteDe(bon, "livre_signe_le")
                                                               : texteDe(bon, "date_bon"));
      sous =
          remplacer(remplacer(LIVRE_ET_SIGNE, "{jour}", jourDe(livre)), "{retard}", retardDuRetour(livre, aujourdhui));
      break;
    }
    case ControleDeLaLigne::ecart_de_litres:
      etat = controle("ecart_de_litres", LITRES_DIFFERENTS, "er", "alerte");
      // With 12000 litres on the invoice and 11500 on the note, {litres} takes the 12000 and {vos}
      // the 11500. Swapping them would accuse the wrong side.
      sous = remplacer(remplacer(SA_FACTURE, "{litres}", litres(entierDe(ligne["ligne"], "litres_factures"))), "{vos}",
                       litres(chezVous));
      break;
    case ControleDeLaLigne::a_verifier:
      etat = controle("a_verifier", A_VERIFIER, "neutre", "horloge");
      // The label already names litres, so the bare number goes in, whereas the other sentences
      // use litres().
      sous = remplacer(RETOUR_RECU, "{litres}", formaterEntier(chezVous));
      if (contrePlein > 0) sous += remplacer(CONTRE_PLEIN_EN_PLUS, "{litres}", litres(contrePlein));
      break;
    case ControleDeLaLigne::conforme:
      etat = controle("conforme", CONFORME, "ok", "coche");
      // Without a contre-plein, sous stays empty and reaches the screen as null, so a conforming
      // line shows no second sentence.
      if (contrePlein > 0) sous = remplacer(CONTRE_PLEIN, "{litres}", litres(contrePlein));
      break;
  }
  // attendRetour is read from the note itself and not deduced from the status, so it stays right
  // whichever case was chosen above.
  return {{"bonId", valeurDe(bon, "id")},
          {"bon", valeurDe(bon, "numeroComplet")},
          {"date", socle::formaterDate(texteDe(bon, "date_bon"))},
          {"station", nomDuClientSurLaLigne(bon)},
          {"destination", std::string(texteDe(bon, "destination_nom")) + " \u00B7 " +
                              socle::formaterParLitre(entierDe(bon, "tarif_destination"))},
          {"surSaFacture", litres(entierDe(ligne["ligne"], "litres_factures"))},
          {"chezVous", litres(chezVous)},
          {"controle", std::move(etat)},
          {"sous", sous.empty() ? Json(nullptr) : Json(sous)},
          {"attendRetour", !renseigne(bon, "retour_recu_le")}};
}

// "Le bon de livraison KVR/26/031 attend son bon de retour", or the plural, over the numbers given.
std::string attendent(const std::vector<std::string>& numeros) {
  // Both callers make sure the list is not empty first; an empty one would take the plural wording
  // with no number to name.
  return remplacer(numeros.size() == 1 ? ATTEND_UN : ATTENDENT, "{numéros}", socle::enumeration(numeros));
}

// Picks one message by priority: litre differences first, then awaited returns, then the
// invitation to validate. When lines differ, the missing returns are not mentioned in the
// sentence, though the caller still reports them through "reclamer".
std::string phraseDuControle(std::int64_t ecarts, const std::vector<std::string>& attendus, std::int64_t lignes) {
  if (ecarts > 0) return remplacer(ECARTS, "{n}", socle::pluriel(ecarts, "ligne"));
  if (!attendus.empty()) {
    // Lines whose return is already back. With 5 lines and 2 awaited, 3 remain and the plural
    // ending is used; with 2 lines and 1 awaited, 1 remains and the singular is used; when all are
    // awaited, 0 remain and nothing is added. It cannot go negative, because each line adds at
    // most one awaited number.
    const auto autres = lignes - static_cast<std::int64_t>(attendus.size());
    return attendent(attendus) + std::string(attendus.size() == 1 ? NE_SE_PAIERA : NE_SE_PAIERONT) +
           std::string(autres == 1  ? L_AUTRE
                       : autres > 1 ? LES_AUTRES
                                    : "") +
           ".";
  }
  // Reached only when no return is awaited, so the number of lines is also the number of returns
  // received.
  const std::string revenus = lignes == 1
                                  ? std::string(LE_RETOUR_EST_REVENU)
                                  : remplacer(LES_RETOURS_SONT_REVENUS, "{n}", enLettres(lignes, DE_ZERO_A_NEUF));
  return revenus + std::string(VALIDEZ);
}

// Finds the number of the note that a fuel payment points to. An empty result means either that
// the payment names no note or that the note is not in bons; the payment sentence receives both
// cases alike.
std::optional<std::string> numeroDuBon(const Json& paiement, const Json& bons) {
  if (!renseigne(paiement, "carburant_bon_id")) return std::nullopt;
  const std::string_view id = texteDe(paiement, "carburant_bon_id");
  for (const Json& b : bons) {
    if (texteDe(b, "id") == id) return std::string(texteDe(b, "numeroComplet"));
  }
  return std::nullopt;
}

// Fills the payments section. It is called only for a checked invoice without disagreement, so
// controlee_le is filled when its day and hour are formatted. auDela comes from the caller,
// already reduced by what was paid.
Json paiementsDeLaFiche(const Json& vue, const Json& bons, const std::vector<std::string>& attendus,
                        std::int64_t auDela, const ChoixDeLaFicheDeLaFacture& choix) {
  const Json& argent = vue["argent"];
  const std::int64_t reste = entierDe(argent, "reste");
  const Json* dernier = dernierPaiement(vue["paiements"]);
  const std::string_view controleeLe = texteDe(vue["facture"], "controlee_le");
  // A settled invoice is dated by its last payment. If there is none, the day of the check is
  // used, cut from controlee_le because formaterDate is given a date and not an instant.
  Json badge = reste == 0 ? Json{{"texte", remplacer(PAYEE_LE, "{date}",
                                                     socle::formaterDate(dernier ? texteDe(*dernier, "date_paiement")
                                                                                 : controleeLe.substr(0, 10)))},
                                 {"ton", "ok"}}
                          : Json{{"texte", remplacer(RESTE, "{reste}", formaterEntier(reste))}, {"ton", "pe"}};
  Json lignes = Json::array();
  for (const Json& p : vue["paiements"]) {
    // Cancelled payments stay in the list, with the day and reason of the cancellation added to
    // their text and their note hidden. The cancellation question is filled for them too, so the
    // screen has to look at "annule" before offering it.
    const bool annule = !socle::estEnCours(p);
    std::string texte =
        formaterEntier(entierDe(p, "montant")) + std::string(GNF_POINT) + phraseDuPaiement(p, numeroDuBon(p, bons));
    if (annule)
      texte += remplacer(remplacer(ANNULE_LE, "{jour}", jourDe(texteDe(p, "annule_le"))), "{motif}",
                         texteDe(p, "annule_motif"));
    lignes.push_back(
        {{"id", valeurDe(p, "id")},
         {"texte", std::move(texte)},
         {"note", annule || !renseigne(p, "note") ? Json(nullptr) : valeurDe(p, "note")},
         {"annule", annule},
         {"question", remplacer(ANNULER_LE_PAIEMENT, "{montant}", formaterEntier(entierDe(p, "montant")))}});
  }
  std::string phrase;
  // Once nothing remains, the phrase stays empty and becomes null. Otherwise the amount announced
  // depends on the returns: the whole remainder when all are back, or only the part covered by
  // returned notes when some are awaited.
  if (reste > 0) {
    phrase = attendus.empty()
                 ? remplacer(PROPOSE_LE_RESTE, "{reste}", formaterEntier(reste))
                 : attendent(attendus) + remplacer(PROPOSE_LES_REVENUS, "{montant}", formaterEntier(auDela));
  }
  return {{"titre", reste == 0 ? PAYEE : LE_PAIEMENT},
          {"badge", std::move(badge)},
          {"controleePar", choix.controleePar
                               ? Json(remplacer(remplacer(remplacer(CONTROLEE_PAR, "{personne}", *choix.controleePar),
                                                          "{jour}", jourDe(controleeLe)),
                                                "{heure}", socle::formaterHeure(controleeLe)))
                               : Json(nullptr)},
          {"lignes", std::move(lignes)},
          {"phrase", phrase.empty() ? Json(nullptr) : Json(phrase)}};
}

// Offers the notes that a fuel payment can be tied to: numbered, printed and not cancelled. The
// order of bons is kept, and the scan stops as soon as the limit is reached.
Json bonsDuCarburant(const Json& bons) {
  Json choisis = Json::array();
  for (const Json& b : bons) {
    if (choisis.size() == BONS_DU_CARBURANT) break;
    if (!estNumerote(b) || !renseigne(b, "imprime_le") || renseigne(b, "annule_le")) continue;
    // A note without a station is labelled with its client's name instead.
    const std::string_view lieu = renseigne(b, "station_nom") ? texteDe(b, "station_nom") : texteDe(b, "client_nom");
    choisis.push_back({{"id", valeurDe(b, "id")},
                       {"libelle", std::string(texteDe(b, "numeroComplet")) + " \u00B7 " + std::string(lieu)}});
  }
  return choisis;
}

}  // namespace

// vues and bons have to come from the same reading, since lines refer to notes by position. The
// line loop must run before the calculation, and the calculation before the card is assembled, as
// each step consumes what the previous one gathered.
Json ficheDeLaFactureDuTransporteur(const Json& vues, const Json& bons, const ChoixDeLaFicheDeLaFacture& choix) {
  const auto trouvee =
      std::find_if(vues.begin(), vues.end(), [&](const Json& v) { return texteDe(v["facture"], "id") == choix.id; });
  if (trouvee == vues.end()) return nullptr;
  const Json& vue = *trouvee;
  const Json& facture = vue["facture"];
  const Json& transporteur = vue["transporteur"];
  const Json& argent = vue["argent"];
  const std::string etat(texteDe(vue, "etat"));
  // Both flags come from the dates on the invoice, not from etat, which serves the badge, the lead
  // and the totals. Disagreement is tested first everywhere below, so an invoice that is both
  // checked and disputed shows the disagreement.
  const bool controlee = renseigne(facture, "controlee_le");
  const bool desaccord = renseigne(facture, "desaccord_le");
  const bool carburant = texteDe(transporteur, "mode_paiement") == "carburant";
  const std::string numero(texteDe(facture, "numero"));
  const std::string nom(texteDe(transporteur, "nom"));

  Json lignes = Json::array();
  Json desBons = Json::array();
  std::vector<std::string> attendus;
  std::int64_t ecarts = 0, litresFactures = 0;
  for (const Json& l : vue["lignes"]) {
    const Json& bon = bonDe(bons, l);
    Json ligne = ligneDeLaFiche(l, bon, controlee, choix.aujourdhui);
    // Compares with the key written by ligneDeLaFiche; changing it in one place only would leave
    // the count at zero and announce that the litres agree.
    if (ligne["controle"]["cle"] == "ecart_de_litres") ++ecarts;
    // Counted from the note whatever status the row received, so one line can add to both the
    // differences and the awaited returns.
    if (!renseigne(bon, "retour_recu_le")) attendus.emplace_back(texteDe(bon, "numeroComplet"));
    // Sum of the litres the carrier invoiced, kept apart from the calculated litres, which rest on
    // the notes. The footer shows both so they can be compared.
    litresFactures += entierDe(l["ligne"], "litres_factures");
    lignes.push_back(std::move(ligne));
    // Exactly one entry is added per line, in the same order as the rows; the transport amounts
    // are matched by index further down.
    desBons.push_back({{"numeroComplet", valeurDe(bon, "numeroComplet")},
                       {"quantite_litres", entierDe(bon, "quantite_litres")},
                       {"tarif_destination", entierDe(bon, "tarif_destination")},
                       {"contre_plein_litres", entierDe(bon, "contre_plein_litres")},
                       {"prix_contre_plein", entierDe(bon, "prix_vente")}});
  }
  // The calculation uses the company's litres and rates, not the carrier's figures. The TVA key is
  // the one stored on the invoice, not the one on the carrier's record.
  const auto calcul = transport::enJson(calculerLaFactureRecue(desBons, ouiDe(facture, "cle_tva")));
  for (std::size_t i = 0; i < lignes.size(); ++i)
    lignes[i]["transport"] = formaterEntier(calcul["lignes"][i]["transport"].get<std::int64_t>());
  // Taken now because the rows are moved into the card below, after which their size would no
  // longer be the number of lines.
  const auto nombre = static_cast<std::int64_t>(lignes.size());

  const std::int64_t net = entierDe(argent, "net");
  const std::int64_t reste = entierDe(argent, "reste");
  const std::int64_t netDesRevenus = entierDe(argent, "netDesBonsRevenus");
  // What can still be paid for returned notes. With a net of 800000 for those notes and 300000
  // paid, 500000 is left; with 900000 paid the difference is negative and is held at 0.
  const std::int64_t auDela = std::max<std::int64_t>(0, netDesRevenus - entierDe(argent, "paye"));
  // True while the returned notes cover less than the full net. The dialog then explains the lower
  // amount and gives the threshold beyond which a note is required.
  const bool noteAuDela = netDesRevenus < net;
  const PastilleDeLaFacture pastille = pastilleDeLaFacture(etat);
  const Json libelles = libellesEtatDeLaFacture();

  // "payable" needs a check, no disagreement and a positive remainder. "section" tests the same
  // flags in the same order as the branches that follow, and the two must change together or the
  // screen would look for a block that is absent. A state without a label shows its raw key.
  Json fiche = {
      {"id", valeurDe(facture, "id")},
      {"numero", numero},
      {"transporteur",
       {{"id", valeurDe(transporteur, "id")}, {"nom", nom}, {"telephone", valeurDe(transporteur, "telephone")}}},
      {"pastille",
       {{"libelle", libelles.contains(etat) ? libelles[etat] : Json(etat)},
        {"ton", pastille.ton},
        {"icone", pastille.icone}}},
      {"chapeau", socle::texteDe(socle::phraseDuModele(
                      CHAPEAU, {{"{transporteur}", mot(nom)},
                                {"{datée}", mot(socle::formaterDate(texteDe(facture, "datee_du")))},
                                {"{reçue}", mot(socle::formaterDate(texteDe(facture, "recue_le")))},
                                {"{bons}", mot(socle::pluriel(nombre, BON_DE_LIVRAISON, BONS_DE_LIVRAISON))},
                                {"{litres}", mot(litres(calcul["litres"].get<std::int64_t>()))},
                                {"{payée}", mot(etat == "payee" ? "payée" : "se paie")},
                                {"{mode}", mot(std::string(carburant ? EN_CARBURANT : PAR_CHEQUE))}}))},
      {"payable", controlee && !desaccord && reste > 0},
      {"lignes", std::move(lignes)},
      {"pied",
       {{"bons", socle::pluriel(nombre, BON_DE_LIVRAISON, BONS_DE_LIVRAISON)},
        {"litresFactures", litres(litresFactures)},
        {"litres", litres(calcul["litres"].get<std::int64_t>())},
        {"transport", formaterEntier(calcul["transport"].get<std::int64_t>())}}},
      {"section", desaccord   ? "desaccord"
                  : controlee ? "paiements"
                              : "controle"},
      {"totaux",
       totauxDeLaFacture(desBons, ouiDe(facture, "cle_tva"), entierOuNulDe(facture, "montant_annonce"), etat)},
  };
  // Only one of the three blocks is added, so the other two keys do not exist on the card. Here
  // recueLe is today's date and not the invoice's own, because these values prepare the corrected
  // invoice that is awaited.
  if (desaccord) {
    fiche["desaccord"] = {{"phrase", remplacer(remplacer(NOTE_LE, "{jour}", jourDe(texteDe(facture, "desaccord_le"))),
                                               "{motif}", texteDe(facture, "desaccord_motif"))},
                          {"numero", numero},
                          {"dateeDu", socle::formaterDate(texteDe(facture, "datee_du"))},
                          {"recueLe", socle::formaterDate(choix.aujourdhui)},
                          {"montant", formaterEntier(net)}};
  } else if (!controlee) {
    // Differences change the button's wording but do not remove it: the check can still be
    // validated. The question quotes the calculated net, since that is what will be paid, not the
    // amount the carrier announced.
    fiche["controle"] = {
        {"phrase", phraseDuControle(ecarts, attendus, nombre)},
        {"bouton", ecarts > 0 ? COCHER_MALGRE : COCHER},
        {"reclamer", !attendus.empty()},
        {"question",
         {{"titre", remplacer(QUESTION, "{numéro}", numero)},
          {"explication", remplacer(remplacer(EXPLICATION, "{net}", formaterEntier(net)), "{transporteur}", nom)}}}};
  } else {
    fiche["paiements"] = paiementsDeLaFiche(vue, bons, attendus, auDela, choix);
  }
  // Built in every section, so "payable" and not the presence of this block tells whether payment
  // is open. The carrier's usual mode comes first in the list: fuel for a fuel carrier, cheque
  // otherwise. The proposed amount falls back to the remainder when the view proposes nothing
  // above zero.
  fiche["fenetre"] = {{"titre", remplacer(PAYER_LA_FACTURE, "{numéro}", numero)},
                      {"beneficiaire", nom},
                      {"explication", noteAuDela ? remplacer(NET_DES_REVENUS, "{montant}", formaterEntier(auDela))
                                                 : remplacer(NET_CONTROLE, "{reste}", formaterEntier(reste))},
                      {"modes", carburant ? Json::array({"carburant", "cheque", "virement"})
                                          : Json::array({"cheque", "virement", "carburant"})},
                      {"montantPropose", entierDe(argent, "propose") > 0 ? entierDe(argent, "propose") : reste},
                      {"noteAuDela", noteAuDela ? Json(auDela) : Json(nullptr)},
                      {"bonsDuCarburant", bonsDuCarburant(bons)},
                      {"prixDuLitre", choix.prixDuGasoil ? Json(*choix.prixDuGasoil) : Json(nullptr)}};
  return fiche;
}

}  // namespace ambrelune::marketeur
