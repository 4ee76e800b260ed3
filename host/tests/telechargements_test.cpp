/*
 * Checks how a suggested download name becomes a file name, and how that name is reserved in a
 * folder without touching a file already there.
 */
#include "telechargements.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dossier_temporaire.h"

namespace ambrelune::hote {
namespace {

using essai::DossierTemporaire;
using essai::lireLeFichier;

TEST(Telechargements, LeNomProposeGardeSonDernierSegment) {
  struct Cas {
    const char* suggere;
    const char* nom;
  };
  // Both slash and backslash separate segments, and a suggestion that leaves no usable name gets
  // the fallback.
  const Cas cas[] = {{"Situation Mars 2026.xlsx", "Situation Mars 2026.xlsx"},
                     {"../../.bashrc", ".bashrc"},
                     {"dossier\\Situation.xlsx", "Situation.xlsx"},
                     {"..", "téléchargement"},
                     {"", "téléchargement"}};
  for (const Cas& c : cas) EXPECT_EQ(nomDuTelechargement(c.suggere), c.nom) << c.suggere;
}

TEST(Telechargements, UnFichierDejaLaPrendLeNumeroSuivantSansEtreEcrase) {
  DossierTemporaire dossier;
  std::ofstream(dossier.chemin / "Situation Mars 2026.xlsx") << "ancien";
  const auto premier = reserverLeFichier(dossier.chemin, "Situation Mars 2026.xlsx");
  // Nothing was written under the first reserved name, yet this call must move on to (3):
  // reserving alone takes the name.
  const auto second = reserverLeFichier(dossier.chemin, "Situation Mars 2026.xlsx");
  ASSERT_TRUE(premier && second);
  EXPECT_EQ(premier->filename(), "Situation Mars 2026 (2).xlsx");
  EXPECT_EQ(second->filename(), "Situation Mars 2026 (3).xlsx");
  EXPECT_EQ(lireLeFichier(dossier.chemin / "Situation Mars 2026.xlsx"), "ancien");
  // A folder that does not exist gives no reservation and no exception.
  EXPECT_EQ(reserverLeFichier(dossier.chemin / "absent", "a.xlsx"), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::hote
