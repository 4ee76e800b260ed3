/*
 * Turns the fleet's JSON into the truck list's answer. listeDesCamions splits the trucks into
 * deactivated ones, kept only as id and registration, and active ones, held as pointers into
 * `parc`. That one vector then feeds the four figures, the rows and the alerts to follow, so they
 * speak of the same trucks in the same order. For the alerts, alertesDuParc cuts the trucks down
 * to the columns and papers it hands to alertesTransport, and each alert that comes back is
 * matched to its truck and worded. The pointers hold only while `parc` is alive and unchanged.
 */
#include "transport/ecran_des_camions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/alertes_transport.h"
#include "transport/etape_voyage.h"
#include "transport/papiers_camion.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::formaterEntier;
using socle::pluriel;
using socle::valeurDe;

constexpr std::string_view CAMIONS = "Camions";
constexpr std::string_view PAPIERS_A_REGLER = "Papiers à régler";
constexpr std::string_view ENTRETIEN_A_PREVOIR = "Entretien à prévoir";
constexpr std::string_view EN_ROUTE = "En route";
constexpr std::string_view CITERNE_DE = "citerne de ";
constexpr std::string_view CITERNES_DE = "citernes de ";
constexpr std::string_view VIRGULE_DE = ", de ";
constexpr std::string_view ET_DE = " et de ";
constexpr std::string_view LITRES = " L";
constexpr std::string_view KM = " km";
constexpr std::string_view TOUS_SUR_LE = "tous sur le ";
constexpr std::string_view SUR = "sur ";
constexpr std::string_view DONT = ", dont ";
constexpr std::string_view RIEN_A_REGLER = "rien à régler";
constexpr std::string_view VIDANGE_DU = "vidange du ";
constexpr std::string_view DANS = "dans ";
constexpr std::string_view DEPASSEE_DE = "dépassée de ";
constexpr std::string_view RIEN_A_PREVOIR = "rien à prévoir";
constexpr std::string_view BON_DE_LIVRAISON = ", bon de livraison ";
constexpr std::string_view VERS = " vers ";
constexpr std::string_view AUCUN_SUR_LA_ROUTE = "aucun camion sur la route";
constexpr std::string_view AU_PARC = "Au parc";
// courtEtLieu fills the two markers; renaming one here and not there would leave it in the text
// shown.
constexpr std::string_view BON_DE_LIVRAISON_VERS = "bon de livraison {court}, vers {lieu}";
constexpr std::string_view PROCHAIN_VOYAGE = "prochain voyage : ";
constexpr std::string_view A_JOUR = "À jour";
constexpr std::string_view PAPIER_VALABLE = "papier valable";
constexpr std::string_view PAPIERS_VALABLES = "papiers valables";
constexpr std::string_view A_REGLER = " à régler";
constexpr std::string_view EXPIRE_DANS = "expire dans ";
constexpr std::string_view VIDANGE = "Vidange";
constexpr std::string_view VIDANGE_DANS = "vidange dans ";
constexpr std::string_view RELEVE_LE = "relevé le ";
constexpr std::string_view COMPARTIMENT = "compartiment";
constexpr std::string_view JOUR = "jour";
// aSuivre fills the markers with the same delay and threshold it passes to alertesDuParc, so the
// note states the limits the alerts were computed with.
constexpr std::string_view NOTE_A_SUIVRE = "Alerte {delai} jours avant l'expiration ; vidange signalée à moins de {seuil} km";
constexpr std::string_view DEPUIS_LE = "depuis le ";
constexpr std::string_view EXPIRE_LE = "expire le ";
constexpr std::string_view AUJOURDHUI = "aujourd'hui";
constexpr std::string_view VIDANGE_DU_CAMION = "Vidange du ";
// No trailing space here, unlike DANS: titreEtDetail adds it.
constexpr std::string_view DANS_SEUL = "dans";
constexpr std::string_view DEPASSEE_DE_SEUL = "dépassée de";
constexpr std::string_view PROCHAINE_A = " : prochaine à ";

