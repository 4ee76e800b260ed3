// What the charges screen shows, computed beside the rows: whatever the user chooses, the figures of the
// current and previous months, the monthly charges to confirm, the foot and the form's months and
// sommiers; for the chosen kind, period, search and page, the lines month by month; and, apart, the
// notes a charge can attach to (read only once the form asks for them).
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

struct ChoixDesCharges {
  std::string filtre;  // "toutes" or a kind
  std::string recherche;
  socle::Periode periode;
};

// A month's figure: {`libelle` "Charges de novembre", `valeur`, `detail`} over the counted charges
// (ChargeVue, not cancelled) of that month.
Json chiffreDesCharges(const Json& charges, std::string_view mois);

// `charges`: ChargeVue (chargesDuResultat); `sommiers`: SommierVu; `produits`: {`id`, `nom`}.
// {`chiffres`, `titreAConfirmer`, `aConfirmer`, `pied`, `moisDuFormulaire`, `sommiersDuFormulaire`,
// `moisCourant`}.
Json ecranDesCharges(const Json& charges, const Json& sommiers, const Json& produits, std::string_view aujourdhui);

// `bons`: notes with their `numeroComplet`. The charges kept by the choices, month by month,
// `LIGNES_PAR_PAGE` a page: {`nombre`, `page`, `pages`, `mois` (the months of the page's lines, each
// heading counted over the whole month), `vide`}.
Json listeDesCharges(const Json& charges, const Json& bons, const Json& sommiers, const Json& produits,
                     const ChoixDesCharges& choix, std::int64_t page);

// The numbered notes not cancelled, in the order given, as the form's choices: {`valeur`, `libelle`
// "KVR/26/037 · 06/11, Station Kaloum", `jour`}.
Json bonsARattacher(const Json& bons);

}  // namespace ambrelune::marketeur
