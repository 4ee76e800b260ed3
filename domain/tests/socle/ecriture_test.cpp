/*
 * Exercises two JSON readers, one for a write and one for the context of its writer. Both answer
 * an empty optional when the shape is wrong, where other readers might throw, so the tests look at
 * the optional before its content. The refused texts are all valid JSON: Json::parse accepts them,
 * and the refusal comes from the reader alone.
 */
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
    // Comparing the dumped text pins the key order and the compact spacing too, so Json has to
    // keep its keys in insertion order: sorted keys would put "donnees" first. A new sample must
    // be written in this same order, without spaces.
    EXPECT_EQ(enJson(*ecriture).dump(), texte);
  }
}

TEST(Ecriture, ADeletionMayLeaveOutItsColumns) {
  // Leaving "donnees" out reads the same as an explicit null.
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

TEST(ContexteEcriture, ReadsTheWritersContextAndNothingOfAnotherShape) {
  const auto complet = lireContexte(Json::parse(
      R"({"abonneId":"a1","utilisateurId":"u1","appareilId":"p1","emetteur":true,"maintenant":"2026-03-02T08:00:00Z"})"));
  ASSERT_TRUE(complet);
  EXPECT_EQ(complet->abonneId, "a1");
  EXPECT_EQ(complet->utilisateurId, "u1");
  EXPECT_EQ(complet->appareilId, "p1");
  EXPECT_TRUE(complet->emetteur);
  EXPECT_EQ(complet->maintenant, "2026-03-02T08:00:00Z");

  // Only abonneId and maintenant are required. A null utilisateurId and an absent appareilId both
  // read as nullopt, and an absent emetteur reads as false.
  const auto minimal = lireContexte(Json::parse(R"({"abonneId":"a1","utilisateurId":null,"maintenant":"m"})"));
  ASSERT_TRUE(minimal);
  EXPECT_EQ(minimal->utilisateurId, std::nullopt);
  EXPECT_EQ(minimal->appareilId, std::nullopt);
  EXPECT_FALSE(minimal->emetteur);

  // An optional field of the wrong type spoils the whole context and is not simply dropped:
  // emetteur must be a real boolean, so 1 is refused.
  const char* autres[] = {
      R"([])",
      R"({"maintenant":"m"})",
      R"({"abonneId":"a1"})",
      R"({"abonneId":1,"maintenant":"m"})",
      R"({"abonneId":"a1","maintenant":"m","utilisateurId":7})",
      R"({"abonneId":"a1","maintenant":"m","appareilId":{}})",
      R"({"abonneId":"a1","maintenant":"m","emetteur":1})",
  };
  for (const char* texte : autres) EXPECT_FALSE(lireContexte(Json::parse(texte))) << texte;
}

}  // namespace
}  // namespace ambrelune::socle
