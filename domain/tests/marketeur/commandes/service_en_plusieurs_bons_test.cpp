/*
 * Checks the calculations behind serving one order with several delivery notes: which layout the
 * order calls for, what a planned note leaves behind, whether entered litres are accepted, and
 * what the notes already issued say about the sommiers. The functions are handed JSON rows, and
 * the day as text where they need it, so the tests depend on no database or clock. Two rules
 * return throughout: cancelled notes do not count, and notes follow their year and number, not the
 * order of the rows.
 */
#include "marketeur/commandes/service_en_plusieurs_bons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

Json json(const char* texte) { return Json::parse(texte); }

// Order is kept, so comparing the ids checks the sorting as well as the selection.
std::vector<std::string> ids(const Json& liste) {
  std::vector<std::string> resultat;
  for (const Json& element : liste) resultat.push_back(element["id"].get<std::string>());
  return resultat;
}

// Gasoil sommiers with their balance, in the order given.
Json sommiers(std::initializer_list<std::pair<const char*, std::int64_t>> soldes) {
  Json liste = Json::array();
  for (const auto& [id, solde] : soldes) {
    liste.push_back({{"id", id},
                     {"code", id},
                     {"produit_id", "gasoil"},
                     {"ouvert_le", "2026-10-01"},
                     {"ferme_le", nullptr},
                     {"solde", solde}});
  }
  return liste;
}

TEST(GabaritDeLaCommande, FollowsWhereTheOrderStands) {
  struct Cas {
    const char* nom;
    const char* commande;
    const char* bons;
    Json sommiers;
    GabaritCommande attendu;
  };
  const char* commande = R"({"produit_id": "gasoil", "quantite_litres": 30000})";
  // 20 000 and 15 000 L hold the 30 000 L together but not alone, which calls for premier_bon; one
  // sommier of 35 000 L, or no balance at all, gives demande. A cancelled note adds nothing to the
  // litres served. With 20 000 of 30 000 served the answer is bon_suivant even with no sommier
  // listed, but closing the order at that point gives demande, although 10 000 L were not
  // delivered.
  const Cas cas[] = {
      {"cancelled", R"({"produit_id": "gasoil", "quantite_litres": 30000, "annule_le": "2026-11-09T10:00:00Z"})", "[]",
       sommiers({{"a", 20000}}), GabaritCommande::demande},
      {"no sommier holds the remainder", commande, "[]", sommiers({{"a", 20000}, {"b", 15000}}),
       GabaritCommande::premier_bon},
      {"one sommier holds it", commande, "[]", sommiers({{"a", 20000}, {"b", 35000}}), GabaritCommande::demande},
      {"no sommier has a balance", commande, "[]", sommiers({{"a", 0}}), GabaritCommande::demande},
      {"its only note cancelled: to handle again", commande,
       R"([{"quantite_litres": 20000, "annule_le": "2026-11-09T10:00:00Z"}])", sommiers({{"a", 20000}, {"b", 15000}}),
       GabaritCommande::premier_bon},
      {"served in part", commande, R"([{"quantite_litres": 20000}])", sommiers({}), GabaritCommande::bon_suivant},
      {"served by two notes", commande, R"([{"quantite_litres": 20000}, {"quantite_litres": 10000}])", sommiers({}),
       GabaritCommande::servie_en_plusieurs_bons},
      {"served by one note", commande, R"([{"quantite_litres": 30000}])", sommiers({}), GabaritCommande::demande},
      {"remainder closed after one note",
       R"({"produit_id": "gasoil", "quantite_litres": 30000, "clos_le": "2026-11-09T10:00:00Z"})",
       R"([{"quantite_litres": 20000}])", sommiers({}), GabaritCommande::demande},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(cleDe(gabaritDeLaCommande(json(c.commande), json(c.bons), c.sommiers)), cleDe(c.attendu)) << c.nom;
  }
}

