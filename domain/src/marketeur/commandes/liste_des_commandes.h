// The purchase-order list as its screen shows it: the figures of today, the orders to handle with the
// next gesture for each, and the table of the period grouped by state, with its tabs, search, filters,
// sort and footer. Figures and the card cover every order whatever the user's choices.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// The tabs of the list, `toutes` first, then the order states.
inline constexpr std::string_view ONGLETS_DE_LA_LISTE_DES_COMMANDES[] = {"toutes", "a_traiter", "en_partie_servie",
                                                                         "servie", "annulee"};

struct ChoixDeLaListeDesCommandes {
  socle::Periode periode;
  std::string recherche;
  std::string onglet = "toutes";  // another value: std::invalid_argument
  std::optional<std::string> client, produit, transporteur, destination;
  bool ancien = false;  // "Le plus ancien d'abord"
};

// What the list reads, the orders with their state, remainder and notes as the shared reads give them:
//   `commandes`: the order's row with `etat` and `reste`; `bons`: the notes grouped by order as
//   bonsParCommande gives them, by their ranks in `notes` (the notes, each with `numeroComplet`);
//   `clients` (`id`, `nom`, `genre`), `stations` (`id`, `client_id`, `nom`; deactivated included),
//   `transporteurs` (`id`, `nom`), `destinations` (`id`, `nom`: the default depot's grid), `produits`
//   (`id`, `nom`), `sommiers` (with `solde`), `enEcart` (ids of the sommiers in gap with the SGP).
struct DonneesDesCommandes {
  const Json& commandes;
  const Json& bons;
  const Json& notes;
  const Json& clients;
  const Json& stations;
  const Json& transporteurs;
  const Json& destinations;
  const Json& produits;
  const Json& sommiers;
  const Json& enEcart;
};

// {chiffres: [{libelle, valeur, detail}], aTraiter: [{rang, icone, titre, detail, unSeulBonSuffit}],
//  compteurs: {onglet: n}, groupes: [{cle, libelle, lignes: [ligne]}], choix: {client, produit,
//  transporteur, destination: [{valeur, libelle, motsCles?}]} (a client's `motsCles`: its stations' names), pied: {gauche, droite}, vide: null |
//  {phrase, toutePeriode, effacer}}
// A row: {rang, numero, jour, client, sousClient, quantite, produit, transporteur, bons: [{id, numero,
// sommier}], aucun: null | {texte, sous}, reste, resteNul, etat: {cle, libelle, ton, sous}}; `rang`
// is a position in `commandes`. `aujourdhui`: a day.
Json listeDesCommandes(const DonneesDesCommandes& donnees, const ChoixDeLaListeDesCommandes& choix,
                       std::string_view aujourdhui);

// The orders as the list reads them, from the orders' rows and the notes grouped by order (bonsParCommande of
// the notes with their full numbers, which the worker computes once per change of the notes: a write to the
// orders alone does not group them again): each with its state, remainder and litres in notes (`enBons`), in
// the list's order. Computed once per change of the orders or the notes, not at each search or tab.
Json commandesDeLaListe(const Json& commandes, const Json& bonsDesCommandes);

// The same as the database worker computes it: the orders as commandesDeLaListe gives them
// (`commandes`) and the notes as bonsParCommande groups them (`bons`) by their ranks in `notes`; the
// sommiers with their balance (`sommiers`), the latest statement's lines (`situation`) and the settings'
// rows (`reglages`, none or one) give those in gap; the others as listeDesCommandes reads them. Every row and
// every order to handle also carries its order's `id`.
struct RangeesDesCommandes {
  const Json& commandes;
  const Json& bons;
  const Json& notes;
  const Json& clients;
  const Json& stations;
  const Json& transporteurs;
  const Json& destinations;
  const Json& produits;
  const Json& sommiers;
  const Json& situation;
  const Json& reglages;
};
Json listeDesCommandesDesRangees(const RangeesDesCommandes& rangees, const ChoixDeLaListeDesCommandes& choix,
                                 std::string_view aujourdhui);

// The search text without a leading "n°" (any case) and the blanks after it.
std::string_view sansNumeroDevant(std::string_view recherche);

}  // namespace ambrelune::marketeur
