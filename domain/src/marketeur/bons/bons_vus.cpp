/*
 * Joins notes to their orders and works out the listing order of both. Notes are grouped in one
 * pass by order id, with their positions and litres, and each order then finds its group by hash,
 * so the notes are not searched again for each order. Results are mostly positions into the arrays
 * given, which must therefore keep their order between the computation and the building of rows.
 * Orders and notes share the same descending sort, which puts those without a number last.
 */
#include "marketeur/bons/bons_vus.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"

namespace ambrelune::marketeur {

namespace {

// The positions 0 … n − 1, numbered ones first by `cle` descending, the others after in given order.
template <typename Cle>
std::vector<std::size_t> duPlusHautAuPlusBas(const std::vector<std::optional<Cle>>& cles) {
  std::vector<std::size_t> ordre(cles.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  // Two entries without a key compare as equal, and the stable sort then leaves them in the given
  // order. Keys 3, none, 7 give the positions 2, 0, 1.
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    if (!cles[a] || !cles[b]) return cles[a].has_value() && !cles[b].has_value();
    return *cles[b] < *cles[a];
  });
  return ordre;
}

struct SesBons {
  std::vector<std::size_t> rangs;  // positions in the notes, in their order
  std::int64_t litres = 0;         // of those not cancelled
};
using GroupesDeBons = std::unordered_map<std::string_view, SesBons>;

// The notes of each order; a note without order (taken over) belongs to none.
GroupesDeBons grouperParCommande(const Json& bons) {
  // The keys are views into the text of `bons`, so the notes must stay alive and unchanged as long
  // as the groups are used.
  GroupesDeBons groupes;
  for (std::size_t rang = 0; rang < bons.size(); ++rang) {
    const std::string_view commande = texteDe(bons[rang], "bon_commande_id");
    if (commande.empty()) continue;
    SesBons& siens = groupes[commande];
    // A cancelled note keeps its position here although it adds nothing to `litres`, so an order
    // can have notes and still 0 litres in notes.
    siens.rangs.push_back(rang);
    siens.litres += litresEnBon(bons[rang]);
  }
  return groupes;
}

std::string_view prefixeDesReglages(const Json& reglages) {
  return reglages.is_object() ? texteDe(reglages, "prefixe_bons") : std::string_view();
}

}  // namespace

std::string numeroComplet(const Json& bon, const Json& reglages) {
  const std::string_view propre = texteDe(bon, "prefixe");
  return formaterNumeroBon(propre.empty() ? prefixeDesReglages(reglages) : propre, entierOuNulDe(bon, "annee"),
                           entierOuNulDe(bon, "numero"));
}

BonsVus bonsVus(const Json& bons, const Json& reglages) {
  BonsVus vus;
  vus.numerosComplets.reserve(bons.size());
  std::vector<std::optional<std::pair<std::int64_t, std::int64_t>>> cles;
  cles.reserve(bons.size());
  for (const Json& bon : bons) {
    vus.numerosComplets.push_back(numeroComplet(bon, reglages));
    // Pairs compare by year first, so number 3 of 2026 comes before number 90 of 2025.
    cles.push_back(estNumerote(bon) ? std::optional(std::pair(entierDe(bon, "annee"), entierDe(bon, "numero")))
                                    : std::nullopt);
  }
  vus.ordre = duPlusHautAuPlusBas(cles);
  return vus;
}

Json lignesDesCommandesVues(const Json& commandes, const CommandesVues& vues, bool (*garder)(const CommandeVue&)) {
  Json lignes = Json::array();
  lignes.get_ref<Json::array_t&>().reserve(vues.ordre.size());
  // `vues.vues` and `commandes` are both indexed by `rang`, so the views must have been computed
  // from this same array.
  for (const std::size_t rang : vues.ordre) {
    const CommandeVue& vue = vues.vues[rang];
    if (garder != nullptr && !garder(vue)) continue;
    // A copy, because the caller's orders are left as they are.
    Json commande = commandes[rang];
    if (commande.is_object()) {
      // Room for the three columns at once: tens of thousands of orders.
      static_cast<Json::object_t::Container&>(commande.get_ref<Json::object_t&>()).reserve(commande.size() + 3);
    }
    commande["etat"] = cleDe(vue.etat);
    commande["reste"] = vue.reste;
    commande["enBons"] = vue.enBons;
    lignes.push_back(std::move(commande));
  }
  return lignes;
}

Json commandesVuesEnLignes(const Json& commandes, const Json& bons) {
  const CommandesVues vues = commandesVues(commandes, bons);
  Json lignes = lignesDesCommandesVues(commandes, vues);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    Json sesBons = Json::array();
    // Row `i` matches `vues.ordre[i]` only because the rows were built without a filter; a
    // `garder` that dropped one would shift the notes onto other orders.
    for (const std::size_t b : vues.vues[vues.ordre[i]].bons) sesBons.push_back(bons[b]);
    lignes[i]["bons"] = std::move(sesBons);
  }
  return lignes;
}

