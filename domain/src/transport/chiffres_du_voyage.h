// The figures of one trip: its shortage, the transport it invoices, the shortage proposed to the driver
// and the one left to the haulier, and what the trip yields once its allowance and pay are paid. Money
// goes through montantFrancs (litres × centimes / 100, rounded half away from zero).
#pragma once

#include <cstdint>
#include <optional>

#include "socle/json.h"

namespace ambrelune::transport {

// Loaded less unloaded, negative when more was unloaded; nothing while either is missing.
std::optional<std::int64_t> manquantVoyage(const Json& voyage);
// The note's litres at the destination's tariff.
std::int64_t transportAFacturer(const Json& voyage);
std::int64_t contrePleinEnFrancs(std::int64_t litres, std::int64_t prixLitre);

struct Depotage {
  std::int64_t manquant = 0;            // max(0, loaded − unloaded)
  std::int64_t contrePleinPropose = 0;  // that shortage, proposed to be charged to the driver

  bool operator==(const Depotage&) const = default;
};
Depotage calculerDepotage(std::int64_t chargeLitres, std::int64_t depoteLitres);

// The shortage not charged to the driver (`contre_plein_litres`), in francs at `prixLitre`; 0 while the
// loading or the unloading is missing.
std::int64_t manquantResteACharge(const Json& voyage, std::int64_t prixLitre);

struct RapportDuVoyage {
  std::int64_t transport = 0;
  std::int64_t carburant = 0;
  std::int64_t frais = 0;
  std::int64_t paie = 0;
  bool auxFraisReels = false;
  bool fraisConnus = true;
  std::int64_t manquantACharge = 0;
  std::int64_t reste = 0;

  bool operator==(const RapportDuVoyage&) const = default;
};
// `forfait_compte` false (a note of a run that does not carry its allowance) leaves out the fuel, the
// road and the pay. At actual costs the road costs what was spent, or the advance while nothing is
// entered (`fraisConnus` false).
RapportDuVoyage rapportDuVoyage(const Json& voyage, std::int64_t prixLitre);
Json enJson(const RapportDuVoyage& rapport);

}  // namespace ambrelune::transport
