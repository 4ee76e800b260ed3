// `dernierBon`: what the issuing desk says with each upload (and each request for sync credentials),
// the year and number of its highest numbered delivery note. The server keeps the last one the desk
// said on its `appareils` row, so that a change of issuing desk knows how far the former one numbered,
// even when some of those notes have not reached the server yet. What another device says is not kept:
// only the desk numbers notes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "socle/json.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct DernierBon {
  std::int64_t annee = 0;
  std::int64_t numero = 0;

  bool operator==(const DernierBon&) const = default;
};

struct LectureDuDernierBon {
  bool lisible = false;
  std::optional<DernierBon> bon;  // none: the device has no numbered note, or is not the issuing desk
};

// Absent or null: readable, no note. {"annee": 2000 to 9999, "numero": 1 or more}, safe integers:
// readable. Anything else is unreadable. Outside input: never throws.
LectureDuDernierBon lireDernierBon(const Json& valeur);

// Writes `dernier_bon_annee`, `dernier_bon_numero` and `dernier_bon_le` on the device's row when it is
// the issuing desk and the note differs from the one kept; a desk that says none keeps what it said
// before.
void garderLeDernierBon(Connexion& connexion, std::string_view appareilId, const std::optional<DernierBon>& bon,
                        std::string_view instant);

// What the device's row keeps, or none.
std::optional<DernierBon> dernierBonGarde(const Json& appareil);

}  // namespace ambrelune::serveur
