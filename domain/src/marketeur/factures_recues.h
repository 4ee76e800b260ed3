// Received invoices by their due date: the day an invoice falls due, and where it stands today.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::marketeur {

enum class EtatFactureRecue { payee, en_retard, echeance_proche, a_payer };

std::string_view cleDe(EtatFactureRecue etat);

// The invoice day plus the delay; nothing when the day cannot be read.
std::optional<std::string> echeance(std::string_view jour, std::int64_t delaiJours);

// Nothing left to pay: `payee`. Otherwise, by the whole days from today to the due day: before today
// `en_retard`, within the reminder days `echeance_proche`, later `a_payer` (also when a day cannot be
// read).
EtatFactureRecue etatFactureRecue(std::string_view jour, std::int64_t delaiJours, std::int64_t reste,
                                  std::string_view aujourdhui, std::int64_t rappelJours);

}  // namespace ambrelune::marketeur
