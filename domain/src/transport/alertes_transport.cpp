/*
 * Computes the alerts in two stages. alertesTransport reads the rows once per kind of alert, each
 * helper appending to one shared vector, so the order of the calls is the order shown inside a
 * gravity; a final stable partition then lifts the "er" alerts to the front. enJson turns each
 * alert into an object, and that object, not the struct, is what papiersARegler and
 * alertesDeLaListe take. alertesDeLaListe finds the nature again from its key, rewords some titles
 * with the rows of its context, builds the reminder key and sorts by its own ranks.
 */
#include "transport/alertes_transport.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "socle/lire_ligne.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/flotte.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::Morceau;
using socle::Phrase;
using socle::valeurDe;

Morceau texte(std::string t) { return {Morceau::Genre::texte, std::move(t)}; }
// The figure and its unit form one number piece, so a title is made of a text piece followed by
// this one.
Morceau kilometres(std::int64_t km) { return socle::nombre(socle::formaterEntier(km) + " km"); }
std::string jours(std::int64_t n) { return socle::pluriel(n, "jour"); }

// An absent `actif` counts as active.
bool actif(const Json& ligne) {
  const Json& valeur = valeurDe(ligne, "actif");
  return valeur.is_null() || socle::estVrai(valeur);
}

// Keeps an absent name apart from a text, so that titreBonDeRetour can fall back on its own
// wording.
std::optional<std::string> texteOuRien(const Json& ligne, std::string_view colonne) {
  if (!renseigne(ligne, colonne)) return std::nullopt;
  return std::string(texteDe(ligne, colonne));
}

// The rows of `liste` sorted by the day in `colonne` (text order), stable.
std::vector<const Json*> parJour(const Json& liste, std::string_view colonne) {
  // The pointers lead into `liste`, so the rows must outlive the result. Text order is day order
  // because the days are written year first.
  std::vector<const Json*> lignes;
  for (const Json& ligne : liste) lignes.push_back(&ligne);
  std::stable_sort(lignes.begin(), lignes.end(),
                   [colonne](const Json* a, const Json* b) { return texteDe(*a, colonne) < texteDe(*b, colonne); });
  return lignes;
}

// The thresholds serve more than their names say: papierJours also bounds licences and the day of
// a maintenance, vidangeKm also bounds its distance. Days are compared inclusively, kilometres
// strictly: at exactly papierJours days there is an alert, at exactly vidangeKm kilometres there
// is none.
struct Seuils {
  std::int64_t papierJours;
  std::int64_t vidangeKm;
  std::int64_t retourJours;
};

// The day handed in by the caller, with its year read once; the year goes to formaterJourMois when
// a delivery day is written.
struct Jour {
  std::string aujourdhui;
  std::optional<int> annee;
};

