// What depends on a record: for each table that other rows designate, the (table, column) pairs that
// hold its id as a foreign key, in catalogue order of the designating table, then column order. Read
// by the deletion rules. Derived from the catalogue's `pointeVers` at start-up: not to be read while
// other globals are being initialised.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

struct Reference {
  std::string_view table;
  std::string_view colonne;

  bool operator==(const Reference&) const = default;
};

// By designated table name, in name order; a table that nothing designates has no entry.
extern const std::map<std::string_view, std::vector<Reference>, std::less<>> REFERENCES;

}  // namespace ambrelune::socle
