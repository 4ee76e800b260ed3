// The haulier's settings row (`reglages_transport`), one per company, whose id is the company's: the
// invoice prefix and VAT key (both fixed once an invoice exists), the mentions of the printed invoice,
// the vouchers' price, how allowances and road costs are set, and the alert thresholds.
#pragma once

#include <cstddef>
#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::transport {

// The prefix of invoice numbers (PREFIXE_DES_FACTURES): 1 to 6 characters, each a capital A to Z or a digit.
bool estUnPrefixeDesFactures(std::string_view prefixe);

inline constexpr std::string_view PREFIXE_DES_FACTURES_ILLISIBLE =
    "Le préfixe des factures s'écrit en lettres capitales et en chiffres, six au plus.";

// What the rule says of a value out of its bounds, by column: the fuel-voucher price and the three
// alert thresholds. A screen shows the same sentence for a value it cannot read.
Json messagesDesBornesDesReglages();

socle::ReponseRegle regleReglagesTransport(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
