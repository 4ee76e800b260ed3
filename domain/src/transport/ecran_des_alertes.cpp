/*
 * Writes the alerts left after a person's reminders, once as the full list and once as the home's
 * card. Both entry points answer null when the alerts are null, then go through sansLesRappelees,
 * which keeps pointers into the alerts received rather than copies. The full list adds the
 * thresholds, the count of reminders and its own words for an empty list; the card keeps just the
 * alerts bearing a driver or a truck. Each has its own icon choice, so a new nature is to be
 * placed in both.
 */
#include "transport/ecran_des_alertes.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/rappels_alertes.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view SEUILS =
    "Seuils : {papier} jours avant l'expiration d'un papier, vidange à moins de {vidange} km, bon de retour en retard "
    "après {retour}";
constexpr std::string_view RIEN_A_TRAITER = "Rien à traiter aujourd'hui";
constexpr std::string_view REVIENNENT = "Les alertes rappelées reviennent à leur jour.";
constexpr std::string_view A_JOUR = "Les papiers, les vidanges et les bons de retour sont à jour.";
constexpr std::string_view AVIS =
    "« Rappeler dans 7 jours » retire une alerte de votre liste pour une semaine, sur tous vos appareils ; les autres "
    "personnes la voient toujours.";
// Begins with a space because it is appended straight after AVIS.
constexpr std::string_view RAPPELEES = " {n} : la première revient le {jour}.";
constexpr std::string_view PAPIERS_A_JOUR = "Papiers et entretiens à jour.";

// The day's alerts as the list says them, less those set aside; how many were, and the earliest return.
struct AlertesGardees {
  // These point into the alerts' Json, which must outlive this value.
  std::vector<const Json*> gardees;
  std::int64_t rappelees = 0;
  std::string premierRetour;
};

AlertesGardees sansLesRappelees(const Json& alertes, const Json& rappels, std::string_view aujourdhui) {
  const std::map<std::string, std::string> rappelees =
      socle::signaturesRappelees(std::vector<socle::Ligne>(rappels.begin(), rappels.end()), aujourdhui);
  AlertesGardees g;
  for (const Json& alerte : valeurDe(alertes, "liste")) {
    // The match is on nature and target, not on `cle`. A reminder whose alert is no longer in the
    // day's list is not counted.
    const auto rappel = rappelees.find(socle::signatureDuRappel(texteDe(alerte, "nature"), texteDe(alerte, "cible")));
    if (rappel == rappelees.end()) {
      g.gardees.push_back(&alerte);
      continue;
    }
    ++g.rappelees;
    // Compared as text: 2025-03-12 comes before 2025-03-14 and becomes the day announced.
    if (g.premierRetour.empty() || rappel->second < g.premierRetour) g.premierRetour = rappel->second;
  }
  return g;
}

std::string_view tonDe(const Json& alerte) { return texteDe(alerte, "gravite") == "er" ? "er" : "al"; }
bool estUnEntretien(std::string_view nature) {
  return nature == "vidange" || nature == "pneus" || nature == "entretien";
}

// The list's icon: a fault's warning sign, else one per nature.
std::string_view iconeDeLaListe(const Json& alerte) {
  const std::string_view nature = texteDe(alerte, "nature");
  // Tested before the nature, so a `permis` alert of gravity "er" shows the warning sign, not the
  // person.
  if (tonDe(alerte) == "er") return "attention";
  if (nature == "bon_de_retour") return "cloche";
  if (estUnEntretien(nature)) return "alerte";
  if (nature == "permis") return "personne";
  return "horloge";
}

// The home's icon: one per nature.
std::string_view iconeDeLAccueil(std::string_view nature) {
  // Gravity plays no part here: a `permis` alert keeps its person icon whatever its tone. The
  // natures vidange, pneus and entretien fall to the last line.
  if (nature == "papier_expire") return "attention";
  if (nature == "papier_bientot") return "horloge";
  if (nature == "permis") return "personne";
  if (nature == "bon_de_retour") return "document";
  return "alerte";
}

Json ouvrir(const Json& alerte) {
  // The first id filled in wins: with both `voyageId` and `camionId`, the trip is opened. Without
  // any of the three the line opens nothing.
  for (const auto& [id, ecran, libelle] : {std::tuple{"voyageId", "voyage", "Ouvrir le voyage"},
                                           std::tuple{"chauffeurId", "chauffeur", "Ouvrir le chauffeur"},
                                           std::tuple{"camionId", "camion", "Ouvrir le camion"}}) {
    if (renseigne(alerte, id)) return {{"ecran", ecran}, {"id", valeurDe(alerte, id)}, {"libelle", libelle}};
  }
  return nullptr;
}

