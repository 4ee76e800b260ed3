// The reporting periods of lists and situations: a month, the last three months, since January, a
// year, or everything. A period's `cle` is what a screen keeps in its state or its address; `debut`
// and `fin` are business days, both included, unset where nothing bounds the period. The current day
// is always handed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::socle {

enum class GenrePeriode { mois, trois_mois, depuis_janvier, annee, tout };

struct Periode {
  std::string cle;  // "2026-11", "trois-mois", "depuis-janvier", "2026", "tout"
  GenrePeriode genre;
  std::string libelle;
  std::optional<std::string> detail;  // the months covered, when the name does not say them
  std::optional<std::string> debut;
  std::optional<std::string> fin;

  bool operator==(const Periode&) const = default;
};

extern const Periode TOUTE_LA_PERIODE;

// `mois` from 1 to 12 and `annee` from 0 to 9999, else std::invalid_argument.
Periode periodeDuMois(int annee, int mois);
// The month of the business day of `date` (a day, or an instant reduced to its UTC day); null when it
// reads as no day.
std::optional<Periode> periodeDuMoisDe(std::string_view date);
// `aujourdhui` must read as a day (std::invalid_argument otherwise).
Periode periodeDesTroisDerniersMois(std::string_view aujourdhui);
Periode periodeDepuisJanvier(std::string_view aujourdhui);
Periode periodeDeLAnnee(int annee);
// The current month and the ones before it, most recent first.
std::vector<Periode> moisRecents(std::string_view aujourdhui, int nombre = 3);
// The period a key designates, or null.
std::optional<Periode> periodeDepuisCle(std::string_view cle, std::string_view aujourdhui);
// Whether the business day of `date` falls in the period; a period bounded on neither side holds
// everything, even a row without date, and otherwise a missing date is outside.
bool dansLaPeriode(std::optional<std::string_view> date, const Periode& periode);

Json enJson(const Periode& periode);
// A period as enJson writes it (`cle`, `genre`, `libelle`, optional `detail`, `debut`, `fin`);
// std::invalid_argument for anything else.
Periode periodeDepuisJson(const Json& json);
// A period with the bounds of one given in JSON (`debut`, `fin`: text, null or absent), all that
// dansLaPeriode reads; std::invalid_argument for anything else.
Periode bornesDepuisJson(const Json& json);

}  // namespace ambrelune::socle
