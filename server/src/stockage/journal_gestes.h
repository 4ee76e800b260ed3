// The gesture journal the server keeps (`journal_gestes`): who changed which gesture columns of a row,
// and when; its rows come down to the devices like any company row, so a screen can name who did a
// gesture. Runs inside the caller's write transaction on a company file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

void noterLesGestes(Connexion& connexion, std::string_view abonneId, std::string_view utilisateurId,
                    std::string_view table, std::string_view ligneId, const std::vector<std::string>& colonnes,
                    std::string_view instant);

}  // namespace ambrelune::serveur
