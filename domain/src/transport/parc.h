// The haulier's fleet as the truck screens read it, computed in the worker beside the trips: each truck with
// its usual driver, its trips not cancelled, the one on the road and the next to load, its papers against the
// alert delay, its oil change, what its trips leave, its tank and the end of its gauge table; the trucks with
// papers to settle first, then those whose oil change is due, each group by registration. Nothing reads a
// clock: the day is handed in.
#pragma once

#include <cstdint>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

inline constexpr std::int64_t ALERTE_VIDANGE_KM = 2000;

// The rows the fleet is gathered from: the company's trucks by registration, the papers by end day (each
// truck is taken as camionsVus joins them), the company's drivers, the trips as voyagesDeLaListe answers them
// (most recent note first), the compartment rows, the gauge-line rows and the settings' rows (none or one);
// read where they are, never copied whole.
struct RangeesDuParc {
  const Json &camions, &papiers, &chauffeurs, &voyages, &compartiments, &lignes, &reglages;
};

// {camions: CamionFiche[] (deactivated trucks included), pret (the settings row is there), delaiAlerteJours,
// seuilVidangeKm}. A CamionFiche is the CamionVu plus `chauffeur` (row or null), `voyages` (not cancelled, in
// the order given, each with what the truck screens read of it: its note, figures, stage, `station`,
// `destination` and `chauffeur`), `enRoute` (the first on the road, or null), `prochain` (the one to load of
// the earliest note day, or null), `suivis` (papiersSuivis: [{papier, echeance}]), `aRegler`, `vidange` (or
// null), `reste`, `resteFait` (its unloaded trips), `restePrevu` ({montant, voyages}: the others), `citerne`
// and `baremageValableJusquau` (its first current gauge paper's end, or null).
Json parc(const RangeesDuParc& rangees, std::string_view aujourdhui);

// What the page holds of the fleet: the same without each truck's `voyages`, which stay in the worker.
Json parcSansVoyages(const Json& parc);

}  // namespace ambrelune::transport
