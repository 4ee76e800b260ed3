/*
 * Checks the ESC/P byte stream built from a note's mentions and a template. A header sets page
 * length, pitch, character table and strike; each line then feeds down, moves to its column,
 * writes its text and returns the carriage; a form feed ends the page. Some tests compare the
 * whole stream, others search it for a fragment or collect its feeds.
 */
#include "marketeur/bons/impression/flux_escp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "octets.h"

namespace ambrelune::marketeur {
namespace {

using essai::ascii;
using essai::hex;
using essai::suite;

// The phone is not set and stays empty, so the driver's line prints without parentheses. The
// regime's name is set, yet the starting template prints its code, D10.
Mentions unBon() {
  Mentions m{};
  const auto poser = [&m](CleMention cle, const char* texte) { m[rang(cle)] = texte; };
  poser(CleMention::numero, "KVR/26/036");
  poser(CleMention::date, "09/11/2026");
  poser(CleMention::client, "BAH");
  poser(CleMention::station, "COYAH");
  poser(CleMention::destination, "KINDIA");
  poser(CleMention::depot, "DÉPÔT");
  poser(CleMention::transporteur, "TK");
  poser(CleMention::immatriculation, "RC 4521");
  poser(CleMention::chauffeur, "DIALLO");
  poser(CleMention::produit, "GASOIL");
  poser(CleMention::quantite, "30\u202F000");
  poser(CleMention::regime, "RÉSEAU");
  poser(CleMention::regime_code, "D10");
  return m;
}

bool contient(const Octets& flux, const Octets& morceau) {
  return std::search(flux.begin(), flux.end(), morceau.begin(), morceau.end()) != flux.end();
}

TEST(BonVersEscP, PrintsTheStartingTemplateAsTheFormExpects) {
  // Feeds are differences between rounded absolute heights, so rounding does not build up: y 1010
  // is 716 units and y 1135 is 804, hence a feed of 88 (58 in hex), where converting the 125
  // tenths between them would give 89. Columns go low byte first, in sixtieths of an inch: 71 01
  // is 369.
  const Octets attendu =
      suite(hex("1B 40 1B 43 00 0C 1B 4D 1B 74 02 1B 47"),                         // header
            hex("1B 4A FF 1B 4A 95 1B 24 71 01"), ascii("09/11/2026"), hex("0D"),  // date, y 570: 404 units
            hex("1B 4A 32 1B 24 01 01"), ascii("KVR/26/036"), hex("0D"),           // number, 50 units lower
            hex("1B 4A 98 1B 24 34 00"), ascii("BAH"), hex("0D"),                  // client, y 855
            hex("1B 4A 12 1B 24 07 01"), ascii("TK"), hex("0D"),                   // carrier, y 880
            hex("1B 4A 4A 1B 24 34 00"), ascii("COYAH"), hex("0D"),                // station, y 985
            hex("1B 4A 12 1B 24 07 01"), ascii("RC 4521"), hex("0D"),              // plate, y 1010
            hex("1B 4A 58 1B 24 07 01"), ascii("DIALLO"), hex("0D"),               // driver without phone
            hex("1B 4A 0B 1B 24 34 00"), ascii("KINDIA"), hex("0D"),               // destination, y 1150
            hex("1B 4A B1 1B 24 34 00"), ascii("GASOIL"), hex("0D"),               // y 1400, left to right
            hex("1B 24 7B 00"), ascii("30 000"), hex("0D"),                        // quantity, plain space
            hex("1B 24 D9 00"), ascii("D10"), hex("0D"),                           // regime code
            hex("1B 24 35 01 44 90 50 E2 54 0D"),                                  // depot
            hex("0C"));
  EXPECT_EQ(bonVersEscP(unBon(), GABARIT_DE_DEPART), attendu);
}

TEST(BonVersEscP, WritesTheHeaderOfEachPitchModeAndStrike) {
  struct Cas {
    const char* nom;
    std::int64_t pas;
    Caracteres caracteres;
    bool doubleFrappe;
    std::int64_t hauteur;
    const char* attendu;
  };
  // The page height travels in one byte, so 255 (FF) is the largest that fits. The table command
  // 1B 74 belongs to pc850 mode, and 1B 47 to double strike.
  const Cas cas[] = {
      {"pitch 10, pc850, double strike", 10, Caracteres::pc850, true, 12, "1B 40 1B 43 00 0C 1B 50 1B 74 02 1B 47 0C"},
      {"pitch 12, ascii, single strike", 12, Caracteres::ascii, false, 12, "1B 40 1B 43 00 0C 1B 4D 0C"},
      {"pitch 15, pc850, 11 inches", 15, Caracteres::pc850, false, 11, "1B 40 1B 43 00 0B 1B 67 1B 74 02 0C"},
      {"any other pitch prints at 15", 17, Caracteres::ascii, true, 255, "1B 40 1B 43 00 FF 1B 67 1B 47 0C"},
  };
  for (const Cas& c : cas) {
    Gabarit g = GABARIT_DE_DEPART;
    g.pas = c.pas, g.caracteres = c.caracteres, g.doubleFrappe = c.doubleFrappe, g.hauteurPagePouces = c.hauteur;
    g.elements = {{"{station}", 0, 500, {}}};  // prints nothing: only the header and the form feed
    EXPECT_EQ(bonVersEscP(Mentions{}, g), hex(c.attendu)) << c.nom;
  }
}

TEST(BonVersEscP, FeedsByStepsOfAtMost255Units) {
  struct Cas {
    const char* nom;
    std::int64_t avanceParPouce;
    std::vector<std::int64_t> hauteurs;
    const char* avances;  // the ESC J arguments, in order
  };
  // At 180 units per inch, 360 tenths give 255.1, rounded to 255 and sent as one FF; 361 give 256,
  // which needs FF then 01. At 216 per inch, 1400 give 1191, four times 255 plus 171 (AB).
  const Cas cas[] = {
      {"255 units in one feed", 180, {360}, "FF"},
      {"256 units in two", 180, {361}, "FF 01"},
      {"at the top, no feed", 180, {0}, ""},
      {"the same height twice, one feed", 180, {100, 100}, "47"},
      {"216 units per inch", 216, {1400}, "FF FF FF FF AB"},
  };
  for (const Cas& c : cas) {
    Gabarit g = GABARIT_DE_DEPART;
    g.avanceParPouce = c.avanceParPouce;
    g.elements.clear();
    for (const std::int64_t y : c.hauteurs) g.elements.push_back({"A", 0, y, {}});
    Octets avances;
    const Octets flux = bonVersEscP(Mentions{}, g);
    // The bound is written with i + 2 because size() is unsigned: size() - 2 would wrap on a
    // stream shorter than two bytes.
    for (std::size_t i = 0; i + 2 < flux.size(); ++i) {
      if (flux[i] == 0x1B && flux[i + 1] == 'J') avances.push_back(flux[i + 2]);
    }
    EXPECT_EQ(avances, hex(c.avances)) << c.nom;
  }
}

TEST(BonVersEscP, PrintsAControlCharacterInANameAsAQuestionMark) {
  Mentions m = unBon();
  // The literal is split because a hex escape takes in every hex digit after it: \x1B directly
  // before C would read as \x1BC. The length 11 is given because the text holds a zero byte, where
  // a plain char pointer would stop.
  m[rang(CleMention::client)] = std::string(
      "BAH\x1B"
      "C\x00\x0C"
      "FILS",
      11);  // ESC C: a page length
  const Octets flux = bonVersEscP(m, GABARIT_DE_DEPART);
  EXPECT_TRUE(contient(flux, suite(hex("1B 24 34 00"), ascii("BAH?C??FILS"), hex("0D"))));
  EXPECT_EQ(std::count(flux.begin(), flux.end(), 0x0C), 2) << "the page length's and the final form feed only";
}

TEST(BonVersEscP, SelectsNoTableAndDropsAccentsInAsciiMode) {
  Gabarit g = GABARIT_DE_DEPART;
  g.caracteres = Caracteres::ascii;
  const Octets flux = bonVersEscP(unBon(), g);
  EXPECT_TRUE(contient(flux, suite(hex("1B 24 35 01"), ascii("DEPOT"), hex("0D"))));
  EXPECT_FALSE(contient(flux, hex("1B 74")));
}

TEST(EssaiVersEscP, PrintsEachMentionsNameWithTheLabelsOnABlankForm) {
  // The trial print puts names where the values go, so the columns are those of a real note: 07 01
  // is 263, from x 1115.
  const Octets preimprime = essaiVersEscP(GABARIT_DE_DEPART);
  EXPECT_TRUE(contient(preimprime, suite(hex("1B 24 07 01"), ascii("CHAUFFEUR (TEL)"), hex("0D"))));
  EXPECT_TRUE(contient(preimprime, suite(hex("1B 24 D9 00"), ascii("CODE REGIME"), hex("0D"))));

  Gabarit vierge = GABARIT_DE_DEPART;
  vierge.imprimerLesLibelles = true;
  // "CHAUFFEUR " is 212 tenths wide at pitch 12: the line starts at 1115 − 212 = 903, head position 213.
  const Octets avecLibelles = essaiVersEscP(vierge, {0, 0});
  EXPECT_TRUE(contient(avecLibelles, suite(hex("1B 24 D5 00"), ascii("CHAUFFEUR CHAUFFEUR (TEL)"), hex("0D"))));
}

TEST(EnUnites, ConvertsTenthsOfAMillimetreRoundingHalvesUp) {
  // An inch is 254 tenths of a millimetre: 570 x 180 / 254 is 403.9, hence 404, and 127 / 254 is
  // exactly one half, which goes up to 1.
  EXPECT_EQ(enUnites(570, 180), 404);
  EXPECT_EQ(enUnites(1400, 216), 1191);
  EXPECT_EQ(enUnites(127, 1), 1);  // half a unit
  EXPECT_EQ(enUnites(381, 1), 2);
  EXPECT_EQ(enUnites(0, 180), 0);
}

}  // namespace
}  // namespace ambrelune::marketeur
