/*
 * Checks the French spelling of whole numbers, then of amounts in Guinean francs built on the same
 * wording. The samples sit where the spelling changes: the irregular tens, the plural "s" of vingt
 * and cent, and the steps to mille, million and milliard.
 */
#include "socle/lettres.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(Lettres, WritesNumbersInTraditionalFrenchSpelling) {
  struct Cas {
    std::int64_t nombre;
    const char* attendu;
  };
  // "et" joins 21 and 71 but not 81 or 91. "Quatre-vingts" and "cents" keep their "s" at the end
  // of the number or before millions and milliards, and lose it before another numeral or before
  // mille: 80 000 000 has it, 80 000 does not. "Mille" takes neither "un" nor "s". The sign is
  // dropped, so -71 reads as 71 and a caller must show it separately.
  const Cas cas[] = {
      {0, "zéro"},
      {1, "un"},
      {16, "seize"},
      {17, "dix-sept"},
      {20, "vingt"},
      {21, "vingt et un"},
      {22, "vingt-deux"},
      {69, "soixante-neuf"},
      {70, "soixante-dix"},
      {71, "soixante et onze"},
      {72, "soixante-douze"},
      {77, "soixante-dix-sept"},
      {80, "quatre-vingts"},
      {81, "quatre-vingt-un"},
      {91, "quatre-vingt-onze"},
      {99, "quatre-vingt-dix-neuf"},
      {100, "cent"},
      {101, "cent un"},
      {180, "cent quatre-vingts"},
      {200, "deux cents"},
      {201, "deux cent un"},
      {1000, "mille"},
      {1001, "mille un"},
      {2000, "deux mille"},
      {21000, "vingt et un mille"},
      {80000, "quatre-vingt mille"},
      {200000, "deux cent mille"},
      {180000, "cent quatre-vingt mille"},
      {1000000, "un million"},
      {1000200, "un million deux cents"},
      {80000000, "quatre-vingts millions"},
      {200000000, "deux cents millions"},
      {440800000, "quatre cent quarante millions huit cent mille"},
      {1000000000, "un milliard"},
      {2000000000, "deux milliards"},
      {280000000000, "deux cent quatre-vingts milliards"},
      {999999999999,
       "neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf millions neuf cent "
       "quatre-vingt-dix-neuf "
       "mille neuf cent quatre-vingt-dix-neuf"},
      {-71, "soixante et onze"},
  };
  for (const Cas& c : cas) EXPECT_EQ(nombreEnLettres(c.nombre), c.attendu) << c.nombre;
  // One more than 999 999 999 999, the largest number that can be written.
  EXPECT_THROW(nombreEnLettres(1000000000000), std::out_of_range);
}

TEST(Lettres, MontantEnLettresSaysDeAfterWholeMillionsAndAgreesFranc) {
  struct Cas {
    std::int64_t francs;
    const char* attendu;
  };
  // "De" appears only when the words end on million or milliard: 2 000 000 takes it, 2 500 000
  // does not. The noun is singular for 0 and 1 only, so 1 000 001 is plural although its words end
  // in "un".
  const Cas cas[] = {
      {0, "zéro franc guinéen"},
      {1, "un franc guinéen"},
      {2, "deux francs guinéens"},
      {2000000, "deux millions de francs guinéens"},
      {1000000000, "un milliard de francs guinéens"},
      {2500000, "deux millions cinq cent mille francs guinéens"},
      {1000001, "un million un francs guinéens"},
      {-2000000, "deux millions de francs guinéens"},
  };
  for (const Cas& c : cas) EXPECT_EQ(montantEnLettres(c.francs), c.attendu) << c.francs;
}

}  // namespace
}  // namespace ambrelune::socle
