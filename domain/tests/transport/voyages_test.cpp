/*
 * Checks the rules that read a single trip's columns (stage, shortage, yield) and those that
 * choose and total the fixed allowance for road costs. Trips are plain JSON objects in which a
 * column may be missing, so many cases leave out what is not written yet. The allowance tests go
 * further than one trip: trips linked by trajet_id form a run in which one note carries the
 * allowance. Prices per litre are in centimes, amounts in francs, and the functions take the day
 * or the price as arguments, so the results do not depend on a clock.
 */
#include <gtest/gtest.h>

#include "transport/chiffres_du_voyage.h"
#include "transport/etape_voyage.h"
#include "transport/forfait_du_voyage.h"

namespace ambrelune::transport {
namespace {

TEST(EtapeVoyage, TheFirstColumnThatHoldsGivesTheStage) {
  struct Cas {
    const char* nom;
    const char* voyage;
    EtapeVoyage etape;
    bool enCours;
    bool aConfirmer;
  };
  // The stage is found by testing the most advanced fact first: cancelled, return slip handed,
  // unloaded, loaded, then nothing. Either the quantity or the day is enough for loading and for
  // unloading. A trip is under way only before unloading. Unloading is to be confirmed when it is
  // written but the note is not signed, which can still hold after the slip is handed.
  const Cas cas[] = {
      {"nothing written", R"({"date_bon": "2026-11-02"})", EtapeVoyage::a_charger, true, false},
      {"loaded quantity alone", R"({"charge_litres": 30000})", EtapeVoyage::en_route, true, false},
      {"loaded day alone", R"({"charge_le": "2026-11-03"})", EtapeVoyage::en_route, true, false},
      {"unloaded 0 L with its day", R"({"charge_litres": 30000, "depote_litres": 0, "depote_le": "2026-11-04"})",
       EtapeVoyage::retour_attendu, false, true},
      {"unloaded and signed", R"({"depote_litres": 29700, "bon_signe": 1})", EtapeVoyage::retour_attendu, false, false},
      {"signed as true", R"({"depote_le": "2026-11-04", "bon_signe": true})", EtapeVoyage::retour_attendu, false,
       false},
      {"return slip handed", R"({"depote_le": "2026-11-04", "retour_remis_le": "2026-11-06", "bon_signe": 1})",
       EtapeVoyage::termine, false, false},
      {"handed, signature 0", R"({"depote_le": "2026-11-04", "retour_remis_le": "2026-11-06", "bon_signe": 0})",
       EtapeVoyage::termine, false, true},
      {"cancelled wins over everything",
       R"({"annule_le": "2026-11-05T08:00:00Z", "charge_litres": 1, "depote_le": "2026-11-04",
           "retour_remis_le": "2026-11-06", "bon_signe": 1})",
       EtapeVoyage::annule, false, false},
  };
  for (const Cas& c : cas) {
    const Json voyage = Json::parse(c.voyage);
    EXPECT_EQ(etapeVoyage(voyage), c.etape) << c.nom;
    EXPECT_EQ(voyageEnCours(voyage), c.enCours) << c.nom;
    EXPECT_EQ(depotageAConfirmer(voyage), c.aConfirmer) << c.nom;
  }
}

TEST(EtapeVoyage, InvoiceableOnceUnloadedAndSignedAndOnNoInvoice) {
  // The second argument tells whether the trip is already on an invoice. A signature alone is not
  // enough: the trip still on the road is refused although bon_signe is 1.
  const Json signe = Json::parse(R"({"depote_litres": 29700, "depote_le": "2026-11-04", "bon_signe": 1})");
  const Json nonSigne = Json::parse(R"({"depote_litres": 29700, "depote_le": "2026-11-04", "bon_signe": 0})");
  const Json enRoute = Json::parse(R"({"charge_litres": 30000, "bon_signe": 1})");
  EXPECT_TRUE(voyageFacturable(signe, false));
  EXPECT_FALSE(voyageFacturable(signe, true));
  EXPECT_FALSE(voyageFacturable(nonSigne, false));
  EXPECT_FALSE(voyageFacturable(enRoute, false));
}