// Filters and counts the days once, then walks the kept papers twice, so that all the expired ones
// come before the near ones, both groups by rising expiry day.
void alertesDesPapiers(const Json& donnees, const std::map<std::string, const Json*>& camions, const Jour& jour,
                       const Seuils& seuils, std::vector<AlerteTransport>& alertes) {
  std::vector<std::pair<const Json*, std::int64_t>> papiers;
  for (const Json* papier : parJour(valeurDe(donnees, "papiers"), "valable_jusquau")) {
    // A paper under renewal raises nothing, nor does one whose truck is not among the active ones.
    // The second test is also what keeps camions.at from throwing in the two loops below.
    if (renseigne(*papier, "renouvellement_en_cours_le") ||
        !camions.contains(std::string(texteDe(*papier, "camion_id"))))
      continue;
    // Days from today to the expiry: with today on the 10th and a paper valid until the 15th, 5;
    // valid until the 8th, -2. A paper whose days cannot be counted is dropped.
    const auto restant = socle::joursEntre(jour.aujourdhui, texteDe(*papier, "valable_jusquau"));
    if (restant) papiers.emplace_back(papier, *restant);
  }
  // Fills the fields common to both natures, in the declaration order of AlerteTransport since the
  // initialisation is positional. The title, the detail and the days are left for the loops to
  // set.
  const auto alerte = [&](const Json& papier, NatureAlerteTransport nature, std::string_view gravite) {
    const std::string genre(texteDe(papier, "genre"));
    return AlerteTransport{nature,
                           gravite,
                           std::string(texteDe(papier, "id")),
                           std::string(texteDe(papier, "camion_id")),
                           std::nullopt,
                           std::nullopt,
                           {},
                           {},
                           genre,
                           std::nullopt,
                           std::nullopt,
                           std::string(texteDe(papier, "valable_jusquau"))};
  };
  for (const auto& [papier, restant] : papiers) {
    // A paper valid until today has 0 days left and is not expired yet: it belongs to the second
    // loop.
    if (restant >= 0) continue;
    const Json& camion = *camions.at(std::string(texteDe(*papier, "camion_id")));
    AlerteTransport a = alerte(*papier, NatureAlerteTransport::papier_expire, "er");
    // Stored as a positive count, so 2 days past gives 2; the nature tells past from future.
    a.jours = -restant;
    a.titre = {texte(papierDuCamion(*a.genre, texteDe(camion, "immatriculation")) +
                     (papierFeminin(*a.genre) ? " expirée" : " expiré"))};
    a.detail = {texte("Depuis le " + socle::formaterDate(*a.le) + ", " + jours(-restant) + ".")};
    alertes.push_back(std::move(a));
  }
  for (const auto& [papier, restant] : papiers) {
    // Both ends are included: with a threshold of 30, papers with 0 to 30 days left are announced
    // and one with 31 is not.
    if (restant < 0 || restant > seuils.papierJours) continue;
    const Json& camion = *camions.at(std::string(texteDe(*papier, "camion_id")));
    AlerteTransport a = alerte(*papier, NatureAlerteTransport::papier_bientot, "al");
    a.jours = restant;
    a.titre = {texte(libellePapier(*a.genre) + (restant == 0 ? " : expire aujourd'hui" : " : dans " + jours(restant)))};
    a.detail = {texte(std::string(texteDe(camion, "immatriculation")) + ", le " + socle::formaterDate(*a.le) + ".")};
    alertes.push_back(std::move(a));
  }
}

// One pass in expiry order gives both expired and near licences under a single nature; only the
// gravity separates them, and alertesTransport regroups them afterwards.
void alertesDesPermis(const Json& donnees, const Jour& jour, const Seuils& seuils,
                      std::vector<AlerteTransport>& alertes) {
  for (const Json* chauffeur : parJour(valeurDe(donnees, "chauffeurs"), "permis_valable_jusquau")) {
    if (!actif(*chauffeur) || !renseigne(*chauffeur, "permis_valable_jusquau")) continue;
    const std::string fin(texteDe(*chauffeur, "permis_valable_jusquau"));
    const auto restant = socle::joursEntre(jour.aujourdhui, fin);
    if (!restant || *restant > seuils.papierJours) continue;
    const std::string nom(texteDe(*chauffeur, "nom"));
    const std::string id(texteDe(*chauffeur, "id"));
    // The driver is both the target and chauffeurId; no truck is attached, so the list finds none
    // for this alert.
    AlerteTransport a{NatureAlerteTransport::permis, *restant < 0 ? "er" : "al", id, std::nullopt, id};
    // The sign is lost here: 3 days late and 3 days left both give 3, and a reader must look at
    // the gravity to tell them apart.
    a.jours = std::abs(*restant);
    a.le = fin;
    if (*restant < 0) {
      a.titre = {texte("Permis de " + nom + " expiré")};
      a.detail = {texte("Depuis le " + socle::formaterDate(fin) + ", " + jours(-*restant) + ".")};
    } else {
      a.titre = {texte(*restant == 0 ? std::string("Permis de conduire : expire aujourd'hui")
                                     : "Permis de conduire : dans " + jours(*restant))};
      a.detail = {texte(nom + ", le " + socle::formaterDate(fin) + ".")};
    }
    alertes.push_back(std::move(a));
  }
}

