// The profitability table: what each trip yields (its report at the trip's shortage price), the totals,
// the part done and the part forecast (trips not yet unloaded), the least profitable trip, and the
// rows grouped by month, truck or any key. It leaves out the driver's salary, the truck's upkeep and VAT.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

struct LigneDeRentabilite {
  Json voyage;
  std::int64_t litres = 0;
  std::int64_t transport = 0;
  std::int64_t paie = 0;
  std::int64_t forfait = 0;  // the allowance, or the actual costs, or the advance standing for them
  bool fraisAuRetour = false;
  std::int64_t manquantACharge = 0;
  std::int64_t reste = 0;
  bool prevu = false;       // not yet unloaded
  bool auDepotage = false;  // the shortage cannot be told yet
  std::int64_t auChauffeur = 0;
  std::int64_t surPlace = 0;
};

struct TotauxDeRentabilite {
  std::int64_t voyages = 0;
  std::int64_t litres = 0;
  std::int64_t transport = 0;
  std::int64_t paie = 0;
  std::int64_t forfait = 0;
  std::int64_t manquantACharge = 0;
  std::int64_t reste = 0;

  bool operator==(const TotauxDeRentabilite&) const = default;
};

struct FaitEtPrevu {
  TotauxDeRentabilite fait;
  TotauxDeRentabilite prevu;
};

struct GroupeDeRentabilite {
  std::string cle;
  std::vector<LigneDeRentabilite> lignes;
  TotauxDeRentabilite totaux;
  TotauxDeRentabilite fait;
  TotauxDeRentabilite prevu;
};

using PrixDuManquant = std::function<std::int64_t(const Json& voyage)>;

// One row per trip not cancelled, most recent note day first (a day's trips keep the order given).
std::vector<LigneDeRentabilite> lignesDeRentabilite(const Json& voyages, const PrixDuManquant& prixDuManquant);
// The same, the trips moved into the rows rather than copied.
std::vector<LigneDeRentabilite> lignesDeRentabilite(Json&& voyages, const PrixDuManquant& prixDuManquant);
TotauxDeRentabilite totauxDeRentabilite(const std::vector<LigneDeRentabilite>& lignes);
FaitEtPrevu faitEtPrevu(const std::vector<LigneDeRentabilite>& lignes);
// The lowest `reste`, the first met on a tie.
std::optional<LigneDeRentabilite> moinsRentable(const std::vector<LigneDeRentabilite>& lignes);
// "prévu", "à perte", both joined by ", ", or nothing.
std::optional<std::string> noteDuReste(const LigneDeRentabilite& ligne);
// One group per key, in the order of `ordre` (keys it lacks follow, as first met), rows in their order.
std::vector<GroupeDeRentabilite> grouperLaRentabilite(const std::vector<LigneDeRentabilite>& lignes,
                                                      const std::function<std::string(const LigneDeRentabilite&)>& cle,
                                                      const std::vector<std::string>& ordre);

Json enJson(LigneDeRentabilite ligne);
LigneDeRentabilite ligneDeRentabiliteDepuisJson(const Json& json);
Json enJson(const TotauxDeRentabilite& totaux);
Json enJson(const FaitEtPrevu& faitEtPrevu);
Json enJson(const GroupeDeRentabilite& groupe);

}  // namespace ambrelune::transport
