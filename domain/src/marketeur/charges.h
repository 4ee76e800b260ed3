// The charges the monthly result carries: the typed ones (salaries and costs, attached to a delivery, a
// month or a sommier) with their checks, their rule and the lots of their three writes, and the list the
// result reads, where the commissions of the delivered notes and the received invoices other than
// SONAP's join the typed charges (never stored as charges: recomputed at each read).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// `SaisieCharge` as typed, each column possibly null: every problem, in the order of the fields.
std::vector<socle::Refus> problemesDeLaCharge(const Json& charge);

socle::ReponseRegle regleCharge(const socle::ArgumentsRegle& arguments);

// The typed charge (`SaisieCharge`, `chaque_mois` true or false) under `id`, its label trimmed.
std::vector<socle::Ecriture> lotEnregistrerCharge(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                  std::string_view id);
// Cancelled at the write's instant by the person who writes, with the trimmed reason.
std::vector<socle::Ecriture> lotAnnulerCharge(std::string_view id, std::string_view motif,
                                              const socle::ContexteEcriture& contexte);
// No longer offered at the start of each month.
std::vector<socle::Ecriture> lotNePlusProposer(std::string_view id);

// The month a charge counts in: a month's charge, its month; a delivery's charge, the month of its
// note's day when `jourDuBon` knows it; otherwise the month of the charge's day.
std::string moisDeLaCharge(const Json& charge, const std::optional<std::string>& jourDuBon);

// The result's list (`ChargeVue`): the commissions of the counted notes (`bons`: id, date_bon,
// quantite_litres, apporteur_id, apporteur_par_litre, livre_signe_le, annule_le), named from
// `apporteurs` (each `id` and `nom`; an empty name for a person not found); then the received invoices that
// are charges; then the typed `charges`, cancelled ones included; each with the month it counts in.
Json chargesDuResultat(const Json& bons, const Json& apporteurs, const Json& facturesRecues, const Json& charges);

}  // namespace ambrelune::marketeur