Json bonsParCommande(const Json& bons) {
  const GroupesDeBons groupes = grouperParCommande(bons);
  // In the notes' order of their first one, whatever the hash table's.
  std::vector<const std::pair<const std::string_view, SesBons>*> ordre;
  ordre.reserve(groupes.size());
  for (const auto& groupe : groupes) ordre.push_back(&groupe);
  // `front()` is valid because a group is created only when a note is put in it. A note belongs to
  // one group at most, so no two first positions are equal and a stable sort is not needed.
  std::sort(ordre.begin(), ordre.end(), [](const auto* a, const auto* b) { return a->second.rangs.front() < b->second.rangs.front(); });
  Json resultat = Json::array();
  resultat.get_ref<Json::array_t&>().reserve(ordre.size());
  for (const auto* groupe : ordre) {
    Json enGroupe = Json::object();
    enGroupe["commande"] = std::string(groupe->first);
    enGroupe["litres"] = groupe->second.litres;
    enGroupe["rangs"] = groupe->second.rangs;
    resultat.push_back(std::move(enGroupe));
  }
  return resultat;
}

Json commandesAServirEnLignes(const Json& commandes, const Json& bons) {
  // The lambda captures nothing, which is what lets it pass as the plain function pointer
  // `garder`.
  return lignesDesCommandesVues(commandes, commandesVues(commandes, bons), [](const CommandeVue& vue) {
    return vue.etat == EtatCommande::a_traiter || vue.etat == EtatCommande::en_partie_servie;
  });
}

Json lignesDesBonsVus(Json bons, const Json& reglages) {
  // Numbers and order are computed before any row is moved out, since both are read from the rows.
  BonsVus vus = bonsVus(bons, reglages);
  Json lignes = Json::array();
  lignes.get_ref<Json::array_t&>().reserve(bons.size());
  for (const std::size_t rang : vus.ordre) {
    // `ordre` holds each position once, so no row is read again after its move.
    Json ligne = std::move(bons[rang]);
    std::string& numero = vus.numerosComplets[rang];
    // `emplace_back` on the underlying list does not look for an existing key, hence the test
    // first: a row that already has `numeroComplet` goes through the other branch, which
    // overwrites the value instead of adding a second entry.
    if (ligne.is_object() && !ligne.contains("numeroComplet")) {
      // Room for exactly one column more: each row's list would otherwise double its room.
      auto& paires = static_cast<Json::object_t::Container&>(ligne.get_ref<Json::object_t&>());
      paires.reserve(paires.size() + 1);
      paires.emplace_back("numeroComplet", std::move(numero));
    } else {
      ligne["numeroComplet"] = std::move(numero);
    }
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

namespace {

CommandesVues vuesDesCommandes(const Json& commandes, const GroupesDeBons& groupes) {
  CommandesVues vues;
  vues.vues.reserve(commandes.size());
  std::vector<std::optional<std::int64_t>> numeros;
  numeros.reserve(commandes.size());
  for (const Json& commande : commandes) {
    CommandeVue vue;
    std::int64_t enBons = 0;
    // An order without a group keeps an empty `bons` and 0 litres, and its state and remainder are
    // still computed from that 0.
    if (const auto trouves = groupes.find(texteDe(commande, "id")); trouves != groupes.end()) {
      vue.bons = trouves->second.rangs;
      enBons = trouves->second.litres;
    }
    vue.etat = etatCommande(commande, enBons);
    vue.reste = resteALivrer(commande, enBons);
    vue.enBons = enBons;
    vues.vues.push_back(std::move(vue));
    numeros.push_back(entierOuNulDe(commande, "numero"));
  }
  // `numeros` was filled in step with `vues.vues`, so the positions sorted here are valid in both.
  vues.ordre = duPlusHautAuPlusBas(numeros);
  return vues;
}

}  // namespace

CommandesVues commandesVues(const Json& commandes, const Json& bons) {
  return vuesDesCommandes(commandes, grouperParCommande(bons));
}

CommandesVues commandesVuesDesGroupes(const Json& commandes, const Json& groupes) {
  GroupesDeBons parCommande;
  parCommande.reserve(groupes.size());
  // Litres are assigned, not added: if an order came twice in `groupes`, the last group's would
  // stand. The keys are views into `groupes`, which outlives this local map.
  for (const Json& groupe : groupes) parCommande[texteDe(groupe, "commande")].litres = entierDe(groupe, "litres");
  return vuesDesCommandes(commandes, parCommande);
}

}  // namespace ambrelune::marketeur
