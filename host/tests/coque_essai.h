// The host's test build under a private Xvfb, driven by scripts run in its page: what the window tests
// and the update tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "dossier_temporaire.h"

namespace ambrelune::essai {

namespace fs = std::filesystem;
// Key order does not matter in what the page answers.
using Json = nlohmann::json;

struct Sortie {
  int code = -1;
  std::string sortie;
  std::string erreurs;
};

using Environnement = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs a program to its end with the environment changed as given (nullopt removes a variable).
Sortie executer(const std::vector<std::string>& arguments, const Environnement& changements);

// The display of the one Xvfb the tests share, started before the first test.
const std::string& affichageXvfb();

// Waits, without a timer, for an element to be in the page (the host's test build bounds the wait).
extern const char* const APPARU;

// The host's test build (or the given copy of it) with a fresh data folder, running `script` in its page.
class Coque : public ::testing::Test {
 protected:
  Json lancer(const std::string& script, std::vector<std::string> options = {},
              const std::string& executable = AMBRELUNE_POSTE_ESSAI);
  // Runs it to its end without reading its report.
  Sortie executerLaCoque(const std::string& script, const std::vector<std::string>& options,
                         const std::string& executable);

  DossierTemporaire donnees;
};

}  // namespace ambrelune::essai
