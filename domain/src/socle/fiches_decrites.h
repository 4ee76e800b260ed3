// How a deletable record is spoken of and what it owns, and how the screen names what depends on a
// record. A table missing from FICHES_DESCRITES is no master record: its rows are never deleted.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// Rows of `table` whose `colonne` holds the record's id belong to it and go with it.
struct Possession {
  std::string_view table;
  std::string_view colonne;
};

struct FicheDecrite {
  std::string_view nom;  // singular noun
  bool feminin;
  std::vector<Possession> possede;  // walked in this order
};

extern const std::map<std::string_view, FicheDecrite, std::less<>> FICHES_DESCRITES;

// Null for a table without description.
const FicheDecrite* ficheDecrite(std::string_view table);

// Article and noun: "le client", "la station"; "la fiche" for an undescribed table.
std::string laFiche(std::string_view table);

// How the screen names `nombre` rows of a table that depends on a record ("bon de livraison",
// "bons de livraison"; "saisie", "saisies" for an unlisted table).
std::string nomDeLaDependance(std::string_view table, long long nombre);
// The order in which the first dependency is named: listed tables by their rank, unlisted ones after.
std::size_t rangDeLaDependance(std::string_view table);

}  // namespace ambrelune::socle