TEST(EtapeVoyage, ReturnIsLateFromTheThresholdAfterTheDeliveredDay) {
  // The delivered day falls back from unloading to loading to the note's own date, as the next
  // checks show by removing one column at a time.
  const Json depose =
      Json::parse(R"({"date_bon": "2026-11-01", "charge_le": "2026-11-02", "depote_le": "2026-11-03"})");
  EXPECT_EQ(jourLivreDuVoyage(depose), "2026-11-03");
  EXPECT_EQ(jourLivreDuVoyage(Json::parse(R"({"date_bon": "2026-11-01", "charge_le": "2026-11-02"})")), "2026-11-02");
  EXPECT_EQ(jourLivreDuVoyage(Json::parse(R"({"date_bon": "2026-11-01"})")), "2026-11-01");
  // The threshold is 7 days unless given, and the day that reaches it is already late: 3 to 10
  // November is 7 days, 3 to 9 November only 6. With a threshold of 2, 5 November is enough.
  EXPECT_TRUE(retourDuVoyageEnRetard(depose, "2026-11-10"));
  EXPECT_FALSE(retourDuVoyageEnRetard(depose, "2026-11-09"));
  EXPECT_TRUE(retourDuVoyageEnRetard(depose, "2026-11-05", 2));
  Json remis = depose;
  remis["retour_remis_le"] = "2026-11-04";
  EXPECT_FALSE(retourDuVoyageEnRetard(remis, "2026-12-31"));
  // A trip that is not unloaded is never late, even though jourLivreDuVoyage would fall back on
  // its loading day.
  EXPECT_FALSE(retourDuVoyageEnRetard(Json::parse(R"({"charge_le": "2026-11-02"})"), "2026-12-31"));
}

TEST(EtapeVoyage, ShortStationNameDropsStationAndItsArticle) {
  // Case is ignored and outer spaces are trimmed. "de la" and "de l'" have to win over plain "de",
  // or "Station de la Minière" would become "la Minière". Without an article the name is kept
  // whole, and so is one that would be left empty once the article is dropped.
  const std::pair<const char*, const char*> cas[] = {
      {"Station de la Minière", "Minière"},  {"STATION D'Enco", "Enco"},
      {"station du Port ", "Port"},          {"Station des Cités", "Cités"},
      {"Station de l'Aéroport", "Aéroport"}, {"Station de Kaloum", "Kaloum"},
      {"Station Kaloum", "Station Kaloum"},  {"Station de ", "Station de"},
      {"Total Dixinn", "Total Dixinn"},
  };
  for (const auto& [nom, court] : cas) EXPECT_EQ(nomCourtStation(nom), court) << nom;
  EXPECT_EQ(numeroCourtDuBon("KVR/26/036"), "KVR/26/036");
}

TEST(ChiffresDuVoyage, ShortageAndWhatIsLeftToTheHaulier) {
  // The shortage keeps its sign, so unloading more than was loaded gives a negative figure, and it
  // has no value until both quantities are known. calculerDepotage instead stops at 0.
  EXPECT_EQ(manquantVoyage(Json::parse(R"({"charge_litres": 29700, "depote_litres": 30000})")), -300);
  EXPECT_EQ(manquantVoyage(Json::parse(R"({"charge_litres": 29700})")), std::nullopt);
  EXPECT_EQ(calculerDepotage(30000, 29700), (Depotage{300, 300}));
  EXPECT_EQ(calculerDepotage(29700, 30000), (Depotage{0, 0}));

  struct Cas {
    const char* nom;
    const char* voyage;
    std::int64_t reste;
  };
  // Shortage price 1 170 000 centimes a litre: 11 700 GNF.
  const Cas cas[] = {
      {"all charged to the driver", R"({"charge_litres": 30000, "depote_litres": 29700, "contre_plein_litres": 300})",
       0},
      {"100 L not charged", R"({"charge_litres": 30000, "depote_litres": 29700, "contre_plein_litres": 200})", 1170000},
      {"nothing charged", R"({"charge_litres": 30000, "depote_litres": 29700})", 3510000},
      {"more unloaded than loaded", R"({"charge_litres": 29700, "depote_litres": 30000})", 0},
      {"not unloaded", R"({"charge_litres": 30000})", 0},
  };
  // What is left is the shortage less the litres charged to the driver, times the price: (300 -
  // 200) L at 11 700 francs is 1 170 000. It never goes below 0 for a surplus.
  for (const Cas& c : cas) EXPECT_EQ(manquantResteACharge(Json::parse(c.voyage), 1170000), c.reste) << c.nom;
  EXPECT_EQ(contrePleinEnFrancs(3, 105), 3);    // 3,15 rounds down
  EXPECT_EQ(contrePleinEnFrancs(-3, 150), -5);  // −4,5 rounds away from zero
}

