// What the sommier list shows, computed once over the rows it reads: each sommier with its state, its
// pill, the line of the latest depot-operator position that names it and its gap, and its notes; the
// products with their open sommiers; the thresholds; the lines of the latest position in gap. The
// notes are gathered by sommier in one pass.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `entree`: {`sommiers` (`SommierVu`: the row with `solde`, `bateau`, `arrivee_le`), `bons` (every note:
// `id`, `sommier_id`, `numero`, `annee`, `date_bon`, `quantite_litres`, `annule_le`), `reglages` (the
// settings row or null), `situation` (null, or {`situation`: the latest position, `lignes`: its lines}),
// `produits` (rows with `ordre`), `aujourdhui`}.
// Answers {`sommiers`, `produits`, `parProduit`, `seuilEcart`, `seuilsBas`, `situation`, `lignesEnEcart`};
// each sommier's `bonsDuSommier` are positions in `bons`, which the page keeps (the rows are not sent
// back).
Json vueDesSommiers(const Json& entree);

}  // namespace ambrelune::marketeur
