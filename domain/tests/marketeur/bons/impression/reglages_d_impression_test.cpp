/*
 * Checks how a settings row turns into the template to print, the blank-form flag and the two
 * offsets. The cases pass one row to three functions that must agree on it: labels are printed
 * when the form is blank and left out when it is pre-printed or unknown. A stored template that
 * cannot be read throws instead of falling back to the starting one.
 */
#include "marketeur/bons/impression/reglages_d_impression.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::marketeur {
namespace {

const char* const GABARIT_A_UN_ELEMENT =
    R"({"nom":"Petite liasse","imprimerLesLibelles":true,"elements":[{"modele":"{numero}","x":10,"y":20}]})";

// The JSON above gives only some fields; the others are expected at their values in
// GABARIT_DE_DEPART, so the copy starts from it.
Gabarit petiteLiasse(std::optional<bool> libelles) {
  Gabarit g = GABARIT_DE_DEPART;
  g.nom = "Petite liasse";
  g.elements = {{"{numero}", 10, 20, {}}};
  g.imprimerLesLibelles = libelles;
  return g;
}

Gabarit depart(std::optional<bool> libelles) {
  Gabarit g = GABARIT_DE_DEPART;
  g.imprimerLesLibelles = libelles;
  return g;
}

TEST(ReglagesDImpression, ResolveTheTemplateTheLabelsAndTheOffsetsFromTheSettingsRow) {
  struct Cas {
    const char* nom;
    std::optional<socle::Ligne> reglages;
    Gabarit gabarit;
    bool vierge;
    Decalages decalages;
  };
  // liasse_avec_libelles and imprimerLesLibelles run opposite ways: 1 gives false, while 0 or
  // false gives true. Null counts as pre-printed.
  const Cas cas[] = {
      {"no settings row", std::nullopt, depart(false), false, {0, 0}},
      {"no template stored, a pre-printed form",
       Json{{"gabarit", nullptr}, {"liasse_avec_libelles", 1}, {"decalage_horizontal", -15}, {"decalage_vertical", 40}},
       depart(false),
       false,
       {-15, 40}},
      {"an empty template text, a blank form",
       Json{{"gabarit", ""}, {"liasse_avec_libelles", 0}},
       depart(true),
       true,
       {0, 0}},
      {"a stored template asking for labels on a pre-printed form",
       Json{{"gabarit", GABARIT_A_UN_ELEMENT}, {"liasse_avec_libelles", 1}},
       petiteLiasse(false),
       false,
       {0, 0}},
      {"blank as false",
       Json{{"gabarit", GABARIT_A_UN_ELEMENT}, {"liasse_avec_libelles", false}},
       petiteLiasse(true),
       true,
       {0, 0}},
      {"labels unknown",
       Json{{"liasse_avec_libelles", nullptr}, {"decalage_vertical", nullptr}},
       depart(false),
       false,
       {0, 0}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(gabaritAImprimer(c.reglages), c.gabarit) << c.nom;
    EXPECT_EQ(liasseVierge(c.reglages), c.vierge) << c.nom;
    EXPECT_EQ(decalagesDe(c.reglages), c.decalages) << c.nom;
  }
  // Read alone, the template keeps its stored true; gabaritAImprimer is what replaces it with the
  // answer of the form.
  EXPECT_EQ(gabaritDe(Json{{"gabarit", GABARIT_A_UN_ELEMENT}}), petiteLiasse(true)) << "as stored";
}

TEST(ReglagesDImpression, FailsBeforePrintingOnAStoredTemplateItCannotRead) {
  // Broken JSON, an object without elements, and a pitch of 0 with a valid element.
  for (const char* texte : {"{", "{}", R"({"pas":0,"elements":[{"modele":"a","x":1,"y":1}]})"}) {
    EXPECT_THROW(gabaritDe(Json{{"gabarit", texte}}), std::runtime_error) << texte;
    EXPECT_THROW(gabaritAImprimer(Json{{"gabarit", texte}}), std::runtime_error) << texte;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
