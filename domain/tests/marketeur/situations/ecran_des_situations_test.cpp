/*
 * Checks, with GoogleTest, that rows of notes, invoices, charges and payments become the figures
 * and French wording of a situation screen. Control takes two steps: donneesDesSituations reduces
 * the rows to compact note records, shared texts, invoices and accounts, then ecranDesSituations
 * combines that result with the rows for one period and page. The Societe fixture holds a small
 * company and runs both steps, so a test changes its rows first and asks for the screen
 * afterwards. The expected amounts derive from one standard note, against a fixed day and, for the
 * screens, a fixed hour.
 */
#include "marketeur/situations/ecran_des_situations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "marketeur/argent/lectures_de_l_argent.h"

namespace ambrelune::marketeur {
namespace {

// Mid-March on purpose: January and February are closed months while March is still running, so
// its column says "au 15/03". Moving this day changes most expected titles.
constexpr std::string_view AUJOURDHUI = "2026-03-15";

// A printed note of client c1 from sommier s1, 1 000 L sold at 12 000 GNF the litre, equalisation 550 and
// tariff 100 the litre (good zone); `plus` overrides or adds columns.
Json bon(std::int64_t numero, const char* date, Json plus = Json::object()) {
  // Rates are in hundredths of a franc per litre, so 1200000 is 12 000 GNF. One note is thus worth
  // 1000 × 12 000 = 12 000 000, and its zone adds 1000 × (550 − 100) = 450 000, which gives the 12
  // 450 000 expected as a month's result.
  Json b = {{"id", "b" + std::to_string(numero)},
            {"annee", 26},
            {"numero", numero},
            {"numeroComplet", "KP/26/" + std::to_string(numero)},
            {"date_bon", date},
            {"client_id", "c1"},
            {"client_nom", "Ancien nom"},
            {"destination_nom", "Coyah"},
            {"produit_id", "gasoil"},
            {"regime_id", "r"},
            {"quantite_litres", 1000},
            {"prix_vente", 1200000},
            {"tarif_destination", 10000},
            {"perequation", 55000},
            {"imprime_le", std::string(date) + "T08:00:00Z"},
            {"annule_le", nullptr},
            {"sommier_id", "s1"},
            {"charge_le", nullptr},
            {"livre_signe_le", nullptr},
            {"retour_recu_le", nullptr}};
  // Runs last so that `plus` wins over the defaults. A null in it replaces the value too, which is
  // how a note loses its number.
  for (const auto& [cle, valeur] : plus.items()) b[cle] = valeur;
  return b;
}

// One numbered note per month, the March one invoiced, with neighbouring lists that agree through
// their ids. The fields are open to change, and nothing is cached: each call to ecran recomputes
// from the rows as they stand.
struct Societe {
  // Stored out of date order, so that sorting can be seen: b3 sits at index 1 and b2 at index 2.
  // Tests that index this array directly depend on these positions.
  Json bons =
      Json::array({bon(1, "2026-01-20"), bon(3, "2026-03-02"), bon(2, "2026-02-10"),
                   // prepared on another device: not numbered, it counts nowhere
                   bon(0, "2026-03-03", {{"id", "sans-numero"}, {"numero", nullptr}, {"numeroComplet", nullptr}})});
  // The name differs from the "Ancien nom" written on the notes, which shows which of the two ends
  // up being displayed.
  Json clients = Json::array({{{"id", "c1"}, {"nom", "Station Kaloum"}, {"genre", "station"}}});
  Json factures = Json::array({{{"id", "f1"},
                                {"client_id", "c1"},
                                {"numero", 4},
                                {"annee", 26},
                                {"datee_du", "2026-03-05"},
                                {"annule_le", nullptr},
                                {"cree_le", "2026-03-05T09:00:00Z"}}});
  Json lignes = Json::array({{{"facture_id", "f1"}, {"bon_livraison_id", "b3"}}});
  Json reglages = Json::array({{{"prefixe_bons", "KP"},
                                {"entete_nom", "KOUROUMA PETROLEUM"},
                                {"seuil_bas_essence_litres", 0},
                                {"seuil_bas_gasoil_litres", 5000}}});
  Json sommiers = Json::array({{{"id", "s1"},
                                {"code", "G-12"},
                                {"produit_id", "gasoil"},
                                {"solde", 4000},
                                {"bateau", "Atlantic"},
                                {"arrivee_le", "2026-01-05"},
                                {"ferme_le", nullptr}}});
  // Fills each list that these tests leave empty.
  Json vide = Json::array();

