/*
 * Checks the reading of a print template from JSON text and its writing back. lireGabarit gives a
 * whole template or nothing: one bad element or number refuses the entire text. Settings left out
 * come from GABARIT_DE_DEPART, while elements is the one top-level key that must be present. Most
 * expected values are built from that same starting template, so they follow it when its settings
 * change.
 */
#include "marketeur/bons/impression/gabarit.h"

#include <gtest/gtest.h>

#include <string>

namespace ambrelune::marketeur {
namespace {

const char* const UN_ELEMENT = R"({"elements":[{"modele":"{date}","x":1560,"y":570}]})";

TEST(Gabarit, ReadsBackTheStartingTemplateFromItsJson) {
  // Going through dump() makes the round trip cover the text parser as well as the mapping of
  // fields. The ASSERT below must come before *lu, since dereferencing an empty optional is
  // undefined.
  const auto lu = lireGabarit(enJson(GABARIT_DE_DEPART).dump());
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, GABARIT_DE_DEPART);
  EXPECT_EQ(lu->elements.size(), 12u);
  // The order of the starting template counts here: moving the driver's element makes this fail.
  EXPECT_EQ(lu->elements[7].modele, "{chauffeur} ({telephone})");
}

TEST(Gabarit, RefusesWhatTheByteStreamCouldNotCarry) {
  struct Cas {
    const char* nom;
    std::string texte;
  };
  // The page height goes out in one byte, so 256 is refused. In the nesting case the elements are
  // valid, so depth alone causes the refusal, and a hundred thousand open lists must also end in
  // an empty result, not a crash.
  const Cas cas[] = {
      {"empty text", ""},
      {"not JSON", "pas du json"},
      {"cut short", R"({"elements":[{"modele":"{date}","x":1)"},
      {"an empty object", "{}"},
      {"a list, not an object", R"([{"modele":"{date}","x":1,"y":1}])"},
      {"empty elements", R"({"elements":[]})"},
      {"elements not a list", R"({"elements":{"modele":"{date}","x":1,"y":1}})"},
      {"element not an object", R"({"elements":["{date}"]})"},
      {"element without modele", R"({"elements":[{"x":1,"y":1}]})"},
      {"modele not text", R"({"elements":[{"modele":12,"x":1,"y":1}]})"},
      {"x missing", R"({"elements":[{"modele":"{date}","y":1}]})"},
      {"x with decimals", R"({"elements":[{"modele":"{date}","x":1.5,"y":1}]})"},
      {"x as text", R"({"elements":[{"modele":"{date}","x":"10","y":1}]})"},
      {"x negative", R"({"elements":[{"modele":"{date}","x":-1,"y":1}]})"},
      {"y a boolean", R"({"elements":[{"modele":"{date}","x":1,"y":true}]})"},
      {"y beyond the maximum", R"({"elements":[{"modele":"{date}","x":1,"y":65536}]})"},
      {"y huge", R"({"elements":[{"modele":"{date}","x":1,"y":1e300}]})"},
      {"second element bad", R"({"elements":[{"modele":"a","x":1,"y":1},{"modele":"b","x":1}]})"},
      {"pitch 0", R"({"pas":0,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"pitch negative", R"({"pas":-12,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"pitch as text", R"({"pas":"12","elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"feed unit 0", R"({"avanceParPouce":0,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"feed unit too fine", R"({"avanceParPouce":3601,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"page height 0", R"({"hauteurPagePouces":0,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"page height 256", R"({"hauteurPagePouces":256,"elements":[{"modele":"{date}","x":1,"y":1}]})"},
      {"invalid UTF-8 in a model", "{\"elements\":[{\"modele\":\"\xC3\",\"x\":1,\"y\":1}]}"},
      {"nested beyond the bound",
       R"({"elements":[{"modele":"a","x":1,"y":1}],"notes":)" + std::string(20, '[') + std::string(20, ']') + "}"},
      {"a hundred thousand open lists", std::string(100000, '[')},
  };
  for (const Cas& c : cas) {
    EXPECT_FALSE(lireGabarit(c.texte)) << c.nom;
  }
}

TEST(Gabarit, TakesTheStartingSettingsForWhatTheTextLeavesOut) {
  const auto lu = lireGabarit(UN_ELEMENT);
  ASSERT_TRUE(lu);
  Gabarit attendu = GABARIT_DE_DEPART;
  // The elements read replace the twelve of the starting template; they are not added to them.
  attendu.elements = {{"{date}", 1560, 570, {}}};
  EXPECT_EQ(*lu, attendu);
}

TEST(Gabarit, ReadsEachSettingAsGiven) {
  struct Cas {
    const char* nom;
    const char* texte;
    Gabarit attendu;
  };
  // Builds each expected template from the defaults and the one date element, then lets the case
  // change what its text sets. A case that assigns elements replaces that list.
  const auto avec = [](auto changer) {
    Gabarit g = GABARIT_DE_DEPART;
    g.elements = {{"{date}", 1560, 570, {}}};
    changer(g);
    return g;
  };
  // Numbers are judged by value, not spelling: 15.0 and 1560.0 pass as integers, though 1.5 is
  // refused above. Two odd values are tolerated: an unknown character mode becomes ascii, and a
  // label that is a number is dropped while its element stays.
  const Cas cas[] = {
      {"every setting",
       R"({"nom":"Liasse 4","hauteurPagePouces":255,"pas":10,"avanceParPouce":216,"caracteres":"ascii",
           "doubleFrappe":false,"imprimerLesLibelles":true,"elements":[{"modele":"{date}","x":1560,"y":570}]})",
       avec([](Gabarit& g) {
         g.nom = "Liasse 4", g.hauteurPagePouces = 255, g.pas = 10, g.avanceParPouce = 216;
         g.caracteres = Caracteres::ascii, g.doubleFrappe = false, g.imprimerLesLibelles = true;
       })},
      {"integral reals and yes/no as 0 and 1",
       R"({"pas":15.0,"doubleFrappe":0,"imprimerLesLibelles":1,"elements":[{"modele":"{date}","x":1560.0,"y":570}]})",
       avec([](Gabarit& g) { g.pas = 15, g.doubleFrappe = false, g.imprimerLesLibelles = true; })},
      {"an unknown character mode prints as ascii",
       R"({"caracteres":"utf8","elements":[{"modele":"{date}","x":1560,"y":570}]})",
       avec([](Gabarit& g) { g.caracteres = Caracteres::ascii; })},
      {"a label kept, a label that is no text ignored",
       R"({"elements":[{"modele":"{date}","x":1560,"y":570,"libelle":"LE"},{"modele":"","x":0,"y":0,"libelle":3}]})",
       avec([](Gabarit& g) {
         g.elements = {{"{date}", 1560, 570, "LE"}, {"", 0, 0, {}}};
       })},
      {"unknown keys within the bound",
       R"({"notes":[[{"a":[1]}]],"elements":[{"modele":"{date}","x":1560,"y":570,"couleur":"bleu"}]})",
       avec([](Gabarit&) {})},
  };
  for (const Cas& c : cas) {
    const auto lu = lireGabarit(c.texte);
    ASSERT_TRUE(lu) << c.nom;
    EXPECT_EQ(*lu, c.attendu) << c.nom;
    // enJson must write each field in a form the reader takes back unchanged. An empty result
    // compares unequal to a template, so a refusal fails here too.
    EXPECT_EQ(lireGabaritDeJson(enJson(*lu)), c.attendu) << c.nom << " (read back from its JSON)";
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
