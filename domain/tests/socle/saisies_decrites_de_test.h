// What the tests of the modules' describers of pending entries share: a write, an address, and a table of
// cases checked field by field against a describer.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::essais {

inline Json ecriture(const char* table, const char* operation, const char* id, Json donnees = Json::object()) {
  return {{"table", table}, {"operation", operation}, {"id", id}, {"donnees", std::move(donnees)}};
}

inline Json adresse(const char* nom, std::optional<const char*> id = std::nullopt) {
  Json a = {{"adresse", nom}};
  if (id) a["id"] = *id;
  return a;
}

struct CasDeSaisie {
  const char* nom;
  Json ecritures;
  Json lues;
  const char* icone;
  std::string titre;
  std::string nature;
  std::string detail;
  std::string sousDetail;
  Json montant;  // null: none
  Json vers;
  Json corriger;
  bool feminin = false;
};

// The phrase of that field as plain text, "" when absent.
inline std::string texteDuChamp(const Json& decrite, const char* champ) {
  return decrite.contains(champ) ? socle::texteDe(socle::phraseDepuisJson(decrite.at(champ))) : std::string();
}

inline void verifierLesSaisies(Json (*decrire)(const Json&, const Json&), const std::vector<CasDeSaisie>& cas) {
  for (const CasDeSaisie& c : cas) {
    const Json d = decrire(c.ecritures, c.lues);
    ASSERT_TRUE(d.is_object()) << c.nom;
    EXPECT_EQ(d.at("icone"), c.icone) << c.nom;
    EXPECT_EQ(texteDuChamp(d, "titre"), c.titre) << c.nom;
    EXPECT_EQ(d.at("nature"), c.nature) << c.nom;
    EXPECT_EQ(texteDuChamp(d, "detail"), c.detail) << c.nom;
    EXPECT_EQ(texteDuChamp(d, "sousDetail"), c.sousDetail) << c.nom;
    EXPECT_EQ(d.value("montant", Json()), c.montant) << c.nom;
    EXPECT_EQ(d.value("vers", Json()), c.vers) << c.nom;
    EXPECT_EQ(d.value("corriger", Json()), c.corriger) << c.nom;
    EXPECT_EQ(d.value("feminin", false), c.feminin) << c.nom;
  }
}

}  // namespace ambrelune::essais