std::string seuilsDe(const Json& reglages) {
  if (reglages.empty()) return {};
  const Json& r = reglages.at(0);
  // Alone of the three, this threshold has a constant to fall back on when the setting is null. It
  // also brings its own unit, "1 jour" or "3 jours", where the template writes the unit of the
  // others.
  const std::int64_t retour = entierOuNulDe(r, "retour_en_retard_jours").value_or(RETOUR_DU_VOYAGE_EN_RETARD_JOURS);
  std::string seuils = socle::remplacer(SEUILS, "{papier}", socle::formaterEntier(entierDe(r, "alerte_papier_jours")));
  seuils = socle::remplacer(seuils, "{vidange}", socle::formaterEntier(entierDe(r, "alerte_vidange_km")));
  return socle::remplacer(seuils, "{retour}", socle::pluriel(retour, "jour"));
}

}  // namespace

Json ecranDesAlertes(const Json& alertes, const Json& rappels, const Json& reglages, std::string_view aujourdhui) {
  if (alertes.is_null()) return nullptr;
  const AlertesGardees g = sansLesRappelees(alertes, rappels, aujourdhui);
  Json aTraiter = Json::array();
  for (const Json* a : g.gardees) {
    const std::string_view nature = texteDe(*a, "nature");
    // `papier` is true for the two paper natures alone, so a `permis` alert is not marked as one.
    aTraiter.push_back({{"cle", valeurDe(*a, "cle")},
                        {"nature", nature},
                        {"cible", valeurDe(*a, "cible")},
                        {"ton", tonDe(*a)},
                        {"icone", iconeDeLaListe(*a)},
                        {"mot", socle::motDeLAlerte(nature, texteDe(*a, "gravite"))},
                        {"titre", valeurDe(*a, "titre")},
                        {"detail", valeurDe(*a, "detail")},
                        {"papier", nature == "papier_expire" || nature == "papier_bientot"},
                        {"ouvrir", ouvrir(*a)}});
  }
  Json vide = nullptr;
  // Tested before `aTraiter` is moved into the answer. An empty list speaks of the alerts that
  // will return when some were set aside, and of everything being up to date otherwise.
  if (aTraiter.empty()) vide = {{"titre", RIEN_A_TRAITER}, {"phrase", g.rappelees > 0 ? REVIENNENT : A_JOUR}};
  std::string avis(AVIS);
  if (g.rappelees > 0) {
    const std::string nombre =
        g.rappelees == 1 ? "1 alerte rappelée" : socle::pluriel(g.rappelees, "alerte") + " rappelées";
    // `aujourdhui` must start with its four-digit year, read here and passed along with the day to
    // write.
    avis += socle::remplacer(socle::remplacer(RAPPELEES, "{n}", nombre), "{jour}",
                             socle::formaterJourMois(g.premierRetour, socle::lireNombre(aujourdhui, 0, 4)));
  }
  return {{"aTraiter", std::move(aTraiter)}, {"seuils", seuilsDe(reglages)}, {"vide", std::move(vide)}, {"avis", avis}};
}

Json papiersEtEntretiens(const Json& alertes, const Json& rappels, std::string_view aujourdhui) {
  if (alertes.is_null()) return nullptr;
  Json lignes = Json::array();
  // The loop keeps the temporary and its vector alive to the end; the pointers themselves lead
  // into `alertes`.
  for (const Json* a : sansLesRappelees(alertes, rappels, aujourdhui).gardees) {
    // An alert with both ids opens the driver; one with neither is left out of the card, though
    // the full list shows it.
    const bool chauffeur = renseigne(*a, "chauffeurId");
    if (!chauffeur && !renseigne(*a, "camionId")) continue;
    lignes.push_back({{"cle", valeurDe(*a, "cle")},
                      {"ton", tonDe(*a)},
                      {"icone", iconeDeLAccueil(texteDe(*a, "nature"))},
                      {"titre", valeurDe(*a, "titre")},
                      {"detail", valeurDe(*a, "detail")},
                      {"voir",
                       {{"ecran", chauffeur ? "chauffeur" : "camion"},
                        {"id", valeurDe(*a, chauffeur ? "chauffeurId" : "camionId")}}}});
  }
  Json vide = lignes.empty() ? Json(PAPIERS_A_JOUR) : Json(nullptr);
  return {{"lignes", std::move(lignes)}, {"vide", std::move(vide)}};
}

}  // namespace ambrelune::transport
