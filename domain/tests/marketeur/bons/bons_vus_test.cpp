/*
 * Exercises what the note and order lists show: full note numbers, display order, and the state
 * and remaining litres of an order worked out from its notes. Some functions return ranks into the
 * untouched input, with per-row results beside them at the same ranks. Others return finished rows
 * already in display order, so an index means something different in each. Part of the order
 * checks goes through the bridge as JSON text, with the arguments in one array and the answer read
 * under "valeur".
 */
#include "marketeur/bons/bons_vus.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "pont/appel.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;
using essai::ligne;
using essai::lignes;

TEST(NumeroComplet, TakesTheNotesPrefixElseTheSettingsElseNone) {
  struct Cas {
    const char* nom;
    const char* bon;
    Json reglages;
    const char* attendu;
  };
  const Json reglages = ligne("reglages_marketeur", R"({"prefixe_bons": "KVR"})");
  // The number is written as prefix, two-digit year and at least three digits: 37 of 2026 gives
  // "26/037", while 1204 keeps its four digits. Without a number the text is "numéro à venir",
  // even when the settings hold a prefix.
  const Cas cas[] = {
      {"its own prefix", R"({"prefixe": "AB", "annee": 2026, "numero": 37})", reglages, "AB/26/037"},
      {"numbered before prefixes were kept", R"({"annee": 2026, "numero": 37})", reglages, "KVR/26/037"},
      {"no settings row", R"({"annee": 2026, "numero": 1204})", Json(nullptr), "/26/1204"},
      {"prepared on a phone", R"({"prefixe": null})", reglages, "numéro à venir"},
  };
  for (const Cas& c : cas) EXPECT_EQ(numeroComplet(bon(c.bon), c.reglages), c.attendu) << c.nom;
}

TEST(BonsVus, ListsTheLatestYearAndNumberFirstAndUnnumberedNotesLast) {
  const Json bons = lignes("bons_livraison", R"([
    {"annee": 2025, "numero": 900},
    {"prefixe": null},
    {"annee": 2026, "numero": 2},
    {"annee": 2026, "numero": 10},
    {"annee": 2026}
  ])");
  const BonsVus vus = bonsVus(bons, Json(nullptr));
  // These are input ranks: 10 of 2026, 2 of 2026, 900 of 2025, then the two unnumbered notes in
  // input order. Rank 4 has a year but no number, so the year alone does not lift it.
  EXPECT_EQ(vus.ordre, (std::vector<std::size_t>{3, 2, 0, 1, 4}));
  // numerosComplets follows the input ranks, not the display order, so index 3 is the note shown
  // first.
  EXPECT_EQ(vus.numerosComplets[3], "/26/010");
  EXPECT_EQ(vus.numerosComplets[4], "numéro à venir");

  const Json enLignes = lignesDesBonsVus(bons, Json{{"prefixe_bons", "KVR"}});
  ASSERT_EQ(enLignes.size(), 5u);
  // Here the rows themselves are reordered, so index 0 is the note of input rank 3. The raw number
  // stays beside the written one.
  EXPECT_EQ(enLignes[0]["numero"], 10);
  EXPECT_EQ(enLignes[0]["numeroComplet"], "KVR/26/010");
  EXPECT_EQ(enLignes[4]["numeroComplet"], "numéro à venir");
}