// What the alerts read of a truck.
constexpr std::string_view LU_PAR_LES_ALERTES[] = {
    "id", "immatriculation", "actif", "kilometrage", "derniere_vidange_km", "vidange_tous_les_km", "pneus_prochain_le",
    "pneus_prochain_km", "entretien_prochain_le", "entretien_prochain_km"};

Json pastille(std::string texte, std::string_view ton) { return {{"texte", std::move(texte)}, {"ton", ton}}; }

bool actif(const Json& camion) { return socle::estVrai(valeurDe(camion, "actif")); }

// The first current paper expired, or null.
const Json* premierExpire(const Json& fiche) {
  // "First" follows the order of `suivis`, not the expiry dates. The pointer answered goes into
  // `fiche` and must not outlive it.
  for (const Json& suivi : valeurDe(fiche, "suivis")) {
    if (suivi["echeance"]["etat"] == "expire") return &suivi["papier"];
  }
  return nullptr;
}

// "dans 1 500 km", "dépassée de 0 km": a remainder of 0 or less is passed.
std::string resteDeLaVidange(std::int64_t reste) {
  // The sign picks the words and the absolute value gives the figure: -1200 reads "dépassée de 1
  // 200 km".
  return std::string(reste > 0 ? DANS : DEPASSEE_DE) + formaterEntier(std::abs(reste)) + std::string(KM);
}

// A truck without a `vidange` object is not due. When the object is there it must carry `etat`,
// since [] on a const Json cannot add a missing key.
bool vidangeDue(const Json& fiche) {
  const Json& vidange = valeurDe(fiche, "vidange");
  return vidange.is_object() && vidange["etat"] != "ok";
}

// The place goes in last, so no later replacement runs over the text of a place name.
std::string courtEtLieu(const Json& voyage, std::string_view modele) {
  return socle::remplacer(socle::remplacer(modele, "{court}", numeroCourtDuBon(texteDe(voyage, "numero_bon"))), "{lieu}",
                          ouIlVa(voyage));
}

// A null id is left out rather than written as null: vers("camions") gives {ecran: "camions"} with
// no `id` key.
Json vers(std::string_view ecran, const Json& id = Json()) {
  Json v = {{"ecran", ecran}};
  if (!id.is_null()) v["id"] = id;
  return v;
}

// The capacities are passed with their repeats, which phraseDesCapacites removes: two trucks of 38
// 000 L and one of 25 000 L give "3" and "citernes de 38 000 L et de 25 000 L".
Json chiffreDesCamions(const std::vector<const Json*>& actifs) {
  std::vector<std::int64_t> capacites;
  for (const Json* c : actifs) capacites.push_back(entierDe(*c, "capacite_litres"));
  return {{"libelle", CAMIONS}, {"valeur", formaterEntier(static_cast<std::int64_t>(actifs.size()))},
          {"ligne", phraseDesCapacites(std::move(capacites))}, {"ton", nullptr}, {"vers", nullptr}};
}

// The value counts papers, the sentence counts trucks: with 0, 2 and 1 papers to settle on three
// trucks, the value is "3" and the line starts with "sur 2 camions". The link opens the first
// truck concerned, even when there are several.
Json chiffreDesPapiers(const std::vector<const Json*>& actifs) {
  std::int64_t total = 0;
  std::vector<const Json*> concernes;
  const Json* expire = nullptr;
  for (const Json* c : actifs) {
    const std::int64_t n = entierDe(*c, "aRegler");
    if (n == 0) continue;
    total += n;
    concernes.push_back(c);
    // The search goes on from truck to truck until one expired paper is found, then that one is
    // kept. It gives the end of the sentence and turns the tone to "er".
    if (!expire) expire = premierExpire(*c);
  }
  std::string ligne(RIEN_A_REGLER);
  if (!concernes.empty()) {
    ligne = concernes.size() == 1 ? std::string(TOUS_SUR_LE) + std::string(texteDe(*concernes[0], "immatriculation"))
                                  : std::string(SUR) + pluriel(static_cast<std::int64_t>(concernes.size()), "camion");
    if (expire) ligne += std::string(DONT) + phrasePapierExpire(texteDe(*expire, "genre"));
  }
  return {{"libelle", PAPIERS_A_REGLER}, {"valeur", formaterEntier(total)}, {"ligne", ligne},
          {"ton", expire ? "er" : total > 0 ? "al" : "ok"},
          {"vers", concernes.empty() ? vers("camions") : vers("camion", valeurDe(*concernes[0], "id"))}};
}

