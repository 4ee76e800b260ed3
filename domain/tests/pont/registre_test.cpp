/*
 * Checks the registry of exported functions and the text call built on it. A Registre joins groups
 * of name and function pairs; appelerEnTexte finds the name, reads the arguments as a JSON list,
 * runs the function and answers with ok and either valeur or erreur. Failures come back as text in
 * that same envelope, so the caller has no exception to catch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pont/appel.h"
#include "pont/registre.h"

namespace ambrelune::pont {
namespace {

// The second "f" sits in another group than the first, so the check has to span the groups.
TEST(Registre, RefusesANameExportedTwice) {
  const Fonction rien = [](const Json&) { return Json(); };
  EXPECT_THROW(Registre({{{"f", rien}}, {{"g", rien}, {"f", rien}}}), std::logic_error);
}

TEST(Registre, CombinesTheGroupsAndFindsByName) {
  const Registre r({{{"a", [](const Json&) { return Json(1); }}}, {{"b", [](const Json&) { return Json(2); }}}});
  ASSERT_NE(r.trouver("b"), nullptr);
  EXPECT_EQ((*r.trouver("b"))(Json::array()), 2);
  EXPECT_EQ(r.trouver("c"), nullptr);
  EXPECT_EQ(r.noms(), (std::vector<std::string>{"a", "b"}));
}

TEST(Appel, AnswersEveryOutcomeAsJsonWithoutThrowing) {
  struct Cas {
    const char* nom;
    const char* fonction;
    const char* arguments;
    const char* reponse;
  };
  // The text "1.2" serves twice: lireUneVersion answers null, which is a success, while
  // comparerLesVersions throws on it, which becomes an error prefixed with the function's name.
  const Cas cas[] = {
      {"value", "lireUneVersion", R"(["0.1.1"])", R"({"ok":true,"valeur":[0,1,1]})"},
      {"null value", "lireUneVersion", R"(["1.2"])", R"({"ok":true,"valeur":null})"},
      {"unknown name", "nImporteQuoi", "[]", R"({"ok":false,"erreur":"fonction inconnue : nImporteQuoi"})"},
      {"arguments not a list", "lireUneVersion", R"({"a":1})",
       R"({"ok":false,"erreur":"les arguments de lireUneVersion forment une liste"})"},
      {"unreadable arguments", "lireUneVersion", "[", R"({"ok":false,"erreur":"arguments illisibles : JSON attendu"})"},
      {"mistyped argument", "lireUneVersion", "[12]",
       R"({"ok":false,"erreur":"lireUneVersion : argument 1 : texte attendu"})"},
      {"exception inside the function", "comparerLesVersions", R"(["1.2","1.0.0"])",
       R"({"ok":false,"erreur":"comparerLesVersions : Une version s'écrit « majeur.mineur.correctif » : « 1.2 » n'en est pas une."})"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
  }
}

TEST(Appel, GoesThroughTheRegistryItIsGiven) {
  // This registry lacks lireUneVersion, which the two-argument call above does find.
  const Registre autre({{{"double", [](const Json& a) { return Json(2 * a.at(0).get<int>()); }}}});
  EXPECT_EQ(appelerEnTexte(autre, "double", "[21]"), R"({"ok":true,"valeur":42})");
  EXPECT_EQ(appelerEnTexte(autre, "lireUneVersion", R"(["0.1.1"])"),
            R"({"ok":false,"erreur":"fonction inconnue : lireUneVersion"})");
}

TEST(Appel, ReplacesInvalidUtf8InsteadOfThrowing) {
  // The byte FF never occurs in UTF-8; it becomes U+FFFD, written EF BF BD.
  EXPECT_EQ(enTexte(Json{{"t", std::string("a\xff")}}), "{\"t\":\"a\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace ambrelune::pont
