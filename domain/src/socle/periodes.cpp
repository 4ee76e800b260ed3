/*
 * Builds periods as first and last days written as text, then places dates in them by comparing
 * that text. The builders take their bounds from premierJour and dernierJour, so each period they
 * make covers whole months. A key comes back through periodeDepuisCle, which calls the same
 * builders; JSON comes back through periodeDepuisJson, which reads the bounds with
 * bornesDepuisJson before the rest. Builders throw on a bad year, month or current day, while
 * lookups by key or date answer null.
 */
#include "socle/periodes.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/instants.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

// Same order as GenrePeriode: enJson indexes this table with the enum value and periodeDepuisJson
// turns a position back into one, so a new kind goes at the same place in both.
constexpr std::string_view GENRES[] = {"mois", "trois-mois", "depuis-janvier", "annee", "tout"};

std::string nomEnMinuscule(int annee, int mois) { return nomDuMois(ecrireJour(Jour{annee, mois, 1})); }
std::string nomEnMajuscule(int annee, int mois) { return unicode::avecMajusculeInitiale(nomEnMinuscule(annee, mois)); }

std::string premierJour(int annee, int mois) { return ecrireJour(Jour{annee, mois, 1}); }
std::string dernierJour(int annee, int mois) { return ecrireJour(Jour{annee, mois, joursDuMois(annee, mois)}); }

std::optional<Jour> jourLu(std::string_view date) { return lireJour(jourDe(date)); }

Jour aujourdhuiLu(std::string_view aujourdhui) {
  const auto jour = jourLu(aujourdhui);
  if (!jour) throw std::invalid_argument("aujourdhui n'est pas un jour : « " + std::string(aujourdhui) + " »");
  return *jour;
}

// An absent key and an explicit null both read as unset; a value of another type throws instead of
// being converted.
std::optional<std::string> texteOuNul(const Json& json, const char* cle) {
  const auto it = json.find(cle);
  if (it == json.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::invalid_argument(std::string("période : ") + cle + " est un texte ou null");
  return it->get<std::string>();
}

}  // namespace

const Periode TOUTE_LA_PERIODE{"tout",       GenrePeriode::tout, "Toute la période",
                               std::nullopt, std::nullopt,       std::nullopt};

Periode periodeDuMois(int annee, int mois) {
  if (annee < 0 || annee > 9999 || mois < 1 || mois > 12) {
    throw std::invalid_argument("mois de 1 à 12 et année de 0 à 9999 attendus");
  }
  // The key is the first seven characters of the first day, "2026-11" from "2026-11-01". The limit
  // on the year keeps it at four digits, which this cut and the comparison of days as text both
  // need.
  return Periode{premierJour(annee, mois).substr(0, 7),
                 GenrePeriode::mois,
                 nomEnMajuscule(annee, mois) + " " + std::to_string(annee),
                 std::nullopt,
                 premierJour(annee, mois),
                 dernierJour(annee, mois)};
}

std::optional<Periode> periodeDuMoisDe(std::string_view date) {
  const auto jour = jourLu(date);
  if (!jour) return std::nullopt;
  return periodeDuMois(jour->annee, jour->mois);
}

Periode periodeDesTroisDerniersMois(std::string_view aujourdhui) {
  const Jour jour = aujourdhuiLu(aujourdhui);
  // Two months back plus the current one makes three. From January 2026 the first is November
  // 2025, so the detail names both years; from November 2026 it is September and the year is
  // written once, at the end.
  const Mois premier = decalerLeMois(jour.annee, jour.mois, -2);
  const std::string detail = premier.annee == jour.annee
                                 ? nomEnMajuscule(premier.annee, premier.mois) + " à " +
                                       nomEnMinuscule(jour.annee, jour.mois) + " " + std::to_string(jour.annee)
                                 : nomEnMajuscule(premier.annee, premier.mois) + " " + std::to_string(premier.annee) +
                                       " à " + nomEnMinuscule(jour.annee, jour.mois) + " " + std::to_string(jour.annee);
  // The end is the last day of the current month, so it can be later than `aujourdhui`.
  return Periode{"trois-mois",
                 GenrePeriode::trois_mois,
                 "Les trois derniers mois",
                 detail,
                 premierJour(premier.annee, premier.mois),
                 dernierJour(jour.annee, jour.mois)};
}

Periode periodeDepuisJanvier(std::string_view aujourdhui) {
  const Jour jour = aujourdhuiLu(aujourdhui);
  const std::string annee = std::to_string(jour.annee);
  // In January the range would start and end on the same month, so it is named once.
  const std::string detail =
      jour.mois == 1 ? nomEnMajuscule(jour.annee, 1) + " " + annee
                     : nomEnMajuscule(jour.annee, 1) + " à " + nomEnMinuscule(jour.annee, jour.mois) + " " + annee;
  return Periode{"depuis-janvier", GenrePeriode::depuis_janvier, "Depuis janvier",
                 detail,           premierJour(jour.annee, 1),   dernierJour(jour.annee, jour.mois)};
}

