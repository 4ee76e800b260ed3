// The server's hold on its SQLite files: the shared layer (sqlite/), each file opened with URI names
// allowed (for ATTACH … mode=ro) and a busy timeout. A failure of SQLite is an input/output error: it
// throws ErreurSqlite, which the HTTP frame answers 500 and the commands report.
#pragma once

#include <filesystem>

#include "sqlite/connexion.h"
#include "sqlite/noms.h"

namespace ambrelune::serveur {

using sqlite::ErreurSqlite;
using sqlite::Instruction;
using sqlite::nomSql;
using sqlite::Transaction;

class Connexion : public sqlite::Connexion {
 public:
  enum class Mode { lectureEcriture, creation };
  // Foreign keys stay off: rows arrive from devices in entry order, the rules check references.
  Connexion(const std::filesystem::path& fichier, Mode mode);
};

}  // namespace ambrelune::serveur
