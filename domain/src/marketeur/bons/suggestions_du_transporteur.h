// What the company already knows of a carrier, proposed on a delivery note without being imposed: the
// drivers with their phones and the plates of its own records and of its previous notes, and for the
// company's own transport the fleet records a typed plate or name stands for.
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Two driver names are one driver when their keys are equal: trimmed, runs of blanks as one blank,
// lower-cased in French ("  Mamadou  DIALLO " and "mamadou diallo").
std::string cleDuChauffeur(std::string_view nom);

// `transporteur`: the carrier row (`id`, `propre`); `chauffeurs`, `camions`: rows of those tables
// (`id`, `transporteur_id`, `nom` or `immatriculation`, `telephone`, `actif`); `bons`: notes
// (`transporteur_id`, `annee`, `numero`, `chauffeur_nom`, `chauffeur_telephone`, `immatriculation`).
// The carrier's active drivers and trucks come first (for the own carrier, those of the fleet, without
// carrier), then its notes, the highest number first and unnumbered ones last. Answers:
// - `chauffeurs`: [{`nom`, `telephone`}] each name once, with the first phone met for its key (digits or null);
// - `telephones`: [{`telephone`, `chauffeur`}] each phone's digits once, with the first name met for them;
// - `immatriculations`: each plate once;
// - `telephoneDe` (driver key → digits) and `chauffeurDe` (digits → name);
// - `parc`: for the own carrier, {`camions`: normalised plate → truck id, `chauffeurs`: driver key →
//   driver id} over the active fleet; null for any other carrier.
Json suggestionsDuTransporteur(const Json& transporteur, const Json& chauffeurs, const Json& camions, const Json& bons);

}  // namespace ambrelune::marketeur
