// The server's writes of synchronised rows (company creation, sessions, devices, accounts, replayed
// uploads): each write stamps `modifie_le` and the file's next change number `version`, and a creation
// `recu_le`, the columns the server alone keeps; a deletion leaves a tombstone numbered in the same
// sequence. Table and column names come from the program (or from the catalogue, for a replayed write),
// never from a request as such, and must be the catalogue's, each text within its column's bound
// (anything else throws std::logic_error).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// The next number of the file's change sequence (one sequence per company file, one for the national file).
std::int64_t prochaineVersion(Connexion& connexion);

// Inserts `ligne` (an object holding `id` and the columns) into `table`.
void creerLigne(Connexion& connexion, std::string_view table, const Json& ligne, std::string_view instant);
// Writes the given columns of the row `id`; false when there is no such row.
bool modifierLigne(Connexion& connexion, std::string_view table, std::string_view id, const Json& colonnes,
                   std::string_view instant);

// Deletes the row `id` and keeps its tombstone with the next change number; false when there is no such
// row.
bool supprimerLigne(Connexion& connexion, std::string_view table, std::string_view id);

std::optional<Json> lireLigne(Connexion& connexion, std::string_view table, std::string_view id);
// The rows of `table` whose `colonne` equals `valeur`, in insertion order.
std::vector<Json> lireLignes(Connexion& connexion, std::string_view table, std::string_view colonne,
                             const Json& valeur);

}  // namespace ambrelune::serveur
