/*
 * Checks the rules for changing a code or a password, and for deleting an account. Both forms
 * share one table layout and one checker: each row gives the three typed values and the field and
 * message expected, or nullptr when the form is good. The form functions report a single fault, so
 * a row with several mistakes also fixes which one comes first. The deletion rule reads an account
 * row and looks at its first sign-in.
 */
#include "socle/comptes.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

struct CasDeFormulaire {
  const char* nom;
  const char* actuel;
  const char* nouveau;
  const char* confirmation;
  const char* champ;  // nullptr: no fault
  const char* message;
};

// Compares one row with the fault returned. It is a void function because ASSERT_TRUE leaves by a
// plain return; that return guards the reads of defaut below and ends only this row, so the
// caller's loop goes on.
void verifier(const CasDeFormulaire& c, const std::optional<DefautDeSaisie>& defaut) {
  if (c.champ == nullptr) {
    EXPECT_FALSE(defaut.has_value()) << c.nom;
    return;
  }
  ASSERT_TRUE(defaut.has_value()) << c.nom;
  EXPECT_EQ(defaut->champ, c.champ) << c.nom;
  EXPECT_EQ(defaut->message, c.message) << c.nom;
}

TEST(Comptes, ChangingTheDeviceCodeReportsTheFirstFault) {
  // The row with 12a4 has all three fields wrong and expects "actuel", so the current code is
  // looked at first. Only ASCII digits count: the four Arabic digits are refused although they are
  // four characters.
  const CasDeFormulaire cas[] = {
      {"current code short", "123", "5678", "5678", "actuel", "Écrivez votre code actuel, quatre chiffres."},
      {"current code with a letter, everything else wrong too", "12a4", "56", "", "actuel",
       "Écrivez votre code actuel, quatre chiffres."},
      {"new code of five digits", "1234", "56789", "56789", "code", "Le code est fait de quatre chiffres."},
      {"new code with a blank", "1234", "56 8", "56 8", "code", "Le code est fait de quatre chiffres."},
      {"new code of non-ASCII digits", "1234", "١٢٣٤", "١٢٣٤", "code", "Le code est fait de quatre chiffres."},
      {"confirmation differs", "1234", "5678", "5679", "confirmation", "Les deux codes ne sont pas les mêmes."},
      {"all good", "1234", "5678", "5678", nullptr, nullptr},
      {"the same code again is allowed", "1234", "1234", "1234", nullptr, nullptr},
  };
  for (const auto& c : cas) verifier(c, defautDuChangementDeCode(c.actuel, c.nouveau, c.confirmation));
}

TEST(Comptes, ChangingThePasswordReportsTheFirstFault) {
  // Length is counted in characters, not bytes: seven é take 14 bytes in UTF-8 and are still too
  // short, eight pass. The current password only has to be non-empty, so a single blank is
  // accepted. Unlike the device code, the new password may not repeat the current one.
  const CasDeFormulaire cas[] = {
      {"current empty", "", "court", "", "actuel", "Écrivez votre mot de passe actuel."},
      {"everything empty", "", "", "", "actuel", "Écrivez votre mot de passe actuel."},
      {"new too short", "ancien-mdp", "1234567", "1234567", "nouveau",
       "Le nouveau mot de passe fait au moins 8 caractères."},
      {"accented letters count once", "ancien-mdp", "éééééée", "éééééée", "nouveau",
       "Le nouveau mot de passe fait au moins 8 caractères."},
      {"new equal to current", "mot-de-passe", "mot-de-passe", "mot-de-passe", "nouveau",
       "Le nouveau mot de passe doit être différent de l'actuel."},
      {"confirmation differs", "ancien-mdp", "nouveau-mdp", "nouveau-mpd", "confirmation",
       "Les deux mots de passe ne sont pas les mêmes."},
      {"eight characters with accents", "ancien-mdp", "éééééééé", "éééééééé", nullptr, nullptr},
      {"a blank current password is not empty", " ", "nouveau-mdp", "nouveau-mdp", nullptr, nullptr},
  };
  for (const auto& c : cas) verifier(c, defautDuNouveauMotDePasse(c.actuel, c.nouveau, c.confirmation));
}

TEST(Comptes, OnlyAnAccountThatNeverSignedInMayBeDeleted) {
  // A missing column, a null and an empty text all mean no sign-in yet. Only a filled date blocks
  // the deletion.
  EXPECT_TRUE(compteSupprimable({{"nom", "Awa"}}));
  EXPECT_TRUE(compteSupprimable({{"premiere_connexion_le", nullptr}}));
  EXPECT_TRUE(compteSupprimable({{"premiere_connexion_le", ""}}));
  EXPECT_FALSE(compteSupprimable({{"premiere_connexion_le", "2026-11-09T10:52:00Z"}}));
}

}  // namespace
}  // namespace ambrelune::socle
