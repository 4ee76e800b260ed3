// Writing a row as the server gives it: whole, its columns taken by catalogue name (others ignored, a
// missing one null, true/false as 1/0), or its deletion. What the download applies, and what a row
// shown is reset to once the server has decided the lots that changed it.
#pragma once

#include <optional>
#include <string_view>

#include "localdb/connexion.h"
#include "localdb/ligne_paquet.h"
#include "socle/catalogue.h"

namespace ambrelune::localdb {

// `ligne`: the row's columns, or nothing for a row that is absent (deleted).
void poserLigne(Connexion& connexion, const socle::TableSynchronisee& table, std::string_view id,
                const std::optional<LignePaquet>& ligne);

}  // namespace ambrelune::localdb
