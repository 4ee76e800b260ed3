// Form checks around a person's own account (changing the device code, changing the password) and
// whether an account may be deleted. Each check gives the first fault with the field it belongs to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::socle {

inline constexpr std::size_t LONGUEUR_MINIMALE_MOT_DE_PASSE = 8;  // characters

struct DefautDeSaisie {
  std::string champ;
  std::string message;
};

std::optional<DefautDeSaisie> defautDuChangementDeCode(std::string_view actuel, std::string_view code,
                                               std::string_view confirmation);
std::optional<DefautDeSaisie> defautDuNouveauMotDePasse(std::string_view actuel, std::string_view nouveau,
                                                std::string_view confirmation);

// An account that never signed in (`premiere_connexion_le` empty) may be deleted; any other is
// deactivated instead.
bool compteSupprimable(const Json& utilisateur);

}  // namespace ambrelune::socle
