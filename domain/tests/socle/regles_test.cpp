#include "socle/regles.h"

#include <gtest/gtest.h>

#include <set>

#include "socle/catalogue.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

// Tables whose rule comes with a later module: each brings its own and leaves this list.
const std::set<std::string_view> REGLES_A_VENIR = {};

TEST(Regles, EveryTableADeviceWritesHasItsRuleSaveThoseStillToCome) {
  std::set<std::string_view> attendues;
  for (const TableSynchronisee& table : CATALOGUE) {
    if (table.ecritureAppareil && !REGLES_A_VENIR.contains(table.nom)) attendues.insert(table.nom);
  }
  std::set<std::string_view> presentes;
  for (const auto& [table, regle] : REGLES()) presentes.insert(table);
  EXPECT_EQ(presentes, attendues);
  for (const std::string_view table : REGLES_A_VENIR) EXPECT_TRUE(tableConnue(table)) << table;
}

// A rule that notes its passage and answers as told.
RegleTable regleQui(const char* nom, std::vector<std::string>& passages, ReponseRegle reponse) {
  return [nom, &passages, reponse](const ArgumentsRegle&) {
    passages.push_back(nom);
    return reponse;
  };
}

ReponseRegle alerte(const char* code, std::optional<Json> donnees = std::nullopt) {
  return {std::nullopt, {{code, "Attention."}}, std::move(donnees)};
}

ReponseRegle refus(const char* code) { return {Refus{code, "Non.", std::nullopt, std::nullopt}, {}, std::nullopt}; }

TEST(Regles, RulesOfOneTableRunInRegistryOrderAndTheFirstRefusalWins) {
  struct Cas {
    const char* nom;
    ReponseRegle premiere;
    ReponseRegle seconde;
    std::vector<std::string> passages;
    const char* refus;  // nullptr: accepted
    std::vector<std::string> alertes;
    Json donnees;  // the replacement columns, or null
  };
  const Cas cas[] = {
      {"the first refuses", refus("r1"), refus("r2"), {"premiere"}, "r1", {}, nullptr},
      {"the second refuses", alerte("a1"), refus("r2"), {"premiere", "seconde"}, "r2", {}, nullptr},
      {"both accept: alerts add up", alerte("a1"), alerte("a2"), {"premiere", "seconde"}, nullptr, {"a1", "a2"},
       nullptr},
      {"the first replaces", alerte("a1", Json{{"n", 1}}), sansAlerte, {"premiere", "seconde"}, nullptr, {"a1"},
       Json{{"n", 1}}},
      {"the second's replacement has the last word", alerte("a1", Json{{"n", 1}}), alerte("a2", Json{{"n", 2}}),
       {"premiere", "seconde"}, nullptr, {"a1", "a2"}, Json{{"n", 2}}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> passages;
    const Regles regles = composerRegles({{{"camions", regleQui("premiere", passages, c.premiere)}},
                                          {{"chauffeurs", regleQui("autre", passages, sansAlerte)},
                                           {"camions", regleQui("seconde", passages, c.seconde)}}});
    ASSERT_EQ(regles.size(), 2u) << c.nom;
    const Ecriture ecriture{"camions", "PATCH", essai::uuid(1), Json::object()};
    const std::optional<Ligne> avant;
    const Ligne apres = Json::object();
    const LecteurMemoire lecteur;
    const ContexteEcriture contexte = essai::contexte();
    const ReponseRegle reponse = regles.at("camions")(ArgumentsRegle{ecriture, avant, apres, lecteur, contexte});
    EXPECT_EQ(passages, c.passages) << c.nom;
    const auto code = reponse.refus ? std::optional<std::string>(reponse.refus->code) : std::nullopt;
    EXPECT_EQ(code, c.refus ? std::optional<std::string>(c.refus) : std::nullopt) << c.nom;
    std::vector<std::string> alertes;
    for (const Alerte& a : reponse.alertes) alertes.push_back(a.code);
    if (!c.refus) {
      EXPECT_EQ(alertes, c.alertes) << c.nom;
      EXPECT_EQ(reponse.donnees.value_or(Json()), c.donnees) << c.nom;
    }
  }
}

}  // namespace
}  // namespace ambrelune::socle
