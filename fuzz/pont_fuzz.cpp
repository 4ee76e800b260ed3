// The bridge called by name from raw bytes: {"f": name, "args": [...]}. Every registered function is
// reachable (the corpus holds a call of each kind, the replay over a small company's rows included);
// functions that read a file's bytes get the input itself. Whatever the input, the bridge answers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pont/appel.h"

using namespace ambrelune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
  const Json appel = Json::parse(entree, nullptr, false);
  if (!appel.is_object() || !appel.contains("f") || !appel["f"].is_string()) return 0;
  const std::string arguments = appel.contains("args") ? pont::enTexte(appel["args"]) : "[]";
  pont::Octets octets{entree, {}};
  pont::appelerAvecOctets(appel["f"].get<std::string>(), arguments, octets);
  return 0;
}
