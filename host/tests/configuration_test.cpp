/*
 * Checks the context built from the embedded files: the identity, window sizes and update settings
 * it must carry. It also checks that building fails when the page is not among the files.
 */
#include "configuration.h"

#include <gtest/gtest.h>

namespace ambrelune::hote {
namespace {

TEST(Configuration, LeContexteTientLaFenetreLIdentiteEtLesReglagesDeMiseAJour) {
  const Contexte contexte = construire_le_contexte(ressourcesEmbarquees());
  const Configuration& configuration = contexte.configuration;
  EXPECT_EQ(configuration.nomDuProduit, "Ambrelune");
  EXPECT_EQ(configuration.identifiant, "com.quarnel.ambrelune.poste");
  EXPECT_EQ(configuration.version, socle::VERSION);
  EXPECT_FALSE(configuration.politiqueDeSecurite);
  EXPECT_EQ(contexte.paquet.version, socle::lireUneVersion(socle::VERSION));
  EXPECT_EQ(contexte.paquet.nomDuPaquet, "ambrelune-poste");

  const FenetreConfiguree& fenetre = configuration.fenetre;
  EXPECT_EQ(fenetre.label, "main");
  EXPECT_EQ(fenetre.url, "index.html");
  EXPECT_EQ(fenetre.titre, "Ambrelune");
  // Compared as one array, so a failure prints the four sizes together; the order must be the same
  // on both sides.
  EXPECT_EQ((std::array{fenetre.largeur, fenetre.hauteur, fenetre.largeurMinimale, fenetre.hauteurMinimale}),
            (std::array{1366, 768, 1024, 640}));

  const MiseAJourConfiguree& miseAJour = configuration.miseAJour;
  // Only the end of the address is fixed here; what comes before it may vary with the build.
  EXPECT_TRUE(miseAJour.adresse.ends_with("/latest.json"));
  // The test build's own key, made with the build tree: its length varies with the key's number, which
  // minisign writes without leading zeros.
  EXPECT_FALSE(miseAJour.clePublique.empty());
  EXPECT_EQ(miseAJour.clePublique, AMBRELUNE_MISE_A_JOUR_CLE);
  EXPECT_EQ(miseAJour.modeInstallation, "passive");
  // Compares addresses: the context must point to the embedded table itself, not to a copy.
  EXPECT_EQ(contexte.ressources, &ressourcesEmbarquees());
}

TEST(Configuration, SansLaPageEmbarqueeLeContexteNeSeConstruitPas) {
  // A script alone: even the last fallback, "/index.html", finds nothing in this table. The array
  // is a named variable because the table only keeps a view of it.
  const Ressource seule[] = {{"/assets/a.js", "text/javascript", {}, 0}};
  EXPECT_THROW(construire_le_contexte(TableDesRessources(seule)), std::runtime_error);
}

}  // namespace
}  // namespace ambrelune::hote
