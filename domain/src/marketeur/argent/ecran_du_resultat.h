// What the result screen shows, computed beside the rows: the notes that count in the money with their
// operation; then, whatever the user chooses, the three figures, the result of each month (the current
// and previous ones always) and the formula; and, for the user's period, search, order and page, the
// operations month by month.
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

// `bons`: bonsChiffres; `charges`: ChargeVue; `heure`: the present hour. {`chiffres`, `mois`, `pied`}.
Json moisDuResultat(const Json& bons, const Json& charges, const Json& structures, std::string_view aujourdhui,
                    std::int64_t heure);

// `produits`: {`id`, `nom`}. The operations kept by the choices, `LIGNES_PAR_PAGE` a page: {`nombre`,
// `page` (from 1, within the pages), `pages`, `mois` (the months of the page's lines, each heading counted
// over the whole month, with the page's lines of it), `vide`}.
Json operationsDuResultat(const Json& bons, const Json& charges, const Json& produits, const ChoixDuResultat& choix,
                          std::int64_t page);

}  // namespace ambrelune::marketeur