TEST(ChiffresDuVoyage, WhatATripYields) {
  // Shared figures: transport is 30 000 L at 150 francs, 4 500 000; allowance fuel is 200 L at 12
  // 000 francs, 2 400 000; the uncharged shortage is 100 L, 1 170 000.
  const Json base = Json::parse(R"({
      "litres_bon": 30000, "tarif_destination": 15000, "forfait_litres": 200, "forfait_prix_litre": 1200000,
      "forfait_frais_route": 300000, "prime": 150000, "frais_mission": 0, "avance": 500000,
      "charge_litres": 30000, "depote_litres": 29900, "contre_plein_litres": 0})");
  struct Cas {
    const char* nom;
    Json ajout;
    RapportDuVoyage rapport;
  };
  // The third amount already includes the fuel, so the yield subtracts it once: 4 500 000 - 2 700
  // 000 - 150 000 - 1 170 000 = 480 000. With actual costs not entered yet, the 500 000 advance
  // stands in for them and the second flag turns false. When another note carries the allowance,
  // the driver's bonus drops to 0 with it.
  const Cas cas[] = {
      {"at the allowance",
       {{"frais_au", "forfait"}},
       {4500000, 2400000, 2700000, 150000, false, true, 1170000, 480000}},
      {"actual costs, nothing spent entered",
       {{"frais_au", "frais_reels"}},
       {4500000, 0, 500000, 150000, true, false, 1170000, 2680000}},
      {"actual costs entered",
       {{"frais_au", "frais_reels"}, {"frais_reels", 650000}},
       {4500000, 0, 650000, 150000, true, true, 1170000, 2530000}},
      {"allowance carried by another note",
       {{"frais_au", "forfait"}, {"forfait_compte", false}},
       {4500000, 0, 0, 0, false, true, 1170000, 3330000}},
  };
  for (const Cas& c : cas) {
    Json voyage = base;
    voyage.update(c.ajout);
    EXPECT_EQ(rapportDuVoyage(voyage, 1170000), c.rapport) << c.nom;
  }
}

// Puts the whole allowance in the road costs, with 0 L at price 0, so totalEnFrais is exactly the
// total being compared. Without trajet the trip is alone or the head of a run; the others name the
// head's id.
Json voyage(const char* id, std::int64_t totalEnFrais, const char* creeLe, const char* trajet = nullptr,
            bool annule = false) {
  Json v = {{"id", id},
            {"forfait_litres", 0},
            {"forfait_prix_litre", 0},
            {"cree_le", creeLe},
            {"forfait_frais_route", totalEnFrais}};
  if (trajet) v["trajet_id"] = trajet;
  if (annule) v["annule_le"] = "2026-11-05T08:00:00Z";
  return v;
}

TEST(ForfaitDuVoyage, OneAllowancePerRunWhateverTheOrderGiven) {
  struct Cas {
    const char* nom;
    Json voyages;
    std::set<std::string> comptent;
  };
  // Within a run the greatest allowance among trips not cancelled wins; on a tie the head comes
  // first, then the earliest creation, then the smallest id. Creation times are compared as
  // instants: 10:30+01:00 is 09:30Z, before 10:00Z, although its text sorts after. A run holds
  // together even when its head is not in the list.
  const Cas cas[] = {
      {"a greater later note carries the run",
       {voyage("H", 400000, "2026-11-01T08:00:00Z"), voyage("B", 550000, "2026-11-01T09:00:00Z", "H"),
        voyage("C", 550000, "2026-11-01T10:00:00Z", "H")},
       {"B"}},
      {"ties go to the head",
       {voyage("H", 550000, "2026-11-01T08:00:00Z"), voyage("B", 550000, "2026-11-01T09:00:00Z", "H"),
        voyage("C", 300000, "2026-11-01T10:00:00Z", "H")},
       {"H"}},
      {"head cancelled: the earliest of the others",
       {voyage("H", 900000, "2026-11-01T08:00:00Z", nullptr, true), voyage("C", 550000, "2026-11-01T10:00:00Z", "H"),
        voyage("B", 550000, "2026-11-01T09:00:00+00:00", "H")},
       {"B"}},
      {"instants compared as moments",
       {voyage("B", 550000, "2026-11-01T10:30:00+01:00", "H"), voyage("C", 550000, "2026-11-01T10:00:00Z", "H")},
       {"B"}},
      {"equal instants: by id",
       {voyage("C", 550000, "2026-11-01T10:00:00Z", "H"), voyage("B", 550000, "2026-11-01T10:00:00Z", "H")},
       {"B"}},
      {"trips alone always count",
       {voyage("A", 0, "2026-11-01T08:00:00Z"), voyage("Z", 10, "2026-11-01T08:00:00Z")},
       {"A", "Z"}},
  };
  for (const Cas& c : cas) {
    Json voyages = c.voyages;
    // next_permutation only moves forward from the current order, so starting from ascending ids
    // is what makes the loop try every order: six for three trips. Both calls must use the same
    // comparison.
    std::sort(voyages.begin(), voyages.end(), [](const Json& a, const Json& b) { return a["id"] < b["id"]; });
    do {
      EXPECT_EQ(forfaitsQuiComptent(voyages), c.comptent) << c.nom << " " << voyages.dump();
    } while (std::next_permutation(voyages.begin(), voyages.end(),
                                   [](const Json& a, const Json& b) { return a["id"] < b["id"]; }));
  }
}

