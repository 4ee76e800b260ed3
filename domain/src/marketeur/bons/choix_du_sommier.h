// Choosing the one sommier a delivery note draws on, on the note's second step and on the order's
// card: the sommiers offered grouped by the reception that brought them, and, for the second step,
// each sommier's balance before and after the note with the remarks shown beside its code.
//
// Sommiers are `SommierVu` rows (sommiers_vus.h): `id`, `code`, `produit_id`, `reception_id`,
// `bateau`, `arrivee_le`, `ouvert_le`, `ferme_le`, `reference_sgp` and the computed `solde`.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// One group {`reception_id`, `bateau`, `arrivee_le`, `sommiers`} per reception, the latest arrival
// day first, a reception without arrival day last (ship name in French order at an equal day);
// inside a group, by code. The sommiers keep every column they came with.
Json grouperPourLeChoix(const Json& sommiers);

// The second step of a note (`produit_id`, `quantite_litres`, `sommier_id`, `date_bon`): the product's
// sommiers not closed whose balance covers the note, plus the note's current sommier whatever its
// balance (the note's litres are already counted in it), grouped as above. `ecarts`: sommier id → the
// signed gap with the depot operator's last position (local minus theirs), for the sommiers in gap
// only; `du`: the product after a quantity ("d'essence"). Answers {`groupes`, `vide`, `explication`}:
// each group with its `titre` and rows {`id`, `code`, `reception`, `arrivee`, `avant`, `apres`,
// `soldeAvant`, `soldeApres`, `enEcart`, `remarque`}; `vide` the sentence when nothing is offered,
// else null.
Json sommiersDuBon(const Json& bon, const Json& sommiers, const Json& ecarts, std::string_view du);

}  // namespace ambrelune::marketeur