TEST(ProjeterLeBon, SaysWhatTheNoteLeavesAndWhatTheRestWillNeed) {
  // 30 000 L to deliver over 20 000 L and 15 000 L: the first note takes all of the first sommier.
  const Json deux = sommiers({{"a", 20000}, {"b", 15000}});
  // gardera is the balance less the litres, 20 000 - 20 000 = 0; resteApres is the remainder less
  // the litres, 30 000 - 20 000 = 10 000. The next note has rank 1 + 1 and would leave b with 15
  // 000 - 10 000 = 5 000 L.
  const ProjetDeBon premier = projeterLeBon(30000, 1, deux[0], 20000, deux, "gasoil");
  EXPECT_EQ(premier.gardera, 0);
  EXPECT_TRUE(premier.toutLeSolde);
  EXPECT_FALSE(premier.toutLeReste);
  EXPECT_EQ(premier.resteApres, 10000);
  // ensuite is optional: the assertion ends the test before the lines below can dereference an
  // empty one.
  ASSERT_TRUE(premier.ensuite);
  EXPECT_EQ(premier.ensuite->genre, Ensuite::Genre::un_bon);
  EXPECT_EQ(premier.ensuite->rang, 2);
  EXPECT_EQ(premier.ensuite->litres, 10000);
  EXPECT_EQ(premier.ensuite->exemple["id"], "b");
  EXPECT_EQ(premier.ensuite->garderait, 5000);

  // Over 12 000, 10 000 and 9 000 L, after 12 000 L: no other sommier has 18 000 L, the two together do.
  const Json trois = sommiers({{"a", 12000}, {"b", 10000}, {"c", 9000}});
  const ProjetDeBon plusieurs = projeterLeBon(30000, 1, trois[0], 12000, trois, "gasoil");
  ASSERT_TRUE(plusieurs.ensuite);
  EXPECT_EQ(plusieurs.ensuite->genre, Ensuite::Genre::plusieurs_bons);
  EXPECT_EQ(plusieurs.ensuite->litres, 18000);
  // 10 000 + 9 000 = 19 000 L cover the 18 000; a is not among the examples, as this note empties
  // it.
  EXPECT_EQ(ids(plusieurs.ensuite->exemples), (std::vector<std::string>{"b", "c"}));

  // With only 10 000 L beside: 8 000 L will be missing.
  const Json peu = sommiers({{"a", 12000}, {"b", 10000}});
  const ProjetDeBon manque = projeterLeBon(30000, 1, peu[0], 12000, peu, "gasoil");
  ASSERT_TRUE(manque.ensuite);
  EXPECT_EQ(manque.ensuite->genre, Ensuite::Genre::pas_assez);
  EXPECT_EQ(manque.ensuite->disponible, 10000);
  EXPECT_EQ(manque.ensuite->manque, 8000);

  // The note that takes the whole remainder needs nothing next.
  const ProjetDeBon dernier = projeterLeBon(10000, 2, deux[1], 10000, deux, "gasoil");
  // The two flags are independent: 10 000 L finish the order but leave 5 000 of b's 15 000.
  EXPECT_TRUE(dernier.toutLeReste);
  EXPECT_FALSE(dernier.toutLeSolde);
  EXPECT_EQ(dernier.gardera, 5000);
  EXPECT_EQ(dernier.resteApres, 0);
  EXPECT_FALSE(dernier.ensuite);
}

TEST(ProjeterLeBon, TakesTheFewestSommiersTheLargestFirstInTheirOrderAtEqualBalance) {
  const Json tous = sommiers({{"pris", 5000}, {"petit", 4000}, {"egal1", 9000}, {"egal2", 9000}, {"grand", 10000}});
  // 25 000 L remain after "pris". Taking the largest first adds up to 10 000, 19 000, then 28 000,
  // which is enough, so "petit" is not used; starting from the smallest would need all four. The
  // two balances of 9 000 keep the order of the rows.
  const ProjetDeBon projet = projeterLeBon(30000, 1, tous[0], 5000, tous, "gasoil");
  ASSERT_TRUE(projet.ensuite);
  EXPECT_EQ(projet.ensuite->genre, Ensuite::Genre::plusieurs_bons);
  EXPECT_EQ(ids(projet.ensuite->exemples), (std::vector<std::string>{"grand", "egal1", "egal2"}));
}

