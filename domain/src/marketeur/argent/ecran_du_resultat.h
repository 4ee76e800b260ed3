// What the result screen shows, computed beside the rows over the notes that count in the money with their
// operation (bonsChiffres): whatever the user chooses, the three figures, the result of each month (the current
// and previous ones always) and the formula; and, for the user's period, search, order and page, the
// operations month by month.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

struct ChoixDuResultat {
  socle::Periode periode;
  std::string recherche;
  bool ancien = false;
};

// `bons`: bonsChiffres; `charges`: ChargeVue; `heure`: the present hour; `prevus`: the notes to come
// (prevusDeLaPerequation). {`chiffres`, `mois`, `prevu` (null without a note to come: {`phrase`, `lien`,
// `commandeId`, null for several}), `pied`}.
Json moisDuResultat(const Json& bons, const Json& charges, const Json& structures, std::string_view aujourdhui,
                    std::int64_t heure, const Json& prevus);

// `produits`: {`id`, `nom`}. The operations kept by the choices, `LIGNES_PAR_PAGE` a page, the notes to
// come (`prevus`) at the head of the current month when today is in the period and nothing is searched:
// {`nombre`, `page` (from 1, within the pages), `pages`, `mois` (the months of the page's lines, each
// heading counted over the whole month, with the page's lines of it), `vide`}.
Json operationsDuResultat(const Json& bons, const Json& charges, const Json& produits, const ChoixDuResultat& choix,
                          std::int64_t page, const Json& prevus, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
