// Bytes written as the printer manuals write them: "1B 40 0C".
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace ambrelune::marketeur::essai {

inline std::vector<std::uint8_t> hex(const std::string& texte) {
  std::vector<std::uint8_t> octets;
  std::istringstream flux(texte);
  unsigned valeur;
  while (flux >> std::hex >> valeur) octets.push_back(static_cast<std::uint8_t>(valeur));
  return octets;
}

// The ASCII text's own bytes.
inline std::vector<std::uint8_t> ascii(const std::string& texte) { return {texte.begin(), texte.end()}; }

template <class... Morceaux>
std::vector<std::uint8_t> suite(const Morceaux&... morceaux) {
  std::vector<std::uint8_t> tout;
  (tout.insert(tout.end(), morceaux.begin(), morceaux.end()), ...);
  return tout;
}

}  // namespace ambrelune::marketeur::essai
