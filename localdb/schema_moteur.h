// The local database's schema, brought up to date at every open: the catalogue's tables and indexes,
// the columns a newer catalogue added (ALTER TABLE ADD COLUMN: rows are kept, a column the catalogue
// dropped stays unused), the local-only `saisies_locales`, and the engine's own tables: the upload
// queue `file_envois`, the server's state of rows that pending writes touch, and the engine's state.
#pragma once

#include <string_view>

#include "localdb/sqlite.h"

namespace ambrelune::localdb {

// When each pending lot was entered; local only, never synchronised.
inline constexpr std::string_view TABLE_SAISIES = "saisies_locales";
// One row per recorded change: `entree` (entry number), `lot` (its write transaction), `changement`
// (JSON {op, type, id, data}).
inline constexpr std::string_view TABLE_FILE = "file_envois";

// Runs in one transaction; throws ErreurBase when the file cannot be brought up to date.
void migrer(Connexion& connexion);

}  // namespace ambrelune::localdb
