// The supply files as the reception zone shows them (`DossierVu`): each `dossiers_reception` row with its
// product, its ships, its papers, its sommiers with their notes and state text, what was received and
// what is left, its steps and state, SONAP's invoice and the proforma amount to expect. Nothing here is
// stored: every figure is recomputed from the rows.
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The rows the files are built from, as the statements give them.
struct DonneesDesDossiers {
  Json dossiers;    // `dossiers_reception`, by creation instant
  Json receptions;  // `receptions`
  Json produits;    // `produits`, by `ordre`
  Json proformas;
  Json garanties;
  Json bons;        // notes drawing on a sommier: `id`, `numero`, `annee`, `sommier_id`, `quantite_litres`,
                    // `date_bon`, `annule_le`, by year then number
  Json sommiers;    // `SommierVu` (sommiers_vus.h)
  Json factures;    // `factures_recues`
  Json reglages;    // the company's settings rows (none or one)
  Json situation;   // the lines of the depot operator's latest statement
  Json prix;        // product id → depot exit price in force today, or null
  std::string aujourdhui;
};

// The `DossierVu` list in the list's order; null until the company's settings row is there (the gap and
// low marks depend on it).
Json dossiersVus(const DonneesDesDossiers& donnees);

// The files as the arrival form reads them: `dossiersVus`' list without the delivery notes cited under
// the sommiers (nor `dernierBon`), each sommier marked `fige` when a note draws on it; null stays null.
Json dossiersDeLArrivee(const Json& dossiersVus);

// "l'essence", "le gasoil": the product in lower case with its article.
std::string leProduit(std::string_view nom);

}  // namespace ambrelune::marketeur