// The sentence and the link take the first due truck in the fleet's order, while the tone is "er"
// as soon as one due truck, whichever it is, has that state.
Json chiffreDeLEntretien(const std::vector<const Json*>& actifs) {
  std::vector<const Json*> dus;
  bool enRetard = false;
  for (const Json* c : actifs) {
    if (!vidangeDue(*c)) continue;
    dus.push_back(c);
    enRetard = enRetard || (*c)["vidange"]["etat"] == "er";
  }
  std::string ligne(RIEN_A_PREVOIR);
  if (!dus.empty()) {
    // The direct reads rely on vidangeDue having found a `vidange` object on each truck of `dus`;
    // `resteKm` must be a number there, or get throws.
    ligne = std::string(VIDANGE_DU) + std::string(texteDe(*dus[0], "immatriculation")) + " " +
            resteDeLaVidange((*dus[0])["vidange"]["resteKm"].get<std::int64_t>());
  }
  return {{"libelle", ENTRETIEN_A_PREVOIR}, {"valeur", formaterEntier(static_cast<std::int64_t>(dus.size()))},
          {"ligne", ligne}, {"ton", enRetard ? "er" : dus.empty() ? "ok" : "al"},
          {"vers", dus.empty() ? vers("camions") : vers("camion", valeurDe(*dus[0], "id"))}};
}

// Counts the trucks with a trip under way but names only the first. The link opens that trip, not
// its truck, and falls back to the trip list when nobody is on the road.
Json chiffreDeLaRoute(const std::vector<const Json*>& actifs) {
  std::vector<const Json*> enRoute;
  for (const Json* c : actifs) {
    if (valeurDe(*c, "enRoute").is_object()) enRoute.push_back(c);
  }
  std::string ligne(AUCUN_SUR_LA_ROUTE);
  Json ouvre = vers("voyages");
  if (!enRoute.empty()) {
    const Json& voyage = (*enRoute[0])["enRoute"];
    ligne = std::string(texteDe(*enRoute[0], "immatriculation")) + std::string(BON_DE_LIVRAISON) +
            numeroCourtDuBon(texteDe(voyage, "numero_bon")) + std::string(VERS) + std::string(ouIlVa(voyage));
    ouvre = vers("voyage", valeurDe(voyage, "id"));
  }
  return {{"libelle", EN_ROUTE}, {"valeur", formaterEntier(static_cast<std::int64_t>(enRoute.size()))},
          {"ligne", ligne}, {"ton", nullptr}, {"vers", ouvre}};
}

// A trip under way wins over the next one, which is mentioned only for a truck at the park.
// Without either, the detail is null.
Json ouIlEst(const Json& fiche) {
  const Json& enRoute = valeurDe(fiche, "enRoute");
  if (enRoute.is_object()) return {{"pastille", pastille(std::string(EN_ROUTE), "pe")}, {"detail", courtEtLieu(enRoute, BON_DE_LIVRAISON_VERS)}};
  const Json& prochain = valeurDe(fiche, "prochain");
  // Both branches of the detail are wrapped in Json because a conditional needs one common type
  // for the string and the null.
  return {{"pastille", pastille(std::string(AU_PARC), "at")},
          {"detail", prochain.is_object() ? Json(std::string(PROCHAIN_VOYAGE) + numeroCourtDuBon(texteDe(prochain, "numero_bon")))
                                          : Json()}};
}

