// The company's drivers as the driver screens see them, computed in the worker over every trip: each
// driver with his usual truck, his trips not cancelled with their settlement lines, what he earns per trip
// by destination, his pay statement on the day, his trip on the road and his next one, and his licence's
// due state; what each allowance pays per destination; and the phrase of what remains to settle him.
// Nothing reads a clock: the day is handed in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

inline constexpr std::int64_t ALERTE_PAPIER_JOURS = 30;
inline constexpr std::string_view RIEN_A_REGLER = "rien à régler";

// `forfaits` (every allowance), `reglages` (the settings' rows, none or one), `destinations` (effective, in
// grid order) → PaieParDestination rows {destination_id, destination, prime, frais_mission}: with
// `forfait_par` "unique" the single allowance (`destination_id` null, "Tous les voyages"), otherwise the
// allowances of the destinations that exist, in the destinations' order.
Json paieParDestination(const Json& forfaits, const Json& reglages, const Json& destinations);

// What a driver paid in `modePaie` earns per trip, [{destination_id, destination, montant}]: the bonus, or the
// mission expenses for "salaire"; only amounts above zero, highest first then by destination name in French
// order; empty without pay mode.
Json paieDuMode(const Json& paie, std::string_view modePaie);

// The form's sentence under the pay mode, around its link to the travel costs: {debut, lien, fin}, "La prime se
// règle dans les " (or "Les frais de mission se règlent dans les "), "frais de voyage", then where it is set
// and, when some amounts are, " : " and each "{destination} {montant}" joined by " · ", and ".".
Json phraseDeLaPaie(const Json& paie, std::string_view modePaie);

// The rows the drivers are gathered from: the company's drivers by name, the trips as voyagesVus answers
// them (with their pay columns), the settlements by day then creation, their lines, the company's trucks,
// paieParDestination, the settings' rows (none or one); read where they are, never copied whole.
struct RangeesDesChauffeurs {
  const Json &chauffeurs, &voyages, &reglements, &lignes, &camions, &paie, &reglages;
};
// {chauffeurs: ChauffeurVu in the order of `chauffeurs`, delaiAlerteJours}. A ChauffeurVu is every column of
// the driver plus `camion` (his usual truck or null), `voyages` (his trips not cancelled, each as the pay
// reads it: the columns it reads, `etape`, `forfait_compte`, `destination`, `station`, `prix_contre_plein`
// and `reglements`), `paie`
// (paieDuMode), `decompte` (decompteChauffeur on the day), `enRoute` (his trip on the road or null),
// `prochain` (his trip not loaded yet of the earliest note day, or null) and `echeancePermis` (etat, jours,
// and the pill's `texte` and `ton`; null without end day).
Json chauffeursVus(const RangeesDesChauffeurs& rangees, std::string_view aujourdhui);

// The pill of a due state: {texte, ton}, "Expiré depuis 3 jours" (er), "Expire aujourd'hui" or "Expire
// dans 2 jours" (al), "Valable" (ok).
Json pastilleEcheance(const Echeance& echeance);

// "salaire de octobre": the salary of a month ("AAAA-MM").
std::string salaireDe(std::string_view mois);

// What remains to settle a ChauffeurVu, in a phrase: "prime des KVR/26/036 et KVR/26/038, à son retour" (the
// notes in number order), "salaire de octobre au 31/10", or "rien à régler".
std::string phraseARegler(const Json& chauffeur);

}  // namespace ambrelune::transport
