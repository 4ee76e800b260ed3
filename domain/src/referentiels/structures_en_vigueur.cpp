#include "referentiels/structures_en_vigueur.h"

#include <algorithm>
#include <functional>

#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

// The column's text when it is set, else nothing.
std::optional<std::string> jourDe(const Json& structure, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(structure, colonne);
  if (!valeur.is_string() || !socle::estRenseigne(valeur)) return std::nullopt;
  return valeur.get<std::string>();
}

void garderLePlusRecent(std::optional<std::string>& plusRecent, std::optional<std::string> jour) {
  if (jour && (!plusRecent || *jour > *plusRecent)) plusRecent = std::move(jour);
}

}  // namespace

std::vector<std::string> moisDesStructures(std::vector<std::string> dates) {
  std::sort(dates.begin(), dates.end(), std::greater<>());
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

std::optional<std::string> structureEnVigueur(const std::vector<std::string>& datesDecroissantes,
                                              const std::string& jour) {
  const auto enVigueur = std::find_if(datesDecroissantes.begin(), datesDecroissantes.end(),
                                      [&](const std::string& date) { return date <= jour; });
  if (enVigueur == datesDecroissantes.end()) return std::nullopt;
  return *enVigueur;
}

std::optional<std::string> datePublicationDuMois(const Json& structures, const std::string& mois) {
  std::optional<std::string> publiee;
  for (const Json& structure : structures) {
    if (jourDe(structure, "en_vigueur_le") == mois) garderLePlusRecent(publiee, jourDe(structure, "publiee_le"));
  }
  return publiee;
}

std::optional<std::string> derniereMiseAJour(const Json& structures) {
  std::optional<std::string> derniere;
  for (const Json& structure : structures) {
    auto jour = jourDe(structure, "publiee_le");
    garderLePlusRecent(derniere, jour ? std::move(jour) : jourDe(structure, "en_vigueur_le"));
  }
  return derniere;
}

}  // namespace ambrelune::referentiels
