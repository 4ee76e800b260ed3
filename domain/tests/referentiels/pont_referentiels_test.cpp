#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "pont/groupes.h"
#include "socle/json.h"

namespace ambrelune::pont {
namespace {

// The command-line test (appels.txt → reponses.txt) calls every reference-data export at least once.
TEST(PontReferentiels, TheCommandLineCallsCoverEveryExport) {
  std::ifstream fichier(AMBRELUNE_TESTS "/referentiels/appels.txt");
  ASSERT_TRUE(fichier) << "appels.txt";
  std::set<std::string> appeles;
  for (std::string ligne; std::getline(fichier, ligne);) appeles.insert(Json::parse(ligne).at("f").get<std::string>());
  for (const Export& e : groupeReferentiels()) EXPECT_TRUE(appeles.contains(e.nom)) << e.nom << " is never called";
}

}  // namespace
}  // namespace ambrelune::pont