Periode periodeDeLAnnee(int annee) {
  if (annee < 0 || annee > 9999) throw std::invalid_argument("année de 0 à 9999 attendue");
  return Periode{premierJour(annee, 1).substr(0, 4),
                 GenrePeriode::annee,
                 "Année " + std::to_string(annee),
                 std::nullopt,
                 premierJour(annee, 1),
                 dernierJour(annee, 12)};
}

std::vector<Periode> moisRecents(std::string_view aujourdhui, int nombre) {
  const Jour jour = aujourdhuiLu(aujourdhui);
  std::vector<Periode> periodes;
  for (int i = 0; i < nombre; ++i) {
    const Mois m = decalerLeMois(jour.annee, jour.mois, -i);
    // Stops short of year 0, where periodeDuMois would throw, so the list may hold fewer than
    // `nombre` periods. A `nombre` of zero or less gives an empty list, though the day is still
    // checked.
    if (m.annee < 0) break;
    periodes.push_back(periodeDuMois(m.annee, m.mois));
  }
  return periodes;
}

std::optional<Periode> periodeDepuisCle(std::string_view cle, std::string_view aujourdhui) {
  if (cle == "tout") return TOUTE_LA_PERIODE;
  if (cle == "trois-mois" || cle == "depuis-janvier") {
    // Checked first because the two builders throw on an unreadable day, while a key lookup
    // answers null.
    if (!jourLu(aujourdhui)) return std::nullopt;
    return cle == "trois-mois" ? periodeDesTroisDerniersMois(aujourdhui) : periodeDepuisJanvier(aujourdhui);
  }
  const auto annee = lireNombre(cle, 0, 4);
  if (!annee) return std::nullopt;
  if (cle.size() == 4) return periodeDeLAnnee(*annee);
  // The length tells a year from a month: "2026" has 4 characters, "2026-11" has 7 with its dash
  // at index 4. "2026-1" fails on length and "2026-13" on range, both giving null, so
  // periodeDuMois is never reached with a month it would refuse.
  const auto numero = cle.size() == 7 && cle[4] == '-' ? lireNombre(cle, 5, 2) : std::nullopt;
  if (!numero || *numero < 1 || *numero > 12) return std::nullopt;
  return periodeDuMois(*annee, *numero);
}

bool dansLaPeriode(std::optional<std::string_view> date, const Periode& periode) {
  if (!periode.debut && !periode.fin) return true;
  if (!date || date->empty()) return false;
  const std::string jour = jourDe(*date);
  // Days written year first at a fixed width sort as text in date order: "2026-11-09" comes before
  // "2026-11-30". An unset bound leaves its side open.
  return (!periode.debut || jour >= *periode.debut) && (!periode.fin || jour <= *periode.fin);
}

Json enJson(const Periode& periode) {
  Json json{{"cle", periode.cle}, {"genre", GENRES[static_cast<int>(periode.genre)]}, {"libelle", periode.libelle}};
  // An unset detail is left out, whereas unset bounds are written as null.
  if (periode.detail) json["detail"] = *periode.detail;
  json["debut"] = periode.debut ? Json(*periode.debut) : Json(nullptr);
  json["fin"] = periode.fin ? Json(*periode.fin) : Json(nullptr);
  return json;
}

Periode periodeDepuisJson(const Json& json) {
  Periode periode = bornesDepuisJson(json);
  const auto genre = texteOuNul(json, "genre");
  // A missing kind is treated as not found, so it throws like an unknown one.
  const auto trouve = genre ? std::find(std::begin(GENRES), std::end(GENRES), *genre) : std::end(GENRES);
  if (trouve == std::end(GENRES)) throw std::invalid_argument("période : genre inconnu");
  periode.genre = static_cast<GenrePeriode>(trouve - std::begin(GENRES));
  periode.cle = texteOuNul(json, "cle").value_or("");
  periode.libelle = texteOuNul(json, "libelle").value_or("");
  periode.detail = texteOuNul(json, "detail");
  return periode;
}

Periode bornesDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("une période est un objet");
  // Starting from the whole period gives key, kind and label a value; only the bounds come from
  // the JSON, so the result must not be used to name the period.
  Periode periode = TOUTE_LA_PERIODE;
  periode.debut = texteOuNul(json, "debut");
  periode.fin = texteOuNul(json, "fin");
  return periode;
}

}  // namespace ambrelune::socle
