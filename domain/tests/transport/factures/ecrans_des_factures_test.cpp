/*
 * Checks the invoice screens from rows to wording: the new invoice, its calculation lines, the
 * list, the card with its printed sheet, the payment block, and the batches of writes behind the
 * actions. One small company is built as database rows; the trips are derived from it first, then
 * the invoices from those trips and the other rows, and the screens read these results. The
 * derived values are snapshots, so a test that changes a row must derive again what depends on it.
 * Amounts are followed by hand from 30 000 L at 180 GNF, that is 5 400 000 GNF a note.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/phrases.h"
#include "transport/factures/fiche_de_la_facture.h"
#include "transport/factures/gestes_factures.h"
#include "transport/factures/lignes_du_calcul.h"
#include "transport/factures/liste_des_factures.h"
#include "transport/factures/nouvelle_facture.h"
#include "transport/factures/paiement_de_la_facture.h"
#include "transport/liste_voyages.h"

namespace ambrelune::transport {
namespace {

// Fixed so that waiting times can be written out: the note unloaded on 2026-11-05 has been waiting
// for its return slip for 4 days.
constexpr const char* AUJOURDHUI = "2026-11-09";

// Columns are given as JSON text and laid over the defaults. A column that isn't passed and has no
// default stays absent, not null, as with the unloading date of a trip still on the road. The
// tariff is in hundredths: 18 000 is 180 GNF a litre.
Json voyage(const char* colonnes) {
  Json v = Json::parse(R"({"marketeur_client_id":"m1","station_id":"s1","destination_id":"d1","litres_bon":30000,
    "tarif_destination":18000,"contre_plein_regle_sur_place":0,"bon_signe":0,"cree_le":"2026-11-01T08:00:00Z"})");
  v.update(Json::parse(colonnes));
  return v;
}

// Kaloum Pétrole (by cheque) and the company's own marketer; two notes delivered and signed (one returned),
// one on the road, the own marketer's note signed, and a note on VQM-270; VQM-271 cancelled.
RangeesDesVoyages societe(bool avecFactures, bool cleTva = true) {
  RangeesDesVoyages r;
  // The order matters: trips run from the newest to the oldest, and a later test reaches v0 by its
  // position, 4. The notes v3 and v2 are the pair to tell apart: both are signed, but v3 lacks 50
  // L and its return slip.
  r.voyages = Json::array({
      voyage(
          R"({"id":"v4","numero_bon":"KVR/26/050","date_bon":"2026-11-07","charge_litres":30000,"charge_le":"2026-11-08"})"),
      voyage(
          R"({"id":"v3","numero_bon":"KVR/26/041","date_bon":"2026-11-04","charge_litres":30000,"charge_le":"2026-11-04",
                 "depote_litres":29950,"depote_le":"2026-11-05","bon_signe":1,"contre_plein_litres":50})"),
      voyage(
          R"({"id":"v2","numero_bon":"KVR/26/036","date_bon":"2026-11-02","charge_litres":30000,"charge_le":"2026-11-02",
                 "depote_litres":30000,"depote_le":"2026-11-03","bon_signe":1,"retour_remis_le":"2026-11-06"})"),
      voyage(
          R"({"id":"v1","numero_bon":"NP/26/001","marketeur_client_id":"m2","date_bon":"2026-11-01","charge_litres":30000,
                 "charge_le":"2026-11-01","depote_litres":30000,"depote_le":"2026-11-01","bon_signe":1})"),
      voyage(
          R"({"id":"v0","numero_bon":"KVR/26/020","date_bon":"2026-10-01","charge_litres":30000,"charge_le":"2026-10-01",
                 "depote_litres":30000,"depote_le":"2026-10-02","bon_signe":1,"retour_remis_le":"2026-10-03"})"),
  });
  // Without invoices, v0 has no line tying it to VQM-270 and numbering starts from nothing. With
  // them, the cancelled VQM-271 comes first and VQM-270 second, a position that the card test
  // relies on.
  if (avecFactures) {
    r.factures = Json::parse(R"([
      {"id":"f2","numero":"VQM-271","marketeur_client_id":"m1","datee_du":"2026-10-20","remise_le":null,
       "annule_le":"2026-10-21T09:00:00Z","annule_motif":"mauvaise date"},
      {"id":"f1","numero":"VQM-270","marketeur_client_id":"m1","datee_du":"2026-10-05","remise_le":"2026-10-05",
       "annule_le":null,"annule_motif":null}])");
    r.lignes = Json::parse(R"([{"id":"l1","facture_id":"f1","voyage_id":"v0"}])");
  } else {
    r.factures = Json::array();
    r.lignes = Json::array();
  }
  r.reglements = Json::array();
  r.stations = Json::parse(R"([{"id":"s1","nom":"Station de Coyah","genre":"station","localite":"Coyah"}])");
  r.destinations = Json::parse(R"([{"id":"d1","nom":"Coyah","tarif":18000}])");
  r.camions = Json::array();
  r.chauffeurs = Json::array();
  r.marketeurs = Json::parse(R"([
    {"id":"m1","nom":"Kaloum Pétrole","mode_paiement":"cheque","prix_contre_plein":1125000,"propre":0,"actif":1},
    {"id":"m2","nom":"Notre propre compte","mode_paiement":"cheque","prix_contre_plein":null,"propre":1,"actif":1}])");
  // The VAT key can be switched off because it changes each total: without it there is neither VAT
  // nor withholding, and the net is just the transport less the charged shortage.
  r.reglages = Json::array(
      {{{"id", "a1"}, {"cle_tva", cleTva ? 1 : 0}, {"retour_en_retard_jours", 7}, {"prefixe_factures", "VQM"}}});
  r.structures = Json::array();
  r.surcharges = Json::array();
  return r;
}

// Reads one text field from each entry, in order. A missing key or a value that isn't text throws,
// so a gap in the answer can't pass as an empty string.
std::vector<std::string> valeurs(const Json& liste, const char* cle) {
  std::vector<std::string> v;
  for (const Json& e : liste) v.push_back(e.at(cle).get<std::string>());
  return v;
}

// Some fields are structured phrases and not plain strings; they are flattened to text before
// being compared. Fields compared directly in these tests are plain strings already.
std::string texte(const Json& phrase) { return socle::texteDe(socle::phraseDepuisJson(phrase)); }

TEST(NouvelleFacture, OffersTheMarketersButTheOwnAndExpectsTheNumberAfterTheLastGiven) {
  const RangeesDesVoyages r = societe(true);
  const Json vus = voyagesDeLaListe(r, AUJOURDHUI);
  // An empty marketer id means that none was chosen yet, and the view falls back on one that can
  // be invoiced. The company's own marketer is not offered, so its signed note v1 isn't counted
  // among the 2 to invoice.
  const Json vue = nouvelleFacture(vus, r.factures, r.marketeurs, r.reglages, "");
  EXPECT_EQ(valeurs(vue["marketeurs"], "libelle"),
            std::vector<std::string>{"Kaloum Pétrole · 2 bons de livraison à facturer"});
  EXPECT_EQ(vue["marketeur"]["sous"], "paie par chèque · votre clé TVA s'applique");
  // The highest number belongs to a cancelled invoice and still counts: after VQM-271 comes
  // VQM-272, and the cancelled number isn't given again.
  EXPECT_EQ(vue["numero"], "VQM-272");
  EXPECT_EQ(vue["sousNumero"], "prévu : le serveur le donne à l'enregistrement, à la suite de VQM-271");
  // v0 is missing because VQM-270 already carries it, and v4 because it hasn't been unloaded; v4
  // goes to the other notes with its reason. A return slip still awaited doesn't stop v3 from
  // being invoiced, it is only mentioned.
  EXPECT_EQ(valeurs(vue["aFacturer"], "id"), (std::vector<std::string>{"v3", "v2"}));
  EXPECT_EQ(vue["aFacturer"][0]["sous"],
            "Livré et signé le 05/11 à Coyah, manquant de 50\u00A0L · bon de retour pas encore remis");
  EXPECT_EQ(vue["aFacturer"][1]["texte"],
            "KVR/26/036 · Station de Coyah, Coyah · 30\u202F000\u00A0L · 5\u202F400\u202F000\u00A0GNF");
  ASSERT_EQ(vue["autres"].size(), 1u);
  EXPECT_EQ(vue["autres"][0]["raison"], "en route : à facturer après sa livraison");

  const Json sans =
      nouvelleFacture(voyagesDeLaListe(societe(false), AUJOURDHUI), Json::array(), r.marketeurs, r.reglages, "");
  EXPECT_EQ(sans["numero"], "VQM-1");
  EXPECT_EQ(sans["sousNumero"], "prévu : le serveur le donne à l'enregistrement, premier numéro de vos factures");
}

TEST(NouvelleFacture, ComputesOverTheTickedNotesAndSaysWhatWaits) {
  const RangeesDesVoyages r = societe(true);
  const Json vue = nouvelleFacture(voyagesDeLaListe(r, AUJOURDHUI), r.factures, r.marketeurs, r.reglages, "m1");
  // The second argument is the number of notes left unticked: 0 here as both are ticked, 1 and 2
  // further down. It feeds the sentence on what will remain, which is null when nothing does.
  const Json calcul = calculDeLaNouvelleFacture(vue["aFacturer"], 0, {true, 1125000, "Kaloum Pétrole"}, "VQM-272");
  EXPECT_EQ(calcul["retour"],
            "Le bon de retour du KVR/26/041 n'est pas encore remis à Kaloum Pétrole : son paiement attendra ce bon de "
            "livraison.");
  EXPECT_EQ(calcul["chapeau"],
            "Après le dépotage du KVR/26/041 : cochez les bons de livraison livrés et signés à facturer. Le montant se "
            "calcule seul ; un bon de livraison ne figure que sur une facture.");
  EXPECT_EQ(calcul["question"]["titre"], "Créer la facture VQM-272 ?");
  EXPECT_TRUE(calcul["reste"].is_null());

  // Only KVR/26/036 is ticked, without a shortage and without the VAT key, so the amount to
  // receive is the bare transport: 30 000 × 180 = 5 400 000 GNF.
  const Json un =
      calculDeLaNouvelleFacture(Json::array({vue["aFacturer"][1]}), 1, {false, 1125000, "Kaloum Pétrole"}, "VQM-272");
  EXPECT_EQ(un["confirmation"],
            "Facture VQM-272 créée : un bon de livraison, 5\u202F400\u202F000\u00A0GNF à recevoir de Kaloum Pétrole.");
  EXPECT_EQ(un["reste"], "Il restera 1 bon de livraison à facturer chez ce marketeur.");
  // With nothing ticked there is no calculation to show, so the lines are null and not a column of
  // zeros, and the heading returns to the general instruction. The rfind at position 0 tests how
  // the text begins.
  const Json aucun = calculDeLaNouvelleFacture(Json::array(), 2, {false, 0, "Kaloum Pétrole"}, "VQM-272");
  EXPECT_TRUE(aucun["lignes"].is_null());
  EXPECT_EQ(aucun["chapeau"].get<std::string>().rfind("Cochez les bons", 0), 0u);
}

TEST(LignesDuCalcul, ShowTheVatAndTheWithholdingOnlyWithTheVatKey) {
  const Json bons = Json::parse(R"([{"numero_bon":"KVR/26/041","litres_bon":30000,"tarif_destination":18000,
    "contre_plein_litres":50,"contre_plein_regle_sur_place":0}])");
  // The fourth value decides whether the transport line spells out its figures, "30 000 L × 180",
  // or gives the general formula; the last one replaces the label of the net when present.
  const Json sans = lignesDuCalcul(bons, {false, 1125000, "Kaloum Pétrole", true, std::nullopt});
  EXPECT_EQ(valeurs(sans, "cle"), (std::vector<std::string>{"transport", "total", "contre_plein", "a_recevoir"}));
  EXPECT_EQ(texte(sans[0]["sous"]), "30\u202F000 L × 180");
  EXPECT_EQ(texte(sans[2]["libelle"]), "Contre-plein du KVR/26/041");
  // The shortage is 50 L × 11 250 = 562 500. It is a deduction, written with the true minus sign
  // U+2212, which a hyphen typed in its place wouldn't match.
  EXPECT_EQ(sans[2]["valeur"], "\u2212562\u202F500");
  EXPECT_EQ(texte(sans[3]["libelle"]), "À recevoir");

  const Json avec = lignesDuCalcul(bons, {true, 1125000, "Kaloum Pétrole", false, "Net, quand il sera débloqué"});
  // The order is that of the reckoning: VAT is added before the total, then the withholding and
  // the shortage are taken off to reach the net. The withholding bears the marketer's name because
  // the marketer keeps it.
  EXPECT_EQ(valeurs(avec, "cle"),
            (std::vector<std::string>{"transport", "tva", "total", "retenue", "contre_plein", "a_recevoir"}));
  EXPECT_EQ(texte(avec[1]["libelle"]), "TVA 18 %");
  EXPECT_EQ(texte(avec[3]["libelle"]), "Retenue de TVA 9 %");
  EXPECT_EQ(texte(avec[3]["sous"]), "gardée par Kaloum Pétrole, pour l'État");
  EXPECT_EQ(texte(avec[0]["sous"]), "litres × tarif de la destination");
  EXPECT_EQ(texte(avec[5]["libelle"]), "Net, quand il sera débloqué");
  EXPECT_EQ(avec[5]["unite"], "GNF");
}

TEST(ListeDesFactures, CountsTheTabsGroupsByMonthAndSaysWhyItIsEmpty) {
  const RangeesDesVoyages r = societe(true);
  const Json vus = voyagesDeLaListe(r, AUJOURDHUI);
  RangeesDesFactures f{vus, r.factures, r.lignes, r.reglements, r.marketeurs, r.reglages, r.structures, r.surcharges};
  const Json factures = facturesDeLaListe(f);
  const Json page = pageDeLaListeDesFactures(factures, vus, {}, 1);
  // The cancelled VQM-271 counts among all the invoices but under no state, which is why the tabs
  // add up to 1 and not to 2.
  EXPECT_EQ(page["compteurs"], Json::parse(R"({"toutes":2,"a_remettre":0,"bloquee":0,"a_recevoir":1,"payee":0})"));
  EXPECT_EQ(
      valeurs(page["chiffres"], "libelle"),
      (std::vector<std::string>{"À recevoir", "Bloquée", "Bons de livraison à facturer", "Retenue de TVA de 9 %"}));
  EXPECT_EQ(page["chiffres"][0]["detail"], "VQM-270, chèque attendu");
  // The own marketer's NP/26/001 is delivered and signed too, yet it isn't announced as a note to
  // invoice.
  EXPECT_EQ(page["chiffres"][2]["detail"], "les KVR/26/041 et KVR/26/036, livrés et signés");
  EXPECT_EQ(page["chiffres"][3]["detail"], "gardée par Kaloum Pétrole sur VQM-270, pour l'État");
  // Both invoices are dated October, hence a single group. The later one, VQM-271 of the 20th,
  // comes first and shows the reason for its cancellation where the net has its second line.
  ASSERT_EQ(page["groupes"].size(), 1u);
  EXPECT_EQ(texte(page["groupes"][0]["titre"]).rfind("Octobre 2026 · 2 factures", 0), 0u);
  EXPECT_EQ(page["groupes"][0]["lignes"][0]["sousNet"], "annulée : mauvaise date");

  // An empty tab and a company without invoices are worded differently. Here invoices exist
  // elsewhere, and the answer carries "toutes" beside its phrase; with no invoice at all, the
  // phrase explains where one comes from.
  EXPECT_EQ(pageDeLaListeDesFactures(factures, vus, {"bloquee", "marketeur"}, 1)["vide"],
            Json::parse(R"({"phrase":"Aucune facture dans cet onglet.","toutes":true})"));
  EXPECT_EQ(pageDeLaListeDesFactures(Json::array(), vus, {}, 1)["vide"]["phrase"],
            "Aucune facture pour le moment : une facture se fait depuis les bons de livraison livrés et signés.");
  // Cancelled invoices have no tab of their own, so asking for one is an error and not an empty
  // page.
  EXPECT_THROW(pageDeLaListeDesFactures(factures, vus, {"annulee", "mois"}, 1), std::invalid_argument);
}

TEST(FicheDeLaFacture, WritesTheCardAndTheSheetOfAnInvoiceAndNothingForAnUnknownId) {
  // Built without the VAT key, so the amounts on the card are transport less shortage and nothing
  // else.
  RangeesDesVoyages r = societe(true, false);
  // VQM-270 carries KVR/26/041 too, whose return slip is not handed over: it is blocked.
  r.lignes.push_back({{"id", "l2"}, {"facture_id", "f1"}, {"voyage_id", "v3"}});
  // The bank and the account number go to the printed sheet, where the payment lines at the end of
  // this test expect them. They must be set before the card is written.
  r.reglages[0]["banque"] = "Ecobank";
  r.reglages[0]["compte_bancaire"] = "0012 3456";
  const Json vus = voyagesDeLaListe(r, AUJOURDHUI);
  const Json factures = facturesDeLaListe(
      {vus, r.factures, r.lignes, r.reglements, r.marketeurs, r.reglages, r.structures, r.surcharges});
  // An unknown id answers null instead of throwing, which lets the caller tell a missing invoice
  // from a failure.
  EXPECT_TRUE(ficheDeLaFacture(factures, r.reglages, "inconnue", AUJOURDHUI, "Transports Vaqom").is_null());

  const Json fiche = ficheDeLaFacture(factures, r.reglages, "f1", AUJOURDHUI, "Transports Vaqom");
  EXPECT_EQ(fiche["titre"], "Facture VQM-270");
  // Two notes at 5 400 000 make 10 800 000; less 50 L × 11 250 = 562 500, that leaves 10 237 500
  // GNF. An invoice already cancelled has no such question, as the next check shows.
  EXPECT_EQ(fiche["annulation"], "Annuler la facture VQM-270 de 10\u202F237\u202F500\u00A0GNF ?");
  EXPECT_TRUE(ficheDeLaFacture(factures, r.reglages, "f2", AUJOURDHUI, "Transports Vaqom")["annulation"].is_null());
  EXPECT_EQ(fiche["remise"],
            Json::parse(R"({"jour":"05/10/2026","figee":false,"aide":"Le jour où la facture est remise à Kaloum )"
                        R"(Pétrole. Vide, elle est à remettre et ne compte pas dans « À recevoir »."})"));
  EXPECT_EQ(fiche["etat"]["libelle"], "Bloquée : bon de retour");
  EXPECT_EQ(fiche["chapeau"],
            "Kaloum Pétrole · datée du 05/10/2026 · 2 bons de livraison, 60\u202F000\u00A0L · paie par chèque");
  // The returned note says whether litres were missing; the other counts its wait from the
  // unloading, 5 to 9 November, so 4 days.
  EXPECT_EQ(valeurs(fiche["bons"], "sousRetour"),
            (std::vector<std::string>{"aucun manquant", "attendu depuis 4 jours"}));
  EXPECT_EQ(texte(fiche["calcul"].back()["libelle"]), "Net, quand il sera débloqué");
  EXPECT_EQ(fiche["marketeur"], Json::parse(R"({"id":"m1","libelle":"Ouvrir la fiche de Kaloum Pétrole"})"));
  EXPECT_EQ(fiche["voyageAttendu"], Json::parse(R"({"id":"v3","libelle":"Le voyage KVR/26/041"})"));
  EXPECT_EQ(fiche["retoursDAbord"],
            Json::parse(R"({"texte":"Le bon de livraison KVR/26/041 est livré et signé, mais son bon de retour n'est )"
                        R"(pas encore remis à Kaloum Pétrole. La facture attend : un bon de livraison ne se paie pas )"
                        R"(sans son retour.","boutons":[{"voyageId":"v3","libelle":"Noter le bon de retour remis"}],)"
                        R"("ouvrir":{"id":"v3","libelle":"Ouvrir le voyage KVR/26/041"}})"));

  // Handed over: no note leaves it. Back to hand over, each of its two notes may leave it by its line.
  EXPECT_TRUE(fiche["bons"][1]["retrait"].is_null());
  // Position 1 is VQM-270, since the cancelled invoice comes first. The invoices are derived again
  // because they hold the old handing-over date, while the trips can be reused: none of their rows
  // changed.
  r.factures[1]["remise_le"] = nullptr;
  const Json aRemettre = ficheDeLaFacture(
      facturesDeLaListe({vus, r.factures, r.lignes, r.reglements, r.marketeurs, r.reglages, r.structures, r.surcharges}),
      r.reglages, "f1", AUJOURDHUI, "Transports Vaqom");
  // The id to withdraw is that of the invoice line, l2, not that of the trip v3: the note leaves
  // the invoice while the trip stays. The amount named is its transport alone, before the shortage
  // is taken off.
  EXPECT_EQ(aRemettre["bons"][1]["retrait"],
            Json::parse(R"({"ligneId":"l2","question":"Retirer le bon de livraison KVR/26/041 de la facture VQM-270 ?",)"
                        R"("explication":"Son transport, 5)" "\u202F" R"(400)" "\u202F" R"(000)" "\u00A0"
                        R"(GNF, sort de la facture, et le bon de livraison redevient à facturer. La facture garde son )"
                        R"(numéro : réimprimez-la avant de la remettre.","confirmation":"Bon de livraison KVR/26/041 )"
                        R"(retiré de la facture VQM-270. Réimprimez-la avant de la remettre."})"));

  // Two notes without their return slip: both named, one button each.
  r.voyages[4].erase("retour_remis_le");
  // Here a trip row has changed, so the trips have to be derived again as well; with the earlier
  // ones v0 would still count as returned. The wording turns plural, and each button names its
  // note since "the return slip" alone would be ambiguous.
  const Json deux = ficheDeLaFacture(facturesDeLaListe({voyagesDeLaListe(r, AUJOURDHUI), r.factures, r.lignes,
                                                        r.reglements, r.marketeurs, r.reglages, r.structures,
                                                        r.surcharges}),
                                     r.reglages, "f1", AUJOURDHUI, "Transports Vaqom");
  EXPECT_EQ(deux["retoursDAbord"]["texte"],
            "Les bons de livraison KVR/26/020 et KVR/26/041 sont livrés et signés, mais leurs bons de retour ne sont "
            "pas encore remis à Kaloum Pétrole. La facture attend : un bon de livraison ne se paie pas sans son retour.");
  EXPECT_EQ(valeurs(deux["retoursDAbord"]["boutons"], "libelle"),
            (std::vector<std::string>{"Noter le bon de retour du KVR/26/020 remis",
                                      "Noter le bon de retour du KVR/26/041 remis"}));

  // The sheet is read from the first card, taken before the rows were changed above, so it still
  // describes the invoice as handed over.
  const Json& feuille = fiche["feuille"];
  EXPECT_EQ(valeurs(feuille["totaux"], "libelle"),
            (std::vector<std::string>{"Transport", "Total de la facture", "Contre-plein", "À recevoir"}));
  EXPECT_EQ(feuille["totaux"][2]["petit"], " du KVR/26/041, 50 L × 11\u202F250");
  // The amount in words is the total of the invoice, 2 × 5 400 000 = 10 800 000, not the 10 237
  // 500 left to receive: the shortage is deducted after the total.
  EXPECT_EQ(feuille["lettres"],
            "Arrêtée la présente facture à la somme de dix millions huit cent mille francs guinéens.");
  EXPECT_EQ(feuille["reglement"],
            Json::parse(R"(["Règlement par virement ou par chèque","Ecobank","Compte 0012 3456"])"));
}

TEST(PaiementDeLaFacture, SaysWhatRemainsListsTheSettlementsAndStartsTheFormOnTheMarketersMode) {
  RangeesDesVoyages r = societe(true);
  // The price of fuel is in hundredths as well: 1 170 000 fills the form with "11 700" GNF a
  // litre.
  r.reglages[0]["prix_litre_bons_carburant"] = 1170000;
  // The second settlement is cancelled and must not lower what remains. Were it counted, its 1 000
  // L × 11 700 = 11 700 000 GNF would more than cover the invoice.
  r.reglements = Json::parse(R"([
    {"id":"r1","facture_id":"f1","mode":"cheque","date_reglement":"2026-10-10","montant":2000000,
     "cheque_numero":"0042","banque":"Ecobank","annule_le":null,"annule_motif":null},
    {"id":"r2","facture_id":"f1","mode":"carburant","date_reglement":"2026-10-12","montant":11700000,
     "carburant_litres":1000,"carburant_prix_litre":1170000,"carburant_bon_numero":"KVR/26/036",
     "annule_le":"2026-10-13T08:00:00Z","annule_motif":"saisi deux fois"}])");
  // Holds the rows by reference, so each call derives everything again from their current state.
  // What an earlier call returned doesn't follow later changes, hence the new calls further down.
  const auto factures = [&r] {
    const Json vus = voyagesDeLaListe(r, AUJOURDHUI);
    return facturesDeLaListe(
        {vus, r.factures, r.lignes, r.reglements, r.marketeurs, r.reglages, r.structures, r.surcharges});
  };
  // Gives back a copy of the invoice, or null when the id isn't in the list, so the result
  // outlives the loop.
  const auto laFacture = [](const Json& toutes, const char* id) {
    for (const Json& f : toutes)
      if (f.at("id") == id) return f;
    return Json(nullptr);
  };
  Json vues = factures();
  const Json paiement = paiementDeLaFacture(laFacture(vues, "f1"), r.reglages[0]);
  // With the VAT key, 5 400 000 + 972 000 of VAT − 486 000 withheld makes 5 886 000 to receive.
  // The cheque of 2 000 000 leaves 3 886 000, and the form proposes that same amount.
  const std::string reste = "Reste 3\u202F886\u202F000\u00A0GNF";
  EXPECT_EQ(paiement["pastille"], Json::parse(R"({"libelle":")" + reste + R"(","ton":"al"})"));
  EXPECT_EQ(valeurs(paiement["reglements"], "texte"),
            (std::vector<std::string>{"2\u202F000\u202F000\u00A0GNF · reçu le 10/10 · chèque n° 0042, Ecobank",
                                      "11\u202F700\u202F000\u00A0GNF, reçu le 12/10"}));
  EXPECT_EQ(paiement["reglements"][0]["question"], "Annuler ce règlement de 2\u202F000\u202F000\u00A0GNF ?");
  // A cancelled settlement stays in the list with its reason, but it loses the details of its mode
  // and has no question, as it can't be cancelled twice.
  EXPECT_EQ(paiement["reglements"][1]["annule"], " · annulé : saisi deux fois");
  EXPECT_TRUE(paiement["reglements"][1]["question"].is_null());
  EXPECT_EQ(paiement["formulaire"],
            Json::parse(R"({"mode":"cheque","montant":"3)" "\u202F" R"(886)" "\u202F" R"(000","prix":"11)"
                        "\u202F" R"(700","aide":"Kaloum Pétrole paie par chèque. Proposé : ce qui reste à recevoir."})"));
  // The cancelled invoice has no block.
  EXPECT_TRUE(paiementDeLaFacture(laFacture(vues, "f2"), r.reglages[0]).is_null());

  // A marketer paying in fuel, nothing received yet; the fuel settlement then reads with its note.
  r.marketeurs[0]["mode_paiement"] = "carburant";
  r.reglements = Json::array();
  vues = factures();
  // With nothing received yet, the badge names what is expected instead of a remainder. The
  // settings are passed as null here, and the fuel price is then left empty instead of failing.
  EXPECT_EQ(paiementDeLaFacture(laFacture(vues, "f1"), nullptr)["pastille"]["libelle"], "Carburant attendu");
  EXPECT_EQ(paiementDeLaFacture(laFacture(vues, "f1"), nullptr)["formulaire"]["prix"], "");
  // 1 000 L × 12 000 = 12 000 000 GNF, more than the 5 886 000 due. The invoice then reads as paid
  // and the form disappears, with no negative remainder.
  r.reglements = Json::parse(R"([{"id":"r3","facture_id":"f1","mode":"carburant","date_reglement":"2026-10-12",
     "montant":12000000,"carburant_litres":1000,"carburant_prix_litre":1200000,"carburant_bon_numero":"KVR/26/036",
     "annule_le":null,"annule_motif":null}])");
  vues = factures();
  const Json payee = paiementDeLaFacture(laFacture(vues, "f1"), r.reglages[0]);
  EXPECT_EQ(payee["pastille"]["libelle"], "Payée");
  EXPECT_TRUE(payee["formulaire"].is_null());
  EXPECT_EQ(payee["reglements"][0]["texte"],
            "12\u202F000\u202F000\u00A0GNF · reçu le 12/10 · en carburant, 1\u202F000\u00A0L à 12\u202F000, bon de "
            "livraison KVR/26/036");
}

TEST(GestesFactures, CreateAnInvoiceWithoutNumberAndOneLinePerTrip) {
  // The last value is the instant of the action. The cancellation and the withdrawal below write
  // it as it stands, so the expected dates are exact.
  const socle::ContexteEcriture contexte{"a1", "u1", "p1", false, "2026-11-09T10:00:00.000Z"};
  const Json saisie = {{"marketeur_client_id", "m1"}, {"datee_du", "2026-11-08"}, {"voyageIds", {"v2", "v3"}}};
  // The ids come from the caller: the first is for the invoice, the others for its lines in the
  // order of the trips, so l2 goes with v3. Two trips need three ids, and one too few is refused
  // before any batch is returned.
  const auto lot = lotCreerFacture(saisie, contexte, {"f9", "l1", "l2"}, AUJOURDHUI);
  ASSERT_EQ(lot.size(), 3u);
  // The number is left out of the row because the server gives it when saving; the one shown on
  // the form is a forecast. The invoice counts as handed over today, the 9th, although it is dated
  // the 8th.
  EXPECT_FALSE(lot[0].donnees.contains("numero"));
  EXPECT_EQ(lot[0].donnees["remise_le"], AUJOURDHUI);
  EXPECT_EQ(lot[2].donnees["voyage_id"], "v3");
  EXPECT_EQ(lot[2].donnees["facture_id"], "f9");
  EXPECT_THROW(lotCreerFacture(saisie, contexte, {"f9", "l1"}, AUJOURDHUI), std::invalid_argument);

  // The reason is trimmed at both ends before it is written.
  EXPECT_EQ(lotAnnulerFacture("f9", "  mauvaise date ", contexte)[0].donnees,
            Json::parse(R"({"annule_le":"2026-11-09T10:00:00.000Z","annule_motif":"mauvaise date"})"));
  // Clearing the date writes an explicit null, which is what puts the invoice back among those to
  // hand over; a column left out would say nothing about it.
  EXPECT_EQ(lotChangerRemise("f9", std::nullopt)[0].donnees, Json::parse(R"({"remise_le":null})"));
  // Withdrawing a note stamps its line with the time instead of asking for the row to be deleted.
  EXPECT_EQ(lotRetirerUnBon("l1", contexte)[0].donnees["retiree_le"], "2026-11-09T10:00:00.000Z");
}

}  // namespace
}  // namespace ambrelune::transport
