// The payments of received invoices and carrier invoices (`paiements_factures`). A payment is never
// changed: a wrong one is cancelled with its reason and no longer counts.
#pragma once

#include <cstdint>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The sum of the amounts of the payments not cancelled.
std::int64_t payeSurLaFacture(const Json& paiements);

}  // namespace ambrelune::marketeur
