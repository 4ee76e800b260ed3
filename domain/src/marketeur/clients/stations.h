// A client's stations (`stations_client`): where its orders are delivered, each with its destination in
// the national grid, a discount on the network price for each product and, optionally, the person who
// brought its business with a commission per litre. Here: the station's rule and form problems, its
// price of the day, the order a client's stations are listed in, and the destinations used most.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// The regime whose retail price is the network price.
inline constexpr std::string_view REGIME_DU_RESEAU = "ttc-reseau";
// The commission per litre proposed for a business bringer, in centimes (50 GNF).
inline constexpr std::int64_t MONTANT_PAR_LITRE_D_AVANCE = 5000;

// False when `actif` is 0 or false.
bool stationActive(const Json& station);
// The client's stations, active only unless asked, the oldest first (`cree_le`), then by name in French
// order.
Json stationsDuClient(const Json& stations, std::string_view clientId, bool avecDesactivees = false);
// The same order, in place, over stations already chosen.
void ordonnerLesStations(std::vector<const Json*>& stations);
// The first of the client's active stations, or nothing: the one an order proposes first.
std::optional<Json> premiereStation(const Json& stations, std::string_view clientId);

// Absent, null, true, false, 0 or 1: what `gerante` may hold.
bool gerantePossible(const Json& valeur);

// A station form once its texts are read (StationSaisie): `nom`, `destination_id`, `telephone_gerant`,
// optional `remise_essence` and `remise_gasoil` (centimes; null when the text is no amount; absent: not
// judged), optional `apporteur_id` and `apporteur_par_litre`, optional `prix_du_reseau` ({essence,
// gasoil, sortie: {essence, gasoil}}, each possibly null) and optional `remises_d_avant`
// ({remise_essence, remise_gasoil}). Every problem, in field order.
std::vector<socle::Refus> problemesDeLaStation(const Json& saisie);

socle::ReponseRegle regleStationClient(const socle::ArgumentsRegle& arguments);

// `remise_gasoil` for `gasoil`, `remise_essence` for every other product; 0 when null.
std::int64_t remiseDuProduit(const Json& station, std::string_view produitId);
std::int64_t prixDeLaStation(std::int64_t prixDuReseau, const Json& station, std::string_view produitId);
// "réseau − 100", or "réseau" for 0.
std::string libelleDeLaRemise(std::int64_t remise);

struct PrixDuJour {
  std::string produitId;
  std::int64_t prix;
  std::int64_t remise;
  std::string libelle;

  bool operator==(const PrixDuJour&) const = default;
};
struct PrixDuJourDeLaStation {
  std::vector<PrixDuJour> lignes;
  bool pourLesDeux = false;  // one line says it for both products
};
// One line for `essence`, then `gasoil`, when its network price is known; equal lines give one.
PrixDuJourDeLaStation prixDuJourDeLaStation(const Json& station, std::optional<std::int64_t> essence,
                                            std::optional<std::int64_t> gasoil);

// The distinct destinations of the active stations, the most delivered first (notes not cancelled),
// then by name in French order.
std::vector<std::string> destinationsFrequentes(const Json& stations, const Json& bons,
                                                const std::function<std::string(std::string_view)>& nomDe);

Json enJson(const PrixDuJourDeLaStation& prix);

}  // namespace ambrelune::marketeur
