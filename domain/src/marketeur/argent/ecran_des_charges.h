// What the charges screen shows, computed beside the rows: the figures of the current and previous
// months, the monthly charges to confirm, the lines of the chosen kind, period and search month by month
// with their foot, and the form's months and sommiers; and, apart, the notes a charge can attach to
// (read only once the form asks for them).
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

// `charges`: ChargeVue (chargesDuResultat); `bons`: notes with their `numeroComplet`; `sommiers`:
// SommierVu; `produits`: {`id`, `nom`}. See the header comment for what it answers.
Json ecranDesCharges(const Json& charges, const Json& bons, const Json& sommiers, const Json& produits,
                     const ChoixDesCharges& choix, std::string_view aujourdhui);

// The numbered notes not cancelled, in the order given, as the form's choices: {`valeur`, `libelle`
// "KVR/26/037 · 06/11, Station Kaloum", `jour`}.
Json bonsARattacher(const Json& bons);

}  // namespace ambrelune::marketeur