Json papiersDeLaLigne(const Json& fiche) {
  const Json& suivis = valeurDe(fiche, "suivis");
  const std::int64_t aRegler = entierDe(fiche, "aRegler");
  // `aRegler` alone decides between the two forms; the papers are searched for an expired one only
  // when it is not 0.
  if (aRegler == 0) {
    // Both forms are given to pluriel because the noun and the adjective each take an "s".
    return {{"pastille", pastille(std::string(A_JOUR), "ok")},
            {"detail", pluriel(static_cast<std::int64_t>(suivis.size()), PAPIER_VALABLE, PAPIERS_VALABLES)}};
  }
  const Json* expire = premierExpire(fiche);
  std::string detail;
  if (expire) {
    detail = papierExpireSansArticle(texteDe(*expire, "genre"));
  } else if (!suivis.empty()) {
    // With nothing expired, the days come from the first entry of `suivis`, so its order decides
    // which paper is announced: 5 days there gives "expire dans 5 jours". Without any entry the
    // detail stays "".
    detail = std::string(EXPIRE_DANS) + pluriel(suivis[0]["echeance"]["jours"].get<std::int64_t>(), JOUR);
  }
  return {{"pastille", pastille(formaterEntier(aRegler) + std::string(A_REGLER), expire ? "er" : "al")}, {"detail", detail}};
}

Json entretiensDeLaLigne(const Json& fiche) {
  const Json& vidange = valeurDe(fiche, "vidange");
  if (vidangeDue(fiche)) {
    // The state of the oil change serves directly as the badge's tone, so its codes other than
    // "ok" have to be tones the screen knows.
    return {{"pastille", pastille(std::string(VIDANGE), texteDe(vidange, "etat"))},
            {"detail", resteDeLaVidange(vidange["resteKm"].get<std::int64_t>())}};
  }
  // Reached both when the oil change is still far off and when the truck has no `vidange` at all.
  // The badge is the same, but the detail is then null instead of, say, "vidange dans 8 000 km".
  return {{"pastille", pastille(std::string(A_JOUR), "ok")},
          {"detail", vidange.is_object() ? Json(std::string(VIDANGE_DANS) + formaterEntier(vidange["resteKm"].get<std::int64_t>()) +
                                                std::string(KM))
                                         : Json()}};
}

// The meter stays null when the truck has no reading. The test is on the presence of the value, so
// a meter at 0 still shows "0 km".
Json ligneDuCamion(const Json& fiche) {
  const Json& chauffeur = valeurDe(fiche, "chauffeur");
  const auto kilometrage = entierOuNulDe(fiche, "kilometrage");
  Json compteur;
  if (kilometrage) {
    // The reading date is optional on its own: a meter without one keeps its value and gets a null
    // `releve`.
    compteur = {{"valeur", formaterEntier(*kilometrage) + std::string(KM)},
                {"releve", renseigne(fiche, "kilometrage_releve_le")
                               ? Json(std::string(RELEVE_LE) + socle::formaterJourMois(texteDe(fiche, "kilometrage_releve_le")))
                               : Json()}};
  }
  // Of the driver, only the id and the name go into the row; the record's other fields are not
  // passed on.
  return {{"id", valeurDe(fiche, "id")},
          {"immatriculation", valeurDe(fiche, "immatriculation")},
          {"chauffeur", chauffeur.is_object() ? Json({{"id", chauffeur["id"]}, {"nom", chauffeur["nom"]}}) : Json()},
          {"compartiments", pluriel(entierDe(fiche, "compartiments"), COMPARTIMENT)},
          {"capacite", formaterEntier(entierDe(fiche, "capacite_litres")) + std::string(LITRES)},
          {"ouIlEst", ouIlEst(fiche)},
          {"papiers", papiersDeLaLigne(fiche)},
          {"entretiens", entretiensDeLaLigne(fiche)},
          {"kilometrage", compteur}};
}

