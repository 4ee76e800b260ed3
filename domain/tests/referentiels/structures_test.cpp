/*
 * Checks how a company's override is laid over a national price structure, and how the amounts
 * typed in a form become the columns of that override. Both kinds of row are built as JSON by two
 * helpers and passed through ligneDe. Stored amounts are integer centimes while typed ones are
 * francs, so "1 010" is compared with the stored 99000 as 101000. A null amount in an override
 * means that the national one applies.
 */
#include "referentiels/structures.h"

#include <gtest/gtest.h>

#include "socle/lecteur_memoire.h"

namespace ambrelune::referentiels {
namespace {

using socle::ligneDe;

// droits_de_porte is null and redevance_entretien_routier is not given, so the tests also meet
// national amounts that have no value.
Json essenceDeNovembre() {
  return ligneDe("structures_prix", Json::parse(R"({
    "id": "st-e-11", "regime_id": "ttc-reseau", "produit_id": "essence", "en_vigueur_le": "2026-11-01",
    "publiee_le": "2026-10-30", "prix_parite_importation": 650000, "droits_de_porte": null,
    "prix_sortie_depot": 880000, "marge_distributeur": 45000, "perequation_transport": 99000,
    "prix_vente_detaillant": 1170000, "marge_detail": 30000, "prix_officiel": 1200000
  })"));
}

// The three keys are set after the parse, so they win over the same keys in montants. structure_id
// matches the id of essenceDeNovembre.
Json surcharge(const char* montants) {
  Json ligne = Json::parse(montants);
  ligne["id"] = "sp1";
  ligne["abonne_id"] = "a1";
  ligne["structure_id"] = "st-e-11";
  return ligneDe("structures_prix_abonne", ligne);
}

TEST(Structures, OverlaysEachAmountTheCompanyGave) {
  const Json s = surcharge(R"({"perequation_transport": 101000, "droits_de_porte": 2000, "prix_officiel": null})");
  const Json effective = structureEffective(essenceDeNovembre(), s);
  EXPECT_EQ(effective["perequation_transport"], 101000);
  EXPECT_EQ(effective["droits_de_porte"], 2000);
  // A null in the override does not erase the national 1200000.
  EXPECT_EQ(effective["prix_officiel"], 1200000);
  EXPECT_EQ(effective["prix_sortie_depot"], 880000);
  EXPECT_EQ(effective["en_vigueur_le"], "2026-11-01");
  EXPECT_EQ(effective["surcharge"], s);
  // Without an override the key is still there, holding null, so a caller can test it without
  // looking for it first.
  EXPECT_EQ(structureEffective(essenceDeNovembre(), nullptr), [] {
    Json national = essenceDeNovembre();
    national["surcharge"] = nullptr;
    return national;
  }());
}

TEST(Structures, MatchesOverridesByStructure) {
  const Json nationales = Json::array({essenceDeNovembre(), ligneDe("structures_prix", {{"id", "st-g-11"},
                                                                                          {"marge_detail", 25000}})});
  const Json surcharges = Json::array({{{"structure_id", "st-g-11"}, {"marge_detail", 26000}}});
  const Json effectives = structuresEffectives(nationales, surcharges);
  // The result follows the national rows: one with no override stays in its place.
  ASSERT_EQ(effectives.size(), 2u);
  EXPECT_TRUE(effectives[0]["surcharge"].is_null());
  EXPECT_EQ(effectives[1]["marge_detail"], 26000);
}

TEST(Structures, WritesEachAmountThatDiffersFromTheNationalOne) {
  // 1 010 francs differ from 99000 and are written. 12 000,00 francs equal the national 1200000,
  // so the column stays null. 20 francs are written because the national amount is null, blanks
  // give null, and the unknown name adds no column.
  const ChangementStructure changement =
      changementDeStructure(essenceDeNovembre(), {{"perequation_transport", "1 010"},
                                                  {"prix_officiel", "12 000,00"},
                                                  {"droits_de_porte", "20"},
                                                  {"marge_detail", "  "},
                                                  {"montant_inconnu", "12"}});
  EXPECT_FALSE(changement.erreur);
  // Comparing the dumped text also fixes the order of the columns, which an object comparison
  // might let pass.
  EXPECT_EQ(changement.colonnes.dump(),
            R"({"prix_parite_importation":null,"droits_de_porte":2000,"prix_sortie_depot":null,)"
            R"("redevance_entretien_routier":null,"marge_distributeur":null,"perequation_transport":101000,)"
            R"("appui_gaz_butane":null,"fonds_de_reserve":null,"prix_vente_detaillant":null,"marge_detail":null,)"
            R"("prix_officiel":null})");
}

TEST(Structures, StopsAtTheFirstAmountThatDoesNotReadKeepingThoseBefore) {
  // Fields are read in the structure's order, not in that of the form: perequation_transport is
  // reported although prix_officiel is also unreadable and was given first.
  const ChangementStructure changement = changementDeStructure(
      essenceDeNovembre(), {{"prix_officiel", "abc"}, {"marge_distributeur", "460"}, {"perequation_transport", "-1"}});
  ASSERT_TRUE(changement.erreur);
  EXPECT_EQ(changement.erreur->champ, "perequation_transport");
  EXPECT_EQ(changement.erreur->message, "Péréquation s'écrit en chiffres, avec deux décimales au plus.");
  EXPECT_EQ(changement.colonnes["marge_distributeur"], 46000);
  // Reading stopped before this column, so it keeps its null and raises no second error.
  EXPECT_TRUE(changement.colonnes["prix_officiel"].is_null());
  EXPECT_EQ(changement.colonnes.size(), MONTANTS_DE_STRUCTURE.size());
}

TEST(Structures, ListsTheAmountsAnOverrideSetsInTheStructuresOrder) {
  // 0 is an amount that was set and null is not, hence two names out of three keys.
  EXPECT_EQ(montantsModifies(surcharge(R"({"prix_officiel": 1, "droits_de_porte": 0, "marge_detail": null})")),
            (std::vector<std::string_view>{"droits_de_porte", "prix_officiel"}));
  EXPECT_TRUE(montantsModifies(surcharge("{}")).empty());
  EXPECT_TRUE(montantsModifies(nullptr).empty());
}

}  // namespace
}  // namespace ambrelune::referentiels
