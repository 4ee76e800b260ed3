/*
 * Tests the CUPS spooler end to end: jobs go through a private cupsd and come out at a fake
 * network printer, where the bytes are compared. The CupsPrive tests build their server in the
 * test body and then stop, pause or remove something to see the answer. The last test needs no
 * cupsd and checks the time limits against addresses that do not reply. All of them share the
 * process-wide CUPS client settings, which each new server or direct call points elsewhere.
 */
#include "imprimante/spouleur_cups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "imprimante/impression_brute.h"
#include "imprimante/imprimante.h"
#include "imprimante_reseau.h"
#include "serveur_cups.h"

namespace ambrelune::hote {
namespace {

using Octets = std::vector<std::uint8_t>;

// A delivery note's worth of bytes: every byte value, ESC/P commands and a form feed among them.
Octets bon(std::size_t taille) {
  Octets octets(taille);
  // Since 7 is odd, each full block of 256 bytes holds every value once, and i / 256 shifts the
  // next block: byte 0 starts from 0, byte 256 gives 1. Lost or swapped blocks therefore show up
  // in a comparison.
  for (std::size_t i = 0; i < taille; ++i) octets[i] = static_cast<std::uint8_t>((i * 7 + i / 256) % 256);
  // Needs at least one byte. With a size of 1 both lines write the same byte and 0x0C remains.
  octets.front() = 0x1B;
  octets.back() = 0x0C;
  return octets;
}

// Tests that need their own print server, which cupsd only runs as root.
class CupsPrive : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no server is started without root.
    if (::geteuid() != 0) GTEST_SKIP() << "cupsd ne tourne que sous root";
  }
};

// A private print server with one raw queue, "LQ-350", printing to a network printer of the test.
struct ServeurAvecLQ350 {
  // Both members are complete before the constructor body runs, so the queue can be given the
  // address of a printer that already listens.
  ServeurCups serveur;
  ImprimanteReseau lq350;
  ServeurAvecLQ350() { serveur.ajouterUneFileBrute("LQ-350", lq350.uri()); }
};

TEST_F(CupsPrive, PrintsTheBytesUnchangedAsOneRawJob) {
  ServeurAvecLQ350 cups;
  cups.serveur.mettreParDefaut("LQ-350");
  struct Cas {
    const char* nom;
    std::optional<std::string> imprimante;
    Octets octets;
  };
  const Cas cas[] = {
      {"on the default printer", std::nullopt, bon(3000)},
      {"an empty name means the default printer", "", bon(1)},
      {"on the printer named, in one write however long", "LQ-350", bon(512 * 1024)},
  };
  for (const Cas& c : cas) {
    EXPECT_TRUE(imprimantePrete(c.imprimante)) << c.nom;
    // ASSERT stops here on failure; otherwise recevoir would wait its whole delay for a job that
    // was never sent.
    ASSERT_EQ(imprimer(c.octets, c.imprimante), std::nullopt) << c.nom;
    EXPECT_EQ(cups.lq350.recevoir(), c.octets) << c.nom;
  }
}

// A queue exists but none is the default, which separates a missing default from a missing
// printer.
TEST_F(CupsPrive, WithoutADefaultPrinterNothingIsReadyAndNoPrinterIsInstalled) {
  ServeurAvecLQ350 cups;
  EXPECT_FALSE(imprimantePrete(std::nullopt));
  EXPECT_EQ(imprimer(bon(10), std::nullopt), AUCUNE_IMPRIMANTE);
  EXPECT_TRUE(imprimantePrete("LQ-350"));  // only the default was missing
}

TEST_F(CupsPrive, AStoppedRefusingOrUnknownPrinterDoesNotAnswer) {
  struct Cas {
    const char* nom;
    std::function<void(ServeurCups&)> preparer;
    std::optional<std::string> imprimante;
    const char* nomDit;
  };
  const Cas cas[] = {
      {"the default queue is stopped", [](ServeurCups& s) { s.arreterLaFile("LQ-350"); }, std::nullopt, "LQ-350"},
      {"the default queue refuses jobs", [](ServeurCups& s) { s.refuserLesTravaux("LQ-350"); }, std::nullopt, "LQ-350"},
      {"no queue of that name", [](ServeurCups&) {}, "Caisse", "Caisse"},
      {"a name no queue can have", [](ServeurCups&) {}, "../admin", "../admin"},
      {"the user's default names no queue", [](ServeurCups&) { ::setenv("LPDEST", "Ancienne", 1); }, std::nullopt,
       "Ancienne"},
  };
  for (const Cas& c : cas) {
    // A server for each case, because a stopped or refusing queue would spoil the next one.
    ServeurAvecLQ350 cups;
    cups.serveur.mettreParDefaut("LQ-350");
    // Runs after the server is built: its constructor clears LPDEST, so setting the variable any
    // earlier would have no effect.
    c.preparer(cups.serveur);
    EXPECT_FALSE(imprimantePrete(c.imprimante)) << c.nom;
    EXPECT_EQ(imprimer(bon(10), c.imprimante), imprimanteQuiNeRepondPas(c.nomDit)) << c.nom;
  }
}

// Opening checks the queue at that moment only. The queue changes afterwards, so the refusal has
// to surface when the document begins.
TEST_F(CupsPrive, AJobTheQueueRefusesAfterOpeningIsARefusedDocument) {
  ServeurAvecLQ350 cups;
  SpouleurCups spouleur;
  const auto ouverte = spouleur.ouvrir("LQ-350");
  ASSERT_NE(ouverte, nullptr);
  cups.serveur.refuserLesTravaux("LQ-350");
  EXPECT_FALSE(ouverte->commencerLeDocument(NOM_DU_DOCUMENT));
}

TEST_F(CupsPrive, ADocumentCutOffByTheServerIsNeverTakenAsPrinted) {
  ServeurAvecLQ350 cups;
  SpouleurCups spouleur;
  const auto ouverte = spouleur.ouvrir("LQ-350");
  ASSERT_NE(ouverte, nullptr);
  ASSERT_TRUE(ouverte->commencerLeDocument(NOM_DU_DOCUMENT));
  cups.serveur.eteindre();
  // The result is ignored on purpose, since bytes may be buffered before the loss is noticed. What
  // counts is that ending the document reports failure.
  ouverte->ecrire(bon(3000));
  EXPECT_FALSE(ouverte->finirLeDocument());
}

TEST(CupsInjoignable, APrintServerThatIsGoneOrSilentMeansNoPrinterWithinTheTimeouts) {
  ImprimanteReseau silencieux;  // takes connections and never answers
  struct Cas {
    const char* nom;
    std::string adresse;
  };
  const Cas cas[] = {
      {"nothing listens", "127.0.0.1:" + std::to_string(portFerme())},
      {"the server never answers", silencieux.adresse()},
  };
  for (const Cas& c : cas) {
    utiliserLeServeurCups(c.adresse, std::filesystem::temp_directory_path());
    // Short limits keep the test quick; the five seconds below cover both calls, the readiness
    // check and the print.
    SpouleurCups spouleur({.connexion = std::chrono::milliseconds(100), .reponse = std::chrono::milliseconds(100)});
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(imprimantePrete(spouleur, std::nullopt)) << c.nom;
    EXPECT_EQ(imprimer(spouleur, bon(10), "LQ-350"), imprimanteQuiNeRepondPas("LQ-350")) << c.nom;
    // Each exchange waits at most CUPS's one second for a go-ahead, then the answer's timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5)) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::hote
