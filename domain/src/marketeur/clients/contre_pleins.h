// The shortage of a delivery note retained on its carrier's invoice (the "contre-plein") is owed to the
// note's client: a credit that pays its invoices. The retention is certain on the day the carrier's
// invoice was checked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct CreditDeContrePlein {
  std::string bonId;
  std::string numero;  // the note's number on three digits at least
  std::int64_t litres = 0;
  std::int64_t montant = 0;  // the litres at the note's sale price
  std::string date;          // the day its carrier's invoice was checked

  bool operator==(const CreditDeContrePlein&) const = default;
};

// Client id → its shortage credits, in the order of `bons`: a note on a checked carrier invoice
// (`controlee_le`, its first ten characters), with `contre_plein_litres` above 0, not settled on the
// spot with the manager, and not cancelled.
std::map<std::string, std::vector<CreditDeContrePlein>, std::less<>> contrePleinsRetenus(
    const Json& bons, const Json& lignesFactureTransporteur, const Json& facturesTransporteur);

// The same as JSON: client id → [enJson(credit)…].
Json contrePleinsRetenusEnJson(const Json& bons, const Json& lignesFactureTransporteur, const Json& facturesTransporteur);

Json enJson(const CreditDeContrePlein& credit);
// A mistyped or missing member is a caller's mistake: std::invalid_argument.
CreditDeContrePlein creditDeContrePleinDepuisJson(const Json& json);

}  // namespace ambrelune::marketeur
