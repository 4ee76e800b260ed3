// What the lists share around their tables: a figure over the table, a product's name from the reference
// rows, the litres by product of a footer, the tab counters, a filter's choices in French order, and the
// page of 50 rows.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// A figure over a list (`ChiffreDeListe`): {`libelle`, `valeur`, `detail`}.
Json chiffreDeListe(std::string_view libelle, std::string valeur, std::string detail);

// A product's name with a capital ("Essence", "Gasoil", or the name of its reference row, else its id).
// `produits`: `id` and `nom`.
class NomsDesProduits {
 public:
  explicit NomsDesProduits(const Json& produits);
  std::string nom(std::string_view id) const;

 private:
  std::map<std::string, std::string, std::less<>> noms_;
};

// " · essence 264 000 L, gasoil 132 000 L": the products that have litres, petrol, diesel, then the
// others in French order, their names in lower case; "" when none has litres.
std::string litresParProduit(const std::map<std::string, std::int64_t>& litres, const NomsDesProduits& noms);

// The counters of the tabs, in the order of the tabs (0 for a tab not counted).
Json compteursDesOnglets(const std::map<std::string, std::int64_t>& compteurs, std::span<const std::string_view> onglets);

// Value → label, as [{valeur, libelle}] in French order of labels.
Json choixEnOrdreFrancais(const std::map<std::string, std::string>& choix);

// The lists that show their rows by pages: 50 rows a page.
inline constexpr std::size_t LIGNES_PAR_PAGE = 50;
// The page asked among the pages of `total` rows: its number (from 1, a page beyond the last is the last),
// the pages (at least one), and the positions of its first row and past its last.
struct PageDeListe {
  std::int64_t page, pages, debut, fin;
};
PageDeListe pageDeListe(std::int64_t total, std::int64_t page);

}  // namespace ambrelune::marketeur
