#include "socle/resultat.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

Resultat<int> litres(int n) {
  if (n < 0)
    return refuse("litres_negatifs", "Les litres sont positifs.",
                  {.aFaire = "Corrigez les litres.", .champ = "litres"});
  return accepte(n);
}

TEST(Resultat, HoldsEitherTheValueOrTheRefusal) {
  const Resultat<int> oui = litres(3);
  ASSERT_TRUE(oui.ok());
  EXPECT_EQ(oui.valeur(), 3);
  const Resultat<int> non = litres(-3);
  ASSERT_FALSE(non.ok());
  EXPECT_EQ(non.refus().code, "litres_negatifs");
  EXPECT_EQ(non.refus().champ, "litres");
}

TEST(Resultat, CrossesAsJsonWithOnlyTheFieldsSet) {
  EXPECT_EQ(enJson(litres(3)).dump(), R"({"ok":true,"valeur":3})");
  EXPECT_EQ(
      enJson(litres(-3)).dump(),
      R"({"ok":false,"refus":{"code":"litres_negatifs","message":"Les litres sont positifs.","aFaire":"Corrigez les litres.","champ":"litres"}})");
  EXPECT_EQ(enJson(Resultat<Json>(refuse("absent", "Le client n'est pas arrivé au serveur."))).dump(),
            R"({"ok":false,"refus":{"code":"absent","message":"Le client n'est pas arrivé au serveur."}})");
}

}  // namespace
}  // namespace ambrelune::socle
