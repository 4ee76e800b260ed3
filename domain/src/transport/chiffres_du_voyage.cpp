/*
 * Computes the money and litre figures of one trip from its JSON row. The shortage comes first: it
 * is signed in manquantVoyage, then floored at zero wherever it becomes an amount. rapportDuVoyage
 * combines the transport, the allowance or actual costs, the pay and the remaining shortage into
 * one balance, and enJson writes that result out under the same field names.
 */
#include "transport/chiffres_du_voyage.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "transport/forfait_du_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::texteDe;

}  // namespace

std::optional<std::int64_t> manquantVoyage(const Json& voyage) {
  const auto charge = entierOuNulDe(voyage, "charge_litres");
  const auto depote = entierOuNulDe(voyage, "depote_litres");
  if (!charge || !depote) return std::nullopt;
  return *charge - *depote;
}

std::int64_t transportAFacturer(const Json& voyage) {
  return socle::montantFrancs(entierDe(voyage, "litres_bon"), entierDe(voyage, "tarif_destination"));
}

std::int64_t contrePleinEnFrancs(std::int64_t litres, std::int64_t prixLitre) {
  return socle::montantFrancs(litres, prixLitre);
}

Depotage calculerDepotage(std::int64_t chargeLitres, std::int64_t depoteLitres) {
  // Unloading 10 litres more than was loaded gives 0 here, where manquantVoyage would answer -10.
  const std::int64_t manquant = std::max<std::int64_t>(0, chargeLitres - depoteLitres);
  return {manquant, manquant};
}

std::int64_t manquantResteACharge(const Json& voyage, std::int64_t prixLitre) {
  const auto manquant = manquantVoyage(voyage);
  if (!manquant) return 0;
  // With 50 litres missing and 30 charged to the driver, 20 remain; at 75000 centimes that is
  // 15000 francs. The outer floor keeps a charge larger than the shortage from turning into a
  // gain.
  const std::int64_t nonCouvert =
      std::max<std::int64_t>(0, std::max<std::int64_t>(0, *manquant) - entierDe(voyage, "contre_plein_litres"));
  return socle::montantFrancs(nonCouvert, prixLitre);
}

RapportDuVoyage rapportDuVoyage(const Json& voyage, std::int64_t prixLitre) {
  RapportDuVoyage r;
  r.transport = transportAFacturer(voyage);
  const bool compte = forfaitCompte(voyage);
  const auto fraisReels = entierOuNulDe(voyage, "frais_reels");
  r.auxFraisReels = texteDe(voyage, "frais_au") == "frais_reels";
  // The fuel stays 0 at actual costs. It must be set before the costs below, which add it in.
  if (compte && !r.auxFraisReels) {
    r.carburant = socle::montantFrancs(entierDe(voyage, "forfait_litres"), entierDe(voyage, "forfait_prix_litre"));
  }
  if (compte) {
    r.frais = r.auxFraisReels ? fraisReels.value_or(entierDe(voyage, "avance"))
                              : r.carburant + entierDe(voyage, "forfait_frais_route");
    r.paie = entierDe(voyage, "prime") + entierDe(voyage, "frais_mission");
  }
  r.fraisConnus = !r.auxFraisReels || fraisReels.has_value();
  r.manquantACharge = manquantResteACharge(voyage, prixLitre);
  // The fuel is not subtracted on its own because the costs already contain it.
  r.reste = r.transport - r.paie - r.frais - r.manquantACharge;
  return r;
}

Json enJson(const RapportDuVoyage& r) {
  return {{"transport", r.transport},
          {"carburant", r.carburant},
          {"frais", r.frais},
          {"paie", r.paie},
          {"auxFraisReels", r.auxFraisReels},
          {"fraisConnus", r.fraisConnus},
          {"manquantACharge", r.manquantACharge},
          {"reste", r.reste}};
}

}  // namespace ambrelune::transport