TEST(ProjetDeBon, CrossesJsonBothWays) {
  const Json trois = sommiers({{"a", 12000}, {"b", 10000}, {"c", 9000}});
  const Json projet = enJson(projeterLeBon(30000, 1, trois[0], 12000, trois, "gasoil"));
  EXPECT_EQ(enJson(projetDeBonDepuisJson(projet)), projet);
  EXPECT_EQ(projet["ensuite"]["genre"], "plusieurs_bons");
  // The JSON library's own exceptions do not derive from std::invalid_argument, so a missing field
  // or an unknown genre has to be reported as one rather than let the library's error through.
  EXPECT_THROW(projetDeBonDepuisJson(json(R"({"rang": 1})")), std::invalid_argument);
  EXPECT_THROW(ensuiteDepuisJson(json(R"({"genre": "autre"})")), std::invalid_argument);
}

TEST(LitresDuBon, RefusesTheFirstFaultOfTheLitres) {
  const Json sommier = json(R"({"code": "1234", "solde": 20000})");
  struct Cas {
    Json saisie;
    const char* code;  // "" when accepted
    std::int64_t litres;
  };
  // Input may be text or a number, with a plain or a narrow no-break space between thousands. The
  // faults have an order. Validity comes first, so the huge figure is quantite_invalide and not an
  // excess. The order's remainder comes next: 35 000 exceeds both 30 000 and the balance of 20
  // 000, yet reports depasse_la_commande. The balance comes last, as for 25 000.
  const Cas cas[] = {
      {"20\u202F000", "", 20000},
      {"20 000", "", 20000},
      {12000, "", 12000},
      {"25 000", "depasse_le_solde", 0},
      {"35 000", "depasse_la_commande", 0},
      {"0", "quantite_invalide", 0},
      {"-5", "quantite_invalide", 0},
      {"abc", "quantite_invalide", 0},
      {"12,5", "quantite_invalide", 0},
      {"9007199254740993", "quantite_invalide", 0},
      {nullptr, "quantite_invalide", 0},
      {1.5, "quantite_invalide", 0},
  };
  for (const Cas& c : cas) {
    const auto resultat = litresDuBon(c.saisie, sommier, 30000);
    if (*c.code == '\0') {
      ASSERT_TRUE(resultat.ok()) << c.saisie;
      EXPECT_EQ(resultat.valeur(), c.litres);
    } else {
      ASSERT_FALSE(resultat.ok()) << c.saisie;
      EXPECT_EQ(resultat.refus().code, c.code) << c.saisie;
      EXPECT_EQ(resultat.refus().champ, "quantite_litres");
    }
  }
  const auto solde = litresDuBon("25 000", sommier, 30000).refus();
  EXPECT_EQ(solde.message, "Le sommier 1234 n'a que 20\u202F000\u00A0L.");
  EXPECT_EQ(solde.aFaire,
            "Réduisez les litres de ce bon de livraison ; le reste partira sur un autre bon de livraison.");
  EXPECT_EQ(litresDuBon("35 000", sommier, 30000).refus().message,
            "Il ne reste que 30\u202F000\u00A0L à livrer sur ce bon de commande.");
  EXPECT_EQ(litresDuBon("0", sommier, 30000).refus().message,
            "La quantité du bon de livraison doit être plus grande que zéro.");
  // A negative balance is worded as 0 L, so -300 does not reach the message.
  EXPECT_EQ(litresDuBon("10", json(R"({"code": "9", "solde": -300})"), 30000).refus().message,
            "Le sommier 9 n'a que 0\u00A0L.");
}