// Raises at most one alert for a truck, and none when its next oil change or its odometer is
// unknown.
void alerteDeVidange(const Json& camion, const Seuils& seuils, std::vector<AlerteTransport>& alertes) {
  const auto prochaine = prochaineVidangeKm(camion);
  const auto kilometrage = entierOuNulDe(camion, "kilometrage");
  if (!prochaine || !kilometrage) return;
  // Kilometres left, negative once passed: next change at 60 000 with 59 400 on the odometer
  // leaves 600; with 60 250, it is -250.
  const std::int64_t reste = *prochaine - *kilometrage;
  if (reste >= seuils.vidangeKm) return;
  const std::string id(texteDe(camion, "id"));
  // Reaching the mark exactly is already a fault: 0 km left gives "er", with a title that carries
  // no distance.
  AlerteTransport a{NatureAlerteTransport::vidange, reste > 0 ? "al" : "er", id, id};
  // Kept signed, unlike the distance in the title: alertesDeLaListe reads the sign to choose
  // between "dans" and "dépassée de".
  a.km = reste;
  if (reste > 0) a.titre = {texte("Vidange dans "), kilometres(reste)};
  if (reste < 0) a.titre = {texte("Vidange dépassée de "), kilometres(-reste)};
  if (reste == 0) a.titre = {texte("Vidange dépassée")};
  a.detail = {texte(std::string(texteDe(camion, "immatriculation")) + ", prochaine à "), kilometres(*prochaine),
              texte(".")};
  alertes.push_back(std::move(a));
}

// What distinguishes one maintenance from another, so that alerteDEntretien serves them all.
// `prevu` is stored with the name because it agrees with it in French.
struct Entretien {
  NatureAlerteTransport nature;
  std::string_view nom;
  std::string_view prevu;
  std::string_view colonneJour;
  std::string_view colonneKm;
};
// The order here is the order of the alerts for one truck when their gravity is equal. A
// maintenance added here also needs its nature in cleDe and natureDeCle.
constexpr Entretien ENTRETIENS[] = {
    {NatureAlerteTransport::pneus, "Pneus", "prévus", "pneus_prochain_le", "pneus_prochain_km"},
    {NatureAlerteTransport::entretien, "Entretien général", "prévu", "entretien_prochain_le", "entretien_prochain_km"},
};

// A maintenance can be due by day, by distance or by both. Each limit reached gives a candidate,
// and one candidate at most is kept, so a truck never shows the same maintenance twice.
void alerteDEntretien(const Json& camion, const Entretien& e, const Jour& jour, const Seuils& seuils,
                      std::vector<AlerteTransport>& alertes) {
  const std::string id(texteDe(camion, "id"));
  const std::string immatriculation(texteDe(camion, "immatriculation"));
  const std::string nom(e.nom);
  std::vector<AlerteTransport> candidats;
  // Both candidates start from this copy. The target joins truck and nature because one truck can
  // have several maintenances due at once.
  const AlerteTransport modele{e.nature, "al", id + ":" + std::string(cleDe(e.nature)), id};
  if (dateValide(valeurDe(camion, e.colonneJour))) {
    const std::string prevuLe(texteDe(camion, e.colonneJour));
    // Dereferenced without a test: the planned day has just been checked, and today's day must be
    // readable too, which is up to the caller.
    const std::int64_t restant = *socle::joursEntre(jour.aujourdhui, prevuLe);
    if (restant <= seuils.papierJours) {
      AlerteTransport a = modele;
      a.gravite = restant < 0 ? "er" : "al";
      // Signed, unlike the days of papers and licences: 4 days late is stored as -4, while the
      // title says 4.
      a.jours = restant;
      a.le = prevuLe;
      a.titre = {texte(restant < 0    ? nom + " en retard de " + jours(-restant)
                       : restant == 0 ? nom + " aujourd'hui"
                                      : nom + " dans " + jours(restant))};
      a.detail = {texte(immatriculation + ", " + std::string(e.prevu) + " le " + socle::formaterDate(prevuLe) + ".")};
      candidats.push_back(std::move(a));
    }
  }
  const auto prevuKm = entierOuNulDe(camion, e.colonneKm);
  const auto kilometrage = entierOuNulDe(camion, "kilometrage");
  // Needs both the planned distance and the odometer; a truck with only a planned day is judged on
  // the day alone.
  if (prevuKm && kilometrage && *prevuKm - *kilometrage < seuils.vidangeKm) {
    const std::int64_t reste = *prevuKm - *kilometrage;
    AlerteTransport a = modele;
    a.gravite = reste <= 0 ? "er" : "al";
    a.km = reste;
    if (reste > 0) a.titre = {texte(nom + " dans "), kilometres(reste)};
    if (reste < 0) a.titre = {texte(nom + " en retard de "), kilometres(-reste)};
    if (reste == 0) a.titre = {texte(nom + " à faire")};
    a.detail = {texte(immatriculation + ", " + std::string(e.prevu) + " à "), kilometres(*prevuKm), texte(".")};
    candidats.push_back(std::move(a));
  }
  if (candidats.empty()) return;
  // A limit already passed wins over one that is near: 10 days left but 200 km over keeps the
  // distance alert. With equal gravity the day wins, having been pushed first.
  const auto enDefaut =
      std::find_if(candidats.begin(), candidats.end(), [](const AlerteTransport& a) { return a.gravite == "er"; });
  alertes.push_back(enDefaut != candidats.end() ? *enDefaut : candidats.front());
}

