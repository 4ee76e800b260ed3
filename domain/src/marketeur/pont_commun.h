// What several of the marketer's bridge files read from their arguments and write in their answers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::pont {

// The list at `rang`, or none when the argument is absent or null.
Json listeOuVide(const Json& arguments, std::size_t rang);
Json listeDe(auto const& textes) {
  Json liste = Json::array();
  for (const auto& t : textes) liste.push_back(t);
  return liste;
}
// The text the element's member holds, nothing when it is absent, null or empty.
std::optional<std::string> texteOuRienDans(const Json& element, const char* nom);
// The text the element's member holds, nothing when it is null; another value is a caller's mistake.
std::optional<std::string> texteOuNulDans(const Json& element, const char* nom);
// A client's account from the arguments [{factures, lignes, bons, prefixe}, settlements, contre-pleins,
// today].
marketeur::CompteDuClient compteDe(const Json& a);
// A station, or null for none.
Json stationOuNulle(const Json& arguments, std::size_t rang);
// A settings row, or null for none.
const Json& reglagesOuNul(const Json& arguments, std::size_t rang);

}  // namespace ambrelune::pont