  Json donnees() const {
    return donneesDesSituations(vide,
                                {clients, vide, bons, factures, lignes, reglages, vide, vide, vide, vide, vide, vide},
                                AUJOURDHUI);
  }
  // The note rows go in beside the reduced data because a record keeps only its row's index; both
  // must come from the same array in the same order. Charges and payments enter only here, so they
  // never alter the accounts computed by donnees(). The final 10 is the hour printed as "10 h".
  Json ecran(const socle::Periode& periode, const Json& charges, const Json& reglements, std::int64_t page = 1) const {
    const Json d = donnees();
    return ecranDesSituations({d, bons, charges, sommiers, vide, reglages.front(), vide, reglements}, {periode, page},
                              AUJOURDHUI, 10);
  }
};

// An hour below ten is padded to two digits, hence 9 gives "09 h".
TEST(ArreteeAu, WritesTheDayAndTheHourWithoutItsMinutes) {
  EXPECT_EQ(arreteeAu("2026-03-15", 9), "15/03/2026, 09 h");
  EXPECT_EQ(arreteeAu("2026-03-15", 10), "15/03/2026, 10 h");
}

TEST(DonneesDesSituations, KeepsTheNumberedNotesByDateWithTheirRowClientAndInvoiceOnce) {
  const Societe societe;
  const Json donnees = societe.donnees();
  const BonsComptes lus = bonsComptesDesDonnees(donnees);
  const std::vector<BonCompte>& bons = lus.bons;
  // Three records from four rows, as the unnumbered note is dropped. ASSERT rather than EXPECT,
  // since the indexing below needs them to exist.
  ASSERT_EQ(bons.size(), 3U);
  // `rang` is the position in the original rows, not in the sorted records: b2 comes second by
  // date, yet its row is at index 2.
  const auto saLigne = [&](const BonCompte& b) { return societe.bons[b.rang]; };
  EXPECT_EQ(saLigne(bons[0])["id"], "b1");
  EXPECT_EQ(saLigne(bons[1])["id"], "b2");
  EXPECT_EQ(saLigne(bons[2])["id"], "b3");
  EXPECT_EQ(BonsComptes::jour(bons[0]), societe.bons[0]["date_bon"]);
  // The record refers to its name through the shared texts, and the client list's current name
  // replaces the one kept on the note.
  EXPECT_EQ(lus.texte(bons[0].client_nom), "Station Kaloum");
  EXPECT_EQ(bons[0].facture, SANS_FACTURE);
  ASSERT_EQ(donnees["factures"].size(), 1U);
  // An index into donnees["factures"], so 0 is a real invoice and a note without one needs the
  // separate SANS_FACTURE value.
  EXPECT_EQ(bons[2].facture, 0U);
  EXPECT_EQ(donnees["factures"][0]["id"], "f1");
  ASSERT_EQ(donnees["comptes"].size(), 1U);
  // Only invoiced b3 is owed, 1000 × 12 000 = 12 000 000; b1 and b2 make up the 24 000 000 still
  // to invoice. The zone's 450 000 per note is not part of what the client pays.
  EXPECT_EQ(donnees["comptes"][0]["du"], 12000000);
  EXPECT_EQ(donnees["comptes"][0]["montantAFacturer"], 24000000);
}

TEST(DonneesDesSituations, TheirNotesReadTheSameOnceWrittenAsJsonText) {
  const Json donnees = Societe().donnees();
  const BonsComptes kept = bonsComptesDesDonnees(donnees);
  // JSON text has no binary type: the library dumps the bytes as an object with a "bytes" array of
  // numbers, so the reader has to accept both forms.
  const BonsComptes reread = bonsComptesDesDonnees(Json::parse(donnees.dump()));
  ASSERT_EQ(reread.bons.size(), kept.bons.size());
  // Compares raw memory, so the records must stay free of pointers, and any padding in them must
  // hold the same bytes after the round trip.
  EXPECT_EQ(std::memcmp(reread.bons.data(), kept.bons.data(), kept.bons.size() * sizeof(BonCompte)), 0);
  EXPECT_EQ(reread.textes, kept.textes);
}

TEST(DonneesDesSituations, AnyOtherValueIsRefusedAsTheirNotes) {
  const Json donnees = Societe().donnees();
  Json tronquees = donnees;
  // One byte short, so the last record is incomplete.
  tronquees["bons"].get_binary().pop_back();
  Json sansTexte = donnees;
  // The records still refer to texts, but the table they point into is now empty.
  sansTexte["textes"] = Json::array();
  Json horsDUnOctet = Json::parse(donnees.dump());
  // Only the form reread from text can carry this: its bytes are plain numbers, and 256 is one
  // past what a byte holds.
  horsDUnOctet["bons"]["bytes"][0] = 256;
  for (const Json& autre : {Json::object(), Json::array(), tronquees, sansTexte, horsDUnOctet})
    EXPECT_THROW(bonsComptesDesDonnees(autre), std::invalid_argument) << autre.dump().substr(0, 80);
}

TEST(EcranDesSituations, ShowsTheColumnsAndWordsOfEachKindOfPeriod) {
  const Societe societe;
  // February's charge brings its result to 12 450 000 − 1 000 000 = 11 450 000, the figure quoted
  // under March's result; January has none and stays at 12 450 000. The March charge is cancelled.
  const Json charges =
      Json::array({{{"moisDeLaCharge", "2026-02"}, {"montant", 1000000}, {"annule_le", nullptr}},
                   {{"moisDeLaCharge", "2026-03"}, {"montant", 9}, {"annule_le", "2026-03-04T00:00:00Z"}}});
  struct Cas {
    const char* nom;
    socle::Periode periode;
    std::vector<std::string> colonnes;
    const char* titre;
    const char* pied;
    const char* resultat;
    const char* sousLeResultat;
    const char* impression;
  };
  // With today in March, "depuis janvier" and "trois mois" span the same months and share their
  // result caption; they differ in columns, one total against each month followed by the total.
  // Thousands are separated by U+202F, a narrow no-break space, so an ordinary space would not
  // match.
  const Cas cas[] = {
      {"mars",
       socle::periodeDuMois(2026, 3),
       {"Mars 2026, au 15/03"},
       "Situation du mois",
       "Résultat du mois",
       "Résultat de mars",
       "Au 15/03 · février : 11\u202F450\u202F000",
       "Situation mars 2026"},
      {"février, clos",
       socle::periodeDuMois(2026, 2),
       {"Février 2026"},
       "Situation du mois",
       "Résultat du mois",
       "Résultat de février",
       "Mois clos · janvier : 12\u202F450\u202F000",
       "Situation février 2026"},
      {"depuis janvier",
       socle::periodeDepuisJanvier(AUJOURDHUI),
       {"Depuis janvier"},
       "Situation globale",
       "Résultat",
       "Résultat, janvier à mars",
       "Au 15/03, charges comprises",
       "Situation depuis janvier"},
      {"trois mois",
       socle::periodeDesTroisDerniersMois(AUJOURDHUI),
       {"Janvier 2026", "Février 2026", "Mars 2026, au 15/03", "Situation globale"},
       "Situation par mois et situation globale",
       "Résultat",
       "Résultat, janvier à mars",
       "Au 15/03, charges comprises",
       "Situation les trois derniers mois"},
  };
  for (const Cas& c : cas) {
    // Every case runs the same assertions, so the trace is what tells which period failed.
    SCOPED_TRACE(c.nom);
    const Json ecran = societe.ecran(c.periode, charges, Json::array());
    std::vector<std::string> titres;
    for (const Json& colonne : ecran["situation"]["colonnes"]) titres.push_back(colonne["titre"]);
    EXPECT_EQ(titres, c.colonnes);
    EXPECT_EQ(ecran["situation"]["titre"], c.titre);
    EXPECT_EQ(ecran["situation"]["pied"], c.pied);
    EXPECT_EQ(ecran["tuiles"][1]["titre"], c.resultat);
    EXPECT_EQ(ecran["tuiles"][1]["sous"], c.sousLeResultat);
    EXPECT_EQ(ecran["impression"]["titre"], c.impression);
    EXPECT_EQ(ecran["impression"]["entete"], "KOUROUMA PETROLEUM");
    EXPECT_EQ(ecran["impression"]["imprimee"], "Imprimée le 15/03/2026, 10 h");
  }
}

TEST(EcranDesSituations, ExportsEveryMonthSinceJanuaryWithNumbersAsNumbers) {
  const Json ecran = Societe().ecran(socle::periodeDepuisJanvier(AUJOURDHUI), Json::array(), Json::array());
  EXPECT_EQ(ecran["export"]["fichier"], "Situation Depuis janvier.xlsx");
  const Json& lignes = ecran["export"]["feuille"]["lignes"];
  EXPECT_EQ(ecran["export"]["feuille"]["nom"], "Situation");
  ASSERT_EQ(lignes.size(), 12U);
  EXPECT_EQ(lignes[0], Json::array({"KOUROUMA PETROLEUM · Situation depuis janvier"}));
  EXPECT_EQ(lignes[1], Json::array({"Imprimée le 15/03/2026, 10 h"}));
  EXPECT_EQ(lignes[2], Json::array());
  // The total comes before the months, and here March goes without the "au 15/03" it carries on
  // screen.
  EXPECT_EQ(lignes[3], Json::array({"", "Situation globale", "Janvier 2026", "Février 2026", "Mars 2026"}));
  // Json comparison distinguishes 3 from "3", so these rows would fail if the cells were formatted
  // as text.
  EXPECT_EQ(lignes[4], Json::array({"Bons de livraison", 3, 1, 1, 1}));
  EXPECT_EQ(lignes[5], Json::array({"Litres", 3000, 1000, 1000, 1000}));
}

TEST(EcranDesSituations, TheHistoryShowsAnInvoicedNotesInvoiceAndMarksTheOthersToInvoice) {
  Societe societe;
  // The history reads a note's number, sommier and steps from its row.
  societe.bons[2]["retour_recu_le"] = "2026-02-12T09:00:00Z";
  const Json ecran = societe.ecran(socle::periodeDepuisJanvier(AUJOURDHUI), Json::array(), Json::array());
  // Rows are nested in groups, so they are keyed by note id to be checked whatever their grouping
  // or order.
  std::map<std::string, Json> ligneDuBon;
  for (const Json& groupe : ecran["historique"]["groupes"])
    for (const Json& ligne : groupe["lignes"]) ligneDuBon[ligne["id"]] = ligne;
  ASSERT_EQ(ligneDuBon.size(), 3U);
  EXPECT_EQ(ligneDuBon["b3"]["facture"]["id"], "f1");
  EXPECT_TRUE(ligneDuBon["b3"]["aFacturer"].is_null());
  EXPECT_TRUE(ligneDuBon["b1"]["facture"].is_null());
  EXPECT_TRUE(ligneDuBon["b1"]["aFacturer"].is_object());
  EXPECT_EQ(ligneDuBon["b2"]["numero"], "KP/26/2");
  EXPECT_EQ(ligneDuBon["b2"]["sommier"], "G-12");
  EXPECT_EQ(ligneDuBon["b2"]["retour"]["libelle"], "Reçu le 12/02");
  EXPECT_NE(ligneDuBon["b1"]["retour"]["libelle"], "Reçu le 12/02");
}

TEST(EcranDesSituations, AMonthWithoutNotesShowsZerosAndNoSommierReadsZeroLitres) {
  Societe societe;
  societe.sommiers = Json::array();
  // A month before the first note, so the period is empty although the company has notes. Counts
  // and amounts read "0", while the list of note numbers is an empty string.
  const Json ecran = societe.ecran(socle::periodeDuMois(2025, 12), Json::array(), Json::array());
  const Json& colonne = ecran["situation"]["colonnes"][0];
  EXPECT_EQ(colonne["bons"], "0");
  EXPECT_EQ(colonne["numeros"], "");
  EXPECT_EQ(colonne["resultat"]["texte"], "0");
  EXPECT_EQ(ecran["tuiles"][0]["valeur"]["texte"], "0");
  EXPECT_EQ(ecran["tuiles"][3]["valeur"]["texte"], "0");
  EXPECT_EQ(ecran["tuiles"][3]["sous"], "Gasoil : 0\u00A0L");
  EXPECT_EQ(ecran["ventesParClient"]["lignes"].size(), 0U);
  EXPECT_EQ(ecran["ventesParClient"]["pied"]["libelle"], "0 client · 0 bon de livraison");
  EXPECT_EQ(ecran["ventesParDestination"]["sousTitre"], "Bonne zone : tarif sous la péréquation de 550");
  EXPECT_EQ(ecran["historique"]["nombre"], 0);
  EXPECT_EQ(ecran["sommiers"]["groupes"].size(), 0U);
}

TEST(EcranDesSituations, SaysWhatWasCashedAndOwedAndWhatIsToGiveBackOnlyWhenThereIsSome) {
  // The cheque has its cashing date, whereas the cash payment counts without one: 300 + 200 = 500.
  const Json reglements = Json::array({{{"genre", "cheque"},
                                        {"sens", "recu"},
                                        {"montant", 300},
                                        {"date_reglement", "2026-03-01"},
                                        {"encaisse_le", "2026-03-03"},
                                        {"annule_le", nullptr}},
                                       {{"genre", "especes"},
                                        {"sens", "recu"},
                                        {"montant", 200},
                                        {"date_reglement", "2026-03-02"},
                                        {"encaisse_le", nullptr},
                                        {"annule_le", nullptr}}});
  const Json ecran = Societe().ecran(socle::periodeDuMois(2026, 3), Json::array(), reglements);
  const Json& lignes = ecran["encaisse"]["lignes"];
  // Nothing is to be given back here, so the list stops at four lines.
  ASSERT_EQ(lignes.size(), 4U);
  EXPECT_EQ(lignes[0]["libelle"], "Encaissé");
  EXPECT_EQ(lignes[0]["sous"], "chèques 300, espèces 200");
  EXPECT_EQ(lignes[0]["montant"], "500");
  EXPECT_EQ(lignes[1]["alerte"], true);
  EXPECT_EQ(
      ecran["encaisse"]["sousTitre"],
      "L'encaissé de mars ; le dû, ce qui attend d'être encaissé et ce qui reste à facturer, au 15/03/2026, 10 h");
}

TEST(EcranDesSituations, PagesTheHistoryWithTheClientRowOnEachPageOfItsNotes) {
  Societe societe;
  // Numbers start at 10 to keep clear of the fixture's 1 to 3. These 60 notes and b3 make March's
  // 61, split into pages of 50 and 11.
  for (int n = 10; n < 70; ++n) societe.bons.push_back(bon(n, "2026-03-10"));
  const Json premiere = societe.ecran(socle::periodeDuMois(2026, 3), Json::array(), Json::array());
  const Json seconde = societe.ecran(socle::periodeDuMois(2026, 3), Json::array(), Json::array(), 2);
  EXPECT_EQ(premiere["historique"]["nombre"], 61);
  EXPECT_EQ(premiere["historique"]["pages"], 2);
  ASSERT_EQ(premiere["historique"]["groupes"].size(), 1U);
  EXPECT_EQ(premiere["historique"]["groupes"][0]["lignes"].size(), 50U);
  // Newest first, and among notes of the same day the highest number leads; b3, dated 2 March,
  // therefore closes the second page.
  EXPECT_EQ(premiere["historique"]["groupes"][0]["lignes"][0]["numero"], "KP/26/69");
  EXPECT_EQ(premiere["historique"]["groupes"][0]["lignes"][0]["sommier"], "G-12");
  EXPECT_EQ(seconde["historique"]["groupes"][0]["lignes"].size(), 11U);
  // The client's summary does not depend on which of its notes fall on the page.
  EXPECT_EQ(seconde["historique"]["groupes"][0]["resume"], premiere["historique"]["groupes"][0]["resume"]);
  EXPECT_EQ(seconde["historique"]["groupes"][0]["lignes"][10]["numero"], "KP/26/3");
}

}  // namespace
}  // namespace ambrelune::marketeur
