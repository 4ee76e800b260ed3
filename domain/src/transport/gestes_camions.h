// The lots of the truck gestures: a new truck with its tank, gauge table and papers, a changed truck, a
// mileage reading, a paper added, marked in renewal or renewed. A truck entry (SaisieCamion) arrives as the
// form reads it: `immatriculation` as typed, `chauffeur_habituel_id` (or null), `kilometrage` (or null),
// `citerne` (compartments in order: optional `id` of a saved one, `nom`, `capacite`), `baremage` (lines:
// `compartiment` (a compartment's name), `hauteur`, `litres`), `papiers` (`genre`, `valable_jusquau`) and the
// eight maintenance columns (a number, a day or null). The rules of trucks, compartments, gauge lines and
// papers say what else is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/refus.h"

namespace ambrelune::transport {

// The compartment rows of the form that count (each: optional `id`, `nom` as typed, `capacite` or null): a
// saved row, or one with a name or a capacity; a row without a name takes "C" and its position among all rows.
Json compartimentsDeLaSaisie(const Json& lignes);

struct LotDuCamion {
  std::optional<socle::Refus> refus;  // controlerCiterne's, on `compartiments` or `baremage`: nothing built
  std::vector<socle::Ecriture> lot;
};

// PUT `camions` (the company's own, active, its mileage read today when typed), a PUT per compartment,
// per gauge line (pointing at its compartment by cleDeCompartiment) and per paper, then with a usual driver
// the PATCH of his `camion_habituel_id` to the truck. `ids`: the truck's, then one per compartment, gauge
// line and paper in that order; too few is std::invalid_argument.
LotDuCamion lotCreerCamion(const Json& saisie, const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids);

// PATCH `camions` with the entry's columns and its tank's count and capacity; a saved compartment is
// PATCHed, a new one PUT under the next of `ids`; nothing is deleted. When the usual driver changed, the
// former one (`chauffeurAvant`, his row or null) is cleared only while he still names this truck, and the
// new one named. The mileage, papers and gauge table are not touched.
LotDuCamion lotModifierCamion(std::string_view id, const Json& saisie, const Json& chauffeurAvant,
                              const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids);

std::vector<socle::Ecriture> lotKilometrage(std::string_view id, const Json& kilometrage, std::string_view releveLe);

// `papier` (SaisiePapier): `genre` (a kind or a name typed, read through genreDePapier), `delivre_le` (or
// null), `valable_jusquau`.
std::vector<socle::Ecriture> lotPapier(std::string_view camionId, const Json& papier,
                                       const socle::ContexteEcriture& contexte, std::string_view id);

// The paper's alert stays silent from the write instant until the new paper.
std::vector<socle::Ecriture> lotRenouvellementEnCours(std::string_view papierId, const socle::ContexteEcriture& contexte);

// `ancien`: the old paper's `id`, `camion_id` and `genre`; it stays with its date, the new one replaces it.
std::vector<socle::Ecriture> lotRenouvelerPapier(const Json& ancien, const Json& delivreLe, const Json& valableJusquau,
                                                 const socle::ContexteEcriture& contexte, std::string_view id);

}  // namespace ambrelune::transport
