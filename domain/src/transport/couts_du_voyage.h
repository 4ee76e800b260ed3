// What a trip's card says of its money, from the trip as voyagesVus answers it: the driver's costs for this
// trip (its allowance, or its advance and actual costs, and his pay), what the trip yields once they are paid
// (rapportDuVoyage), and the alert of a trip that costs more than it yields. Amounts are written in francs
// with "GNF"; a cost is written negative with the minus sign U+2212.
#pragma once

#include <cstdint>

#include "socle/json.h"

namespace ambrelune::transport {

// `contexte`: `stationsCarburant` (to name a voucher stage's), `prixContrePlein` (the marketer's shortage
// price, centimes, 0 when none). →
//   {frais: {ailleurs: text | null, lignes: [{libelle, detail, montant}]},
//    rapport: {lignes: [{libelle, detail, montant, negatif}],
//              facture: null | {id, numero, pastille: {texte, ton}} | {texte}},
//    perte: text | null}
// `ailleurs`: a note of a run that does not carry its allowance names the note that does; `negatif`: the
// amount is below zero.
Json coutsDuVoyage(const Json& voyage, const Json& contexte);

// What the driver spent against the advance he was handed, as the actual costs' dialog says it:
// {libelle: "À lui rendre dans son décompte" (spent at least the advance) or "À lui retenir dans son décompte",
//  detail: "{dépensé} dépensés, moins l'avance de {avance}", montant: the difference without sign, in francs}.
Json ecartAvecLAvance(std::int64_t depense, std::int64_t avance);

}  // namespace ambrelune::transport
