// Reading the body of an upload: {"lots": [{"id", "ecritures": [write…]}…], "dernierBon"}, where a lot's
// `id` is its number on the device, a positive safe integer written in decimal digits. Outside input,
// read with bounds; anything of another shape gives nothing (answer 400), never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "emetteur/dernier_bon.h"
#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::serveur {

inline constexpr std::size_t LOTS_PAR_ENVOI_MAX = 100;
// The writes of one lot the server replays, far past any lot the application makes (the take-over sends
// 25 lines a lot): a longer one is refused as a whole, so that no lot holds its company's writer for long.
inline constexpr std::size_t ECRITURES_PAR_LOT_MAX = 2'000;

struct LotRecu {
  std::int64_t numero = 0;  // the device's number of the lot
  std::vector<socle::Ecriture> ecritures;
};

struct Remontee {
  std::vector<LotRecu> lots;
  std::optional<DernierBon> dernierBon;
};

std::optional<Remontee> lireRemontee(const Json& corps);

}  // namespace ambrelune::serveur
