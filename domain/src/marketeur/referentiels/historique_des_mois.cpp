/*
 * Turns the structures' effective dates into one described line per month. The month in force and
 * its publication day are found first, since they also word the line of the month it replaced. The
 * loop then relies on the months coming most recent first: the first one met after the month in
 * force is the one replaced.
 */
#include "marketeur/referentiels/historique_des_mois.h"

#include <optional>

#include "referentiels/structures_en_vigueur.h"
#include "socle/dates.h"
#include "socle/mois.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PUBLIEE_LE = "Publiée le ";
constexpr std::string_view DEPUIS_LE = "Depuis le ";
constexpr std::string_view EN_VIGUEUR_LE = "En vigueur le ";
constexpr std::string_view REMPLACEE_LE = "Remplacée le ";
constexpr std::string_view ANCIENNE_STRUCTURE = "Ancienne structure";

std::string avecLeJour(std::string_view debut, std::string_view jour) {
  return std::string(debut) + socle::formaterDate(jour);
}

}  // namespace

std::vector<MoisDeLHistorique> historiqueDesMois(const Json& structures, std::string_view jour) {
  std::vector<std::string> dates;
  for (const Json& structure : structures) {
    if (structure.is_object() && structure.value("en_vigueur_le", Json()).is_string())
      dates.push_back(structure["en_vigueur_le"].get<std::string>());
  }
  const std::vector<std::string> mois = referentiels::moisDesStructures(std::move(dates));
  const std::optional<std::string> enVigueur = referentiels::structureEnVigueur(mois, std::string(jour));
  // The day the month in force took over: its publication, else its first day.
  std::optional<std::string> publication;
  if (enVigueur) publication = referentiels::datePublicationDuMois(structures, *enVigueur);

  std::vector<MoisDeLHistorique> lignes;
  bool apresLeMoisEnVigueur = false;
  bool precedentVu = false;
  // On 2026-11-15, with November published on 2026-10-27, the months from December back to
  // September read "En vigueur le 01/12/2026", "Publiée le 27/10/2026", "Remplacée le 27/10/2026"
  // and "Ancienne structure".
  for (const std::string& m : mois) {
    MoisDeLHistorique ligne{m, socle::moisAvecAnnee(socle::moisDuJour(m)), "", m == enVigueur};
    if (ligne.enVigueur) {
      ligne.detail = publication ? avecLeJour(PUBLIEE_LE, *publication) : avecLeJour(DEPUIS_LE, m);
      apresLeMoisEnVigueur = true;
    } else if (m > jour) {
      ligne.detail = avecLeJour(EN_VIGUEUR_LE, m);
    } else if (apresLeMoisEnVigueur && !precedentVu) {
      // `enVigueur` holds a value here, because the flag is raised only by a month equal to it.
      ligne.detail = avecLeJour(REMPLACEE_LE, publication.value_or(*enVigueur));
      precedentVu = true;
    } else {
      ligne.detail = std::string(ANCIENNE_STRUCTURE);
    }
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace ambrelune::marketeur
