/*
 * Pins the exact wording of two French sentences, the one that states the alert thresholds and the
 * one that counts dismissed alerts, including their singular, plural and no-break spaces.
 */
#include "marketeur/accueil/liste_des_alertes.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

// Two equal low thresholds are written once, without a product: 20000 and 20000 give "sommier bas
// 20 000 L", while 20000 and 15000 name essence and gasoil separately.
TEST(ListeDesAlertes, SeuilsEnUnSeulBasQuandLesProduitsLePartagent) {
  struct Cas {
    const char* nom;
    const char* reglages;
    const char* phrase;
  } cas[] = {
      {"one shared low threshold, several days",
       R"({"seuil_ecart_sgp_litres":500,"seuil_bas_essence_litres":20000,"seuil_bas_gasoil_litres":20000,
           "rappel_echeance_jours":7})",
       "Seuils : écart 500\u00a0L, sommier bas 20\u202f000\u00a0L, rappel 7 jours avant l'échéance"},
      {"a threshold by product, one day",
       R"({"seuil_ecart_sgp_litres":500,"seuil_bas_essence_litres":20000,"seuil_bas_gasoil_litres":15000,
           "rappel_echeance_jours":1})",
       "Seuils : écart 500\u00a0L, sommier bas essence 20\u202f000\u00a0L, gasoil 15\u202f000\u00a0L, rappel 1 jour "
       "avant l'échéance"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(seuilsDesAlertes(essai::ligne("reglages_marketeur", c.reglages)), c.phrase) << c.nom;
}

// The dates need not come sorted: the second one given, 14 November, is earlier than 18 November
// and is the day announced.
TEST(ListeDesAlertes, LaPremiereAlerteRappeleeQuiRevient) {
  EXPECT_EQ(alertesRappelees({}), "");
  EXPECT_EQ(alertesRappelees({"2026-11-16T10:52:00.000Z"}), " 1 alerte rappelée : la première revient le 16/11.");
  EXPECT_EQ(alertesRappelees({"2026-11-18T08:00:00.000Z", "2026-11-14T09:00:00.000Z"}),
            " 2 alertes rappelées : la première revient le 14/11.");
}

}  // namespace
}  // namespace ambrelune::marketeur
