// The small words of the haulier's sentences: a station named where a truck goes ("la Minoterie de
// Dubréka"), the place an unloading names, and a product after "de" ("d'essence", "de gasoil").
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// "la " and the name when it begins with Station, Minoterie, Brasserie, Cimenterie, Usine, Boulangerie,
// Mine or Société as a whole word in any case (accents are not folded); else the name. `station`: {nom}.
std::string auLieu(const Json& station);
// Empty without station (null); for a site that is not a station (`genre`) and whose name does not begin
// with the word Station, `auLieu`; otherwise the short name, or the locality (`localite`) when the short
// name begins with it without being it ("Station de Coyah Carrefour" in Coyah: "Coyah").
std::string lieuDuDepotage(const Json& station);
// "d'" before a vowel, y or h (accented vowels included), else "de ", then the name in lower case.
std::string deProduit(std::string_view nom);

}  // namespace ambrelune::transport
