// The balance of a sommier, never stored: its allotted litres, less what its notes draw, plus the
// management's corrections. Two devices that drew on the same sommier offline add up at
// synchronisation, and a balance below zero is returned as it is (an alert, never a refusal).
// A note counts when it is not cancelled; a note without sommier draws on none. A note ticked
// "Chargé" was debited by the depot operator (removed); any other only reserves its litres.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct ReserveEtEnleve {
  std::int64_t reserve = 0;
  std::int64_t enleve = 0;

  std::int64_t pris() const { return reserve + enleve; }
  bool operator==(const ReserveEtEnleve&) const = default;
};

// What the balance withdraws: both, so that the same fuel is never promised twice (the marketer's
// balance), or the removed litres only (the comparison with the depot operator's position).
enum class Retrait { reserveEtEnleve, enleve };

// What the notes (`sommier_id`, `quantite_litres`, `annule_le`, `charge_le`) and the corrections
// (`sommier_id`, signed `litres`, `corrige_le`) do to each sommier, counted in one pass over both lists.
// At the end of a day (`aLaFinDu`), as the depot operator counts: a note counts unless cancelled on or
// before that day, it is removed when loaded on or before it (UTC days), and a correction counts when
// dated on or before it.
class MouvementsDesSommiers {
 public:
  MouvementsDesSommiers(const Json& bons, const Json& corrections,
                        std::optional<std::string_view> aLaFinDu = std::nullopt);

  ReserveEtEnleve retraits(std::string_view sommierId) const;
  std::int64_t corriges(std::string_view sommierId) const;
  // `quantite_litres` of the sommier row, less its withdrawals, plus its corrections.
  std::int64_t solde(const Json& sommier, Retrait retrait = Retrait::reserveEtEnleve) const;

 private:
  std::map<std::string, ReserveEtEnleve, std::less<>> retraits_;
  std::map<std::string, std::int64_t, std::less<>> corriges_;
};

// The same figures for one sommier.
std::int64_t litresPris(std::string_view sommierId, const Json& bons);
std::int64_t litresCorriges(std::string_view sommierId, const Json& corrections);
ReserveEtEnleve reserveEtEnleve(std::string_view sommierId, const Json& bons);
std::int64_t soldeSommier(const Json& sommier, const Json& bons, const Json& corrections = Json::array(),
                          Retrait retrait = Retrait::reserveEtEnleve);
// The balance as the operator counts it at the end of `jour`: the removed litres only, at that day.
std::int64_t soldeALaDate(const Json& sommier, const Json& bons, std::string_view jour,
                          const Json& corrections = Json::array());
// Opened on or before the day, not closed or closed after it, and with a balance above 0 that day.
bool estOuvertALaDate(const Json& sommier, std::int64_t soldeDuJour, std::string_view jour);

}  // namespace ambrelune::marketeur
