// The gap between the marketer's count of a sommier and the depot operator's (the SGP's) statement:
// local minus operator's, so a positive gap means the marketer counts more.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::int64_t ecartAvecLaSgp(std::int64_t soldeLocal, std::int64_t soldeSgp);
// Strictly beyond the threshold, either way.
bool ecartDepasseLeSeuil(std::int64_t ecart, std::int64_t seuil);

struct PireEcart {
  std::optional<std::string> sommierId;
  std::optional<std::string> code;  // the line's `code_sommier`
  std::int64_t ecart;

  bool operator==(const PireEcart&) const = default;
};

// Over the statement's lines (`sommier_id`, `code_sommier`, `solde_local_litres`, `solde_sgp_litres`,
// `expliquee_le`) not explained: the gap of the largest absolute value, its sign kept, the first line
// winning a tie; nothing when every line is explained or there is none.
std::optional<PireEcart> pireEcartAvecLaSgp(const Json& lignes);

// Sommier id → its gap, over the latest statement's lines (as above) not explained whose gap is
// strictly beyond the settings' `seuil_ecart_sgp_litres`, 0 without a settings row (`reglages` null).
// A sommier in gap is never proposed by default for a note.
std::map<std::string, std::int64_t, std::less<>> ecartsSgp(const Json& lignes, const Json& reglages);

}  // namespace ambrelune::marketeur
