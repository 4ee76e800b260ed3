/*
 * Tests imprimer and imprimantePrete against a fake spooler, so no real printer takes part. The
 * fake spooler hands out fake printers that write into its own journal and byte buffer, and one
 * Echec value picks the step that fails. Each test compares the answer with the expected sentence,
 * or nullopt for success, and then compares the journal. The journal thus proves both which calls
 * were made and their order, down to the closing of the printer.
 */
#include "imprimante/impression_brute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ambrelune::hote {
namespace {

using Journal = std::vector<std::string>;
using Octets = std::vector<std::uint8_t>;

// The one step the recording spooler fails, if any; its default printer is "LQ-350".
enum class Echec {
  // Values act at different places: the first ones stop the spooler before a printer object
  // exists, the rest are answered by the opened printer. A single value per run keeps the cause of
  // each failure unambiguous.
  aucun, pasDeDefaut, defautSansNom, ouverture, document, page, ecriture, ecritureCourte, finDuDocument,
};

// Holds references into the spooler that opened it, so that spooler must outlive it. Every call is
// journalled before its result is decided, so a failing step still leaves its entry.
class ImprimanteEnregistreuse final : public ImprimanteOuverte {
 public:
  ImprimanteEnregistreuse(Echec echec, Journal& journal, Octets& recus)
      : echec_(echec), journal_(journal), recus_(recus) {}
  // Journalling in the destructor makes the release of the printer visible: "fermer" is missing if
  // the caller still holds it when the journal is compared.
  ~ImprimanteEnregistreuse() override { journal_.push_back("fermer"); }

  bool commencerLeDocument(std::string_view nom) override {
    journal_.push_back("document " + std::string(nom));
    return echec_ != Echec::document;
  }
  bool commencerLaPage() override {
    journal_.push_back("page");
    return echec_ != Echec::page;
  }
  std::size_t ecrire(std::span<const std::uint8_t> octets) override {
    journal_.push_back("écrire " + std::to_string(octets.size()));
    // Replaces what an earlier write left, so after several writes only the last one remains here.
    recus_.assign(octets.begin(), octets.end());
    // Both write failures come after the bytes are recorded. With three bytes, ecriture answers 0
    // and ecritureCourte answers 2, so a caller must compare the count with the size and not
    // merely test it for zero.
    if (echec_ == Echec::ecriture) return 0;
    return echec_ == Echec::ecritureCourte ? octets.size() - 1 : octets.size();
  }
  void finirLaPage() override { journal_.push_back("fin de page"); }
  bool finirLeDocument() override {
    journal_.push_back("fin du document");
    return echec_ != Echec::finDuDocument;
  }

 private:
  Echec echec_;
  Journal& journal_;
  Octets& recus_;
};

// Owns the journal and the bytes that its printers fill, which lets a test read them after the
// printer itself has been destroyed.
class SpouleurEnregistreur final : public Spouleur {
 public:
  explicit SpouleurEnregistreur(Echec echec = Echec::aucun) : echec_(echec) {}

  std::optional<std::string> imprimanteParDefaut() override {
    journal.push_back("défaut");
    if (echec_ == Echec::pasDeDefaut) return std::nullopt;
    return echec_ == Echec::defautSansNom ? "" : "LQ-350";
  }
  std::unique_ptr<ImprimanteOuverte> ouvrir(const std::string& nom) override {
    journal.push_back("ouvrir " + nom);
    // No printer object is built on this path, so no "fermer" can follow the "ouvrir" entry.
    if (echec_ == Echec::ouverture) return nullptr;
    return std::make_unique<ImprimanteEnregistreuse>(echec_, journal, recus);
  }

  Journal journal;
  Octets recus;

