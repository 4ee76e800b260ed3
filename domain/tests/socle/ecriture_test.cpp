#include "socle/ecriture.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(Ecriture, ReadsAWriteAndWritesItBackUnchanged) {
  const char* textes[] = {
      R"({"table":"clients","operation":"PUT","id":"6f1c","donnees":{"nom":"Kaloum","actif":1}})",
      R"({"table":"clients","operation":"DELETE","id":"6f1c","donnees":null})",
      R"({"table":"__proto__","operation":"MERGE","id":"","donnees":{}})",
  };
  for (const char* texte : textes) {
    const auto ecriture = lireEcriture(Json::parse(texte));
    ASSERT_TRUE(ecriture.has_value()) << texte;
    EXPECT_EQ(enJson(*ecriture).dump(), texte);
  }
}

TEST(Ecriture, ADeletionMayLeaveOutItsColumns) {
  EXPECT_EQ(lireEcriture(Json::parse(R"({"table":"clients","operation":"DELETE","id":"x"})")),
            (Ecriture{"clients", std::string(operation::DELETE), "x", nullptr}));
}

TEST(Ecriture, AnythingOfAnotherShapeIsNoWrite) {
  const char* textes[] = {
      R"([])",
      R"({"operation":"PUT","id":"x","donnees":{}})",
      R"({"table":3,"operation":"PUT","id":"x","donnees":{}})",
      R"({"table":"clients","id":"x","donnees":{}})",
      R"({"table":"clients","operation":"PUT","id":null,"donnees":{}})",
      R"({"table":"clients","operation":"PUT","id":"x","donnees":[1]})",
      R"({"table":"clients","operation":"PUT","id":"x","donnees":"nom"})",
  };
  for (const char* texte : textes) EXPECT_FALSE(lireEcriture(Json::parse(texte)).has_value()) << texte;
}

}  // namespace
}  // namespace ambrelune::socle
