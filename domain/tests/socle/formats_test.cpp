/*
 * Pins the exact text shown to users for amounts, phone numbers, names, plurals and lists, then
 * the pieces a Phrase is made of. Comparisons are made on whole strings, so the kind of space or
 * minus sign matters as much as the digits. Phrases are also taken to JSON and back, with
 * malformed input refused by an exception.
 */
#include "socle/formats.h"

#include <gtest/gtest.h>

#include <limits>

#include "socle/phrases.h"

namespace ambrelune::socle {
namespace {

// Narrow no-break space between thousands, no-break space before a unit, minus sign U+2212.
#define MILLIERS "\u202F"
// These are macros because adjacent string literals join at compile time: "33" MILLIERS "000"
// INSECABLE "L" becomes one literal, which a const char* variable could not do.
#define INSECABLE "\u00A0"
#define MOINS "\u2212"

TEST(Formats, WritesFiguresWithTheirSpacesAndSigns) {
  struct Cas {
    const char* nom;
    std::string ecrit;
    const char* attendu;
  };
  // The smallest int64 has no positive counterpart in its own type, so a plain negation before
  // grouping would overflow. Per-litre prices come in centimes: 9023 gives 90 and 23, 5 is padded
  // to "0,05", 9050 keeps its final zero, and 55000 drops the decimals because nothing remains.
  // For -5 the whole part is 0, which carries no sign, so the minus has to be taken from the
  // original value.
  const Cas cas[] = {
      {"entier", formaterEntier(45880), "45" MILLIERS "880"},
      {"entier under a thousand", formaterEntier(999), "999"},
      {"entier zero", formaterEntier(0), "0"},
      {"entier negative", formaterEntier(-1234567), MOINS "1" MILLIERS "234" MILLIERS "567"},
      {"entier smallest int64", formaterEntier(std::numeric_limits<std::int64_t>::min()),
       MOINS "9" MILLIERS "223" MILLIERS "372" MILLIERS "036" MILLIERS "854" MILLIERS "775" MILLIERS "808"},
      {"litres", formaterLitres(33000), "33" MILLIERS "000" INSECABLE "L"},
      {"francs", formaterFrancs(2977590), "2" MILLIERS "977" MILLIERS "590" INSECABLE "GNF"},
      {"signed positive", formaterFrancsSignes(1500), "+1" MILLIERS "500" INSECABLE "GNF"},
      {"signed zero has no sign", formaterFrancsSignes(0), "0" INSECABLE "GNF"},
      {"signed negative keeps U+2212", formaterFrancsSignes(-1500), MOINS "1" MILLIERS "500" INSECABLE "GNF"},
      {"per litre with centimes", formaterParLitre(9023), "90,23"},
      {"per litre with a round ten of centimes", formaterParLitre(9050), "90,50"},
      {"per litre single centime", formaterParLitre(5), "0,05"},
      {"per litre whole", formaterParLitre(55000), "550"},
      {"per litre grouped", formaterParLitre(1170000), "11" MILLIERS "700"},
      {"per litre negative", formaterParLitre(-9023), MOINS "90,23"},
      {"per litre negative under a franc", formaterParLitre(-5), MOINS "0,05"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.ecrit, c.attendu) << c.nom;
}

TEST(Formats, WritesAndReadsNineDigitPhoneNumbers) {
  struct Cas {
    const char* texte;
    const char* ecrit;
    std::optional<std::string> lu;
  };
  // Spaces, dashes, dots and slashes are ignored when counting digits; exactly nine are then
  // grouped 3-2-2-2. Other text comes back as typed, only trimmed, no-break space included, and
  // yields no number to store. A number with the +224 prefix falls in that second group: the
  // prefix is not stripped.
  const Cas cas[] = {
      {"655102030", "655" INSECABLE "10" INSECABLE "20" INSECABLE "30", "655102030"},
      {" 655 10 20 30 ", "655" INSECABLE "10" INSECABLE "20" INSECABLE "30", "655102030"},
      {"655-10.20/30", "655" INSECABLE "10" INSECABLE "20" INSECABLE "30", "655102030"},
      {"  +224 655 10 20 30 ", "+224 655 10 20 30", std::nullopt},
      {" 65510203 ", "65510203", std::nullopt},
      {"", "", std::nullopt},
      {"\u00A0appeler le gérant ", "appeler le gérant", std::nullopt},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(formaterTelephone(c.texte), c.ecrit) << "« " << c.texte << " »";
    EXPECT_EQ(telephoneDepuisTexte(c.texte), c.lu) << "« " << c.texte << " »";
  }
}

TEST(Formats, InitialesTakeTheFirstAndLastWordsInUpperCase) {
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  // Middle words are skipped, and a single word gives one initial, not the same one twice. Upper
  // case works on Unicode letters and may lengthen the text: ß becomes "SS". A name made only of
  // spaces, no-break ones included, gives an empty string.
  const Cas cas[] = {
      {"Mamadou Diallo", "MD"}, {"  mamadou   saliou\tdiallo ", "MD"},
      {"Kadiatou", "K"},        {"élise œuvre", "ÉŒ"},
      {"ßarah", "SS"},          {"", ""},
      {" \u00A0 ", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(initiales(c.nom), c.attendu) << "« " << c.nom << " »";
}

TEST(Formats, TheNameUnderAGestureIsTheFirstInitialAndTheOtherWords) {
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  // A single word stays whole, since shortening it would leave only an initial. Runs of spaces and
  // tabs become one space, and the words after the first keep their case, as "et là" shows.
  const Cas cas[] = {
      {"  Mamadou   Saliou  Diallo ", "M. Saliou Diallo"},
      {" Awa ", "Awa"},
      {"élodie Camara", "É. Camara"},
      {"çà\tet là", "Ç. et là"},
      {"Fanta Keita", "F. Keita"},
      {"", ""},
      {" \u00A0 ", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(nomSousUnGeste(c.nom), c.attendu) << "« " << c.nom << " »";
}

TEST(Formats, PlurielTakesTheSingularForZeroAndOne) {
  // The singular covers everything below 2, so -3 takes it as well. Without a third argument the
  // plural adds an "s"; "chevaux" has to be given.
  EXPECT_EQ(pluriel(0, "bon"), "0 bon");
  EXPECT_EQ(pluriel(1, "bon"), "1 bon");
  EXPECT_EQ(pluriel(2, "bon"), "2 bons");
  EXPECT_EQ(pluriel(2, "cheval", "chevaux"), "2 chevaux");
  EXPECT_EQ(pluriel(1500, "litre"), "1" MILLIERS "500 litres");
  EXPECT_EQ(pluriel(-3, "bon"), MOINS "3 bon");
}

TEST(Formats, EnumerationSeparatesWithCommasAndTheLastTwoWithEt) {
  struct Cas {
    std::vector<std::string> textes;
    const char* attendu;
  };
  // A single text comes back alone and an empty list gives an empty string, so "et" appears only
  // from two texts on.
  const Cas cas[] = {
      {{"117", "118", "119"}, "117, 118 et 119"},
      {{"118", "119"}, "118 et 119"},
      {{"118"}, "118"},
      {{}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(enumeration(c.textes), c.attendu) << c.attendu;
}

TEST(Phrases, PiecesSayWhatTheyAreAndJoinWithoutSeparator) {
  const Phrase phrase{Morceau{Morceau::Genre::texte, "Bon "}, numero("KVR/26/037"),
                      Morceau{Morceau::Genre::texte, " : "}, nombre("33" MILLIERS "000"),
                      Morceau{Morceau::Genre::texte, " L"}};
  EXPECT_EQ(texteDe(phrase), "Bon KVR/26/037 : 33" MILLIERS "000 L");
  // In JSON a plain text piece is a bare string, while the other kinds are objects whose one key
  // names the kind.
  const Json json = enJson(phrase);
  // The raw literal is interrupted around MILLIERS because a macro name inside it would be read as
  // plain characters.
  EXPECT_EQ(json,
            Json::parse(R"(["Bon ", {"numero": "KVR/26/037"}, " : ", {"nombre": "33)" MILLIERS R"(000"}, " L"])"));
  EXPECT_EQ(phraseDepuisJson(json), phrase);
  EXPECT_EQ(phraseDepuisJson(Json::parse(R"(["Avance : ", {"gras": "x"}])")),
            (Phrase{Morceau{Morceau::Genre::texte, "Avance : "}, gras("x")}));
  EXPECT_EQ(enJson(Phrase{gras("x")}), Json::parse(R"([{"gras": "x"}])"));
  // The reader is strict at both levels: the value of a piece must be text, and the phrase itself
  // must be an array.
  EXPECT_THROW(phraseDepuisJson(Json::parse(R"([{"gras": 1}])")), std::invalid_argument);
  EXPECT_THROW(phraseDepuisJson(Json("texte")), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::socle
