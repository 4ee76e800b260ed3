/*
 * Checks how the web file server answers from a small built page written in a temporary folder, by
 * calling it directly without a socket. The fixture lays down the files, `demande` builds a
 * request with the codings and tags a browser would send, and `entete` reads back a header of the
 * answer. The compressed copies hold marked plain text rather than compressed bytes, so the body
 * alone tells which file went out. Some tests rewrite files under a server object already built,
 * which must therefore follow what is on disk.
 */
#include "http/fichiers_web.h"

#include <gtest/gtest.h>

#include <fstream>

#include "outils.h"

namespace ambrelune::serveur {
namespace {

// A stream does not create folders, so the parents are made first. Opening truncates, so a second
// call replaces the content, and the temporary stream is closed by the end of its statement,
// before anything reads the file.
void ecrire(const std::filesystem::path& fichier, const std::string& contenu) {
  std::filesystem::create_directories(fichier.parent_path());
  std::ofstream(fichier) << contenu;
}

// An absent header is `nullopt`, which is not the same as a header sent empty.
Requete demande(std::string chemin, std::optional<std::string> codages = std::nullopt,
                std::optional<std::string> etiquettes = std::nullopt) {
  Requete requete;
  requete.methode = "GET";
  requete.chemin = std::move(chemin);
  requete.codagesAcceptes = std::move(codages);
  requete.etiquettesConnues = std::move(etiquettes);
  return requete;
}

// Names are compared exactly, case included. The marker for a missing header lets the tables below
// expect absence as an ordinary string.
std::string entete(const Reponse& reponse, std::string_view nom) {
  for (const auto& [cle, valeur] : reponse.entetes) {
    if (cle == nom) return valeur;
  }
  return "(absent)";
}

// A built page: the page and its script with their compressed copies (the script has no brotli copy),
// a module and the service worker without any.
class FichiersDeLaPage : public ::testing::Test {
 protected:
  FichiersDeLaPage() {
    ecrire(racine / "index.html", "<html>");
    ecrire(racine / "index.html.br", "BR<html>");
    ecrire(racine / "index.html.gz", "GZ<html>");
    ecrire(racine / "assets" / "index-abc.js", "export{}");
    ecrire(racine / "assets" / "index-abc.js.gz", "GZexport{}");
    ecrire(racine / "ambrelune.wasm", "WASM");
    ecrire(racine / "sw.js", "self");
    // These two lie beside the served root, not in it. The compressed one is there so that an
    // escape through the choice of a copy would show as well.
    ecrire(dossier.chemin() / "secret.txt", "secret");
    ecrire(dossier.chemin() / "secret.txt.br", "BRsecret");
  }

