// Writing a row as the server gives it: whole, its columns taken by catalogue name (others ignored, a
// missing one null, true/false as 1/0), or its deletion. What the download applies, and what a row
// shown is reset to once the server has decided the lots that changed it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "localdb/connexion.h"
#include "localdb/ligne_paquet.h"
#include "localdb/plan_de_table.h"
#include "socle/catalogue.h"

namespace ambrelune::localdb {

// Puts rows one after another, for as long as the rows it is given live. A run of rows of one table
// shares its statement, and a row naming its columns in the order of the row before it (the server
// writes every row of a table alike) finds each column's parameter without a search: a first download
// puts a hundred thousand rows of forty columns.
class PoseDeLignes {
 public:
  explicit PoseDeLignes(Connexion& connexion) : connexion_(connexion) {}

  // `ligne`: the row's columns, or nothing for a row that is absent (deleted).
  void poser(const socle::TableSynchronisee& table, std::string_view id, const std::optional<LignePaquet>& ligne);

 private:
  using Rangs = decltype(PlanDeTable::rangs);

  Connexion& connexion_;
  const PlanDeTable* plan_ = nullptr;  // the table of the last row put
  Instruction* remplacement_ = nullptr;
  // Each column of the last row put, by its place in the row, as the plan knows it (or not).
  std::vector<Rangs::const_iterator> colonnes_;
};

}  // namespace ambrelune::localdb
