// The worker's WebAssembly entry point: SQLite over the memory-mirror file system (miroir.h, its only
// file system in this module), the local database engine and the domain's rules. The module exports
// the engine's C interface (localdb/api.h) and the file system's (miroir.h) as they are (see
// CMakeLists.txt); this file only makes every connection keep its rollback journal in memory, since
// the file system stores whole commits and a journal file would only cost writes.
#include <sqlite3.h>

namespace {

int journalEnMemoire(sqlite3* connexion, char**, const sqlite3_api_routines*) {
  return sqlite3_exec(connexion, "PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
}

// Installed when the module starts, before any connection opens.
const int journalInstalle = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&journalEnMemoire));

}  // namespace
