// The host's two update commands over its managed state. Finding, downloading and checking a newer
// release, and installing it, come with the update component; until then nothing newer is ever found,
// so nothing is ever prepared.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mise_a_jour_prete.h"

namespace ambrelune::hote {

inline constexpr std::string_view AUCUNE_MISE_A_JOUR_PRETE = "Aucune mise à jour n'est prête.";

// The prepared version's text, or null when nothing newer exists. An update already prepared is answered
// at once.
std::optional<std::string> preparer_la_mise_a_jour(MiseAJourPrete& prete);
// Takes the prepared update out (an attempt always empties the slot) and installs it; the text says why
// it was not installed.
std::string installer_la_mise_a_jour(MiseAJourPrete& prete);

}  // namespace ambrelune::hote
