// The lots of the travel-costs gestures: the allowance form read and turned into writes, the two settings
// switches, a payment to a fuel-voucher station and its cancellation, and a new fuel station. Nothing is
// ever deleted: a stage no longer wanted is set to zero litres.
//
// A line of the allowance form (`saisiesDesForfaits`) arrives as typed: `cle`, `nom`, `id` (null for a
// new allowance), `destination_id`, `avant` (the stored `frais_route`, `carburant_en`, `prime`,
// `frais_mission`; null for a new one), the texts `frais_route`, `prime`, `frais_mission`, `carburant_en`,
// and `etapes`, each `id` (null when new), `rang`, `libelle`, `lieu`, `station_carburant_id`, the text
// `litres` and `avant` (its stored row, null when new).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::transport {

// Line by line: {"erreur": sentence naming the first line whose amount does not read} or
// {"saisies": the allowances to write, "cles": their keys}. Each allowance to write (`SaisieForfait`)
// carries `id`, `destination_id`, `frais_route`, `carburant_en`, `prime`, `frais_mission` (each null when
// unchanged on a stored one) and `etapes`, only the new or changed stages. With `fraisReels` the road
// costs and the stages are left as they are.
Json saisiesDesForfaits(const Json& lignes, bool fraisReels);

// Whether an allowance handed over writes anything: a stored one with a changed value or a stage, a new
// one with an amount above zero or a stage.
bool forfaitAEcrire(const Json& saisie);

// The allowances that write (`forfaitAEcrire`), each followed by its stages; new rows take `ids` in order
// (fewer than needed: std::invalid_argument).
std::vector<socle::Ecriture> lotForfaits(const Json& saisies, const socle::ContexteEcriture& contexte,
                                         const std::vector<std::string>& ids);

// The settings' `forfait_par` ("destination" or "unique") and `frais_au` ("forfait" or "frais_reels").
std::vector<socle::Ecriture> lotForfaitPar(std::string_view reglagesId, std::string_view valeur);
std::vector<socle::Ecriture> lotFraisAu(std::string_view reglagesId, std::string_view valeur);

// `station_carburant_id`, `date_paiement`, `montant` (null when it does not read: the rule says why),
// `note` (trimmed, null when empty).
std::vector<socle::Ecriture> lotPaiementStation(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                std::string_view id);
// Cancelled at the write's instant, with the reason trimmed (null when empty: the rule says why).
std::vector<socle::Ecriture> lotAnnulerPaiementStation(std::string_view id, std::string_view motif,
                                                       const socle::ContexteEcriture& contexte);
// `nom` and `localite` trimmed (the place null when empty); `telephone` null when empty, its digits when
// it reads as a number, else as typed, trimmed.
std::vector<socle::Ecriture> lotCreerStationCarburant(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                      std::string_view id);

}  // namespace ambrelune::transport
