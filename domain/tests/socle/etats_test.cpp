/*
 * Looks up state names by key, in a short form for one table and a long form for another, and
 * expects an exception, not an empty name, for a key the table lacks.
 */
#include "socle/etats.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(NomDEtat, FindsTheNamesOfAKeyAndRefusesAKeyTheTableLacks) {
  EXPECT_EQ(nomDEtat(ETATS_DU_BON_DE_LIVRAISON, "retour_en_retard").court, "Retour en retard");
  EXPECT_EQ(nomDEtat(ETATS_DU_BON_DE_COMMANDE, "servie").long_, "Servi en entier");
  EXPECT_THROW(nomDEtat(ETATS_DU_BON_DE_COMMANDE, "annule"), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::socle
