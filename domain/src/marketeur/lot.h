// How the marketer's gestures build the writes of a lot: one write of a table, a trimmed text that is
// null when nothing is left, and an optional text as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

socle::Ecriture ecriture(std::string_view table, std::string_view operation, std::string_view id, Json donnees);
// Trimmed, or null when nothing is left.
Json texteRogne(std::string_view texte);
Json ouNul(const std::optional<std::string>& texte);

}  // namespace ambrelune::marketeur