TEST(ForfaitDuVoyage, AllowanceOfADestinationSumsItsStages) {
  const Json forfait = Json::parse(R"({"frais_route": 300000})");
  // The stages are given out of order and must come back by rang. Their 80 + 120 L at 12 000
  // francs make 2 400 000 of fuel, and 300 000 of road costs bring the total to 2 700 000.
  const Json etapes = Json::parse(R"([
      {"rang": 2, "libelle": "À Kindia", "lieu": "Kindia", "litres": 80, "station_carburant_id": "s1"},
      {"rang": 1, "libelle": "Au départ", "lieu": null, "litres": 120}])");
  const ForfaitDeDestination f = forfaitDeDestination(forfait, etapes, 1200000);
  EXPECT_EQ(f.litres, 200);
  EXPECT_EQ(f.carburant, 2400000);
  EXPECT_EQ(f.total, 2700000);
  ASSERT_EQ(f.etapes.size(), 2u);
  EXPECT_EQ(f.etapes[0].libelle, "Au départ");
  EXPECT_EQ(f.etapes[1].station_carburant_id, "s1");
  // With a null allowance, the price per litre passed in is kept while the rest is zero or empty.
  EXPECT_EQ(forfaitDeDestination(nullptr, Json::array(), 1200000), (ForfaitDeDestination{0, 1200000, 0, {}, 0, 0}));
  EXPECT_EQ(totalDuForfait(Json::parse(
                R"({"forfait_litres": 200, "forfait_prix_litre": 1200000, "forfait_frais_route": 300000})")),
            2700000);
}

TEST(ForfaitDuVoyage, ANewTripTakesItsDestinationsAllowanceOrTheSingleOne) {
  // The row with a null destination_id is the single allowance. It is present in each case, so the
  // tests also show when it must not be used.
  const Json forfaits = Json::parse(R"([
      {"id": "f-kindia", "destination_id": "kindia", "frais_route": 300000, "carburant_en": "argent",
       "prime": 150000, "frais_mission": 90000},
      {"id": "f-unique", "destination_id": null, "frais_route": 100000, "carburant_en": "bons", "prime": 50000,
       "frais_mission": 0}])");
  const Json etapes = Json::parse(R"([
      {"forfait_id": "f-unique", "rang": 1, "libelle": "Au départ", "lieu": null, "litres": 120},
      {"forfait_id": "f-kindia", "rang": 1, "libelle": "Au départ", "lieu": null, "litres": 200}])");
  const Json parDestination = {{"forfait_par", "destination"}, {"frais_au", "forfait"},
                               {"prix_litre_bons_carburant", 1200000}};
  const Json unique = {{"forfait_par", "unique"}, {"frais_au", "frais_reels"}, {"prix_litre_bons_carburant", 1200000}};
  struct Cas {
    const char* nom;
    Json reglages;
    const char* destination;
    Json attendu;  // some members
  };
  // By destination, "boke" has no allowance of its own and gets zeros with regle false; it does
  // not fall back on the single one. In single mode the destination is ignored. With null settings
  // the choice is by destination and the price is 0, so the 200 L cost nothing and only the 300
  // 000 of road costs remain.
  const Cas cas[] = {
      {"the destination's own", parDestination, "kindia",
       {{"litres", 200}, {"fraisRoute", 300000}, {"carburantEn", "argent"}, {"regle", true}, {"unique", false},
        {"prime", 150000}, {"fraisMission", 90000}, {"fraisAu", "forfait"}}},
      {"a destination without allowance", parDestination, "boke",
       {{"total", 0}, {"carburantEn", "bons"}, {"regle", false}, {"unique", false}, {"prime", 0}}},
      {"the single one for every destination", unique, "kindia",
       {{"litres", 120}, {"fraisRoute", 100000}, {"unique", true}, {"prime", 50000}, {"fraisAu", "frais_reels"}}},
      {"without settings: no vouchers price, at the allowance", nullptr, "kindia",
       {{"prixLitre", 0}, {"carburant", 0}, {"total", 300000}, {"fraisAu", "forfait"}}},
  };
  for (const Cas& c : cas) {
    const Json propose = enJson(forfaitPropose(forfaits, etapes, c.reglages, c.destination));
    // Only the members named in the case are compared, and each name must exist in the result,
    // since reading a missing key of a const Json is not allowed.
    for (const auto& [membre, valeur] : c.attendu.items()) EXPECT_EQ(propose[membre], valeur) << c.nom << " " << membre;
  }
}

}  // namespace
}  // namespace ambrelune::transport
