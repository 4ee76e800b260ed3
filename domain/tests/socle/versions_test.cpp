/*
 * Checks the reading and comparing of version numbers, then the rule by which the server accepts a
 * program. Comparing throws on an unreadable version, whereas the acceptance rule lets it through
 * and refuses only a readable version below the minimum.
 */
#include "socle/versions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(Versions, ReadsThreeNumbersOfOneToFiveDigitsAndNothingElse) {
  struct Cas {
    const char* texte;
    std::optional<NumeroDeVersion> attendu;
  };
  // The length limit of 20 characters applies before trimming, so blanks alone can make a good
  // number unreadable.
  const Cas cas[] = {
      {"0.1.1", NumeroDeVersion{0, 1, 1}},
      {"  12.0.99999 \n", NumeroDeVersion{12, 0, 99999}},
      {"1.2", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"1.2.123456", std::nullopt},
      {"1..2", std::nullopt},
      {"v1.2.3", std::nullopt},
      {"1.2.3-beta", std::nullopt},
      {"-1.2.3", std::nullopt},
      {"", std::nullopt},
      {"         1.2.3       ", std::nullopt},  // 21 characters, even though it reads once trimmed
      {"        1.2.3       ", NumeroDeVersion{1, 2, 3}},  // 20
  };
  for (const Cas& c : cas) EXPECT_EQ(lireUneVersion(c.texte), c.attendu) << "« " << c.texte << " »";
}

TEST(Versions, ComparesByMajorThenMinorThenPatch) {
  EXPECT_LT(comparerLesVersions("0.1.9", "0.2.0"), 0);
  EXPECT_GT(comparerLesVersions("1.0.0", "0.99.99"), 0);
  EXPECT_EQ(comparerLesVersions("0.1.1", " 0.1.1"), 0);
  EXPECT_LT(comparerLesVersions("0.1.2", "0.1.10"), 0);  // numbers, not text
  EXPECT_EQ(laPlusRecente("0.1.10", "0.1.9"), "0.1.10");
  // On a tie the first argument comes back as it was written.
  EXPECT_EQ(laPlusRecente("0.1.1", " 0.1.1"), "0.1.1");
}

TEST(Versions, AnUnreadableVersionIsAProgrammingErrorWithItsSentence) {
  try {
    comparerLesVersions("0.1.0", "1.2");
    // Reached only if nothing was thrown; without it the test would pass in silence.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Une version s'écrit « majeur.mineur.correctif » : « 1.2 » n'en est pas une.");
  }
}

TEST(Versions, TheServerAcceptsUnreadableVersionsAndRefusesOlderOnes) {
  EXPECT_TRUE(versionAcceptee(std::nullopt, VERSION_MINIMALE));
  EXPECT_TRUE(versionAcceptee("1.2", VERSION_MINIMALE));
  // Twenty-one characters, too long to be read as a version, hence accepted like any unreadable
  // one.
  EXPECT_TRUE(versionAcceptee("123456789012345678901", VERSION_MINIMALE));
  EXPECT_FALSE(versionAcceptee("0.0.9", "0.1.0"));
  EXPECT_TRUE(versionAcceptee("0.1.0", "0.1.0"));
  EXPECT_TRUE(versionAcceptee(VERSION, VERSION_MINIMALE));
  // Pins the current number, so raising VERSION means changing this line too.
  EXPECT_EQ(VERSION, "0.1.1");
}

}  // namespace
}  // namespace ambrelune::socle
