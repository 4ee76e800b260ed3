/*
 * Checks the JSON that the phone's screens display: notes in progress, the equalisation tile,
 * invoices soon due, unpaid carrier invoices and clients' dues. Each test feeds rows or already
 * computed views to one function and compares the finished French texts, counts and pills. Days
 * are counted from the fixed AUJOURDHUI, and amounts pass through sansInsecables first, so that
 * expected texts can be typed with plain spaces.
 */
#include "marketeur/ecrans_du_telephone.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

// Expected texts derive from this day: a delivery signed on 6 November shows "3 jours", and seven
// reminder days lead to "16/11". Changing it means working out those texts again.
constexpr const char* AUJOURDHUI = "2026-11-09";

// The text with its no-break spaces (U+00A0, and U+202F between thousands) as plain ones.
std::string sansInsecables(std::string texte) {
  for (const std::string_view insecable : {"\u00a0", "\u202f"}) {
    // A no-break space takes several bytes in UTF-8, so its whole size is replaced by one plain
    // space. Searching again from the start still ends, because the replacement never contains the
    // searched text.
    for (std::size_t i; (i = texte.find(insecable)) != std::string::npos;) texte.replace(i, insecable.size(), " ");
  }
  return texte;
}

TEST(EcransDuTelephone, NotesInProgressBecomeLinesThatCallTheirDriver) {
  // b1 is delivered and awaits its return, b2 is loaded, and b3 has its return received, so the
  // expected count is 2.
  Json bons = essai::lignes("bons_livraison", R"([
    {"id": "b1", "imprime_le": "x", "livre_signe_le": "2026-11-06T10:00:00Z",
     "station_nom": "Station de Kaloum", "destination_nom": "Conakry", "chauffeur_nom": " Mamadou Diallo ",
     "chauffeur_telephone": "655102030", "quantite_litres": 9000},
    {"id": "b2", "imprime_le": "x", "charge_le": "x", "client_nom": "Station de Kindia",
     "destination_nom": "Kindia", "quantite_litres": 12000},
    {"id": "b3", "imprime_le": "x", "livre_signe_le": "x", "retour_recu_le": "x",
     "chauffeur_nom": "Sékou"}])");
  // The first element spells out std::pair because the loop's list type is deduced from it; the
  // bare braces that follow could not be deduced alone.
  for (const auto& [rang, numero] : {std::pair{0, "KVR/26/037"}, {1, "KVR/26/036"}, {2, "KVR/26/035"}}) bons[rang]["numeroComplet"] = numero;
  const Json enCours = bonsEnCoursAuTelephone(bons, AUJOURDHUI);
  EXPECT_EQ(enCours["nombre"], 2);
  const Json& premiere = enCours["lignes"][0];
  EXPECT_EQ(premiere["numero"], "KVR/26/037");
  // The station wins over the destination Conakry and loses its "Station de", and the driver's
  // name is trimmed. From 6 to 9 November makes 3 days. The 9000 L do not appear here, whereas the
  // loaded note below shows its litres.
  EXPECT_EQ(premiere["sous"], "Kaloum \u00b7 3 jours \u00b7 Mamadou Diallo");
  EXPECT_EQ(premiere["pastille"]["libelle"], "Retour attendu");
  EXPECT_EQ(premiere["chauffeur"], Json::parse(R"({"nom": "Mamadou Diallo", "telephone": "655102030"})"));
  const Json& seconde = enCours["lignes"][1];
  EXPECT_EQ(sansInsecables(seconde["sous"]), "Kindia \u00b7 12 000 L");
  EXPECT_TRUE(seconde["chauffeur"].is_null());
  // A finished note is no longer called about.
  EXPECT_TRUE(ligneDeBonAuTelephone(bons[2], AUJOURDHUI)["chauffeur"].is_null());
}

TEST(EcransDuTelephone, TheEqualisationTileSaysWhatStaysWithTheStateKeepingItsCapital) {
  struct Cas {
    const char* nom;
    std::int64_t reste;
    const char* sous;
    const char* depuisJanvier;
  };
  // The sign of the remainder picks the sentence and the amount is shown without it: -300 becomes
  // "vous devez à l'État 300 GNF". At zero both texts lose the sentence and the mention of
  // January.
  const Cas cas[] = {
      {"the State owes", 1250000, "Péréquation moins transport · l'État vous doit 1 250 000 GNF",
       "Péréquation moins transport · l'État vous doit 1 250 000 GNF depuis janvier"},
      {"the company owes", -300, "Péréquation moins transport · vous devez à l'État 300 GNF",
       "Péréquation moins transport · vous devez à l'État 300 GNF depuis janvier"},
      {"nothing stays", 0, "Péréquation moins transport", "Péréquation moins transport"},
  };
  for (const Cas& c : cas) {
    // The tile mixes two periods: the month's balance gives the value, the year's remainder gives
    // the two sentences, and the given day names the month in the title.
    const Json tuile = perequationDuMoisAuTelephone({{"mois", {{"solde", 45000}}}, {"annee", {{"reste", c.reste}}}}, AUJOURDHUI);
    EXPECT_EQ(tuile["titre"], "Péréquation de novembre") << c.nom;
    EXPECT_EQ(sansInsecables(tuile["valeur"]), "45 000") << c.nom;
    EXPECT_EQ(sansInsecables(tuile["sous"]), c.sous) << c.nom;
    EXPECT_EQ(sansInsecables(tuile["sousDepuisJanvier"]), c.depuisJanvier) << c.nom;
  }
}

