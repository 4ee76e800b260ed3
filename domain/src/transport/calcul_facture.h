// The one calculation of a carrier invoice, for the haulier who writes it and the marketer who checks
// it, so both find the same franc: each note's transport and deducted shortage, then VAT and the
// withholding on the whole transport. The marketer's side passes no shortage (null litres, price 0).
#pragma once

#include <cstdint>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

inline constexpr std::int64_t TVA_POURCENT = 18;
inline constexpr std::int64_t RETENUE_POURCENT = 9;

// The shortage litres an invoice deducts: none when paid on the spot to the station's manager, else
// `contre_plein_litres` (0 when empty).
std::int64_t contrePleinRetenu(const Json& bon);

struct LigneDeCalcul {
  std::int64_t transport = 0;
  std::int64_t contrePlein = 0;

  bool operator==(const LigneDeCalcul&) const = default;
};

struct CalculFacture {
  std::int64_t litres = 0;
  std::int64_t transport = 0;
  std::int64_t tva = 0;
  std::int64_t total = 0;
  std::int64_t retenue = 0;
  std::int64_t contrePleinLitres = 0;
  std::int64_t contrePlein = 0;
  std::int64_t aRecevoir = 0;
  std::vector<LigneDeCalcul> lignes;  // one per note, in the order given

  bool operator==(const CalculFacture&) const = default;
};

// `bons`: `litres_bon`, `tarif_destination` (centimes), `contre_plein_litres` or null, optionally
// `contre_plein_regle_sur_place`. With the VAT key (`cleTva`), VAT and withholding are rounded half
// away from zero on the whole transport; without it both are 0.
CalculFacture calculerFacture(const Json& bons, bool cleTva, std::int64_t prixContrePlein);
Json enJson(const CalculFacture& calcul);

}  // namespace ambrelune::transport
