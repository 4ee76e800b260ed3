#include "socle/pont_socle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "socle/json.h"

namespace ambrelune::pont {
namespace {

// The command-line test (appels.txt → reponses.txt) calls every export of these lists at least once.
TEST(PontSocle, TheCommandLineCallsCoverEveryExport) {
  std::ifstream fichier(AMBRELUNE_TESTS "/socle/appels.txt");
  ASSERT_TRUE(fichier) << "appels.txt";
  std::set<std::string> appeles;
  for (std::string ligne; std::getline(fichier, ligne);) {
    const Json appel = Json::parse(ligne);
    appeles.insert(appel.at("f").get<std::string>());
  }
  for (const Groupe& liste :
       {exportsDesVersions(), exportsDeLArgent(), exportsDesFormats(), exportsDesPeriodes(), exportsDeLaRecherche(),
        exportsDuJournal()}) {
    for (const Export& e : liste) EXPECT_TRUE(appeles.contains(e.nom)) << e.nom << " is never called";
  }
}

}  // namespace
}  // namespace ambrelune::pont
