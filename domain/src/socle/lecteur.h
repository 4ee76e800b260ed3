// The only read access of a business rule. It sees the company's own rows and the national tables and
// nothing else, so a rule never filters by company. Synchronous: on the device it reads the local
// database inside the write transaction, on the server the server's database inside the replay's.
// A failure to read (a database error) throws; an absent row is not a failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/json.h"

namespace ambrelune::socle {

// How a search by key reads a text: trimmed of white space at both ends (`unicode::rogner`), or,
// trimmed, by its letters alone, blind to case and accents (`cleFrancaise`). A value that is not a text
// reads as the empty text.
enum class Cle { rognee, lettres };

// The key of a value as `cle` reads it (the letters' weights in hexadecimal digits).
std::string cleDuTexte(Cle cle, const Json& valeur);

class Lecteur {
 public:
  virtual ~Lecteur() = default;

  // The row of `table` with that `id`, or nothing.
  virtual std::optional<Ligne> ligne(std::string_view table, std::string_view id) const = 0;
  // The rows of `table` whose `colonne` equals `valeur` (a text or a number; null matches nothing).
  virtual std::vector<Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const = 0;
  // The rows of `table` whose `colonne` has the same key as `valeur`, both read as `cle` reads them: a
  // uniqueness check by a search that an index serves, however many rows the company holds.
  virtual std::vector<Ligne> lignesDeCle(std::string_view table, std::string_view colonne, Cle cle,
                                         const Json& valeur) const = 0;
};

}  // namespace ambrelune::socle
