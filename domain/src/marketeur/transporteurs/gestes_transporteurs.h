// The carrier form as typed, and the two lots it writes: a new carrier with its trucks and drivers, or a
// change holding only what differs from the record as the form opened it. The checks here are the
// form's words for the user; the table rules (transporteurs.h) still decide at replay.
//
// The form as typed (`FormulaireTransporteur`): `nom`, `cle_tva` (true, false or null: not chosen yet),
// `mode_paiement`, `camions` (each `id` or null, texts `immatriculation`, `capacite`, `compartiments`),
// `chauffeurs` (each `id` or null, texts `nom`, `telephone`, `permis`), `camionsRetires` and
// `chauffeursRetires` (ids).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view CLE_TVA_A_CHOISIR = "Dites si ce transporteur a la clé TVA.";
inline constexpr std::string_view CAMION_EN_DOUBLE = "Ce camion est déjà dans la liste.";
inline constexpr std::string_view CAPACITE_ILLISIBLE = "La capacité s'écrit en litres, plus grande que zéro.";
inline constexpr std::string_view COMPARTIMENTS_ILLISIBLES = "Un nombre, plus grand que zéro.";

// Litres typed: a final "L" (either case, with its blanks) dropped, then a whole number ("38 000 L" →
// 38000); nothing when it does not read.
std::optional<std::int64_t> capaciteDepuisTexte(std::string_view texte);

// The form's problems, in the order they are checked: {nom?, cle_tva?, camions: [{immatriculation?,
// capacite?, compartiments?}], chauffeurs: [{nom?, telephone?}]}, one object per line (empty for a line
// without problem or entirely blank), and `aucun` (true when there is none).
Json problemesDuTransporteur(const Json& formulaire);

// The SaisieTransporteur of a form without problem: texts trimmed, entirely blank lines dropped (an
// existing one so left is kept as it is), `cle_tva` a boolean, `capacite_litres` and `compartiments`
// whole numbers or null, a driver's `telephone` its nine digits or null, an empty licence null.
Json saisieDuTransporteur(const Json& formulaire);

// The new carrier (`propre` 0, `actif` 1, `telephone` null), then a truck and a driver per line; `ids`:
// the carrier's, then one per truck, then one per driver.
std::vector<socle::Ecriture> lotCreerTransporteur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                  const std::vector<std::string>& ids);

// Only what differs from `avant` (FicheAvant: `nom`, `cle_tva`, `mode_paiement`, `camions` and
// `chauffeurs` as rows with `id`): the carrier's changed columns, a new truck or driver (an `id` that
// `avant` lacks too), a changed one's three columns, then `actif` 0 on each removed truck and driver.
// `ids`: one per new truck, then one per new driver. Nothing changed: no write.
std::vector<socle::Ecriture> lotModifierTransporteur(std::string_view id, const Json& saisie, const Json& avant,
                                                     const socle::ContexteEcriture& contexte,
                                                     const std::vector<std::string>& ids);

}  // namespace ambrelune::marketeur
