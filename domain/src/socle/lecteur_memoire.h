// A `Lecteur` over rows held in memory: the fixture of rule tests, and of a replay called through the
// bridge with the rows it should see. Rows take the shape the local database reads back, so a rule
// sees here what it sees on a device.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/lecteur.h"

namespace ambrelune::socle {

// The row as the local database reads it back: `id` first, then every column of the table in catalogue
// order, null unless `colonnes` gives it. Throws std::invalid_argument for a table or a column the
// catalogue lacks, or a missing or non-text `id`: a mistake of the test that builds it.
Ligne ligneDe(std::string_view table, const Json& colonnes);

class LecteurMemoire : public Lecteur {
 public:
  LecteurMemoire() = default;
  // {table: [rows…]}; each row goes through `ligneDe`. Throws std::invalid_argument for another shape.
  explicit LecteurMemoire(const Json& lignesParTable);

  // Adds the row, or replaces the one of the same `id` in place.
  LecteurMemoire& avec(std::string_view table, const Json& colonnes);

  // Both throw std::invalid_argument for a table or a column the catalogue lacks, as a database would.
  // `lignes` answers in the order the rows were added.
  std::optional<Ligne> ligne(std::string_view table, std::string_view id) const override;
  std::vector<Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const override;
  std::vector<Ligne> lignesDeCle(std::string_view table, std::string_view colonne, Cle cle,
                                 const Json& valeur) const override;

 private:
  // The rows added to that table, or null when none were.
  const std::vector<Ligne>* lignesDe(std::string_view table) const;

  std::map<std::string, std::vector<Ligne>, std::less<>> tables_;
};

}  // namespace ambrelune::socle
