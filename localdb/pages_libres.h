// The free pages of the database file given back to the system. The upload queue fills and empties all
// day and deleted rows leave pages behind; a file in incremental auto-vacuum mode (every file this
// engine creates) gives them back a step at a time, each step one short transaction of its own that
// changes no row, so that the worker can run steps between the pages' requests. An older file without
// that mode is rewritten once by VACUUM, which also turns the mode on.
#pragma once

#include <cstdint>

#include "localdb/connexion.h"

namespace ambrelune::localdb {

// Pages given back per step: a step's commit stays a few megabytes.
inline constexpr std::int64_t PAGES_PAR_RECUPERATION = 1024;

// Gives back up to `pages` free pages when they are worth it (more than a twentieth of the file and
// more than a few); true when it did, and the caller, having stored that commit, calls again.
bool recupererDesPagesLibres(Connexion& connexion, std::int64_t pages = PAGES_PAR_RECUPERATION);

}  // namespace ambrelune::localdb