// The title and detail of an alert as the block "Papiers et entretiens à suivre" says it.
std::pair<std::string, std::string> titreEtDetail(const Json& alerte, const Json& camion) {
  const std::string_view nature = texteDe(alerte, "nature");
  // The alert carries its title and detail as structured phrases, turned into plain text here.
  // They serve as they are for the natures not reworded below.
  const std::string titre = socle::texteDe(socle::phraseDepuisJson(alerte["titre"]));
  const std::string detail = socle::texteDe(socle::phraseDepuisJson(alerte["detail"]));
  const std::string_view immatriculation = texteDe(camion, "immatriculation");
  const std::int64_t jours = entierDe(alerte, "jours");
  if (nature == "papier_expire") {
    // An expired paper keeps the alert's own title; only the detail is rewritten, with the expiry
    // date and the days gone by since.
    return {titre, std::string(DEPUIS_LE) + socle::formaterDate(texteDe(alerte, "le")) + ", " + pluriel(jours, JOUR)};
  }
  if (nature == "papier_bientot") {
    // Here the title is rebuilt as well, from the paper's kind and the registration. On the last
    // day, `jours` is 0 and the detail ends with "aujourd'hui" instead of "dans 0".
    return {papierDuCamion(texteDe(alerte, "genre"), immatriculation),
            std::string(EXPIRE_LE) + socle::formaterDate(texteDe(alerte, "le")) + ", " +
                (jours == 0 ? std::string(AUJOURDHUI) : std::string(DANS) + pluriel(jours, JOUR))};
  }
  if (nature == "vidange") {
    const std::int64_t reste = entierDe(alerte, "km");
    // The remainder is signed, so adding it to the meter gives the reading at which the oil change
    // falls due, passed or not. At 120 000 km with -300 left, 119 700 comes out, and the detail
    // reads "dépassée de 300 km : prochaine à 119 700 km".
    const std::int64_t prochaine = entierDe(camion, "kilometrage") + reste;
    return {std::string(VIDANGE_DU_CAMION) + std::string(immatriculation),
            std::string(reste > 0 ? DANS_SEUL : DEPASSEE_DE_SEUL) + " " + formaterEntier(std::abs(reste)) + std::string(KM) +
                std::string(PROCHAINE_A) + formaterEntier(prochaine) + std::string(KM)};
  }
  return {titre, detail};
}

Json aSuivre(const Json& parc, const std::vector<const Json*>& actifs, std::string_view aujourdhui) {
  // The transparent comparator std::less<> lets find take a string_view without building a string.
  // On a repeated id, emplace keeps the first truck.
  std::map<std::string, const Json*, std::less<>> parId;
  for (const Json* c : actifs) parId.emplace(texteDe(*c, "id"), c);
  Json alertes = Json::array();
  for (const Json& alerte :
       alertesDuParc(actifs, entierDe(parc, "delaiAlerteJours"), entierDe(parc, "seuilVidangeKm"), aujourdhui)) {
    const auto camion = parId.find(texteDe(alerte, "camionId"));
    // An alert whose truck is not among the active ones is dropped, as there is no registration or
    // meter to word it with.
    if (camion == parId.end()) continue;
    auto [titre, detail] = titreEtDetail(alerte, *camion->second);
    // Any gravity other than "er" is shown as "al", so the block uses just these two tones.
    alertes.push_back({{"camionId", camion->first}, {"ton", alerte["gravite"] == "er" ? "er" : "al"}, {"titre", titre}, {"detail", detail}});
  }
  const std::string note = socle::remplacer(socle::remplacer(NOTE_A_SUIVRE, "{delai}", formaterEntier(entierDe(parc, "delaiAlerteJours"))),
                                            "{seuil}", formaterEntier(entierDe(parc, "seuilVidangeKm")));
  // `nombre` must stay before `alertes`: a braced list is evaluated left to right, and the size
  // has to be read before the array is moved away.
  return {{"nombre", alertes.size()}, {"note", note}, {"alertes", std::move(alertes)}};
}

}  // namespace

