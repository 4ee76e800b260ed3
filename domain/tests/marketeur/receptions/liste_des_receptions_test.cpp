/*
 * Builds file, proforma, guarantee and stock rows, turns them into views with `dossiersVus`, then
 * checks the list that `listeDesReceptions` draws from them for one tab. The checks cover the four
 * figures at the top, the tab counters, the groups by ship, the lines and the footer. `Lignes`
 * holds the rows a test may change and runs both calls anew on each `liste`, so a test can alter a
 * row and ask again. Strings are compared raw, with their narrow and non-breaking spaces written
 * as escapes.
 */
#include "marketeur/receptions/liste_des_receptions.h"

#include <gtest/gtest.h>

#include <string>

#include "marketeur/receptions/dossiers_vus.h"

namespace ambrelune::marketeur {
namespace {

// These litres per tonne are not those of the footer, which is expected to read 1 325 and 1 148
// while these rows say 1330 and 1150. Changing them here does not call for a change there.
const Json PRODUITS = Json::parse(R"([
  {"id":"essence","nom":"Essence","litres_par_tonne":1330,"ordre":1},
  {"id":"gasoil","nom":"Gasoil","litres_par_tonne":1150,"ordre":2}])");
const Json REGLAGES = Json::parse(R"([{"id":"a"}])");
// The day also names the month of the fourth figure, "Reçu en novembre".
const std::string AUJOURDHUI = "2026-11-20";

// Each file is already claimed and validated, so what sets it apart is its product, its request
// and the papers or stock rows that point to its id. A null `demande` makes it a file on its own.
Json dossier(const std::string& id, const std::string& produit, const Json& demande = nullptr) {
  return {{"id", id},          {"produit_id", produit},     {"demande_id", demande},  {"pretention_tonnes", 1000},
          {"pretention_le", "2026-10-01"}, {"validee_tonnes", 900}, {"validee_le", "2026-10-03"},
          {"cree_le", "2026-10-01T08:00:00Z"}};
}

// The row is tied to ship "r", the one that `liste` supplies, and is never closed by a date. A
// file therefore counts as finished here through a `solde` of 0 alone.
Json sommier(const std::string& id, const std::string& dossierId, const std::string& produit, std::int64_t solde) {
  return {{"id", id},          {"dossier_id", dossierId}, {"reception_id", "r"},     {"produit_id", produit},
          {"code", "C" + id},  {"quantite_litres", 5000}, {"ouvert_le", "2026-11-02"}, {"ferme_le", nullptr},
          {"ferme_reste_litres", nullptr}, {"solde", solde}, {"arrivee_le", "2026-11-02"}};
}

// The members start as empty arrays, not nulls, so a test fills only what it needs.
struct Lignes {
  Json dossiers = Json::array();
  Json proformas = Json::array();
  Json garanties = Json::array();
  Json sommiers = Json::array();

