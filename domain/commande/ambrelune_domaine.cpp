// ambrelune-domaine: the native harness of the bridge. Reads one call per line on standard input,
//   {"f":"nomDeLaFonction","args":[…]}
// and prints one answer per line, exactly what the WebAssembly entry point returns for that call.
#include <iostream>
#include <string>

#include "pont/appel.h"

using ambrelune::Json;
namespace pont = ambrelune::pont;

namespace {

std::string repondre(const std::string& ligne) {
  const Json appel = Json::parse(ligne, nullptr, false);
  if (appel.is_discarded() || !appel.is_object() || !appel.contains("f") || !appel["f"].is_string()) {
    return pont::enTexte(Json{{"ok", false}, {"erreur", "un appel s'écrit {\"f\":\"nom\",\"args\":[…]}"}});
  }
  const Json arguments = appel.contains("args") ? appel["args"] : Json::array();
  return pont::enTexte(pont::appeler(appel["f"].get<std::string>(), arguments));
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string ligne;
  while (std::getline(std::cin, ligne)) {
    if (ligne.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << repondre(ligne) << '\n' << std::flush;
  }
  return 0;
}
