// The SQL of each catalogue table the engine writes whole, built once: the insertion-or-replacement
// of a whole row, the deletion, and the rank of each column among the parameters of the insertion (`id`
// is 1, then the columns in catalogue order).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "socle/catalogue.h"

namespace ambrelune::localdb {

struct PlanDeTable {
  std::string remplacement;  // INSERT … ON CONFLICT ("id") DO UPDATE SET every column
  std::string suppression;   // DELETE … WHERE "id" = ?
  std::unordered_map<std::string_view, int> rangs;
};

const PlanDeTable& planDe(const socle::TableSynchronisee& table);

}  // namespace ambrelune::localdb
