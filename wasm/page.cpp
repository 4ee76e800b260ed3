// The page's WebAssembly entry point: the whole domain behind one call by name (see pont/appel.h).
// The answer stays valid until the next call; the page copies it at once.
#include <emscripten/emscripten.h>

#include <string>

#include "pont/appel.h"
#include "pont/registre.h"

namespace {
std::string reponse;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ambrelune_appeler(const char* nom, const char* arguments) {
  reponse = ambrelune::pont::appelerEnTexte(nom, arguments);
  return reponse.c_str();
}

// The registered names, as a JSON list: lets the TypeScript facade prove it names the same functions.
EMSCRIPTEN_KEEPALIVE const char* ambrelune_noms() {
  reponse = ambrelune::pont::enTexte(ambrelune::pont::registre().noms());
  return reponse.c_str();
}
}
