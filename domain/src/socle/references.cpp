/*
 * Turns the catalogue's `pointeVers` links round, filing each designating column under the table
 * it points to. Names are kept as views, so the catalogue's text must outlive the map.
 */
#include "socle/references.h"

#include "socle/catalogue.h"

namespace ambrelune::socle {

namespace {

std::map<std::string_view, std::vector<Reference>, std::less<>> referencesDuCatalogue() {
  std::map<std::string_view, std::vector<Reference>, std::less<>> references;
  for (const TableSynchronisee& table : CATALOGUE) {
    for (const Colonne& colonne : table.colonnes) {
      // `[]` opens the list at a table's first reference.
      if (!colonne.pointeVers.empty()) references[colonne.pointeVers].push_back({table.nom, colonne.nom});
    }
  }
  return references;
}

}  // namespace

const std::map<std::string_view, std::vector<Reference>, std::less<>> REFERENCES = referencesDuCatalogue();

}  // namespace ambrelune::socle
