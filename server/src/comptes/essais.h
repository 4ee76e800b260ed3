// Failed sign-ins, counted per telephone (known or not, so the answer tells nothing of who has an
// account): the first ESSAIS_LIBRES failures in a row cost nothing; after them each new try waits
// 30 seconds, doubled by every further failure, at most 15 minutes, counted from the last failure. A
// success forgets the count. Runs inside the caller's transaction on a company file.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

inline constexpr int ESSAIS_LIBRES = 5;

// How long the telephone must still wait before a new try, or none.
std::optional<std::chrono::seconds> attenteAvantEssai(Connexion& connexion, std::string_view telephone,
                                                      Instant maintenant);
void noterEchec(Connexion& connexion, std::string_view telephone, Instant maintenant);
void oublierEchecs(Connexion& connexion, std::string_view telephone);

}  // namespace ambrelune::serveur
