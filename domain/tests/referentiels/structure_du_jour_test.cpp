/*
 * Checks the choice of the price structure that applies on a day for one regime and product, with
 * the company's override laid over it. structureDuJour works on lists already loaded and
 * lireStructureDuJour on a reader; both must give the same answer.
 */
#include <gtest/gtest.h>

#include "referentiels/structures_en_vigueur.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::referentiels {
namespace {

// The argument prix fills the retailer's price, the column that the override replaces.
Json structure(const char* id, const char* regime, const char* produit, const char* le, std::int64_t prix) {
  return {{"id", id}, {"regime_id", regime}, {"produit_id", produit}, {"en_vigueur_le", le},
          {"prix_sortie_depot", 1000000}, {"prix_vente_detaillant", prix}};
}

TEST(StructureDuJour, TheLatestInForceOnTheDayWithTheCompanysOverride) {
  // On 2026-11-09 the answer is b: c starts in December, and d and e, though more recent than b,
  // belong to another regime or another product.
  const Json structures = Json::array({structure("a", "ttc-reseau", "gasoil", "2026-01-01", 1100000),
                                       structure("b", "ttc-reseau", "gasoil", "2026-06-01", 1160000),
                                       structure("c", "ttc-reseau", "gasoil", "2026-12-01", 1200000),
                                       structure("d", "hors-taxe", "gasoil", "2026-10-01", 900000),
                                       structure("e", "ttc-reseau", "essence", "2026-10-01", 1170000)});
  const Json surcharges =
      Json::parse(R"([{"id":"s","abonne_id":"moi","structure_id":"b","prix_vente_detaillant":1150000}])");
  struct Cas {
    const char* nom;
    const char* jour;
    Json id;
    Json prix;
  };
  const Cas cas[] = {
      {"in force since June, overridden", "2026-11-09", "b", 1150000},
      {"on its first day", "2026-01-01", "a", 1100000},
      {"before any", "2025-12-31", nullptr, nullptr},
  };
  socle::LecteurMemoire lecteur;
  for (const Json& s : structures) lecteur.avec("structures_prix", s);
  lecteur.avec("structures_prix_abonne", surcharges[0]);
  for (const Cas& c : cas) {
    // Each case runs through both paths, over the same rows.
    for (const auto& effective : {structureDuJour(structures, surcharges, "ttc-reseau", "gasoil", c.jour),
                                  lireStructureDuJour(lecteur, "moi", "ttc-reseau", "gasoil", c.jour)}) {
      // An empty result is turned into a null Json so that it compares with the nullptr of the
      // "before any" case.
      EXPECT_EQ(effective ? (*effective)["id"] : Json(), c.id) << c.nom;
      EXPECT_EQ(effective ? (*effective)["prix_vente_detaillant"] : Json(), c.prix) << c.nom;
    }
  }
  // Only the company's own override counts through the reader.
  EXPECT_EQ((*lireStructureDuJour(lecteur, "autre", "ttc-reseau", "gasoil", "2026-11-09"))["prix_vente_detaillant"],
            1160000);
}

}  // namespace
}  // namespace ambrelune::referentiels
