// The SQL schemas built from the catalogue: one table per catalogue table with its text `id` key and
// the catalogue's typed columns, and the indexes of the constant lookups (each named after its table,
// since SQLite's index names are database-wide). No column is NOT NULL: mandatory columns are the
// replay's business, and a server row holding a null must still download. Every statement may be run
// again on an existing database (IF NOT EXISTS).
#pragma once

#include <string>
#include <vector>

#include "socle/catalogue.h"

namespace ambrelune::socle {

// The device's database: the synchronised tables and their indexes, one statement per item.
std::vector<std::string> schemaLocal();
// The device's lookup indexes alone (among schemaLocal's statements): each one's name and creation.
struct IndexDuSchema {
  std::string nom;
  std::string creation;
};
std::vector<IndexDuSchema> indexLocaux();
// The server's: the same, each table also keeping `recu_le`, `modifie_le` and `version`.
std::vector<std::string> schemaServeur();
// The server's, one scope at a time: a company's file holds the company tables, the national file the
// national ones.
std::vector<std::string> schemaServeur(Portee portee);

}  // namespace ambrelune::socle
