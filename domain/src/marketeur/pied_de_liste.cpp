/*
 * Turns raw counts and reference rows into what is shown around a list. NomsDesProduits copies the
 * names once at construction, and litresParProduit then asks it for the name of each product it
 * keeps. The other functions stand alone and hold no state.
 */
#include "marketeur/pied_de_liste.h"

#include <algorithm>
#include <vector>

#include "socle/lire_ligne.h"
#include "referentiels/produits.h"
#include "socle/formats.h"
#include "socle/ordre_francais.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

Json chiffreDeListe(std::string_view libelle, std::string valeur, std::string detail) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"detail", std::move(detail)}};
}

NomsDesProduits::NomsDesProduits(const Json& produits) {
  // emplace keeps the first row when an id comes twice.
  for (const Json& p : produits) noms_.emplace(texteDe(p, "id"), texteDe(p, "nom"));
}

std::string NomsDesProduits::nom(std::string_view id) const {
  const auto trouve = noms_.find(id);
  // An id without a row goes on as nullopt, which leaves the fallback name to nomDuProduit.
  return referentiels::nomDuProduit(id, trouve == noms_.end() ? std::nullopt : std::optional<std::string_view>(trouve->second));
}

std::string litresParProduit(const std::map<std::string, std::int64_t>& litres, const NomsDesProduits& noms) {
  std::vector<std::pair<std::string, std::int64_t>> fixes, autres;
  for (const auto& [id, l] : litres) {
    if (l <= 0) continue;
    auto& liste = id == referentiels::ESSENCE || id == referentiels::GASOIL ? fixes : autres;
    liste.emplace_back(socle::unicode::enMinuscules(noms.nom(id)), l);
  }
  // Sorted on the displayed name, not on the id that orders the map.
  socle::trierEnFrancais(autres, [](const auto& p) { return p.first; });
  fixes.insert(fixes.end(), autres.begin(), autres.end());  // "essence" sorts before "gasoil" in the map
  std::string texte;
  // The first product takes the dot and the later ones a comma; with no product the text stays
  // empty and no dot is left hanging.
  std::string separateur = " · ";
  for (const auto& [nom, l] : fixes) {
    texte += separateur + nom + " " + socle::formaterLitres(l);
    separateur = ", ";
  }
  return texte;
}

Json compteursDesOnglets(const std::map<std::string, std::int64_t>& compteurs, std::span<const std::string_view> onglets) {
  Json json = Json::object();
  for (const std::string_view onglet : onglets) {
    const auto n = compteurs.find(std::string(onglet));
    json[std::string(onglet)] = n == compteurs.end() ? 0 : n->second;
  }
  return json;
}

Json choixEnOrdreFrancais(const std::map<std::string, std::string>& choix) {
  std::vector<std::pair<std::string, std::string>> liste(choix.begin(), choix.end());
  socle::trierEnFrancais(liste, [](const auto& c) { return c.second; });
  Json resultat = Json::array();
  for (const auto& [valeur, libelle] : liste) resultat.push_back({{"valeur", valeur}, {"libelle", libelle}});
  return resultat;
}

// With 120 rows, page 9 gives (120 + 49) / 50 = 3 pages, so page 3, from 100 to 120. With 0 rows
// there is still page 1 of 1, from 0 to 0.
PageDeListe pageDeListe(std::int64_t total, std::int64_t page) {
  constexpr auto parPage = static_cast<std::int64_t>(LIGNES_PAR_PAGE);
  const std::int64_t pages = std::max<std::int64_t>(1, (total + parPage - 1) / parPage);
  const std::int64_t laPage = std::clamp<std::int64_t>(page, 1, pages);
  return {laPage, pages, (laPage - 1) * parPage, std::min(total, laPage * parPage)};
}

}  // namespace ambrelune::marketeur
