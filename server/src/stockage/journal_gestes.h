// The gesture journal the server keeps (`journal_gestes`): who changed which gesture columns of a row,
// and when; its rows come down to the devices like any company row, so a screen can name who did a
// gesture. Runs inside the caller's write transaction on a company file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// `utilisateurId`: the person whose session made the gestures (none: a row without a person).
void noterLesGestes(Connexion& connexion, std::string_view abonneId, const std::optional<std::string>& utilisateurId,
                    std::string_view table, std::string_view ligneId, const std::vector<std::string>& colonnes,
                    std::string_view instant);

}  // namespace ambrelune::serveur
