// The haulier's fleet, its names and its meter: which drivers and trucks are the company's own (a row
// without `transporteur_id`; the marketer's carriers have one), how a registration is written, the
// licence categories and pay modes of a driver, and the truck's next oil change by the meter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

inline constexpr std::array<std::string_view, 2> CATEGORIES_PERMIS = {"C", "C1"};
inline constexpr std::array<std::string_view, 2> MODES_PAIE = {"prime", "salaire"};

inline constexpr std::string_view CAMION_INTROUVABLE = "Ce camion n'est pas dans votre parc.";
inline constexpr std::string_view CHAUFFEUR_INTROUVABLE = "Ce chauffeur n'est pas dans votre équipe.";

// The words of the text joined by one space: trimmed, inner white space collapsed.
std::string espacesReduits(std::string_view texte);
// Trimmed, one space between groups, in upper case: "rc 4521  ae" → "RC 4521 AE".
std::string normaliserImmatriculation(std::string_view texte);
// Text "yyyy-mm-dd" of a day that exists in the calendar.
bool dateValide(const Json& valeur);
// The company's own driver or truck: no `transporteur_id`.
bool estDuTransporteurAbonne(const Json& ligne);

// `derniere_vidange_km` + `vidange_tous_les_km`; null when either is empty.
std::optional<std::int64_t> prochaineVidangeKm(const Json& camion);

struct Vidange {
  std::int64_t prochaineKm = 0;
  std::int64_t resteKm = 0;  // negative once passed
  std::string_view etat;     // "er" passed (0 or below), "al" below the threshold, "ok" further

  bool operator==(const Vidange&) const = default;
};
// Null when the next oil change or the truck's meter is not known.
std::optional<Vidange> vidangeDuCamion(const Json& camion, std::int64_t seuilKm);
// {prochaineKm, resteKm, etat}, or null.
Json enJson(const std::optional<Vidange>& vidange);

}  // namespace ambrelune::transport
