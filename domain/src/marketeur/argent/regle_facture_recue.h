// The invoices of the register (`factures_recues`): who issued them, what their form checks and the
// table's rule. An invoice may be changed until it receives a payment not cancelled; it is never
// deleted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view EMETTEURS_PROPOSES[] = {"SONAP", "SGP"};

// The trimmed name, or the proposed name as written in EMETTEURS_PROPOSES when both read alike once
// case and accents are set aside: sonap, Sonap and SONAP are one issuer.
std::string emetteurNormal(std::string_view emetteur);
// Every invoice but SONAP's, whose product is already in the result through its litres.
bool estUneCharge(const Json& facture);

// `FactureSaisie`: `emetteur`, `numero`, `datee_du`, `montant`, `delai_jours`, each possibly null: the
// problems in field order.
std::vector<socle::Refus> problemesDeLaFacture(const Json& saisie);

socle::ReponseRegle regleFactureRecue(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
