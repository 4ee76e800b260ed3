// The lots of the haulier's trip gestures, built from what the user entered, the stored rows the gesture
// depends on (the trip, its stages, the truck, the marketer's note of the company's own transport), the
// write context and the ids the caller drew. Writes come in the order the rules read them: the trip, its
// stages, the marketer's note, then the truck. Yes/no columns are written 1 or 0.
//
// What the user entered arrives as JSON with the columns' names:
// - a stage (`EtapeSaisie`): `id` (absent or null for a new one), `rang`, `libelle`, `lieu`,
//   `station_carburant_id`, `litres`;
// - the allowance (`ForfaitSaisi`): `litres`, `prixLitre`, `fraisRoute`, `carburantEn`, `etapes`;
// - the pay (`PaieSaisie`): `prime`, `fraisMission`, `fraisAu`, `avance`;
// - the new trip (`SaisieVoyage`): the note's columns, `forfait` and `paie`;
// - a loading, an unloading, a return slip (`SaisieChargement`, `SaisieDepotage`, `SaisieRetour`): their
//   columns, yes/no ones as booleans, and `circonstance`, what the truck's card says of a meter reading.
// A stored row is null when there is none; a truck is its `camions` row (`id`, `kilometrage`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::transport {

// The new trip under `ids[0]`, then one new stage per stage of its allowance under `ids[1…]`. Fewer ids
// than that: std::invalid_argument.
std::vector<socle::Ecriture> lotCreerVoyage(const Json& saisie, const socle::ContexteEcriture& contexte,
                                            const std::vector<std::string>& ids);
// Loaded, then the truck's meter at `km_depart` on `charge_le`.
std::vector<socle::Ecriture> lotChargement(std::string_view voyageId, const Json& saisie, const Json& camion);
// Unloaded (marked with the instant and this device's kind, `genreAppareil`, unless the stored trip has
// its unloading already), then the arrival of the marketer's note `bon`.
std::vector<socle::Ecriture> lotDepotage(const Json& voyage, const Json& saisie, const Json& bon,
                                         std::string_view genreAppareil, const socle::ContexteEcriture& contexte);
std::vector<socle::Ecriture> lotFraisRemis(std::string_view voyageId, std::string_view jour);
// The note signed, then the marketer's note signed when its arrival is known.
std::vector<socle::Ecriture> lotBonSigne(const Json& voyage, const Json& bon, const socle::ContexteEcriture& contexte);
// The return slip handed (which marks the note signed), the marketer's note signed when its arrival is
// known, then the truck's meter at `km_retour` on `retour_remis_le`.
std::vector<socle::Ecriture> lotRetourRemis(const Json& voyage, const Json& saisie, const Json& bon, const Json& camion,
                                            const socle::ContexteEcriture& contexte);
std::vector<socle::Ecriture> lotAnnulerVoyage(std::string_view voyageId, const socle::ContexteEcriture& contexte);
// The trip waits again for its return slip.
std::vector<socle::Ecriture> lotRetourEnAttente(std::string_view voyageId);
std::vector<socle::Ecriture> lotCorrigerPaie(std::string_view voyageId, std::int64_t prime, std::int64_t fraisMission,
                                             std::int64_t avance);
std::vector<socle::Ecriture> lotFraisReels(std::string_view voyageId, std::int64_t francs);
// The allowance (and the pay's `prime` and `frais_mission` when given), then its stages against the
// stored ones, `etapesAvant`; new stages take `ids` in order.
std::vector<socle::Ecriture> lotCorrigerForfait(std::string_view voyageId, const Json& forfait, const Json& etapesAvant,
                                                std::optional<std::int64_t> prime,
                                                std::optional<std::int64_t> fraisMission,
                                                const socle::ContexteEcriture& contexte,
                                                const std::vector<std::string>& ids);

// A stage without id: a new row under the next of `ids`; a stage whose rank, label, place, fuel station
// or litres differ from its stored row (or that has none): a PATCH of those five; an unchanged stage, or
// a stored one absent from `saisies`: nothing (a stage is never deleted).
std::vector<socle::Ecriture> ecrituresDesEtapes(const Json& avant, const Json& saisies, std::string_view voyageId,
                                                const socle::ContexteEcriture& contexte,
                                                const std::vector<std::string>& ids);

}  // namespace ambrelune::transport