 private:
  Echec echec_;
};

// The order of a full run. It also serves the cases where the write or the end of the document
// fails: the page and the document are still ended and the printer closed after such a failure.
const Journal IMPRESSION_COMPLETE = {"défaut", "ouvrir LQ-350", "document Bon de livraison Ambrelune", "page",
                                     "écrire 3", "fin de page", "fin du document", "fermer"};

TEST(ImpressionBrute, PrintsOneRawDocumentAndAnswersEachFailureWithItsSentence) {
  struct Cas {
    const char* nom;
    Echec echec;
    std::optional<std::string> imprimante;
    Octets octets;
    std::optional<std::string_view> attendu;
    Journal journal;
  };
  // The length matters to the journals: three bytes handed over in one write give the entry
  // "écrire 3".
  const Octets trois = {0x1B, 0x40, 0x0C};
  const Cas cas[] = {
      {"printed on the default printer", Echec::aucun, std::nullopt, trois, std::nullopt, IMPRESSION_COMPLETE},
      {"an empty name means the default printer", Echec::aucun, "", trois, std::nullopt, IMPRESSION_COMPLETE},
      {"a named printer is used without asking for the default",
       Echec::aucun,
       "Caisse",
       trois,
       std::nullopt,
       {"ouvrir Caisse", "document Bon de livraison Ambrelune", "page", "écrire 3", "fin de page", "fin du document",
        "fermer"}},
      {"empty bytes reach no printer", Echec::aucun, std::nullopt, {}, RIEN_A_IMPRIMER, {}},
      {"no default printer", Echec::pasDeDefaut, std::nullopt, trois, AUCUNE_IMPRIMANTE, {"défaut"}},
      {"a default printer without a name", Echec::defautSansNom, std::nullopt, trois, AUCUNE_IMPRIMANTE, {"défaut"}},
      {"the document is refused: nothing to end",
       Echec::document,
       std::nullopt,
       trois,
       DOCUMENT_REFUSE,
       {"défaut", "ouvrir LQ-350", "document Bon de livraison Ambrelune", "fermer"}},
      {"the page is refused: the document is ended first",
       Echec::page,
       std::nullopt,
       trois,
       PAGE_REFUSEE,
       {"défaut", "ouvrir LQ-350", "document Bon de livraison Ambrelune", "page", "fin du document", "fermer"}},
      {"the write fails", Echec::ecriture, std::nullopt, trois, IMPRESSION_INTERROMPUE, IMPRESSION_COMPLETE},
      {"fewer bytes written than given", Echec::ecritureCourte, std::nullopt, trois, IMPRESSION_INTERROMPUE,
       IMPRESSION_COMPLETE},
      {"the spooler does not take the ended document", Echec::finDuDocument, std::nullopt, trois,
       IMPRESSION_INTERROMPUE, IMPRESSION_COMPLETE},
  };
  // A new spooler for each case starts from an empty journal. EXPECT rather than ASSERT lets the
  // remaining cases run after a mismatch, and the case name tells which one failed.
  for (const Cas& c : cas) {
    SpouleurEnregistreur spouleur(c.echec);
    EXPECT_EQ(imprimer(spouleur, c.octets, c.imprimante), c.attendu) << c.nom;
    EXPECT_EQ(spouleur.journal, c.journal) << c.nom;
  }
}

// Kept out of the table because this sentence is built from the printer's name instead of being a
// constant.
TEST(ImpressionBrute, APrinterThatCannotBeOpenedIsNamedInTheSentence) {
  SpouleurEnregistreur spouleur(Echec::ouverture);
  EXPECT_EQ(imprimer(spouleur, Octets{0x0C}, std::nullopt), "L'imprimante « LQ-350 » ne répond pas.");
  EXPECT_EQ(spouleur.journal, (Journal{"défaut", "ouvrir LQ-350"}));
  // The name goes into the sentence as it stands, even with guillemets of its own. This second
  // call adds to the same journal, which is why the journal is compared before it.
  EXPECT_EQ(imprimer(spouleur, Octets{0x0C}, "Epson « 2 »"), "L'imprimante « Epson « 2 » » ne répond pas.");
}

TEST(ImpressionBrute, SendsEveryByteValueUnchangedInOneWrite) {
  Octets octets;
  // Three rounds of the 256 values give 768 bytes, the number looked for in the journal below.
  for (int tour = 0; tour < 3; ++tour) {
    for (int valeur = 0; valeur < 256; ++valeur) octets.push_back(static_cast<std::uint8_t>(valeur));
  }
  SpouleurEnregistreur spouleur;
  ASSERT_EQ(imprimer(spouleur, octets, std::nullopt), std::nullopt);
  EXPECT_EQ(spouleur.recus, octets);
  // The count completes the comparison of bytes: it shows that the whole content went through a
  // single call of 768 bytes.
  EXPECT_EQ(std::count(spouleur.journal.begin(), spouleur.journal.end(), "écrire 768"), 1);
}

// Being ready means that opening succeeds. The journals hold no "document" or "page" entry, so
// asking must not start a job.
TEST(ImpressionBrute, APrinterIsReadyWhenItOpensAndIsClosedAtOnce) {
  struct Cas {
    const char* nom;
    Echec echec;
    std::optional<std::string> imprimante;
    bool prete;
    Journal journal;
  };
  const Cas cas[] = {
      {"the default printer opens", Echec::aucun, std::nullopt, true, {"défaut", "ouvrir LQ-350", "fermer"}},
      {"the named printer opens", Echec::aucun, "Caisse", true, {"ouvrir Caisse", "fermer"}},
      {"no default printer", Echec::pasDeDefaut, std::nullopt, false, {"défaut"}},
      {"the printer does not open", Echec::ouverture, std::nullopt, false, {"défaut", "ouvrir LQ-350"}},
  };
  for (const Cas& c : cas) {
    SpouleurEnregistreur spouleur(c.echec);
    EXPECT_EQ(imprimantePrete(spouleur, c.imprimante), c.prete) << c.nom;
    EXPECT_EQ(spouleur.journal, c.journal) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::hote
