// The command bridge's own rejections: the texts with which a call is refused before any command runs.
// The web application shows none of them; it treats any rejection as a failure of the command.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::hote {

std::string commandeIntrouvable(std::string_view commande);
std::string argumentInvalide(std::string_view argument, std::string_view commande);
std::string etatAbsent(std::string_view etat, std::string_view commande);

// A message that does not come from the page served by the host, or that is not a call.
inline constexpr std::string_view ORIGINE_REFUSEE = "La coque ne répond qu'à sa propre page.";
inline constexpr std::string_view APPEL_ILLISIBLE = "Un appel de la coque s'écrit invoke(nom, arguments).";

}  // namespace ambrelune::hote