// Late return slips, the longest delivered first. They are always "al", so the final partition
// leaves them behind every alert at fault.
void alertesDesRetours(const Json& donnees, const Jour& jour, const Seuils& seuils,
                       std::vector<AlerteTransport>& alertes) {
  std::vector<std::pair<std::string, const Json*>> enRetard;
  for (const Json& voyage : valeurDe(donnees, "voyages")) {
    if (retourDuVoyageEnRetard(voyage, jour.aujourdhui, seuils.retourJours)) {
      enRetard.emplace_back(jourLivreDuVoyage(voyage), &voyage);
    }
  }
  // Compares the day alone, so trips delivered on the same day stay in the order received.
  std::stable_sort(enRetard.begin(), enRetard.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [livre, voyage] : enRetard) {
    const std::string id(texteDe(*voyage, "id"));
    AlerteTransport a{NatureAlerteTransport::bon_de_retour, "al", id, std::nullopt, std::nullopt, id};
    // The arguments run from delivery to today, the reverse of the papers, so the elapsed days
    // come out positive. Days that cannot be counted give 0.
    a.jours = socle::joursEntre(livre, jour.aujourdhui).value_or(0);
    a.le = livre;
    a.titre = {texte("Bon de retour du "), socle::numero(std::string(texteDe(*voyage, "numero_bon"))),
               texte(" en retard, attendu " + socle::depuisJours(*a.jours))};
    const std::string livreLe = (marketeur::ouiDe(*voyage, "bon_signe") ? "Livré et signé" : "Livré") +
                                std::string(" le ") + socle::formaterJourMois(livre, jour.annee);
    // Here `facture` is the invoice number itself, as text, and the detail names what the missing
    // slip holds up.
    if (renseigne(*voyage, "facture")) {
      a.detail = {texte(livreLe + " ; sans lui, la facture "), socle::numero(std::string(texteDe(*voyage, "facture"))),
                  texte(" reste bloquée.")};
    } else {
      a.detail = {texte(livreLe + ".")};
    }
    alertes.push_back(std::move(a));
  }
}

// The inverse of cleDe, by trying each nature. One missing from this list would be written by
// enJson, then refused by alertesDeLaListe with an exception.
std::optional<NatureAlerteTransport> natureDeCle(std::string_view cle) {
  for (const auto nature : {NatureAlerteTransport::papier_expire, NatureAlerteTransport::papier_bientot,
                            NatureAlerteTransport::permis, NatureAlerteTransport::vidange, NatureAlerteTransport::pneus,
                            NatureAlerteTransport::entretien, NatureAlerteTransport::bon_de_retour}) {
    if (cleDe(nature) == cle) return nature;
  }
  return std::nullopt;
}

// The row of `liste` with that id, or nothing.
const Json* ligneDe(const Json& liste, const Json& id) {
  // An alert without a truck or a trip hands in null here; without this test it would match a row
  // that has no id.
  if (!id.is_string()) return nullptr;
  for (const Json& ligne : liste) {
    if (valeurDe(ligne, "id") == id) return &ligne;
  }
  return nullptr;
}

}  // namespace

// These words travel in the JSON: natureDeCle and papiersARegler compare against them, and they
// begin the reminder keys, so changing one detaches the reminders already set aside.
std::string_view cleDe(NatureAlerteTransport nature) {
  switch (nature) {
    case NatureAlerteTransport::papier_expire:
      return "papier_expire";
    case NatureAlerteTransport::papier_bientot:
      return "papier_bientot";
    case NatureAlerteTransport::permis:
      return "permis";
    case NatureAlerteTransport::vidange:
      return "vidange";
    case NatureAlerteTransport::pneus:
      return "pneus";
    case NatureAlerteTransport::entretien:
      return "entretien";
    case NatureAlerteTransport::bon_de_retour:
      break;
  }
  return "bon_de_retour";
}

