// The only read access of a business rule. It sees the company's own rows and the national tables and
// nothing else, so a rule never filters by company. Synchronous: on the device it reads the local
// database inside the write transaction, on the server the server's database inside the replay's.
// A failure to read (a database error) throws; an absent row is not a failure.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/json.h"

namespace ambrelune::socle {

class Lecteur {
 public:
  virtual ~Lecteur() = default;

  // The row of `table` with that `id`, or nothing.
  virtual std::optional<Ligne> ligne(std::string_view table, std::string_view id) const = 0;
  // The rows of `table` whose `colonne` equals `valeur` (a text or a number; null matches nothing).
  virtual std::vector<Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const = 0;
};

}  // namespace ambrelune::socle
