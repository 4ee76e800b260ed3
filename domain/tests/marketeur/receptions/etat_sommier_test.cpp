/*
 * Checks how a sommier's state is decided and how it reaches the view. etatDuSommier ranks the
 * conditions, pastilleDuSommier words the result, and smaller functions find the note that emptied
 * a sommier, the share left and the open total of a product. The last test runs vueDesSommiers
 * over one full input, where these results are joined to the SGP lines and the delivery notes.
 */
#include "marketeur/receptions/etat_sommier.h"

#include <gtest/gtest.h>

#include "marketeur/receptions/vue_des_sommiers.h"

namespace ambrelune::marketeur {
namespace {

// The base row is 10 days old with no flag set, so a case names just what it changes. A solde of
// 40000 means untouched, since it equals quantite_litres.
Json entree(std::int64_t solde, const Json& plus = Json::object()) {
  Json e = {{"solde", solde},        {"quantite_litres", 40000},    {"ouvert_le", "2026-10-30"},
            {"ferme_le", nullptr},   {"ferme_reste_litres", nullptr}, {"aujourdhui", "2026-11-09"},
            {"produitBas", false},   {"ecartNonExplique", false}};
  for (const auto& [cle, valeur] : plus.items()) e[cle] = valeur;
  return e;
}

// Closed or emptied comes first, then the SGP gap, a low product, untouched, old and finally open.
TEST(EtatDuSommier, TheGraverWinsAndGivesItsPill) {
  struct Cas {
    const char* nom;
    Json entree;
    std::optional<std::int64_t> bon;
    EtatSommier etat;
    const char* ton;
    const char* icone;
    const char* libelle;
  };
  // A closed sommier is ferme if litres were left and epuise if none were. 30 September to 9
  // November is 40 days: with the full 40000 left it is pas_utilise, after a draw it is ancien.
  const Cas cas[] = {
      {"closed by hand with 1 200 L left", entree(1200, {{"ferme_le", "2026-11-08"}, {"ferme_reste_litres", 1200},
                                                          {"ecartNonExplique", true}}),
       std::nullopt, EtatSommier::ferme, "at", nullptr, "Fermé"},
      {"closed with nothing left", entree(0, {{"ferme_le", "2026-11-08"}, {"ferme_reste_litres", 0}}), 37,
       EtatSommier::epuise, "at", "coche", "Épuisé par le bon de livraison 037"},
      {"emptied by note 37", entree(-20, {{"produitBas", true}}), 37, EtatSommier::epuise, "at", "coche",
       "Épuisé par le bon de livraison 037"},
      {"emptied, its note unknown", entree(0), std::nullopt, EtatSommier::epuise, "at", "coche", "Épuisé"},
      {"in gap, its product low", entree(100, {{"ecartNonExplique", true}, {"produitBas", true}}), std::nullopt,
       EtatSommier::ecart, "er", "alerte", "Écart avec la SGP"},
      {"its product low, untouched", entree(40000, {{"produitBas", true}}), std::nullopt, EtatSommier::bas, "al",
       "alerte", "Bas"},
      {"untouched 40 days after arrival", entree(40000, {{"ouvert_le", "2026-09-30"}}), std::nullopt,
       EtatSommier::pas_utilise, "pe", nullptr, "Ouvert, pas encore utilisé"},
      {"drawn on, opened 40 days ago", entree(30000, {{"ouvert_le", "2026-09-30"}}), std::nullopt,
       EtatSommier::ancien, "pe", nullptr, "Ouvert depuis septembre"},
      {"drawn on", entree(30000), std::nullopt, EtatSommier::ouvert, "pe", nullptr, "Ouvert"},
  };
  for (const Cas& c : cas) {
    const EtatSommier etat = etatDuSommier(c.entree);
    EXPECT_EQ(etat, c.etat) << c.nom;
    // The opening day supplies the month in the label of an old sommier; the note number, padded
    // to three digits, goes into the label of an exhausted one.
    const PastilleSommier pastille = pastilleDuSommier(etat, c.entree["ouvert_le"].get<std::string>(), c.bon);
    EXPECT_EQ(pastille.ton, c.ton) << c.nom;
    // A string_view must not be built from a null pointer, so a case without an icon becomes
    // nullopt first.
    EXPECT_EQ(pastille.icone, c.icone ? std::optional<std::string_view>(c.icone) : std::nullopt) << c.nom;
    EXPECT_EQ(pastille.libelle, c.libelle) << c.nom;
  }
}

TEST(BonQuiAEpuise, IsTheLastNumberedNoteNotCancelledByDayThenNumber) {
  // Note 41 is cancelled, the one of 8 November has no number and 50 belongs to s2. Of the rest, 5
  // November is the last day and 37 beats 36, even though 40 is a higher number.
  const Json bons = Json::parse(R"([
    {"sommier_id": "s1", "annee": 2026, "numero": 40, "date_bon": "2026-11-03", "annule_le": null},
    {"sommier_id": "s1", "annee": 2026, "numero": 37, "date_bon": "2026-11-05", "annule_le": null},
    {"sommier_id": "s1", "annee": 2026, "numero": 36, "date_bon": "2026-11-05", "annule_le": null},
    {"sommier_id": "s1", "annee": 2026, "numero": 41, "date_bon": "2026-11-06", "annule_le": "2026-11-07T08:00:00Z"},
    {"sommier_id": "s1", "annee": null, "numero": null, "date_bon": "2026-11-08", "annule_le": null},
    {"sommier_id": "s2", "annee": 2026, "numero": 50, "date_bon": "2026-11-09", "annule_le": null}
  ])");
  EXPECT_EQ(bonQuiAEpuise(bons, "s1"), 37);
  EXPECT_EQ(bonQuiAEpuise(bons, "s3"), std::nullopt);
}

TEST(PartRestante, IsAWholePercentageWithinZeroAndAHundred) {
  EXPECT_EQ(partRestante(20000, 40000), 50);
  // Rounded to the nearest whole: 1 of 300 is 0.33 and gives 0, 2 of 300 is 0.67 and gives 1.
  EXPECT_EQ(partRestante(1, 300), 0);
  EXPECT_EQ(partRestante(2, 300), 1);
  EXPECT_EQ(partRestante(-500, 40000), 0);
  EXPECT_EQ(partRestante(41000, 40000), 100);
  // A zero quantity returns 0 rather than dividing by it.
  EXPECT_EQ(partRestante(10, 0), 0);
}

TEST(ProduitEnSommiers, CountsTheOpenSommiersAndTheirShips) {
  // a, b and c count: 10000 + 5000 + 2000 = 17000, from receptions r1 and r2. d is closed by its
  // date despite its 9000 litres, and e is empty.
  const Json sommiers = Json::parse(R"([
    {"id": "a", "produit_id": "essence", "reception_id": "r1", "ferme_le": null, "solde": 10000},
    {"id": "b", "produit_id": "essence", "reception_id": "r1", "ferme_le": null, "solde": 5000},
    {"id": "c", "produit_id": "essence", "reception_id": "r2", "ferme_le": null, "solde": 2000},
    {"id": "d", "produit_id": "essence", "reception_id": "r3", "ferme_le": "2026-11-01", "solde": 9000},
    {"id": "e", "produit_id": "essence", "reception_id": "r4", "ferme_le": null, "solde": 0},
    {"id": "f", "produit_id": "gasoil", "reception_id": "r5", "ferme_le": null, "solde": 7000}
  ])");
  const ProduitEnSommiers essence = produitEnSommiers(sommiers, "essence", 20000);
  EXPECT_EQ(std::tuple(essence.total, essence.ouverts, essence.receptions, essence.bas),
            std::tuple(17000, 3, 2, true));
  EXPECT_FALSE(produitEnSommiers(sommiers, "essence", std::nullopt).bas);
  // A product without an open sommier is not low, though its total of 0 is under 20000.
  EXPECT_FALSE(produitEnSommiers(sommiers, "petrole", 20000).bas);
  const Json reglages = {{"seuil_bas_essence_litres", 20000}, {"seuil_bas_gasoil_litres", 15000}};
  // The product id selects the settings key; a product without a key, or null settings, gives no
  // threshold rather than 0.
  EXPECT_EQ(seuilBasDuProduit(reglages, "gasoil"), 15000);
  EXPECT_EQ(seuilBasDuProduit(reglages, "petrole"), std::nullopt);
  EXPECT_EQ(seuilBasDuProduit(nullptr, "essence"), std::nullopt);
}