TEST(EcransDuTelephone, InvoicesDueByTheReminderLimitTellWhatIsLate) {
  // With 7 reminder days the limit is 16 November. f1 falls due on 8 November, one day late, with
  // 1000 left; f2 falls due on the 16th itself, with 4000 - 1000 = 3000 left; f3 falls due on 1
  // December and stays out. The total is 1000 + 3000 = 4000.
  const Json factures = Json::parse(R"([
    {"id": "f1", "numero": "FA-1", "montant": 1000, "datee_du": "2026-10-01", "delai_jours": 38},
    {"id": "f2", "numero": "FA-2", "montant": 4000, "datee_du": "2026-11-01", "delai_jours": 15},
    {"id": "f3", "numero": "FA-3", "montant": 9000, "datee_du": "2026-11-01", "delai_jours": 30}])");
  const Json paiements = Json::parse(R"([{"facture_recue_id": "f2", "montant": 1000, "date_paiement": "2026-11-02",
    "annule_le": null}])");
  const Json reglages = Json::parse(R"([{"rappel_echeance_jours": 7}])");
  const Json proches = facturesProchesAuTelephone(factures, paiements, reglages, AUJOURDHUI);
  EXPECT_EQ(proches["titre"], "Factures d'ici le 16/11");
  EXPECT_EQ(sansInsecables(proches["valeur"]), "4 000");
  EXPECT_EQ(sansInsecables(proches["enRetard"]), "dont 1 000 GNF en retard");
  EXPECT_EQ(proches["phraseDuRetard"], "FA-1 en retard d'1 jour");

  // Without the settings row, the reminder days of a new company's settings.
  const Json aucune = facturesProchesAuTelephone(Json::array(), Json::array(), Json::array(), AUJOURDHUI);
  EXPECT_EQ(aucune["titre"], "Factures d'ici le 16/11");
  EXPECT_TRUE(aucune["enRetard"].is_null());
  EXPECT_TRUE(aucune["phraseDuRetard"].is_null());
}

TEST(EcransDuTelephone, CarrierInvoicesNotPaidShowTheirStateAndWhyABlockedOneWaits) {
  const Json vues = Json::parse(R"([
    {"facture": {"id": "t1", "numero": "FT-1"}, "transporteur": {"nom": "Transports de la Basse Côte"},
     "argent": {"reste": 500000}, "etat": "bloquee", "enAttente": [36, 38]},
    {"facture": {"id": "t2", "numero": "FT-2"}, "transporteur": {"nom": "Sow"}, "argent": {"reste": 0},
     "etat": "payee", "enAttente": []},
    {"facture": {"id": "t3", "numero": "FT-3"}, "transporteur": {"nom": "ETS du Fouta"}, "argent": {"reste": 1000},
     "etat": "a_payer", "enAttente": []}])");
  // The paid t2 is dropped, and the payable t3 comes before the blocked t1 although t1 is first in
  // the input.
  const Json factures = facturesDesTransporteursAuTelephone(vues);
  EXPECT_EQ(factures["nombre"], 2);
  const Json& derniere = factures["lignes"][0];
  EXPECT_EQ(derniere["titre"], "FT-3 \u00b7 Fouta");
  EXPECT_EQ(derniere["pastille"], Json::parse(R"({"libelle": "À payer", "ton": "pe", "icone": "facture-controlee"})"));
  const Json& bloquee = factures["lignes"][1];
  EXPECT_EQ(bloquee["titre"], "FT-1 \u00b7 Basse Côte");
  // The awaited numbers 36 and 38 are padded to three digits and joined with "et".
  EXPECT_EQ(sansInsecables(bloquee["sous"]), "500 000 GNF \u00b7 bons de livraison 036 et 038 sans retour");
  EXPECT_EQ(bloquee["pastille"], Json::parse(R"({"libelle": "Bloquée", "ton": "al", "icone": "alerte"})"));
}

TEST(EcransDuTelephone, DuesTotalOnlyWhatIsOwedAndShowTheThreeLargest) {
  const Json vus = Json::parse(R"({"clients": [
    {"id": "c1", "nom": "Station de Kaloum", "du": 500}, {"id": "c2", "nom": "Boké", "du": -2000},
    {"id": "c3", "nom": "Doko", "du": 700}, {"id": "c4", "nom": "Station du Port", "du": 900},
    {"id": "c5", "nom": "Kindia", "du": 100}]})");
  // Boké's -2000 is neither subtracted nor counted: 500 + 700 + 900 + 100 = 2200 over 4 clients.
  // The three largest are 900, 700 and 500, so Kindia's 100 appears only in the total.
  const Json dus = soldesDusAuTelephone(vus);
  EXPECT_EQ(sansInsecables(dus["total"]), "2 200");
  EXPECT_EQ(dus["nombre"], 4);
  EXPECT_EQ(dus["sous"], "4 clients");
  ASSERT_EQ(dus["premiers"].size(), 3u);
  EXPECT_EQ(dus["premiers"][0]["id"], "c4");
  EXPECT_EQ(dus["premiers"][0]["nom"], "Port");
  EXPECT_EQ(sansInsecables(dus["premiers"][0]["montant"]), "900 GNF");
  EXPECT_EQ(dus["premiers"][2]["nom"], "Kaloum");
  EXPECT_EQ(dus["voirTous"], "Voir les 4 clients");

  // With a single client, the count and the link to see them all are null rather than a text about
  // one client.
  const Json un = soldesDusAuTelephone(Json::parse(R"({"clients": [{"id": "c1", "nom": "Doko", "du": 10}]})"));
  EXPECT_TRUE(un["sous"].is_null());
  EXPECT_TRUE(un["voirTous"].is_null());
}

}  // namespace
}  // namespace ambrelune::marketeur
