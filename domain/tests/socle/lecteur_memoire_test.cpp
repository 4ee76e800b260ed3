/*
 * Pins the behaviour of the in-memory reader that stands in for a database in tests. Rows pass
 * through ligneDe, which gives them the full set of columns of their table, and are then found by
 * id or by the value of one column. A table or column foreign to the catalogue throws, whereas a
 * known table with no match gives an empty answer. That difference lets a misspelt name fail
 * loudly instead of looking like missing data.
 */
#include "socle/lecteur_memoire.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ambrelune::socle {
namespace {

std::vector<std::string> idsDe(const std::vector<Ligne>& lignes) {
  std::vector<std::string> ids;
  for (const Ligne& l : lignes) ids.push_back(l["id"]);
  return ids;
}

const LecteurMemoire& stations() {
  // Built once, on the first call, and handed out as const so that tests can share it; a test that
  // adds rows makes its own reader. Row s2 names a client c2 that has no row, which is accepted:
  // links between tables are not checked.
  static const LecteurMemoire lecteur(Json::parse(R"({
    "clients": [{"id": "c1", "nom": "Kaloum Pétrole", "actif": 1}],
    "stations_client": [
      {"id": "s1", "client_id": "c1", "nom": "Madina", "remise_essence": 1500, "actif": 1},
      {"id": "s2", "client_id": "c2", "nom": "Kipé", "remise_essence": 1500.0, "actif": 0},
      {"id": "s3", "client_id": "c1", "nom": "Ratoma", "remise_essence": 0, "actif": true}
    ]
  })"));
  return lecteur;
}

TEST(LigneDe, ShapesARowAsTheLocalDatabaseReadsItBack) {
  // The columns come back in the table's order, not in the order given, and those left out are
  // filled with null.
  const Ligne ligne = ligneDe("reglages_abonne", {{"verrou_minutes", 10}, {"id", "a1"}});
  EXPECT_EQ(ligne.dump(), R"({"id":"a1","abonne_id":null,"verrou_minutes":10})");
}

TEST(LigneDe, RefusesWhatTheCatalogueDoesNotKnow) {
  struct Cas {
    const char* nom;
    const char* table;
    const char* colonnes;
  };
  // A column filled by the server, such as version, is refused just like an unknown one. The id
  // must be present and must be text.
  const Cas cas[] = {
      {"unknown table", "saisies_locales", R"({"id": "x"})"},
      {"unknown column", "clients", R"({"id": "x", "nom_client": "A"})"},
      {"server column", "clients", R"({"id": "x", "version": 3})"},
      {"missing id", "clients", R"({"nom": "A"})"},
      {"numeric id", "clients", R"({"id": 7})"},
      {"not an object", "clients", R"(["x"])"},
  };
  for (const Cas& c : cas) EXPECT_THROW(ligneDe(c.table, Json::parse(c.colonnes)), std::invalid_argument) << c.nom;
}

TEST(LecteurMemoire, FindsARowByIdOrNothing) {
  const auto station = stations().ligne("stations_client", "s2");
  ASSERT_TRUE(station.has_value());
  EXPECT_EQ((*station)["nom"], "Kipé");
  EXPECT_TRUE((*station)["apporteur_id"].is_null());
  EXPECT_FALSE(stations().ligne("stations_client", "s9").has_value());
  // bons_livraison is in the catalogue but absent from the fixture, so it reads as an empty table
  // and does not throw.
  EXPECT_FALSE(stations().ligne("bons_livraison", "s1").has_value());
}

TEST(LecteurMemoire, FindsRowsWhoseColumnEqualsATextOrANumberInTheOrderAdded) {
  struct Cas {
    const char* nom;
    const char* colonne;
    Json valeur;
    std::vector<std::string> ids;
  };
  // Numbers compare by value, so 1500 also finds 1500.0, but types do not mix: the text "1500"
  // finds nothing, and flag 1 leaves out s3, whose actif is true. Null finds no row, as with SQL
  // equality, although apporteur_id is null in all three.
  const Cas cas[] = {
      {"text", "client_id", "c1", {"s1", "s3"}},
      {"number, integral real included", "remise_essence", 1500, {"s1", "s2"}},
      {"a number is not its text", "remise_essence", "1500", {}},
      {"a flag 1 is not true", "actif", 1, {"s1"}},
      {"null matches nothing", "apporteur_id", nullptr, {}},
      {"by id", "id", "s3", {"s3"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(idsDe(stations().lignes("stations_client", c.colonne, c.valeur)), c.ids) << c.nom;
  EXPECT_TRUE(stations().lignes("bons_commande", "client_id", "c1").empty());
}

TEST(LecteurMemoire, ReadingWhatTheCatalogueLacksFailsLikeADatabase) {
  EXPECT_THROW(stations().ligne("saisies_locales", "x"), std::invalid_argument);
  EXPECT_THROW(stations().lignes("constructor", "id", "x"), std::invalid_argument);
  EXPECT_THROW(stations().lignes("stations_client", "client", "c1"), std::invalid_argument);
}

TEST(LecteurMemoire, ARowAddedAgainReplacesTheOneOfTheSameIdInPlace) {
  LecteurMemoire lecteur;
  // avec returns the reader, which allows chaining. The second c1 replaces the first entirely and
  // is not merged with it: it omits actif, so the earlier 1 becomes null and the search on actif
  // finds only c2.
  lecteur.avec("clients", {{"id", "c1"}, {"nom", "Avant"}, {"actif", 1}})
      .avec("clients", {{"id", "c2"}, {"nom", "Autre"}, {"actif", 1}})
      .avec("clients", {{"id", "c1"}, {"nom", "Après"}});
  EXPECT_EQ(idsDe(lecteur.lignes("clients", "id", "c1")), (std::vector<std::string>{"c1"}));
  EXPECT_EQ((*lecteur.ligne("clients", "c1"))["nom"], "Après");
  EXPECT_TRUE((*lecteur.ligne("clients", "c1"))["actif"].is_null());
  EXPECT_EQ(idsDe(lecteur.lignes("clients", "actif", 1)), (std::vector<std::string>{"c2"}));
}

TEST(LecteurMemoire, RefusesAFixtureOfAnotherShape) {
  // The last fixture shows that an unknown table is refused even when its list is empty.
  const char* fixtures[] = {R"([])", R"({"clients": {"id": "c1"}})", R"({"clients": [{"id": "c1", "nom_": 1}]})",
                            R"({"__proto__": []})"};
  for (const char* f : fixtures) EXPECT_THROW(LecteurMemoire{Json::parse(f)}, std::invalid_argument) << f;
}

}  // namespace
}  // namespace ambrelune::socle