TEST(SommiersAuChoix, OffersTheOpenBalancesAndShowsWhereThisOrderTookTheLitres) {
  const Json tous = json(R"([
    {"id": "ouvert", "produit_id": "gasoil", "solde": 5000},
    {"id": "vide-par-elle", "produit_id": "gasoil", "solde": 0, "ferme_le": "2026-11-09"},
    {"id": "vide-par-une-autre", "produit_id": "gasoil", "solde": 0},
    {"id": "vide-par-un-bon-annule", "produit_id": "gasoil", "solde": -10},
    {"id": "ferme", "produit_id": "gasoil", "solde": 5000, "ferme_le": "2026-11-09"},
    {"id": "essence", "produit_id": "essence", "solde": 5000}])");
  const Json bons = json(R"([
    {"bon_commande_id": "c1", "sommier_id": "vide-par-elle", "quantite_litres": 8000},
    {"bon_commande_id": "c2", "sommier_id": "vide-par-une-autre", "quantite_litres": 8000},
    {"bon_commande_id": "c1", "sommier_id": "vide-par-un-bon-annule", "annule_le": "2026-11-09T10:00:00Z"}])");
  // "vide-par-elle" is offered though empty and closed, because an uncancelled note of c1 drew on
  // it. A note of another order, or a cancelled note of c1, does not earn an empty sommier this
  // place, and "ferme" stays out in spite of its 5 000 L.
  EXPECT_EQ(ids(sommiersAuChoix(tous, "gasoil", "c1", bons)), (std::vector<std::string>{"ouvert", "vide-par-elle"}));
}

TEST(BonsEmis, LeaveOutCancelledNotesInNoteOrder) {
  const Json bons = json(R"([
    {"id": "sans-numero"}, {"id": "n2", "annee": 2026, "numero": 2}, {"id": "annule", "annee": 2026, "numero": 1,
    "annule_le": "2026-11-09T10:00:00Z"}, {"id": "ancien", "annee": 2025, "numero": 40}])");
  // Year comes before number, so 40 of 2025 precedes 2 of 2026. A note without a number comes
  // last.
  EXPECT_EQ(ids(bonsEmis(bons)), (std::vector<std::string>{"ancien", "n2", "sans-numero"}));
}

TEST(BonAnnonce, AnnouncesTheLastNoteOnTheDayItWasPrinted) {
  const Json trois = json(R"([
    {"id": "b1", "annee": 2026, "numero": 29, "imprime_le": "2026-11-09T08:00:00Z"},
    {"id": "b3", "annee": 2026, "numero": 31, "imprime_le": "2026-11-09T15:00:00Z"},
    {"id": "b2", "annee": 2026, "numero": 30, "imprime_le": "2026-11-09T11:00:00Z"}])");
  const auto annonce = bonAnnonce(trois, "2026-11-09");
  ASSERT_TRUE(annonce);
  // b3 stands in the middle of the rows but has the highest number; its rank is its place among
  // the uncancelled notes.
  EXPECT_EQ(annonce->bon["id"], "b3");
  EXPECT_EQ(annonce->rang, 3);
  EXPECT_FALSE(bonAnnonce(trois, "2026-11-10")) << "silent the next day";

  Json avecUnBonAnnule = trois;
  // b4 is cancelled, so its higher number and later printing do not raise the rank to 4.
  avecUnBonAnnule.push_back(json(R"({"id": "b4", "annee": 2026, "numero": 32, "annule_le": "2026-11-09T16:00:00Z",
                                     "imprime_le": "2026-11-09T16:00:00Z"})"));
  EXPECT_EQ(bonAnnonce(avecUnBonAnnule, "2026-11-09")->rang, 3);
  Json avecUnBonAImprimer = trois;
  // b5 has neither number nor print time. It becomes the last note, and as it is not printed, the
  // earlier prints are no longer announced.
  avecUnBonAImprimer.push_back(json(R"({"id": "b5"})"));
  EXPECT_FALSE(bonAnnonce(avecUnBonAImprimer, "2026-11-09"));
  EXPECT_FALSE(bonAnnonce(Json::array(), "2026-11-09"));
}

