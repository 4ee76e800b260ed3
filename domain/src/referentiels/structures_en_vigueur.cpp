/*
 * Finds the price structure in force on a day, and the effective and publication dates of a set of
 * structures. Dates are compared as text, which follows the calendar as long as they are
 * year-month-day with leading zeros. structureDuJour takes its rows from JSON lists and
 * lireStructureDuJour from the reader; both choose the national row with enVigueurLe, then apply
 * the override with structureEffective. The row chosen is a pointer into the caller's rows, which
 * must stay alive until then.
 */
#include "referentiels/structures_en_vigueur.h"

#include <algorithm>
#include <functional>

#include "referentiels/structures.h"
#include "referentiels/surcharges.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

// The column's text when it is set, else nothing.
std::optional<std::string> jourDe(const Json& structure, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(structure, colonne);
  if (!valeur.is_string() || !socle::estRenseigne(valeur)) return std::nullopt;
  return valeur.get<std::string>();
}

// An absent day changes nothing, and an equal one keeps the day already held.
void garderLePlusRecent(std::optional<std::string>& plusRecent, std::optional<std::string> jour) {
  if (jour && (!plusRecent || *jour > *plusRecent)) plusRecent = std::move(jour);
}

using socle::valeurDe;

// A view into the row, which must outlive it; a column that is not text reads as empty.
std::string_view texteDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = valeurDe(ligne, colonne);
  return valeur.is_string() ? std::string_view(valeur.get_ref<const std::string&>()) : std::string_view();
}

// The national structure of that regime and product in force on the day, or null.
const Json* enVigueurLe(const std::vector<const Json*>& structures, std::string_view regimeId,
                        std::string_view produitId, std::string_view jour) {
  const Json* retenue = nullptr;
  std::string retenueLe;
  for (const Json* s : structures) {
    if (texteDe(*s, "regime_id") != regimeId || texteDe(*s, "produit_id") != produitId) continue;
    const auto le = jourDe(*s, "en_vigueur_le");
    // Passes over a row with no date, one that starts after the day, or one no later than the row
    // already kept, so the first of two equal dates wins. Only ten characters are compared with
    // the day: "2024-05-01T08:00" is in force on "2024-05-01".
    if (!le || le->substr(0, 10) > jour.substr(0, 10) || (retenue && *le <= retenueLe)) continue;
    retenue = s;
    retenueLe = *le;
  }
  return retenue;
}

}  // namespace

std::vector<std::string> moisDesStructures(std::vector<std::string> dates) {
  // Sorting comes first because unique removes only neighbouring duplicates; the descending order
  // is the one structureEnVigueur expects.
  std::sort(dates.begin(), dates.end(), std::greater<>());
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

std::optional<std::string> structureEnVigueur(const std::vector<std::string>& datesDecroissantes,
                                              const std::string& jour) {
  // The first match is the latest date only because the list descends: for "2024-05-20",
  // "2024-06-01" is skipped and "2024-05-01" is found.
  const auto enVigueur = std::find_if(datesDecroissantes.begin(), datesDecroissantes.end(),
                                      [&](const std::string& date) { return date <= jour; });
  if (enVigueur == datesDecroissantes.end()) return std::nullopt;
  return *enVigueur;
}

std::optional<std::string> datePublicationDuMois(const Json& structures, const std::string& mois) {
  std::optional<std::string> publiee;
  for (const Json& structure : structures) {
    // A structure without an effective date compares as an empty optional, which equals no text,
    // so it is left out.
    if (jourDe(structure, "en_vigueur_le") == mois) garderLePlusRecent(publiee, jourDe(structure, "publiee_le"));
  }
  return publiee;
}

std::optional<std::string> derniereMiseAJour(const Json& structures) {
  std::optional<std::string> derniere;
  for (const Json& structure : structures) {
    auto jour = jourDe(structure, "publiee_le");
    // The fallback is made structure by structure, so an effective date competes with the
    // publication dates of the others.
    garderLePlusRecent(derniere, jour ? std::move(jour) : jourDe(structure, "en_vigueur_le"));
  }
  return derniere;
}

std::optional<Json> structureDuJour(const Json& structures, const Json& surcharges, std::string_view regimeId,
                                    std::string_view produitId, std::string_view jour) {
  std::vector<const Json*> candidates;
  for (const Json& s : structures) candidates.push_back(&s);
  const Json* nationale = enVigueurLe(candidates, regimeId, produitId, jour);
  if (!nationale) return std::nullopt;
  for (const Json& surcharge : surcharges) {
    // The company is not checked here: `surcharges` must already hold one company's rows.
    if (texteDe(surcharge, "structure_id") == texteDe(*nationale, "id")) return structureEffective(*nationale, surcharge);
  }
  return structureEffective(*nationale, nullptr);
}

std::optional<Json> lireStructureDuJour(const socle::Lecteur& lecteur, std::string_view abonneId,
                                        std::string_view regimeId, std::string_view produitId, std::string_view jour) {
  // Only the product is filtered by the reader; enVigueurLe still sorts out the regime. This
  // vector owns the row that `nationale` points to.
  const std::vector<socle::Ligne> structures = lecteur.lignes("structures_prix", "produit_id", std::string(produitId));
  std::vector<const Json*> candidates;
  for (const Json& s : structures) candidates.push_back(&s);
  const Json* nationale = enVigueurLe(candidates, regimeId, produitId, jour);
  if (!nationale) return std::nullopt;
  return structureEffective(*nationale, surchargeDe(lecteur, "structures_prix_abonne", "structure_id", abonneId,
                                                   texteDe(*nationale, "id")));
}

}  // namespace ambrelune::referentiels