// Absent optionals are left out rather than written as null. Both phrases are always present.
Json enJson(const AlerteTransport& a) {
  Json json = {{"nature", cleDe(a.nature)}, {"gravite", a.gravite}, {"cible", a.cible}};
  if (a.camionId) json["camionId"] = *a.camionId;
  if (a.chauffeurId) json["chauffeurId"] = *a.chauffeurId;
  if (a.voyageId) json["voyageId"] = *a.voyageId;
  json["titre"] = socle::enJson(a.titre);
  json["detail"] = socle::enJson(a.detail);
  if (a.genre) json["genre"] = *a.genre;
  if (a.jours) json["jours"] = *a.jours;
  if (a.km) json["km"] = *a.km;
  if (a.le) json["le"] = *a.le;
  return json;
}

std::vector<AlerteTransport> alertesTransport(const Json& donnees) {
  const Json& seuils = valeurDe(donnees, "seuils");
  const Seuils s{marketeur::entierDe(seuils, "alerte_papier_jours"), marketeur::entierDe(seuils, "alerte_vidange_km"),
                 entierOuNulDe(seuils, "retour_en_retard_jours").value_or(RETOUR_DU_VOYAGE_EN_RETARD_JOURS)};
  const std::string aujourdhui(texteDe(donnees, "aujourdhui"));
  const Jour jour{aujourdhui, socle::lireNombre(aujourdhui, 0, 4)};
  // The pointers lead into `donnees`. If two active trucks share an id, emplace keeps the first.
  std::map<std::string, const Json*> camions;  // the active ones
  for (const Json& camion : valeurDe(donnees, "camions")) {
    if (actif(camion)) camions.emplace(texteDe(camion, "id"), &camion);
  }
  std::vector<AlerteTransport> alertes;
  alertesDesPapiers(donnees, camions, jour, s, alertes);
  alertesDesPermis(donnees, jour, s, alertes);
  // A loop of its own, apart from the maintenances below, so that the oil changes of all trucks
  // come before any tyres or general maintenance.
  for (const Json& camion : valeurDe(donnees, "camions")) {
    if (actif(camion)) alerteDeVidange(camion, s, alertes);
  }
  for (const Json& camion : valeurDe(donnees, "camions")) {
    if (!actif(camion)) continue;
    for (const Entretien& e : ENTRETIENS) alerteDEntretien(camion, e, jour, s, alertes);
  }
  alertesDesRetours(donnees, jour, s, alertes);
  // Must be stable: it moves the faults to the front without disturbing the order set by the calls
  // above, in either group.
  std::stable_partition(alertes.begin(), alertes.end(), [](const AlerteTransport& a) { return a.gravite == "er"; });
  return alertes;
}

// Copies the alerts whole and in order. Licences are not counted, even expired.
Json papiersARegler(const Json& alertes) {
  Json papiers = Json::array();
  for (const Json& alerte : alertes) {
    const std::string_view nature = texteDe(alerte, "nature");
    if (nature == "papier_expire" || nature == "papier_bientot") papiers.push_back(alerte);
  }
  return papiers;
}

Phrase titreBonDeRetour(std::string_view numeroBon, const std::optional<std::string>& marketeur) {
  return {texte("Bon de retour du "), socle::numero(std::string(numeroBon)),
          texte(" pas encore remis à " + marketeur.value_or("son marketeur"))};
}