TEST(EtatsDesCommandes, ListEachOrdersStateInTheOrdersListOrder) {
  const Json commandes = lignes("bons_commande", R"([
    {"id": "o1", "numero": 1, "quantite_litres": 30000},
    {"id": "o2", "numero": 2, "quantite_litres": 30000},
    {"id": "o3", "numero": null, "quantite_litres": 10000}
  ])");
  const Json bons = lignes("bons_livraison", R"([{"bon_commande_id": "o1", "quantite_litres": 30000}])");
  const Json etats = Json::parse(pont::appelerEnTexte("etatsDesCommandes", Json::array({commandes, bons}).dump()))["valeur"];
  // Numbers go from high to low with the unnumbered order last. The 30000 L note covers the whole
  // of o1, which makes it served.
  EXPECT_EQ(etats, Json::parse(R"([{"id":"o2","numero":2,"etat":"a_traiter"},{"id":"o1","numero":1,"etat":"servie"},
                                   {"id":"o3","numero":null,"etat":"a_traiter"}])"));
  // The menu's counter, from those states in the worker.
  EXPECT_EQ(Json::parse(pont::appelerEnTexte("compteurDesCommandesAServir", Json::array({etats}).dump()))["valeur"],
            Json::parse(R"({"valeur":2,"titre":"2 bons de commande à servir"})"));

  const Json enLignes = commandesVuesEnLignes(commandes, bons);
  ASSERT_EQ(enLignes.size(), 3u);
  EXPECT_EQ(enLignes[1]["id"], "o1");
  // 30000 L ordered less 30000 L in notes leaves 0.
  EXPECT_EQ(enLignes[1]["reste"], 0);
  EXPECT_EQ(enLignes[1]["bons"], bons) << "its notes' rows, whole";

  const Json aServir = commandesAServirEnLignes(commandes, bons);
  ASSERT_EQ(aServir.size(), 2u) << "the served order is left out";
  EXPECT_EQ(aServir[0]["id"], "o2");
  EXPECT_EQ(aServir[1]["id"], "o3");
  // An order without notes still has its whole quantity to serve.
  EXPECT_EQ(aServir[1]["reste"], 10000);
  EXPECT_FALSE(aServir[0].contains("bons"));
}

TEST(CommandesVues, GatherEachOrdersNotesWithItsStateAndListTheHighestNumberFirst) {
  const Json commandes = lignes("bons_commande", R"([
    {"id": "c118", "numero": 118, "quantite_litres": 30000},
    {"id": "c-nouvelle", "numero": null, "quantite_litres": 20000},
    {"id": "c119", "numero": 119, "quantite_litres": 40000, "annule_le": "2026-11-02T08:00:00Z"}
  ])");
  const Json bons = lignes("bons_livraison", R"([
    {"bon_commande_id": "c118", "quantite_litres": 20000},
    {"bon_commande_id": null, "quantite_litres": 9000},
    {"bon_commande_id": "c118", "quantite_litres": 10000, "annule_le": "2026-11-03T08:00:00Z"}
  ])");
  const CommandesVues vues = commandesVues(commandes, bons);
  // The cancelled order 119 keeps the place its number gives it; only the missing number sends an
  // order to the end.
  EXPECT_EQ(vues.ordre, (std::vector<std::size_t>{2, 0, 1}));
  const CommandeVue& c118 = vues.vues[0];
  // Of the 30000 L ordered, only the live 20000 L note counts, so 10000 L remain. The cancelled
  // note frees its litres but stays listed among the order's notes, as rank 2 shows.
  EXPECT_EQ(c118.etat, EtatCommande::en_partie_servie);
  EXPECT_EQ(c118.enBons, 20000);
  EXPECT_EQ(c118.reste, 10000);
  EXPECT_EQ(c118.bons, (std::vector<std::size_t>{0, 2})) << "the taken-over note belongs to no order";
  EXPECT_EQ(vues.vues[1].etat, EtatCommande::a_traiter);
  EXPECT_TRUE(vues.vues[1].bons.empty());
  EXPECT_EQ(vues.vues[2].etat, EtatCommande::annulee);

  // The same from the notes grouped by order once, as the order list keeps them.
  const Json groupes = bonsParCommande(bons);
  EXPECT_EQ(groupes, Json::parse(R"([{"commande":"c118","litres":20000,"rangs":[0,2]}])"))
      << "the cancelled note's litres left out, the taken-over note in no group";
  // Both paths must agree, since the groups carry only litres and ranks and the state has to be
  // derived again from them.
  const CommandesVues desGroupes = commandesVuesDesGroupes(commandes, groupes);
  EXPECT_EQ(desGroupes.ordre, vues.ordre);
  for (std::size_t rang = 0; rang < vues.vues.size(); ++rang) {
    EXPECT_EQ(desGroupes.vues[rang].etat, vues.vues[rang].etat) << rang;
    EXPECT_EQ(desGroupes.vues[rang].reste, vues.vues[rang].reste) << rang;
    EXPECT_EQ(desGroupes.vues[rang].enBons, vues.vues[rang].enBons) << rang;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