  DossierTemporaire dossier;
  // Built from `dossier`, so it must stay declared after it.
  const std::filesystem::path racine = dossier.chemin() / "dist";
};

TEST_F(FichiersDeLaPage, AFileIsServedWithItsTypeAndAnyOtherAddressGetsTheApplication) {
  const FichiersWeb web(racine);
  struct Cas {
    const char* chemin;
    const char* corps;
    const char* type;
  };
  // An address that names no file gets the page with status 200, not 404, so that the application
  // can handle its own routes. The same goes for a folder, and for paths that climb out of the
  // root with slashes or backslashes.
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
    const Reponse reponse = web.servir(demande(c.chemin));
    EXPECT_EQ(reponse.statut, 200) << c.chemin;
    EXPECT_EQ(reponse.corps, c.corps) << c.chemin;
    EXPECT_EQ(reponse.typeDeContenu, c.type) << c.chemin;
  }
}

TEST_F(FichiersDeLaPage, EachFileGoesOutAsTheCopyOfTheCodingTheBrowserPrefers) {
  const FichiersWeb web(racine);
  struct Cas {
    const char* chemin;
    std::optional<std::string> codages;
    const char* corps;
    const char* codage;
  };
  // Coding names ignore case and the higher q wins: gzip at 0.8 beats BR at 0.5. On equal q brotli
  // goes first. A q of 0 forbids a coding, and `*` stands for those not named, so `*;q=0.2,
  // br;q=0` leaves gzip. A q out of range or unreadable drops its coding. Where the preferred copy
  // does not exist, the next one accepted is sent, then the plain file.
  const Cas cas[] = {
      {"/", "gzip, deflate, br, zstd", "BR<html>", "br"},
      {"/marketeur", "gzip, deflate, br", "BR<html>", "br"},
      {"/", "BR;q=0.5, gzip;q=0.8", "GZ<html>", "gzip"},
      {"/", "gzip;q=0.5, br;q=0.5", "BR<html>", "br"},
      {"/", "br;q=0, gzip", "GZ<html>", "gzip"},
      {"/", "*", "BR<html>", "br"},
      {"/", "*;q=0.2, br;q=0", "GZ<html>", "gzip"},
      {"/", "br;q=1.5, gzip;q=x", "<html>", "(absent)"},
      {"/", "identity", "<html>", "(absent)"},
      {"/", std::nullopt, "<html>", "(absent)"},
      {"/assets/index-abc.js", "br, gzip", "GZexport{}", "gzip"},
      {"/ambrelune.wasm", "br, gzip", "WASM", "(absent)"},
      {"/../secret.txt", "br", "BR<html>", "br"},
  };
  for (const Cas& c : cas) {
    const Reponse reponse = web.servir(demande(c.chemin, c.codages));
    const std::string nom = std::string(c.chemin) + " " + c.codages.value_or("(sans)");
    EXPECT_EQ(reponse.corps, c.corps) << nom;
    EXPECT_EQ(entete(reponse, "Content-Encoding"), c.codage) << nom;
    // Sent with the plain file too: a shared cache must know that the answer depends on the
    // codings asked for.
    EXPECT_EQ(entete(reponse, "Vary"), "Accept-Encoding") << nom;
  }
  // The type is that of the file asked for, not of the `.gz` copy that is read.
  EXPECT_EQ(web.servir(demande("/assets/index-abc.js", "gzip")).typeDeContenu, "text/javascript; charset=utf-8");
}

TEST_F(FichiersDeLaPage, HashedFilesAreKeptAYearAndTheOthersAreAskedForAgain) {
  const FichiersWeb web(racine);
  // A name under `assets` carries a hash, so its content can be kept for good. The last case is
  // such a name without a file: the page goes out in its place, and kept a year it would stand in
  // for a script.
  const std::pair<const char*, const char*> cas[] = {
      {"/assets/index-abc.js", "public, max-age=31536000, immutable"},
      {"/", "no-cache"},
      {"/index.html", "no-cache"},
      {"/sw.js", "no-cache"},
      {"/ambrelune.wasm", "no-cache"},
      {"/assets/absent-123.js", "no-cache"},
  };
  for (const auto& [chemin, garde] : cas) EXPECT_EQ(entete(web.servir(demande(chemin, "br")), "Cache-Control"), garde) << chemin;
}

TEST_F(FichiersDeLaPage, ABrowserHoldingTheCopySentGets304AndAnyOtherTheFile) {
  const FichiersWeb web(racine);
  // The tag belongs to the copy sent, not to the address: two codings of one page are different
  // bytes and must not validate each other.
  const std::string brotli = entete(web.servir(demande("/", "br")), "ETag");
  const std::string gzip = entete(web.servir(demande("/", "gzip")), "ETag");
  const std::string brute = entete(web.servir(demande("/")), "ETag");
  EXPECT_NE(brotli, gzip);
  EXPECT_NE(brotli, brute);
  EXPECT_NE(gzip, brute);

  struct Cas {
    std::string etiquettes;
    int statut;
  };
  // A match may carry the weak prefix `W/`, stand in a list or be `*`. The gzip copy's tag does
  // not match when brotli is sent, and neither does a tag cut short of its closing quote.
  const Cas cas[] = {
      {brotli, 304},
      {"W/" + brotli, 304},
      {"\"autre\", " + brotli, 304},
      {"*", 304},
      {gzip, 200},
      {"\"autre\"", 200},
      {brotli.substr(0, brotli.size() - 1), 200},
      {"", 200},
  };
  for (const Cas& c : cas) {
    // This address falls back to the page, so it shares the tag obtained from `/`.
    const Reponse reponse = web.servir(demande("/marketeur", "br", c.etiquettes));
    EXPECT_EQ(reponse.statut, c.statut) << c.etiquettes;
    EXPECT_EQ(reponse.corps, c.statut == 304 ? "" : "BR<html>") << c.etiquettes;
    EXPECT_EQ(entete(reponse, "ETag"), brotli) << c.etiquettes;
    EXPECT_EQ(entete(reponse, "Cache-Control"), "no-cache") << c.etiquettes;
  }

  // A new build writes the page again: what the browser holds is no longer it.
  ecrire(racine / "index.html.br", "BR<html lang=fr>");
  // The same server object is asked with the old tag and must see the new file without being
  // rebuilt.
  const Reponse nouvelle = web.servir(demande("/", "br", brotli));
  EXPECT_EQ(nouvelle.statut, 200);
  EXPECT_EQ(nouvelle.corps, "BR<html lang=fr>");
}

TEST_F(FichiersDeLaPage, ACopyOlderThanItsFileIsNotSent) {
  const FichiersWeb web(racine);
  // The time is set by hand because two writes in quick succession may bear the same one. It must
  // be set after the write below, which would overwrite it.
  const auto plusTard = std::filesystem::last_write_time(racine / "index.html.br") + std::chrono::seconds(1);
  ecrire(racine / "index.html", "<html lang=fr>");
  std::filesystem::last_write_time(racine / "index.html", plusTard);
  // Both copies are now older than the page, so accepting either coding still gives the plain
  // file.
  const Reponse reponse = web.servir(demande("/", "br, gzip"));
  EXPECT_EQ(reponse.corps, "<html lang=fr>");
  EXPECT_EQ(entete(reponse, "Content-Encoding"), "(absent)");
}

TEST(FichiersWeb, AFolderWithoutIndexIsRefusedAtStart) {
  // The folder exists but is empty, so the refusal is about the missing page.
  DossierTemporaire dossier;
  EXPECT_THROW(FichiersWeb{dossier.chemin()}, std::runtime_error);
}

}  // namespace
}  // namespace ambrelune::serveur
