/*
 * Runs one table of texts through lireJson and checks only whether a value comes back: nesting of
 * 32 levels is read, while empty, cut, badly encoded or deeper text gives an empty optional.
 */
#include "http/json_borne.h"

#include <gtest/gtest.h>

namespace ambrelune::serveur {
namespace {

TEST(JsonBorne, ReadsJsonAndRefusesWhatIsNotOrTooDeep) {
  struct Cas {
    std::string nom;
    std::string texte;
    bool lu;
  };
  // Brackets inside a string add no depth, and an escaped quote does not end that string.
  const Cas cas[] = {
      {"objet", R"({"telephone":"622102030","appareil":{"id":"x"}})", true},
      {"vide", "", false},
      {"tronqué", R"({"a":)", false},
      {"texte seul", R"("a")", true},
      {"UTF-8 invalide", "{\"a\":\"\xC3\x28\"}", false},
      {"à la profondeur permise", std::string(32, '[') + std::string(32, ']'), true},
      {"trop profond", std::string(33, '[') + std::string(33, ']'), false},
      {"crochets dans un texte", "{\"a\":\"" + std::string(100, '[') + "\"}", true},
      {"guillemet échappé", R"({"a":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},
      {"très profond", std::string(1'000'000, '['), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(lireJson(c.texte).has_value(), c.lu) << c.nom;
}

}  // namespace
}  // namespace ambrelune::serveur
