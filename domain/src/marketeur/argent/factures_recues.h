// Received invoices by their due date: the day an invoice falls due, what is paid and what remains,
// where it stands today and how its state reads. An invoice of the register is its row with
// `paiements`, all of its payments (`FactureDuRegistre`).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The reminder window of due days when the company's settings are not read, as a new company's settings say.
inline constexpr std::int64_t RAPPEL_SANS_REGLAGES = 7;
// The reminder days of the company's settings rows (none or one), RAPPEL_SANS_REGLAGES without them.
std::int64_t rappelDesReglages(const Json& reglages);

enum class EtatFactureRecue { payee, en_retard, echeance_proche, a_payer };

std::string_view cleDe(EtatFactureRecue etat);

// The invoice day plus the delay; nothing when the day cannot be read.
std::optional<std::string> echeance(std::string_view jour, std::int64_t delaiJours);

// Nothing left to pay: `payee`. Otherwise, by the whole days from today to the due day: before today
// `en_retard`, within the reminder days `echeance_proche`, later `a_payer` (also when a day cannot be
// read).
EtatFactureRecue etatFactureRecue(std::string_view jour, std::int64_t delaiJours, std::int64_t reste,
                                  std::string_view aujourdhui, std::int64_t rappelJours);

// Its `paiements`; none when it has no such list.
const Json& paiementsDe(const Json& facture);
// The register: each row of `factures` in their order, with `paiements`, its rows of `paiements` (by their
// `facture_recue_id`) in theirs.
Json facturesDuRegistre(const Json& factures, const Json& paiements);

struct ArgentDeLaFactureRecue {
  std::int64_t paye = 0;
  std::int64_t reste = 0;           // never below 0
  const Json* dernier = nullptr;    // the last payment not cancelled, inside the invoice's `paiements`
};
ArgentDeLaFactureRecue argentDeLaFactureRecue(const Json& facture);
// {datee_du, delai_jours, reste}: what etatFactureRecue reads of an invoice.
Json pourLEcheance(const Json& facture);
// The invoice's state on `jour` (its due date by etatFactureRecue).
EtatFactureRecue etatDeLaFactureRecue(const Json& facture, std::string_view jour, std::int64_t rappelJours);
// The invoice's due day, when its date reads as a day.
std::optional<std::string> echeanceDe(const Json& facture);

struct EcheanceCalculee {
  std::string echeance;
  std::string formule;  // "09/11/2026 + 60 jours"
};
// While typing: the due date, once the date reads as a day and the delay is a whole number, 0 or more.
std::optional<EcheanceCalculee> echeanceCalculee(const Json& date, const Json& delai);

// The full numbers of the fuel notes that paid, by note id.
using NumerosDesBons = std::map<std::string, std::string, std::less<>>;

struct EtatAffiche {
  EtatFactureRecue etat;
  std::string ton;     // ok, er, al, at
  std::string icone;   // coche, attention, horloge
  std::string libelle;
  std::optional<std::string> court;  // paid only: "Payée le 09/11"
  std::optional<std::string> moyen;  // paid only, by a payment: "chèque n° 0041"
  std::optional<std::int64_t> reste;  // a partly paid invoice's remainder
};
EtatAffiche etatAffiche(const Json& facture, std::string_view jour, std::int64_t rappelJours,
                        const NumerosDesBons& numeros);

Json enJson(const EtatAffiche& etat);
Json enJson(const EcheanceCalculee& echeance);

}  // namespace ambrelune::marketeur
