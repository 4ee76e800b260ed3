// The one description of the tables the company's server and the devices share, in a fixed order: each
// table's scope, module, whether a device may write it, and its columns in order with their local type,
// mandatory flag and the table they designate. The local and server schemas, the replay's checks,
// REFERENCES and the TypeScript row types all come from it; nothing else lists tables or columns.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::socle {

// A row as a column-to-value record; every row has its text `id`.
using Ligne = Json;

enum class TypeLocal { text, integer, real };
enum class Portee { nationale, abonne };  // reference data without company, or a company's row
enum class Module { socle, marketeur, transport, station };

struct Colonne {
  std::string_view nom;
  TypeLocal type;
  bool obligatoire;
  // The table whose `id` this column holds as a foreign key of the server's schema; empty otherwise
  // (a usual truck or driver, a renewed paper: ids that make nothing undeletable).
  std::string_view pointeVers;
};

struct TableSynchronisee {
  std::string_view nom;
  Portee portee;
  Module module;
  bool ecritureAppareil;              // a device may create or change its rows
  std::span<const Colonne> colonnes;  // every column but `id`, in order

  // Null when the table has no such column (`id` included).
  const Colonne* colonne(std::string_view nom) const;
};

inline constexpr std::size_t NOMBRE_DE_TABLES = 59;
extern const std::array<TableSynchronisee, NOMBRE_DE_TABLES> CATALOGUE;

// Kept by the server on every row, written by it alone: never in the catalogue, stripped from writes.
inline constexpr std::array<Colonne, 3> COLONNES_DU_SERVEUR = {{
    {"recu_le", TypeLocal::text, false, {}},
    {"modifie_le", TypeLocal::text, false, {}},
    {"version", TypeLocal::integer, false, {}},
}};

// The most characters a text column takes: short for names, numbers, codes, ids and dates, larger for
// free texts, and largest for the print template, the drawn signature and the lists kept as JSON, so
// that no row can outgrow a line of the sync stream.
std::size_t longueurMax(const Colonne& colonne);

// The table of that name, or null: only the catalogue's names are known.
const TableSynchronisee* tableDuCatalogue(std::string_view nom);
bool tableConnue(std::string_view nom);

// The names the descriptor is written with ("text", "abonne", "marketeur", …).
std::string_view nomDe(TypeLocal type);
std::string_view nomDe(Portee portee);
std::string_view nomDe(Module module);

}  // namespace ambrelune::socle
