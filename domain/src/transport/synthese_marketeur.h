// What the haulier's notes and invoices say of one marketer served: its notes (not cancelled, highest
// number first) and their range, what it owes (invoices to receive, partly paid ones included, and
// those a missing return slip blocks) and the VAT it withholds, the notes still to invoice, and the
// shortages its invoices deduct (product reimbursements). Invoices to hand over count in none of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

// That marketer's trips not cancelled, note number descending (text order).
Json bonsDuMarketeur(const Json& voyages, std::string_view marketeurId);
// The numbers sorted: null for none, the number for one, "{premier} à {dernier}" otherwise.
std::optional<std::string> plageDesBons(std::vector<std::string> numeros);

struct SyntheseMarketeur {
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t transport = 0;
  std::optional<std::string> plage;
  std::int64_t aRecevoir = 0;
  std::vector<std::string> facturesARecevoir;  // their numbers
  std::int64_t bloque = 0;
  std::vector<std::string> facturesBloquees;
  std::int64_t retenue = 0;
  std::vector<std::string> facturesRetenue;  // those to receive that carry a withholding
};
// `bons`: the notes (`numero_bon`, `litres_bon`, `tarif_destination`); `factures`: `numero`, `etat`,
// `calcul` (`aRecevoir`, `retenue`) and optionally `recu`.
SyntheseMarketeur syntheseMarketeur(const Json& bons, const Json& factures);
Json enJson(const SyntheseMarketeur& synthese);

struct BonsAFacturer {
  Json prets = Json::array();      // delivered and signed
  Json enAttente = Json::array();  // not yet delivered, or delivered and not signed
};
// Among the notes on no invoice (`facture` null), cancelled ones left out.
BonsAFacturer bonsAFacturer(const Json& bons);

// By note number ascending: a note whose invoice deducts a shortage gives its litres, their value at
// `prixContrePlein` and its invoice's number; a note on the road a line with neither (still to tell at
// the unloading); others nothing. A shortage paid on the spot is deducted from no invoice.
Json remboursementsProduit(const Json& bons, std::int64_t prixContrePlein);

}  // namespace ambrelune::transport
