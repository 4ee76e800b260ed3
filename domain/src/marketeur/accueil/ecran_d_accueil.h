// What the marketer's home shows, computed beside the rows: whether the company has anything yet (the
// first-use page stands in for the dashboard until it has a sommier or a note), the dashboard's tiles,
// the orders to handle with how each can be served, the notes in progress, and the first-use page's
// steps and figures. The alerts are the alerts of the day's own read.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The rows the home reads:
//   `reglages`: the settings rows (none or one); `produits` (`id`, `nom`); `sommiers`: sommiersVus;
//   `situation`: the latest statement's lines; `commandes`: commandesAServirEnLignes; `clients` (`id`,
//   `nom`); `transporteurs` (`id`); `bons`: the notes of lignesDesBonsVus; `destinations`: the effective
//   destinations (`id`, `nom`); `facturesRecues` and `paiements`: the received invoices' rows and their
//   payments' rows; `solde`: soldeDeLaPerequation's answer.
struct DonneesDeLAccueil {
  const Json& reglages;
  const Json& produits;
  const Json& sommiers;
  const Json& situation;
  const Json& commandes;
  const Json& clients;
  const Json& transporteurs;
  const Json& bons;
  const Json& destinations;
  const Json& facturesRecues;
  const Json& paiements;
  const Json& solde;
};

// {rienEncore, date, sommiers: [{produit, libelle, valeur, bas, detail}], perequation: {libelle, valeur,
//  reste: null | {sens, montant}}, factures: {libelle, valeur, retard, detail}, commandes: {nombre, lignes:
//  [{id, ton, icone, titre, detail, nouveauBon}]}, bonsEnCours: {nombre, lignes: [{id, numero, date, lieu,
//  sous, pastille, jours}]}, premiere: {etapes: [bool × 4], courante: 0 | 1 | 3 | null, sommiers: [{libelle,
//  valeur}], perequation, factures, bonsEnCours}}; `aujourdhui`: a day.
Json ecranDAccueil(const DonneesDeLAccueil& donnees, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
