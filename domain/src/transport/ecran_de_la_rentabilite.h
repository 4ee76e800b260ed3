// The profitability screen as the worker answers it, in two steps: every trip's row, once per change of
// the trips as voyagesDeLaListe joins them; then, for the grouping and page asked, the four tiles, the rows
// of the page grouped by month or by truck with each group's heading counted over the whole group, the
// done and planned footers, and the closing note. Every figure and sentence is written here; the screen
// only lays them out.
#pragma once

#include <cstdint>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// lignesDeRentabilite of the trips, as enJson writes them, each trip reduced to what the screen writes of
// it. The shortage left to the company is priced at the trip's marketer's `prix_contre_plein` (0 unknown).
Json rentabiliteDesVoyages(const Json& voyages);

// `lignes`: as rentabiliteDesVoyages answers them. `groupement`: "mois" (newest first) or "camion" (by plate, a trip without truck first); another value:
// std::invalid_argument. `page` from 1. Answers
//   {vide: null | phrase, tuiles: {reste, transport, paie: {valeur, lignes: [texte], sous, negatif},
//    moinsRentable: null | {id, valeur, phrase, aPerte}}, groupes: [{cle, titre, lignes:
//    [{id, numero, sousNumero, camion, sousCamion, litres, transport, paie, sousPaie, manquant, auDepotage,
//    sousManquant: [texte], reste, negatif, note}]}], pieds: [{libelle, litres, transport, paie, manquant,
//    reste, negatif}], note, total, page, pages}
Json ecranDeLaRentabilite(const Json& lignes, std::string_view groupement, std::int64_t page);

}  // namespace ambrelune::transport
