// The engine's own state, kept in the database (table `moteur`, one value per key) so that it commits
// with the changes it describes and survives restarts.
#pragma once

#include <cstdint>
#include <string_view>

#include "localdb/connexion.h"

namespace ambrelune::localdb {

namespace cle {
inline constexpr std::string_view DERNIER_LOT = "dernier_lot";                // last write transaction number given
inline constexpr std::string_view POSITION = "position";                      // of the last applied checkpoint
inline constexpr std::string_view DERNIER_LOT_DECIDE = "dernier_lot_decide";  // this device's write checkpoint
inline constexpr std::string_view PREMIERE_DESCENTE_FAITE = "premiere_descente_faite";
inline constexpr std::string_view A_JOUR_LE = "a_jour_le";  // instant of the last applied checkpoint
inline constexpr std::string_view LIGNES_SAUTEES = "lignes_sautees";  // stream lines past the limit, skipped
}  // namespace cle

// The value kept under `cle`, or null.
Json lireEtat(Connexion& connexion, std::string_view cle);
std::int64_t lireEntier(Connexion& connexion, std::string_view cle);  // 0 when absent
void poserEtat(Connexion& connexion, std::string_view cle, const Json& valeur);

}  // namespace ambrelune::localdb
