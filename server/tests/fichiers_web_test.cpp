#include "http/fichiers_web.h"

#include <gtest/gtest.h>

#include <fstream>

#include "outils.h"

namespace ambrelune::serveur {
namespace {

void ecrire(const std::filesystem::path& fichier, const std::string& contenu) {
  std::filesystem::create_directories(fichier.parent_path());
  std::ofstream(fichier) << contenu;
}

TEST(FichiersWeb, AFileIsServedWithItsTypeAndAnyOtherAddressGetsTheApplication) {
  DossierTemporaire dossier;
  const auto racine = dossier.chemin() / "dist";
  ecrire(racine / "index.html", "<html>");
  ecrire(racine / "assets" / "index-abc.js", "export{}");
  ecrire(racine / "ambrelune.wasm", "WASM");
  ecrire(dossier.chemin() / "secret.txt", "secret");
  const FichiersWeb web(racine);

  struct Cas {
    const char* chemin;
    const char* corps;
    const char* type;
  };
  const Cas cas[] = {
      {"/assets/index-abc.js", "export{}", "text/javascript; charset=utf-8"},
      {"/ambrelune.wasm", "WASM", "application/wasm"},
      {"/", "<html>", "text/html; charset=utf-8"},
      {"/marketeur/bons-de-livraison", "<html>", "text/html; charset=utf-8"},
      {"/assets", "<html>", "text/html; charset=utf-8"},
      {"/../secret.txt", "<html>", "text/html; charset=utf-8"},
      {"/assets/../../secret.txt", "<html>", "text/html; charset=utf-8"},
      {"/assets\\..\\..\\secret.txt", "<html>", "text/html; charset=utf-8"},
  };
  for (const Cas& c : cas) {
    const Reponse reponse = web.servir(c.chemin);
    EXPECT_EQ(reponse.statut, 200) << c.chemin;
    EXPECT_EQ(reponse.corps, c.corps) << c.chemin;
    EXPECT_EQ(reponse.typeDeContenu, c.type) << c.chemin;
  }
}

TEST(FichiersWeb, AFolderWithoutIndexIsRefusedAtStart) {
  DossierTemporaire dossier;
  EXPECT_THROW(FichiersWeb{dossier.chemin()}, std::runtime_error);
}

}  // namespace
}  // namespace ambrelune::serveur
