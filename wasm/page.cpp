// The page's WebAssembly entry point: the whole domain behind one call by name (see pont/appel.h).
// The answer stays valid until the next call; the page copies it at once.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "pont/appel.h"
#include "pont/registre.h"

namespace {
std::string reponse;
ambrelune::pont::Octets octets;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ambrelune_appeler(const char* nom, const char* arguments) {
  reponse = ambrelune::pont::appelerEnTexte(nom, arguments);
  return reponse.c_str();
}

// A call with a file's bytes handed in (`recus`, `taille` bytes); the bytes it hands back stay, like
// the answer, valid until the next call: ambrelune_octets_rendus() and ambrelune_taille_rendue().
EMSCRIPTEN_KEEPALIVE const char* ambrelune_appeler_octets(const char* nom, const char* arguments, const char* recus,
                                                          std::size_t taille) {
  octets = {std::string_view(recus, taille), {}};
  reponse = ambrelune::pont::appelerAvecOctets(nom, arguments, octets);
  octets.recus = {};
  return reponse.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* ambrelune_octets_rendus() { return octets.rendus.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t ambrelune_taille_rendue() { return octets.rendus.size(); }

// The registered names, as a JSON list: lets the TypeScript facade prove it names the same functions.
EMSCRIPTEN_KEEPALIVE const char* ambrelune_noms() {
  reponse = ambrelune::pont::enTexte(ambrelune::pont::registre().noms());
  return reponse.c_str();
}
}
