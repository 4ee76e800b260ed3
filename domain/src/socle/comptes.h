// Account rules shared by the password forms and the server: the minimum length and the first fault
// of a new password.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::size_t LONGUEUR_MINIMALE_MOT_DE_PASSE = 8;

struct DefautDeSaisie {
  std::string champ;
  std::string message;
};

// The first fault, in this order: the current password empty (`actuel`), the new one too short or
// equal to the current one (`nouveau`), the confirmation different (`confirmation`); or none.
std::optional<DefautDeSaisie> defautDuNouveauMotDePasse(std::string_view actuel, std::string_view nouveau,
                                                         std::string_view confirmation);

}  // namespace ambrelune::socle
