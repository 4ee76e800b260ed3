// The pending or refused entries of money in business words: client settlements and invoices, the
// payments of received and carriers' invoices, received invoices, the equalisation, charges, and those
// who bring the business with their payments. The writes and rows read are those
// `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireReglement(const Json& ecritures, const Json& lues);
// A client invoice, by its own write or by a line's.
std::optional<Json> decrireFactureClient(const Json& ecritures, const Json& lues);
// The payment of a carrier's or of a received invoice.
std::optional<Json> decrirePaiementDeFacture(const Json& ecritures, const Json& lues);
std::optional<Json> decrirePerequation(const Json& ecritures, const Json& lues);
std::optional<Json> decrireFactureRecue(const Json& ecritures, const Json& lues);
std::optional<Json> decrireCharge(const Json& ecritures, const Json& lues);
// Who brings the business, with the stations written with them.
std::optional<Json> decrireApporteur(const Json& ecritures, const Json& lues);
std::optional<Json> decrirePaiementApporteur(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