Json alertesDeLaListe(const Json& alertes, const Json& contexte) {
  // The rank stays beside the object and never enters it, so it does not reach the answer.
  std::vector<std::pair<int, Json>> liste;  // with its rank
  for (const Json& alerte : alertes) {
    const auto nature = natureDeCle(texteDe(alerte, "nature"));
    if (!nature) throw std::invalid_argument("nature d'alerte inconnue : " + std::string(texteDe(alerte, "nature")));
    // The key is nature, target, then the days and kilometres present: "papier_bientot:p1:5" today
    // becomes "papier_bientot:p1:4" tomorrow. A reminder set aside therefore holds only while the
    // count is the same.
    std::string cle = std::string(cleDe(*nature)) + ":" + std::string(texteDe(alerte, "cible"));
    if (const auto n = entierOuNulDe(alerte, "jours")) cle += ":" + std::to_string(*n);
    if (const auto n = entierOuNulDe(alerte, "km")) cle += ":" + std::to_string(*n);
    Json dite = {{"cle", cle},
                 {"nature", cleDe(*nature)},
                 {"cible", valeurDe(alerte, "cible")},
                 {"gravite", valeurDe(alerte, "gravite")},
                 {"titre", valeurDe(alerte, "titre")},
                 {"detail", valeurDe(alerte, "detail")}};
    for (const char* id : {"camionId", "chauffeurId", "voyageId"}) {
      if (renseigne(alerte, id)) dite[id] = valeurDe(alerte, id);
    }
    // Null when the alert names no truck or the context does not hold it; the branches below then
    // use a wording without the registration.
    const Json* camion = ligneDe(valeurDe(contexte, "camions"), valeurDe(alerte, "camionId"));
    if (*nature == NatureAlerteTransport::papier_bientot) {
      const std::string genre(texteDe(alerte, "genre"));
      const std::int64_t restant = marketeur::entierDe(alerte, "jours");
      const std::string papier =
          camion ? papierDuCamion(genre, texteDe(*camion, "immatriculation")) : libellePapier(genre);
      // The local title gives the paper alone and leaves the truck to the detail; the list names
      // the truck in the title, and the detail keeps only the day.
      dite["titre"] =
          socle::enJson({texte(papier + (restant == 0 ? " : expire aujourd'hui" : " : dans " + jours(restant)))});
      dite["detail"] = socle::enJson({texte((papierFeminin(genre) ? "Elle expire le " : "Il expire le ") +
                                            socle::formaterDate(texteDe(alerte, "le")) + ".")});
    } else if (*nature == NatureAlerteTransport::vidange) {
      const std::int64_t km = marketeur::entierDe(alerte, "km");
      const std::string du =
          camion ? "Vidange du " + std::string(texteDe(*camion, "immatriculation")) + " " : "Vidange du camion ";
      // The distance arrives signed: -250 reads "dépassée de" followed by 250 km.
      dite["titre"] = socle::enJson({texte(du + (km > 0 ? "dans " : "dépassée de ")), kilometres(std::abs(km))});
      // Without the truck, or without a next oil change to compute, the detail received from the
      // alert stands.
      if (const auto prochaine = camion ? prochaineVidangeKm(*camion) : std::nullopt) {
        const std::string le = renseigne(*camion, "kilometrage_releve_le")
                                   ? " le " + socle::formaterJourMois(texteDe(*camion, "kilometrage_releve_le")) + "."
                                   : ".";
        dite["detail"] = socle::enJson({texte("Prochaine à "), kilometres(*prochaine), texte(" ; relevé de "),
                                        kilometres(marketeur::entierDe(*camion, "kilometrage")), texte(le)});
      }
    } else if (*nature == NatureAlerteTransport::bon_de_retour) {
      if (const Json* voyage = ligneDe(valeurDe(contexte, "voyages"), valeurDe(alerte, "voyageId"))) {
        const Json& sonMarketeur = valeurDe(*voyage, "marketeur");
        // A marketer that is null or has no name ends as "son marketeur". If the trip is not in
        // the context, this line is not reached and the received title stays.
        dite["titre"] = socle::enJson(
            titreBonDeRetour(texteDe(*voyage, "numero_bon"), sonMarketeur.is_object() ? texteOuRien(sonMarketeur, "nom")
                                                                                      : std::optional<std::string>()));
      }
    }
    // The gravity matters for licences, whose single nature covers both expired and near ones.
    const bool expire = (*nature == NatureAlerteTransport::papier_expire || *nature == NatureAlerteTransport::permis) &&
                        texteDe(alerte, "gravite") == "er";
    // Gravity alone does not lead: an overdue oil change, though "er", has rank 2 and comes after
    // a late return slip, which is "al".
    const int rang = expire ? 0 : *nature == NatureAlerteTransport::bon_de_retour ? 1 : 2;
    liste.emplace_back(rang, std::move(dite));
  }
  // Sorts on the rank only and stably, so the order received holds inside a rank.
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Json resultat = Json::array();
  for (auto& [rang, dite] : liste) resultat.push_back(std::move(dite));
  return resultat;
}

}  // namespace ambrelune::transport
