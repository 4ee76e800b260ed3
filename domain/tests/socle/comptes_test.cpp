#include "socle/comptes.h"

#include <gtest/gtest.h>

#include "socle/uuid.h"

namespace ambrelune::socle {
namespace {

TEST(Comptes, TheFirstFaultOfANewPasswordWithItsField) {
  struct Cas {
    const char* actuel;
    const char* nouveau;
    const char* confirmation;
    const char* champ;  // null: no fault
    const char* message;
  };
  const Cas cas[] = {
      {"", "", "", "actuel", "Écrivez votre mot de passe actuel."},
      {"ancien-mdp", "court", "court", "nouveau", "Le nouveau mot de passe fait au moins 8 caractères."},
      {"ancien-mdp", "ancien-mdp", "ancien-mdp", "nouveau", "Le nouveau mot de passe doit être différent de l'actuel."},
      {"ancien-mdp", "nouveau-mdp", "nouveau-mdq", "confirmation", "Les deux mots de passe ne sont pas les mêmes."},
      {"ancien-mdp", "éééééééé", "éééééééé", nullptr, nullptr},  // eight characters, sixteen bytes
      {"ancien-mdp", "ééééééé", "ééééééé", "nouveau", "Le nouveau mot de passe fait au moins 8 caractères."},
  };
  for (const Cas& c : cas) {
    const auto defaut = defautDuNouveauMotDePasse(c.actuel, c.nouveau, c.confirmation);
    if (!c.champ) {
      EXPECT_EQ(defaut, std::nullopt) << c.nouveau;
      continue;
    }
    ASSERT_TRUE(defaut) << c.nouveau;
    EXPECT_EQ(defaut->champ, c.champ);
    EXPECT_EQ(defaut->message, c.message);
  }
}

TEST(Uuid, VersionOneToEightVariantEightToBEitherCase) {
  struct Cas {
    const char* texte;
    bool valide;
  };
  const Cas cas[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},  {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"0f8fad5b-d9cb-169f-8165-70867728950e", true},  {"0f8fad5b-d9cb-869f-b165-70867728950e", true},
      {"0f8fad5b-d9cb-069f-a165-70867728950e", false}, {"0f8fad5b-d9cb-969f-a165-70867728950e", false},
      {"0f8fad5b-d9cb-469f-c165-70867728950e", false}, {"0f8fad5bd9cb469fa16570867728950e", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},  {"0f8fad5g-d9cb-469f-a165-70867728950e", false},
      {"", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(estUnUuid(c.texte), c.valide) << c.texte;
}

}  // namespace
}  // namespace ambrelune::socle
