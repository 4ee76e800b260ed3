// What a typed charge (`charges`) must hold: its kind, label, amount, attachment and day, as the form
// lists them and as the table's rule checks them. Commissions and received invoices are never typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// The typed kinds; commissions and received invoices come from the notes and the register.
inline constexpr std::string_view GENRES_CHARGE[] = {"salaire", "frais"};
inline constexpr std::string_view RATTACHEMENTS_CHARGE[] = {"livraison", "mois", "sommier"};
// A salary attaches to a month only; costs to any of the three. None for another kind.
std::vector<std::string_view> rattachementsPossibles(std::string_view genre);

// `SaisieCharge` or a row: every problem, in the order of the fields.
std::vector<socle::Refus> problemesDeLaCharge(const Json& charge);

// The day a typed charge takes from its attachment: a delivery's, the note's day (`jour`; none without
// one); a month's, today in the current month, else the month's first day (none for an invalid month);
// a sommier's, the day typed (`jour`).
std::optional<std::string> jourSelonLeRattachement(std::string_view rattachement, const std::optional<std::string>& mois,
                                                   const std::optional<std::string>& jour, std::string_view aujourdhui);

socle::ReponseRegle regleCharge(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
