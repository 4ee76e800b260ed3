// The host's two update commands, over the update component and the managed state. The lock is never
// held across the network or the installation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "composant_de_mise_a_jour.h"
#include "mise_a_jour_prete.h"

namespace ambrelune::hote {

inline constexpr std::string_view AUCUNE_MISE_A_JOUR_PRETE = "Aucune mise à jour n'est prête.";

// The prepared version's text, or null when nothing newer exists. An update already prepared is answered
// at once, with no request; a new one replaces the slot's content only once downloaded and checked.
OuEchec<std::optional<std::string>> preparer_la_mise_a_jour(ComposantDeMiseAJour& composant, MiseAJourPrete& prete);
// Takes the prepared update out (an attempt always empties the slot) and installs it. Null once
// installed: the host then restarts on it and the call is not answered.
std::optional<std::string> installer_la_mise_a_jour(ComposantDeMiseAJour& composant, MiseAJourPrete& prete);

}  // namespace ambrelune::hote
