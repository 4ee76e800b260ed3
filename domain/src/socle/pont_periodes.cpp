// Reporting periods over the bridge.
#include <algorithm>

#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/periodes.h"
#include "socle/pont_socle.h"

namespace ambrelune::pont {

namespace {

// Serves the functions that may find no period: nullopt becomes null. Those that always return a
// Periode call socle::enJson directly, with its namespace written out.
Json enJson(const std::optional<socle::Periode>& periode) { return periode ? socle::enJson(*periode) : Json(nullptr); }

// Pulls the value to the nearest bound instead of refusing it, and does so before the cast, so
// that a very large integer cannot wrap when narrowed. The bounds must themselves fit in an int,
// with minimum not above maximum.
int entierBorne(const Json& arguments, std::size_t rang, std::int64_t minimum, std::int64_t maximum) {
  return static_cast<int>(std::clamp(entier(arguments, rang), minimum, maximum));
}

}  // namespace

Groupe exportsDesPeriodes() {
  using namespace socle;
  return {
      {"periodeDuMois",
       [](const Json& a) -> Json {
         // The bounds sit one step outside the real ranges on purpose: month 15 arrives as 13,
         // still not a month, where a bound of 12 would have turned it into December.
         return socle::enJson(periodeDuMois(entierBorne(a, 0, -1, 10000), entierBorne(a, 1, 0, 13)));
       }},
      {"periodeDuMoisDe", [](const Json& a) -> Json { return enJson(periodeDuMoisDe(texte(a, 0))); }},
      {"periodeDesTroisDerniersMois",
       [](const Json& a) -> Json { return socle::enJson(periodeDesTroisDerniersMois(texte(a, 0))); }},
      {"periodeDepuisJanvier", [](const Json& a) -> Json { return socle::enJson(periodeDepuisJanvier(texte(a, 0))); }},
      {"periodeDeLAnnee",
       [](const Json& a) -> Json { return socle::enJson(periodeDeLAnnee(entierBorne(a, 0, -1, 10000))); }},
      {"TOUTE_LA_PERIODE", [](const Json&) -> Json { return socle::enJson(TOUTE_LA_PERIODE); }},
      {"moisRecents",
       [](const Json& a) -> Json {
         // A null count means three months. A negative one becomes 0, and the ceiling is 120000,
         // the months of ten thousand years.
         const int nombre = argument(a, 1).is_null() ? 3 : entierBorne(a, 1, 0, 12 * 10000);
         Json periodes = Json::array();
         for (const Periode& p : moisRecents(texte(a, 0), nombre)) periodes.push_back(socle::enJson(p));
         return periodes;
       }},
      {"periodeDepuisCle", [](const Json& a) -> Json { return enJson(periodeDepuisCle(texte(a, 0), texte(a, 1))); }},
      {"dansLaPeriode",
       [](const Json& a) -> Json {
         // Kept in a local because the view given to dansLaPeriode points into it; a null date is
         // passed on as nullopt.
         const auto date = texteOuNul(a, 0);
         return dansLaPeriode(date ? std::optional<std::string_view>(*date) : std::nullopt,
                              bornesDepuisJson(argument(a, 1)));
       }},
  };
}

}  // namespace ambrelune::pont
