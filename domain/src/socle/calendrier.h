// The calendar of business days: a day is year-month-day text ("2026-11-09"), read strictly and
// counted in days since 1970-01-01 for arithmetic. Years have four digits (0 to 9999).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

struct Jour {
  int annee;
  int mois;  // 1 to 12
  int jour;  // 1 to the last day of the month
};

bool estBissextile(int annee);
int joursDuMois(int annee, int mois);
bool existe(int annee, int mois, int jour);

// "yyyy-mm-dd" of a day that exists in the calendar, nothing more; else null.
std::optional<Jour> lireJour(std::string_view texte);
std::string ecrireJour(const Jour& jour);

// Days since 1970-01-01 (negative before), and back.
std::int64_t numeroDuJour(const Jour& jour);
Jour jourDuNumero(std::int64_t numero);

// The month `decalage` months after (before, when negative) the month of `annee` and `mois`.
struct Mois {
  int annee;
  int mois;
};
Mois decalerLeMois(int annee, int mois, int decalage);

// Reads exactly `nombre` ASCII digits at `position` of `texte`; null otherwise.
std::optional<int> lireNombre(std::string_view texte, std::size_t position, std::size_t nombre);

}  // namespace ambrelune::socle