TEST(GrouperParReception, PutsTheLatestShipFirstAndTheLargestSommierFirst) {
  // Between ships of the same day the name decides, and É sorts with E: a plain byte comparison
  // would put Ébène after Zéphyr. Sommiers of equal size fall back to their code, so 4416 precedes
  // 4417. A ship without an arrival day leads.
  const Json sommiers = Json::parse(R"([
    {"code": "4417", "reception_id": "r1", "bateau": "Sea Star", "arrivee_le": "2026-11-02", "quantite_litres": 20000},
    {"code": "4420", "reception_id": "r2", "bateau": "Zéphyr", "arrivee_le": "2026-11-05", "quantite_litres": 10000},
    {"code": "4416", "reception_id": "r1", "bateau": "Sea Star", "arrivee_le": "2026-11-02", "quantite_litres": 20000},
    {"code": "4500", "reception_id": "r3", "bateau": "Ébène", "arrivee_le": "2026-11-05", "quantite_litres": 5000},
    {"code": "4418", "reception_id": "r1", "bateau": "Sea Star", "arrivee_le": "2026-11-02", "quantite_litres": 30000},
    {"code": "4600", "reception_id": "r4", "bateau": "Attendu", "arrivee_le": null, "quantite_litres": 1000}
  ])");
  std::vector<std::string> ordre;
  for (const Json& groupe : grouperParReception(sommiers)) {
    std::string codes = groupe["bateau"].get<std::string>() + ":";
    for (const Json& s : groupe["sommiers"]) codes += " " + s["code"].get<std::string>();
    ordre.push_back(codes);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"Attendu: 4600", "Ébène: 4500", "Zéphyr: 4420",
                                             "Sea Star: 4418 4416 4417"}));
}

