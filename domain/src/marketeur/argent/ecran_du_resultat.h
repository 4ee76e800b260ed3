// What the result screen shows, computed beside the rows: the notes that count in the money with their
// operation, then the three figures, the result of each month (the current and previous ones always),
// the operations of the period and search month by month, and the formula under them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// `bons`: notes with their `numeroComplet`; `structures`: the effective price structures. The numbered
// notes that count in the money (printed, not cancelled), the latest day then the highest number first,
// each {`id`, `numeroComplet`, `numero`, `jour`, `client_nom`, `station_nom`, `destination_nom`,
// `produit_id`, `operation`} at the purchase price of the structure of its regime and product in force
// on its day.
Json bonsChiffres(const Json& bons, const Json& structures);

struct ChoixDuResultat {
  socle::Periode periode;
  std::string recherche;
  bool ancien = false;
};

// `bons`: bonsChiffres; `charges`: ChargeVue; `produits`: {`id`, `nom`}; `heure`: the present hour.
Json ecranDuResultat(const Json& bons, const Json& charges, const Json& structures, const Json& produits,
                     const ChoixDuResultat& choix, std::string_view aujourdhui, std::int64_t heure);

}  // namespace ambrelune::marketeur
