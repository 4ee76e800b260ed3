#include "socle/cle_de_membre.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "socle/json.h"

namespace ambrelune::membres {
namespace {

TEST(CleDeMembre, AKeyOfItsOwnLivesAsLongAsItsLastCopyAndAMovedKeyReadsEmpty) {
  const std::string longue(100, 'k');
  std::optional<CleDeMembre> derniere;
  {
    CleDeMembre premiere(longue);
    CleDeMembre copie(premiere);
    CleDeMembre deplacee(std::move(premiere));
    EXPECT_EQ(premiere, "");  // NOLINT(bugprone-use-after-move): what a moved key reads
    EXPECT_EQ(deplacee, longue);
    derniere.emplace(copie);
  }
  EXPECT_EQ(*derniere, longue);

  // An object that grows past its room keeps every member, long keys included.
  Json objet = Json::object();
  for (int i = 0; i < 100; ++i) objet[longue + std::to_string(i)] = i;
  EXPECT_EQ(objet.at(longue + "0"), 0);
  EXPECT_EQ(objet.at(longue + "99"), 99);

  const CleDeMembre courte("client_id"), autre(std::string("client_id"));
  EXPECT_EQ(courte.texte().data(), autre.texte().data());
  EXPECT_TRUE(courte < "client_nom");
  EXPECT_EQ("colonne " + courte, "colonne client_id");
}

// Last: it fills the names shared for the rest of the process.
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

}  // namespace
}  // namespace ambrelune::membres