TEST(VueDesSommiers, GivesEachSommierItsStateLineGapAndNotes) {
  // l1 is off by 100 litres and l2 by 10, on either side of the default threshold of 50. l3 is off
  // by 900 but explained, and has no sommier.
  const Json entree = Json::parse(R"({
    "aujourdhui": "2026-11-09",
    "reglages": null,
    "produits": [{"id": "gasoil", "ordre": 2}, {"id": "essence", "ordre": 1}],
    "sommiers": [
      {"id": "s1", "code": "4417", "produit_id": "essence", "reception_id": "r1", "quantite_litres": 40000,
       "ouvert_le": "2026-11-02", "ferme_le": null, "ferme_reste_litres": null, "solde": 28800},
      {"id": "s2", "code": "4418", "produit_id": "essence", "reception_id": "r1", "quantite_litres": 30000,
       "ouvert_le": "2026-11-02", "ferme_le": null, "ferme_reste_litres": null, "solde": 0},
      {"id": "s3", "code": "4419", "produit_id": "gasoil", "reception_id": "r1", "quantite_litres": 20000,
       "ouvert_le": "2026-11-02", "ferme_le": null, "ferme_reste_litres": null, "solde": 20000}
    ],
    "bons": [
      {"id": "b2", "sommier_id": "s2", "annee": 2026, "numero": 37, "date_bon": "2026-11-06", "quantite_litres": 10000, "annule_le": null},
      {"id": "b1", "sommier_id": "s2", "annee": 2026, "numero": 36, "date_bon": "2026-11-05", "quantite_litres": 20000, "annule_le": null},
      {"id": "b3", "sommier_id": "s1", "annee": 2026, "numero": 38, "date_bon": "2026-11-07", "quantite_litres": 11200, "annule_le": "2026-11-08T08:00:00Z"},
      {"id": "b4", "sommier_id": "s1", "annee": 2026, "numero": 39, "date_bon": "2026-11-07", "quantite_litres": 11200, "annule_le": null}
    ],
    "situation": {
      "situation": {"id": "p", "date_situation": "2026-11-08"},
      "lignes": [
        {"id": "l1", "sommier_id": "s1", "code_sommier": null, "solde_local_litres": 28800, "solde_sgp_litres": 28700, "expliquee_le": null},
        {"id": "l2", "sommier_id": "s3", "code_sommier": null, "solde_local_litres": 20000, "solde_sgp_litres": 19990, "expliquee_le": null},
        {"id": "l3", "sommier_id": null, "code_sommier": "5000", "solde_local_litres": 0, "solde_sgp_litres": 900, "expliquee_le": "2026-11-08T17:00:00Z"}
      ]
    }
  })");
  const Json vue = vueDesSommiers(entree);
  EXPECT_EQ(vue["seuilEcart"], 50);
  EXPECT_EQ(vue["produits"][0]["id"], "essence");
  EXPECT_EQ(vue["situation"]["id"], "p");
  EXPECT_EQ(vue["seuilsBas"]["essence"], nullptr);
  EXPECT_EQ(vue["parProduit"]["essence"]["total"], 28800);

  const Json& s1 = vue["sommiers"][0];
  EXPECT_EQ(s1["etat"], "ecart");
  EXPECT_EQ(s1["pastille"]["libelle"], "Écart avec la SGP");
  EXPECT_EQ(s1["ligne"]["id"], "l1");
  EXPECT_EQ(s1["ecart"], 100);
  // The entries are positions in the bons input, not ids, so they hold only as long as that array
  // keeps its order.
  EXPECT_EQ(s1["bonsDuSommier"], Json::array({3}));  // b4: b3 is cancelled

  const Json& s2 = vue["sommiers"][1];
  EXPECT_EQ(s2["etat"], "epuise");
  EXPECT_EQ(s2["pastille"]["libelle"], "Épuisé par le bon de livraison 037");
  EXPECT_EQ(s2["ligne"], nullptr);
  // Without an SGP line the gap is null, which is not the same as a gap of 0.
  EXPECT_EQ(s2["ecart"], nullptr);
  EXPECT_EQ(s2["bonsDuSommier"], Json::array({1, 0}));  // by note day

  const Json& s3 = vue["sommiers"][2];
  // The 10 litres of l2 are within the threshold, so the balance, still equal to the quantity,
  // decides the state.
  EXPECT_EQ(s3["etat"], "pas_utilise");
  EXPECT_EQ(s3["ecart"], nullptr);

  // Explained lines stay in this list, so l3 is here while l2 is not. The code comes from the
  // line's sommier, or from code_sommier when it has none.
  ASSERT_EQ(vue["lignesEnEcart"].size(), 2u);
  EXPECT_EQ(vue["lignesEnEcart"][0]["code"], "4417");
  EXPECT_EQ(vue["lignesEnEcart"][1]["code"], "5000");
}

}  // namespace
}  // namespace ambrelune::marketeur
