/*
 * Checks how a company's overrides are laid over the national grid of destinations, and how a
 * typed form is turned back into an override. destinationEffective merges one grid row with one
 * override or null, destinationsEffectives does so for whole lists, and lireDestinationEffective
 * fetches both rows from a reader. changementDeDestination goes the other way and leaves null
 * where the entry agrees with the grid. Tariffs are whole hundredths: "530,23" is 53023.
 */
#include "referentiels/destinations.h"

#include <gtest/gtest.h>

#include "socle/lecteur_memoire.h"

namespace ambrelune::referentiels {
namespace {

using socle::ligneDe;

// The grid row most tests start from. tarif_precedent is not given here, yet the column order test
// expects it in the merged row.
Json kindia() {
  return ligneDe("destinations", {{"id", "d-kindia"}, {"depot_id", "sgp-conakry"}, {"nom", "Kindia"},
                                  {"nom_grille", "KINDIA"}, {"tarif", 53023}, {"millesime", 2026}, {"ordre", 3}});
}

// Takes just the columns under test as JSON text. The ids are set after parsing, and
// destination_id must stay equal to the id in kindia().
Json surcharge(const char* colonnes) {
  Json ligne = Json::parse(colonnes);
  ligne["id"] = "s-kindia";
  ligne["abonne_id"] = "a1";
  ligne["destination_id"] = "d-kindia";
  return ligneDe("destinations_abonne", ligne);
}

TEST(Destinations, OverlaysTheCompanysTariffNameAndOffer) {
  struct Cas {
    const char* nom;
    const char* colonnes;  // of the override; null: none
    Json tarif;
    const char* nomEffectif;
    bool active;
  };
  // Null or blank falls back to the grid, but a tariff of 0 is a value, so the merge must test for
  // null and not for zero. active may be stored as a number or a boolean and comes out as a
  // boolean.
  const Cas cas[] = {
      {"no override", nullptr, 53023, "Kindia", true},
      {"null tariff and blank name", R"({"tarif": null, "nom": "  "})", 53023, "Kindia", true},
      {"active 0", R"({"active": 0})", 53023, "Kindia", false},
      {"active false", R"({"active": false})", 53023, "Kindia", false},
      {"active 1", R"({"active": 1})", 53023, "Kindia", true},
      {"active true", R"({"active": true})", 53023, "Kindia", true},
      {"tariff and trimmed name", R"({"tarif": 60000, "nom": " Kindia centre "})", 60000, "Kindia centre", true},
      {"a tariff of 0 is given", R"({"tarif": 0})", 0, "Kindia", true},
  };
  for (const Cas& c : cas) {
    // A null Json stands for "no override", and the merged row must then show that same null under
    // surcharge.
    const Json s = c.colonnes ? surcharge(c.colonnes) : Json();
    const Json effective = destinationEffective(kindia(), s);
    EXPECT_EQ(effective["tarif"], c.tarif) << c.nom;
    EXPECT_EQ(effective["nom"], c.nomEffectif) << c.nom;
    EXPECT_EQ(effective["active"], c.active) << c.nom;
    EXPECT_EQ(effective["surcharge"], s) << c.nom;
    // The grid's own name survives even when the company renames the destination.
    EXPECT_EQ(effective["nom_grille"], "KINDIA") << c.nom;
  }
}

TEST(Destinations, KeepsTheNationalColumnsInOrderThenActiveAndSurcharge) {
  const Json effective = destinationEffective(kindia(), nullptr);
  std::vector<std::string> colonnes;
  // Reading the keys in order works because Json keeps insertion order; sorted keys would put
  // active first.
  for (const auto& [colonne, valeur] : effective.items()) colonnes.push_back(colonne);
  EXPECT_EQ(colonnes, (std::vector<std::string>{"id", "depot_id", "nom", "nom_grille", "tarif", "tarif_precedent",
                                                "millesime", "ordre", "active", "surcharge"}));
}

TEST(Destinations, MatchesOverridesByDestinationInTheOrderOfTheGrid) {
  const Json nationales = Json::array({ligneDe("destinations", {{"id", "d1"}, {"nom", "Coyah"}, {"tarif", 100}}),
                                       ligneDe("destinations", {{"id", "d2"}, {"nom", "Dubréka"}, {"tarif", 200}}),
                                       ligneDe("destinations", {{"id", "d3"}, {"nom", "Forécariah"}, {"tarif", 300}})});
  // The overrides are out of grid order on purpose: the result must still run d1, d2, d3. s9
  // points to a destination outside the grid and adds no row. d1 has two overrides and the first
  // one wins, giving 110 and not 111.
  const Json surcharges = Json::parse(R"([
    {"id": "s3", "destination_id": "d3", "tarif": 330},
    {"id": "s1", "destination_id": "d1", "tarif": 110},
    {"id": "s9", "destination_id": "d9", "tarif": 990},
    {"id": "s1bis", "destination_id": "d1", "tarif": 111}
  ])");
  const Json effectives = destinationsEffectives(nationales, surcharges);
  ASSERT_EQ(effectives.size(), 3u);
  EXPECT_EQ(effectives[0]["tarif"], 110);
  EXPECT_EQ(effectives[0]["surcharge"]["id"], "s1");
  EXPECT_EQ(effectives[1]["tarif"], 200);
  EXPECT_TRUE(effectives[1]["surcharge"].is_null());
  EXPECT_EQ(effectives[2]["tarif"], 330);
  EXPECT_EQ(destinationsEffectives(Json::array(), surcharges), Json::array());
}

TEST(Destinations, ReadsTheEffectiveDestinationOfTheWritingCompanyOnly) {
  socle::LecteurMemoire lecteur;
  lecteur.avec("destinations", kindia())
      .avec("destinations_abonne",
            {{"id", "autre"}, {"abonne_id", "a2"}, {"destination_id", "d-kindia"}, {"tarif", 1}});
  // So far the only override belongs to company a2, so a1 still reads the grid's 53023 and not 1.
  EXPECT_EQ((*lireDestinationEffective(lecteur, "a1", "d-kindia"))["tarif"], 53023);
  lecteur.avec("destinations_abonne",
               {{"id", "sienne"}, {"abonne_id", "a1"}, {"destination_id", "d-kindia"}, {"tarif", 2}});
  const auto effective = lireDestinationEffective(lecteur, "a1", "d-kindia");
  ASSERT_TRUE(effective);
  EXPECT_EQ((*effective)["tarif"], 2);
  EXPECT_EQ((*effective)["surcharge"]["id"], "sienne");
  // A destination absent from the grid gives an empty result, not a row of nulls.
  EXPECT_FALSE(lireDestinationEffective(lecteur, "a1", "d-mamou"));
}

TEST(Destinations, WritesOnlyWhatDiffersFromTheGrid) {
  struct Cas {
    const char* nom;
    SaisieDestination saisie;
    const char* colonnes;
  };
  // A blank tariff or name means "as the grid", while a typed "0" is a real tariff. Being offered
  // is the default, so true is written as null and just the refusal is stored. Blanks include the
  // no-break space U+00A0.
  const Cas cas[] = {
      {"all as the grid", {"Kindia", "530,23", true}, R"({"tarif":null,"nom":null,"active":null})"},
      {"tariff typed equal to the grid's", {"", " 530.23 ", true}, R"({"tarif":null,"nom":null,"active":null})"},
      {"tariff changed", {"", "600", true}, R"({"tarif":60000,"nom":null,"active":null})"},
      {"name trimmed and changed", {" Kindia centre ", "", true},
       R"({"tarif":null,"nom":"Kindia centre","active":null})"},
      {"name equal once trimmed", {" Kindia ", "", true}, R"({"tarif":null,"nom":null,"active":null})"},
      {"blank name", {" \u00A0 ", "", true}, R"({"tarif":null,"nom":null,"active":null})"},
      {"no longer offered", {"Kindia", "", false}, R"({"tarif":null,"nom":null,"active":false})"},
      {"a tariff of 0", {"", "0", true}, R"({"tarif":0,"nom":null,"active":null})"},
  };
  for (const Cas& c : cas) {
    const ChangementDestination changement = changementDeDestination(kindia(), c.saisie);
    // Comparing the dumped text also fixes the order of the columns and requires the three of them
    // to be present, null included.
    EXPECT_EQ(changement.colonnes.dump(), c.colonnes) << c.nom;
    EXPECT_FALSE(changement.erreur) << c.nom;
  }
}

TEST(Destinations, StopsOnATariffThatDoesNotReadWithEveryColumnNull) {
  for (const char* tarif : {"12,345", "-5", "douze"}) {
    // The name and the offer change too, yet neither comes through: one unreadable tariff holds
    // back the whole entry. "12,345" fails because the comma is a decimal mark, which leaves three
    // decimals.
    const ChangementDestination changement = changementDeDestination(kindia(), {"Autre nom", tarif, false});
    EXPECT_EQ(changement.colonnes.dump(), R"({"tarif":null,"nom":null,"active":null})") << tarif;
    ASSERT_TRUE(changement.erreur) << tarif;
    EXPECT_EQ(changement.erreur->champ, "tarif");
    EXPECT_EQ(changement.erreur->message, "Le tarif s'écrit en chiffres, avec deux décimales au plus.");
  }
}

// destinationModifiee receives the override without its grid row, so what counts is whether a
// column holds something: a tariff that is not null, a name that is not blank, or an offer
// withdrawn.
TEST(Destinations, TellsWhetherAnOverrideChangesAnything) {
  struct Cas {
    const char* colonnes;
    bool attendu;
  };
  const Cas cas[] = {
      {R"({})", false},
      {R"({"tarif": null, "nom": "  ", "active": 1})", false},
      {R"({"active": true})", false},
      {R"({"tarif": 0})", true},
      {R"({"nom": "Kindia centre"})", true},
      {R"({"active": 0})", true},
      {R"({"active": false})", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(destinationModifiee(surcharge(c.colonnes)), c.attendu) << c.colonnes;
  EXPECT_FALSE(destinationModifiee(nullptr));
}

}  // namespace
}  // namespace ambrelune::referentiels
