/*
 * Runs choixDeLaCommande on small lists of orders against one fixed set of sommiers. The result
 * carries two things: aServir, the ids still to serve in the order to handle them, and proposee,
 * the id put forward. The first order that one sommier out of gap can cover in full is preferred.
 * Failing that, the first of aServir is proposed, and null when aServir is empty.
 */
#include "marketeur/commandes/commande_proposee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

const Json SOMMIERS = Json::parse(R"([
  {"id": "g1", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "ferme_le": null, "solde": 20000},
  {"id": "gx", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "ferme_le": null, "solde": 90000},
  {"id": "e1", "produit_id": "essence", "ouvert_le": "2026-10-01", "ferme_le": null, "solde": 40000}
])");

TEST(ChoixDeLaCommande, ProposesTheFirstOrderToServeThatOneNoteServesEntirely) {
  struct Cas {
    const char* nom;
    const char* commandes;
    std::vector<std::string> aServir;
    const char* proposee;  // "" for none
  };
  const Cas cas[] = {
      {"by number, unnumbered last, served and cancelled left out",
       R"([{"id":"sans","numero":null,"etat":"a_traiter","reste":1000,"produit_id":"gasoil"},
           {"id":"n9","numero":9,"etat":"en_partie_servie","reste":5000,"produit_id":"gasoil"},
           {"id":"n3","numero":3,"etat":"servie","reste":0,"produit_id":"gasoil"},
           {"id":"n4","numero":4,"etat":"annulee","reste":0,"produit_id":"gasoil"},
           {"id":"n7","numero":7,"etat":"a_traiter","reste":1000,"produit_id":"gasoil"}])",
       {"n7", "n9", "sans"}, "n7"},
      {"skips an order no single sommier covers",
       R"([{"id":"n1","numero":1,"etat":"a_traiter","reste":30000,"produit_id":"gasoil"},
           {"id":"n2","numero":2,"etat":"a_traiter","reste":30000,"produit_id":"essence"}])",
       {"n1", "n2"}, "n2"},
      {"a sommier in gap is not counted: the first to serve instead",
       R"([{"id":"n1","numero":1,"etat":"a_traiter","reste":50000,"produit_id":"gasoil"}])", {"n1"}, "n1"},
      {"nothing to serve", R"([{"id":"n1","numero":1,"etat":"servie","reste":0,"produit_id":"gasoil"}])", {}, ""},
  };
  // Taking gx out leaves 20000 L of gasoil in g1. So an order for 30000 L of gasoil gives way to
  // n2, covered by the 40000 L of e1, while a lone order for 50000 L is proposed although nothing
  // covers it.
  const EnEcart gx = [](const Json& s) { return s["id"] == "gx"; };
  for (const Cas& c : cas) {
    const ChoixDeLaCommande choix = choixDeLaCommande(Json::parse(c.commandes), SOMMIERS, gx);
    EXPECT_EQ(choix.aServir, Json(c.aServir)) << c.nom;
    // An empty proposee in the table is compared as JSON null, not as an empty string.
    EXPECT_EQ(choix.proposee, *c.proposee ? Json(c.proposee) : Json(nullptr)) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
