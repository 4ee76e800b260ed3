// The totals block of a carrier invoice, as the invoice screens show it under their own title: the
// transport, the VAT (and with the key, the total and the withholding), the contre-plein deducted and the
// net, then, when an announced amount and a state are given, the band comparing the two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `bons`: the invoice's notes, one at least (`numeroComplet`, `quantite_litres`, `tarif_destination`,
// `contre_plein_litres`, `prix_contre_plein`); `cleTva`: the invoice's kept key, or before typing the
// carrier's; `etat`: a key of cleDeLaFacture.
//   {lignes: [{libelle, petit, montant}], libelleNet, net, bande: null | {dit, texte, ton ("ok", "neutre",
//    "al"), badge (the comparison is `conforme`)}}
Json totauxDeLaFacture(const Json& bons, bool cleTva, std::optional<std::int64_t> annonce,
                       std::optional<std::string_view> etat);

// "Facture F-12 enregistrée : un bon de livraison, 6 000 000 GNF au calcul. Contrôlez-la." (U+00A0 before
// GNF), the net calculated over `bons` as totauxDeLaFacture does.
std::string factureEnregistree(std::string_view numero, const Json& bons, bool cleTva);

}  // namespace ambrelune::marketeur