TEST(SommiersApresLaCommande, SaysWhatEachSommierHadBeforeTheOrderAndHasToday) {
  // Sommier A: 20 000 L, a note of another order (3 000 L) before, this order's note of 17 000 L, then
  // another order's note of 1 000 L falls between this order's two notes; a correction of +500 L
  // counts in today's balance only. Sommier B: 15 000 L, this order's second note of 13 000 L.
  const Json lesSommiers = json(R"([
    {"id": "A", "code": "1111", "quantite_litres": 20000, "solde": -500},
    {"id": "B", "code": "2222", "quantite_litres": 15000, "solde": 1000}])");
  const Json bons = json(R"([
    {"id": "x1", "annee": 2026, "numero": 28, "bon_commande_id": "autre", "sommier_id": "A", "quantite_litres": 3000},
    {"id": "c2", "annee": 2026, "numero": 31, "numeroComplet": "KVR/26/031", "bon_commande_id": "c",
     "sommier_id": "B", "quantite_litres": 13000},
    {"id": "x2", "annee": 2026, "numero": 30, "bon_commande_id": "autre", "sommier_id": "A", "quantite_litres": 1000},
    {"id": "c1", "annee": 2026, "numero": 29, "numeroComplet": "KVR/26/029", "bon_commande_id": "c",
     "sommier_id": "A", "quantite_litres": 17000},
    {"id": "c0", "annee": 2026, "numero": 27, "bon_commande_id": "c", "sommier_id": "A", "quantite_litres": 9000,
     "annule_le": "2026-11-08T10:00:00Z"},
    {"id": "ailleurs", "annee": 2026, "numero": 32, "bon_commande_id": "c", "sommier_id": "Z", "quantite_litres": 1}])");
  // avant takes off other orders' notes numbered before this order's first on the sommier: x1 is
  // 28 and c1 is 29, so 20 000 - 3 000 = 17 000. x2, number 30, weighs on today's balance instead:
  // 20 000 - 3 000 - 17 000 - 1 000 + 500 = -500. If the cancelled c0, number 27, counted, it
  // would be the first note and leave x1 after it. Sommier Z is not in the list and gets no line.
  const auto lignes = sommiersApresLaCommande("c", lesSommiers, bons);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].sommier["id"], "A");
  EXPECT_EQ(lignes[0].avant, 17000);
  EXPECT_EQ(lignes[0].bons, json(R"(["KVR/26/029"])"));
  EXPECT_EQ(lignes[0].pris, 17000);
  EXPECT_EQ(lignes[0].reste, -500);
  EXPECT_EQ(lignes[1].sommier["id"], "B");
  EXPECT_EQ(lignes[1].avant, 15000);
  EXPECT_EQ(lignes[1].pris, 13000);
  EXPECT_EQ(lignes[1].reste, 1000);
}

TEST(SommierQuiSuffit, IsTheExampleThatCoversTheRemainderNeverOneInGap) {
  const Json tous = sommiers({{"petit", 10000}, {"juste", 30000}, {"grand", 50000}});
  // A balance equal to the remainder is enough, and the smallest that covers wins over 50 000.
  EXPECT_EQ(sommierQuiSuffit(30000, tous, "gasoil")["id"], "juste");
  EXPECT_EQ(sommierQuiSuffit(30000, tous, "gasoil", [](const Json& s) { return s["id"] == "juste"; })["id"], "grand");
  // Unlike the plan's example, this does not fall back on the largest balance: with "petit" alone
  // out of gap and too small, the answer is null.
  EXPECT_TRUE(sommierQuiSuffit(30000, tous, "gasoil", [](const Json& s) { return s["id"] != "petit"; }).is_null());
  EXPECT_TRUE(sommierQuiSuffit(60000, tous, "gasoil").is_null());
  // Nothing to serve gives null, though the three balances would all cover zero.
  EXPECT_TRUE(sommierQuiSuffit(0, tous, "gasoil").is_null());
}

}  // namespace
}  // namespace ambrelune::marketeur