// Takes the vector by value because it sorts and shrinks it.
std::string phraseDesCapacites(std::vector<std::int64_t> capacites) {
  // The sort must come before unique, which only drops neighbouring equals: 30 000, 38 000, 25
  // 000, 38 000 becomes 38 000, 38 000, 30 000, 25 000, then loses one 38 000.
  std::sort(capacites.begin(), capacites.end(), std::greater<>());
  capacites.erase(std::unique(capacites.begin(), capacites.end()), capacites.end());
  if (capacites.empty()) return "";
  const auto litres = [](std::int64_t l) { return formaterEntier(l) + std::string(LITRES); };
  if (capacites.size() == 1) return std::string(CITERNE_DE) + litres(capacites[0]);
  std::string phrase = std::string(CITERNES_DE) + litres(capacites[0]);
  // Writes the capacities between the first and the last, which the return adds after " et de ".
  // With two capacities the loop does not run. Comparing i + 1 avoids subtracting from an unsigned
  // size.
  for (std::size_t i = 1; i + 1 < capacites.size(); ++i) phrase += std::string(VIRGULE_DE) + litres(capacites[i]);
  return phrase + std::string(ET_DE) + litres(capacites.back());
}

std::string papierExpireSansArticle(std::string_view genre) {
  const std::string phrase = phrasePapierExpire(genre);
  // Each article includes its space or apostrophe, so a word that merely begins with "la" or "le"
  // is not cut. At most one is removed, and a phrase without any comes back whole.
  for (const std::string_view article : {"l'", "la ", "le "}) {
    if (phrase.starts_with(article)) return phrase.substr(article.size());
  }
  return phrase;
}

// Feeds alertesTransport with trucks and papers only, which is how the other kinds of alerts stay
// out. The papers of all the trucks go into one flat array, no longer nested under their truck.
Json alertesDuParc(const std::vector<const Json*>& fiches, std::int64_t delai, std::int64_t seuil, std::string_view aujourdhui) {
  Json camions = Json::array();
  Json papiers = Json::array();
  for (const Json* laFiche : fiches) {
    const Json& fiche = *laFiche;
    Json camion = Json::object();
    // Only the listed columns are copied, so a new column read by the alerts must be added to
    // LU_PAR_LES_ALERTES to reach them.
    for (const std::string_view colonne : LU_PAR_LES_ALERTES) camion[std::string(colonne)] = valeurDe(fiche, colonne);
    camions.push_back(std::move(camion));
    for (const Json& papier : valeurDe(fiche, "papiers")) papiers.push_back(papier);
  }
  Json alertes = Json::array();
  for (const AlerteTransport& alerte :
       alertesTransport({{"aujourdhui", aujourdhui},
                         {"seuils", {{"alerte_papier_jours", delai}, {"alerte_vidange_km", seuil}}},
                         {"camions", std::move(camions)},
                         {"papiers", std::move(papiers)}})) {
    // titreEtDetail and aSuivre read the keys enJson writes, such as `nature`, `camionId`,
    // `gravite` and `jours`; a key renamed there must be renamed here.
    alertes.push_back(enJson(alerte));
  }
  return alertes;
}

Json listeDesCamions(const Json& parc, std::string_view aujourdhui) {
  std::vector<const Json*> actifs;
  Json desactives = Json::array();
  for (const Json& fiche : valeurDe(parc, "camions")) {
    if (actif(fiche)) {
      // The address is that of the element inside `parc`, not of a copy, so nothing may modify the
      // fleet while the answer is built.
      actifs.push_back(&fiche);
    } else {
      desactives.push_back({{"id", fiche["id"]}, {"immatriculation", fiche["immatriculation"]}});
    }
  }
  Json lignes = Json::array();
  for (const Json* fiche : actifs) lignes.push_back(ligneDuCamion(*fiche));
  // The order of this array is the order of the figures in the answer: trucks, papers,
  // maintenance, road.
  return {{"chiffres", Json::array({chiffreDesCamions(actifs), chiffreDesPapiers(actifs), chiffreDeLEntretien(actifs),
                                    chiffreDeLaRoute(actifs)})},
          {"lignes", std::move(lignes)},
          {"desactives", std::move(desactives)},
          {"aSuivre", aSuivre(parc, actifs, aujourdhui)}};
}

}  // namespace ambrelune::transport