  Json liste(const std::string& onglet) const {
    const Json receptions = Json::parse(R"([{"id":"r","bateau":"Sea Star","arrivee_le":"2026-11-02"}])");
    // The arguments are positional and several are empty arrays of the same type, so swapping two
    // would still compile.
    const Json vus = dossiersVus({dossiers, receptions, PRODUITS, proformas, garanties, Json::array(), sommiers,
                                  Json::array(), REGLAGES, Json::array(), Json::object(), AUJOURDHUI});
    return listeDesReceptions(vus, onglet, AUJOURDHUI);
  }
};

// The figures keep their order, and other tests reach them by index: 0 files in progress, 1
// guarantee to obtain, 2 open stock, 3 received this month.
std::vector<std::string> valeursEtDetails(const Json& liste) {
  std::vector<std::string> textes;
  for (const Json& c : liste.at("chiffres")) {
    textes.push_back(c.at("libelle").get<std::string>() + " | " + c.at("valeur").get<std::string>() + " | " +
                     c.at("detail").get<std::string>());
  }
  return textes;
}

TEST(ListeDesReceptions, SaysThereIsNothingWithoutFiles) {
  const Json liste = Lignes{}.liste("tous");
  // Ship "r" arrived in November, yet the month says "Aucun bateau": a ship that no file or stock
  // row refers to does not count.
  EXPECT_EQ(valeursEtDetails(liste),
            (std::vector<std::string>{"Dossiers en cours | 0 | Aucun", "Garantie à obtenir | 0\u00a0GNF | Rien à obtenir",
                                      "Sommiers ouverts | 0 | Essence 0\u00a0L, gasoil 0\u00a0L", "Reçu en novembre | 0\u00a0L | Aucun bateau"}));
  EXPECT_EQ(liste.at("compteurs"), (Json{{"tous", 0}, {"en_cours", 0}, {"ouverts", 0}, {"clos", 0}}));
  EXPECT_TRUE(liste.at("groupes").empty());
  EXPECT_EQ(liste.at("chiffres")[0].at("vers"), (Json{{"ecran", "receptions"}}));
  EXPECT_EQ(liste.at("pied").at("conversion"), "1 t d'essence = 1\u202f325 L · 1 t de gasoil = 1\u202f148 L");
  // A null set of views gives a null list, unlike an empty set, which gives zeros and texts.
  EXPECT_TRUE(listeDesReceptions(nullptr, "tous", AUJOURDHUI).is_null());
}

TEST(ListeDesReceptions, CountsARequestsProformaOnceInTheGuaranteeToObtain) {
  Lignes l;
  // "e" and "g" share request R and so its single proforma of 9000. Adding it per file would give
  // 18 000, whereas 9 000 is expected. "seul" has no proforma yet, which is why the detail still
  // speaks of one to come.
  l.dossiers = Json::array({dossier("e", "essence", "R"), dossier("g", "gasoil", "R"), dossier("seul", "essence")});
  l.proformas.push_back({{"id", "P"}, {"dossier_id", nullptr}, {"demande_id", "R"}, {"montant", 9000}, {"cree_le", "2026-10-05T08:00:00Z"}});
  Json liste = l.liste("tous");
  EXPECT_EQ(liste.at("chiffres")[1].at("valeur"), "9\u202f000\u00a0GNF");
  EXPECT_EQ(liste.at("chiffres")[1].at("detail"), "Dès la proforma de l'essence") << "the third file awaits its own";
  EXPECT_EQ(liste.at("chiffres")[0].at("detail"), "Prochaine réception : essence et gasoil");
  EXPECT_EQ(liste.at("chiffres")[0].at("vers"), (Json{{"ecran", "reception"}, {"id", "e"}})) << "the first in the list's order";
  // Index 2 is "seul". Once it is gone no file waits for a proforma, so the amount's detail turns
  // to the bank.
  l.dossiers.erase(2);
  EXPECT_EQ(l.liste("tous").at("chiffres")[1].at("detail"), "À obtenir de la banque");
}

TEST(ListeDesReceptions, GroupsByShipCountingItsProductsOverEveryTab) {
  Lignes l;
  // One file for each state: "e" has a balance of 0 and is closed, "g" has 4000 L left and is
  // open, "attente" has no ship and is in progress. The counters expected below are thus 1, 1 and
  // 1, with 3 in total.
  l.dossiers = Json::array({dossier("e", "essence"), dossier("g", "gasoil"), dossier("attente", "essence")});
  l.garanties.push_back({{"id", "G"}, {"dossier_id", "attente"}, {"demande_id", nullptr}, {"montant", 1},
                         {"obtenue_le", "2026-10-05"}, {"remise_le", "2026-10-06"}, {"cree_le", "2026-10-05T08:00:00Z"}});
  l.sommiers = Json::array({sommier("1", "e", "essence", 0), sommier("2", "g", "gasoil", 4000)});
  // The closed tab keeps only the line of "e", but the ship's title still says two products
  // because "g" came on it too. The counters likewise do not depend on the chosen tab.
  const Json clos = l.liste("clos");
  ASSERT_EQ(clos.at("groupes").size(), 1u);
  EXPECT_EQ(clos.at("groupes")[0].at("titre"), "Sea Star · arrivé le 02/11/2026 · deux produits");
  ASSERT_EQ(clos.at("groupes")[0].at("lignes").size(), 1u);
  EXPECT_EQ(clos.at("groupes")[0].at("lignes")[0].at("sous"), "sommier épuisé");
  EXPECT_EQ(clos.at("compteurs"), (Json{{"tous", 3}, {"en_cours", 1}, {"ouverts", 1}, {"clos", 1}}));

  const Json tous = l.liste("tous");
  ASSERT_EQ(tous.at("groupes").size(), 2u);
  EXPECT_EQ(tous.at("groupes")[0].at("titre"), "Dossiers en cours");
  // A reference into `tous`, which has to stay alive while it is read. The group of files in
  // progress comes before the ship's group.
  const Json& enAttente = tous.at("groupes")[0].at("lignes")[0];
  EXPECT_TRUE(enAttente.at("sous").is_null()) << "a file without ship has no sub-line, even with its guarantee handed";
  EXPECT_EQ(enAttente.at("garantie").at("libelle"), "Remise");
  EXPECT_EQ(enAttente.at("sommiers").at("texte"), "À l'arrivée");
  EXPECT_EQ(tous.at("chiffres")[2].at("detail"), "Essence 0\u00a0L, gasoil 4\u202f000\u00a0L");
  EXPECT_EQ(tous.at("chiffres")[3].at("detail"), "Sea Star, le 02/11");
}

}  // namespace
}  // namespace ambrelune::marketeur
