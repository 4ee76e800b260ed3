/*
 * Converts calendar days between text, year-month-day fields and a day count, and shifts months.
 * Text passes through lireNombre for its digits and existe for its ranges before it becomes a
 * Jour. The two day-number functions are inverses that work on years starting in March, so that
 * the leap day comes last.
 */
#include "socle/calendrier.h"

#include <cstdio>

namespace ambrelune::socle {

namespace {

// Floor division, for dates before 1970 and months before year 0.
std::int64_t diviserVersLeBas(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool estBissextile(int annee) { return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0; }

// `mois` must already be 1 to 12, since it indexes the array.
int joursDuMois(int annee, int mois) {
  static constexpr int JOURS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mois == 2 && estBissextile(annee) ? 29 : JOURS[mois - 1];
}

bool existe(int annee, int mois, int jour) {
  // The order matters: the month is tested before joursDuMois uses it as an index.
  return annee >= 0 && annee <= 9999 && mois >= 1 && mois <= 12 && jour >= 1 && jour <= joursDuMois(annee, mois);
}

std::optional<int> lireNombre(std::string_view texte, std::size_t position, std::size_t nombre) {
  if (position + nombre > texte.size()) return std::nullopt;
  int valeur = 0;
  for (std::size_t i = position; i < position + nombre; ++i) {
    if (texte[i] < '0' || texte[i] > '9') return std::nullopt;
    valeur = valeur * 10 + (texte[i] - '0');
  }
  return valeur;
}

std::optional<Jour> lireJour(std::string_view texte) {
  // The length test comes first, so that positions 4 and 7 can be read.
  if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') return std::nullopt;
  const auto annee = lireNombre(texte, 0, 4);
  const auto mois = lireNombre(texte, 5, 2);
  const auto jour = lireNombre(texte, 8, 2);
  if (!annee || !mois || !jour || !existe(*annee, *mois, *jour)) return std::nullopt;
  return Jour{*annee, *mois, *jour};
}

std::string ecrireJour(const Jour& jour) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", jour.annee, jour.mois, jour.jour);
  return texte;
}

// Howard Hinnant's days_from_civil and civil_from_days.
std::int64_t numeroDuJour(const Jour& jour) {
  // January and February belong to the previous March-based year: 2026-01-15 counts in 2025.
  const std::int64_t a = jour.mois <= 2 ? jour.annee - 1 : jour.annee;
  const std::int64_t ere = diviserVersLeBas(a, 400);
  const std::int64_t anneeDeLEre = a - ere * 400;
  // (153 × m + 2) / 5 is the number of days before month m, counted from March = 0: for April, 155
  // / 5 = 31.
  const std::int64_t jourDeLAnnee = (153 * (jour.mois + (jour.mois > 2 ? -3 : 9)) + 2) / 5 + jour.jour - 1;
  const std::int64_t jourDeLEre = anneeDeLEre * 365 + anneeDeLEre / 4 - anneeDeLEre / 100 + jourDeLAnnee;
  // An era of 400 years has 146097 days; 719468 days separate 0000-03-01 from 1970-01-01.
  return ere * 146097 + jourDeLEre - 719468;
}

Jour jourDuNumero(std::int64_t numero) {
  const std::int64_t z = numero + 719468;
  const std::int64_t ere = diviserVersLeBas(z, 146097);
  const std::int64_t jourDeLEre = z - ere * 146097;
  // Takes out the leap days before dividing by 365; otherwise the last days of an era would fall
  // into a year too many.
  const std::int64_t anneeDeLEre = (jourDeLEre - jourDeLEre / 1460 + jourDeLEre / 36524 - jourDeLEre / 146096) / 365;
  const std::int64_t jourDeLAnnee = jourDeLEre - (365 * anneeDeLEre + anneeDeLEre / 4 - anneeDeLEre / 100);
  const std::int64_t mp = (5 * jourDeLAnnee + 2) / 153;
  const int jour = static_cast<int>(jourDeLAnnee - (153 * mp + 2) / 5 + 1);
  const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int annee = static_cast<int>(anneeDeLEre + ere * 400 + (mois <= 2 ? 1 : 0));
  return Jour{annee, mois, jour};
}

Mois decalerLeMois(int annee, int mois, int decalage) {
  // Counts months from year 0: January 2026 shifted by −1 gives 24311, whose floor division by 12
  // is 2025 with 11 left, so December 2025.
  const std::int64_t rang = static_cast<std::int64_t>(annee) * 12 + (mois - 1) + decalage;
  const std::int64_t anneeDecalee = diviserVersLeBas(rang, 12);
  return Mois{static_cast<int>(anneeDecalee), static_cast<int>(rang - anneeDecalee * 12) + 1};
}

}  // namespace ambrelune::socle
