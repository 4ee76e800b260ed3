#include "socle/cle_de_membre.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "socle/json.h"

namespace ambrelune::membres {
namespace {

TEST(CleDeMembre, KeysOfOutsideInputBeyondTheSharedNamesAreTheirMembersOwnAndReadTheSame) {
  // An upload with many distinct keys: the names held for the whole program stay bounded, and every
  // member still reads, compares and writes back as sent.
  std::string texte = "{";
  for (int i = 0; i < 10000; ++i) texte += (i ? ",\"" : "\"") + std::string("cle_etrangere_") + std::to_string(i) + "\":" + std::to_string(i);
  texte += ",\"" + std::string(200, 'x') + "\":true}";
  const Json lu = Json::parse(texte);

  EXPECT_LE(CleDeMembre::partagees(), 4096u);
  EXPECT_EQ(lu.at("cle_etrangere_9999"), 9999);
  EXPECT_EQ(lu.at("cle_etrangere_0"), 0);
  EXPECT_TRUE(lu.at(std::string(200, 'x')).get<bool>());
  EXPECT_EQ(lu.dump(), texte);
  const Json copie = lu;
  EXPECT_EQ(copie, lu);
}

TEST(CleDeMembre, AKeyOfItsOwnIsCopiedNotSharedAndAMovedKeyReadsEmpty) {
  const std::string longue(100, 'k');
  std::string lue;
  {
    CleDeMembre premiere(longue);
    CleDeMembre copie(premiere);
    CleDeMembre deplacee(std::move(premiere));
    EXPECT_EQ(premiere, "");  // NOLINT(bugprone-use-after-move): what a moved key reads
    EXPECT_EQ(deplacee, longue);
    EXPECT_NE(copie.data(), deplacee.data());
    lue = copie;
  }
  EXPECT_EQ(lue, longue);

  const CleDeMembre courte("client_id"), autre(std::string("client_id"));
  EXPECT_EQ(courte.data(), autre.data());
  EXPECT_TRUE(courte < "client_nom");
  EXPECT_EQ("colonne " + courte, "colonne client_id");
}

}  // namespace
}  // namespace ambrelune::membres
