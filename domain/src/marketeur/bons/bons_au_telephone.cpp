/*
 * Prepares two phone lists as texts ready to show. For the orders, names are first indexed by id
 * and the SGP gaps computed once, then each order's remainder is tried against the sommiers to
 * word its line. For the finished notes, the months are laid end to end as one run of lines, and
 * the page is a window cut out of that run.
 */
#include "marketeur/bons/bons_au_telephone.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "marketeur/commandes/commandes.h"
#include "marketeur/commandes/plan_de_service.h"
#include "marketeur/ecrans_du_telephone.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/telephone.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view POINT_DE_LA_LIGNE = " \u00B7 ";

using NomsParId = std::map<std::string, std::string, std::less<>>;

NomsParId nomsDesLignes(const Json& lignes) {
  NomsParId noms;
  // `emplace` keeps the first name when an id comes twice.
  for (const Json& ligne : lignes) noms.emplace(texteDe(ligne, "id"), texteDe(ligne, "nom"));
  return noms;
}

// The view returned points into `noms`, so the map must outlive it; an unknown id gives no name
// rather than an empty one.
std::optional<std::string_view> nomDansLaListe(const NomsParId& noms, std::string_view id) {
  const auto trouve = noms.find(id);
  return trouve == noms.end() ? std::nullopt : std::optional<std::string_view>(trouve->second);
}

}  // namespace

Json commandesATraiterAuTelephone(const SourcesDesCommandesATraiter& s) {
  const NomsParId clients = nomsDesLignes(s.clients);
  const NomsParId produits = nomsDesLignes(s.produits);
  // Without a settings row the gaps are computed with a null value, since `front()` on an empty
  // array is not allowed.
  const auto ecarts = ecartsSgp(s.situation, s.reglages.empty() ? Json() : s.reglages.front());
  const EnEcart enEcart = [&](const Json& sommier) { return ecarts.find(texteDe(sommier, "id")) != ecarts.end(); };
  Json lignes = Json::array();
  for (const Json& commande : s.commandes) {
    const std::string_view produit = texteDe(commande, "produit_id");
    const std::int64_t reste = entierDe(commande, "reste");
    const bool plusieurs = !planDeService(reste, s.sommiers, produit, enEcart).unSeulBonSuffit;
    const PhraseDeLaCommande phrase = phraseDeLaCommande(reste, produit, nomDansLaListe(produits, produit), plusieurs);
    lignes.push_back({{"id", socle::valeurDe(commande, "id")},
                      {"titre", numeroDeCommande(entierOuNulDe(commande, "numero"), true) + std::string(POINT_DE_LA_LIGNE) +
                                    nomCourt(nomDansLaListe(clients, texteDe(commande, "client_id")).value_or(""))},
                      {"sous", phrase.litres + " " + phrase.suite}});
  }
  // Counted before `lignes` is moved into the answer.
  const std::size_t nombre = lignes.size();
  return {{"nombre", nombre}, {"lignes", std::move(lignes)}};
}

Json bonsTerminesAuTelephone(const Json& bons, std::string_view aujourdhui, std::int64_t page) {
  const std::vector<GroupeDeBonsTermines> groupes = bonsTerminesParMois(bons);
  std::int64_t total = 0;
  for (const GroupeDeBonsTermines& groupe : groupes) total += static_cast<std::int64_t>(groupe.bons.size());
  const PageDeListe p = pageDeListe(total, page);
  Json mois = Json::array();
  std::int64_t rang = 0;
  for (const GroupeDeBonsTermines& groupe : groupes) {
    const auto n = static_cast<std::int64_t>(groupe.bons.size());
    Json lignes = Json::array();
    for (std::int64_t i = std::max(p.debut, rang); i < std::min(p.fin, rang + n); ++i)
      lignes.push_back(ligneDeBonAuTelephone(*groupe.bons[static_cast<std::size_t>(i - rang)], aujourdhui));
    // A month wholly outside the window gets no heading.
    if (!lignes.empty()) {
      mois.push_back({{"titre", socle::unicode::avecMajusculeInitiale(groupe.mois) + std::string(POINT_DE_LA_LIGNE) + socle::formaterLitres(groupe.litres)},
                      {"nombre", groupe.nombre},
                      {"lignes", std::move(lignes)}});
    }
    rang += n;
  }
  return {{"mois", std::move(mois)}, {"page", p.page}, {"pages", p.pages}, {"total", total}};
}

}  // namespace ambrelune::marketeur
