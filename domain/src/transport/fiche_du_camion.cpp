/*
 * Turns one truck of the fleet's JSON into the JSON of its card, with most dates, quantities and
 * sentences already worded in French for display. ficheDuCamion finds the truck by id, works out
 * its maintenance alerts from the fleet's thresholds and the day it is given, then hands the truck
 * to one helper per block of the card. The helpers only read the truck and share no state, so
 * their order is free, except that the maintenance block needs the alerts first. A block with
 * nothing to show comes out as null or with an empty list.
 */
#include "transport/fiche_du_camion.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/chauffeurs_vus.h"
#include "transport/citerne.h"
#include "transport/ecran_des_camions.h"
#include "transport/etape_voyage.h"
#include "transport/papiers_camion.h"
#include "transport/reste_des_voyages.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::formaterDate;
using socle::formaterEntier;
using socle::pluriel;
using socle::valeurDe;

// The fragments below carry their own spaces, commas and " · " separators, because the helpers
// join them without adding any. Trimming one would glue two words together on the card.
constexpr std::string_view DESACTIVE = "Désactivé";
constexpr std::string_view EN_ROUTE_VERS = "En route vers ";
constexpr std::string_view AU_PARC = "Au parc";
constexpr std::string_view PAPIERS_A_JOUR = "Papiers à jour";
constexpr std::string_view CITERNE_DE = "Citerne de ";
constexpr std::string_view LITRES = " L";
constexpr std::string_view KM = " km";
constexpr std::string_view DELIVRE_LE = "délivré le ";
constexpr std::string_view VALABLE_UN_AN = "valable un an, ";
constexpr std::string_view L_ANCIEN_VALAIT = "l'ancien valait jusqu'au ";
constexpr std::string_view RENOUVELLEMENT_EN_COURS = "Renouvellement en cours";
// {delai} is filled in by papiers, and the final period is left out because papiers may still
// append RIEN_A_SIGNALER before closing the sentence.
constexpr std::string_view NOTE_DES_PAPIERS = "Les papiers qui expirent montent en haut. Une alerte part {delai} jours avant, puis chaque semaine";
constexpr std::string_view RIEN_A_SIGNALER = " : rien à signaler sur ce camion";
constexpr std::string_view RELEVE_LE = "relevé le ";
constexpr std::string_view VIDANGE = "Vidange";
constexpr std::string_view TOUS_LES = "tous les ";
constexpr std::string_view PROCHAINE_A = " · prochaine à ";
constexpr std::string_view DANS = "Dans ";
constexpr std::string_view DEPASSEE_DE = "Dépassée de ";
constexpr std::string_view PNEUS = "Pneus";
constexpr std::string_view CHANGES_LE = "changés le ";
constexpr std::string_view JAMAIS_NOTES = "jamais notés";
constexpr std::string_view ENTRETIEN_GENERAL = "Entretien général";
constexpr std::string_view FAIT_LE = "fait le ";
constexpr std::string_view JAMAIS_NOTE = "jamais noté";
constexpr std::string_view A_JOUR = "À jour";
constexpr std::string_view A_FAIRE = "À faire";
constexpr std::string_view EN_RETARD_DE = "En retard de ";
constexpr std::string_view AUJOURDHUI = "Aujourd'hui";
constexpr std::string_view EXTRAIT_DU_TABLEAU = "Extrait du tableau de barémage, ";
constexpr std::string_view DE_MEME_FORME = ", de même forme";
constexpr std::string_view VALABLE_JUSQU_AU = " · valable jusqu'au ";
constexpr std::string_view CE_QUI_RESTE = " · ce qui reste après la prime et le forfait, hors entretien du camion : ";
constexpr std::string_view FAIT = "fait ";
constexpr std::string_view PREVU = "prévu ";
constexpr std::string_view GNF = " GNF";
constexpr std::string_view BON_DE_LIVRAISON_DU = "bon de livraison du ";
constexpr std::string_view PAS_ENCORE_CHARGE = "Pas encore chargé";
constexpr std::string_view EN_ROUTE = "En route";
constexpr std::string_view RETOUR_EN_RETARD = "Bon de retour en retard";
constexpr std::string_view RETOUR_ATTENDU = "Bon de retour attendu";
constexpr std::string_view TERMINE = "Terminé";

// The tone is a plain code passed through as it stands. Nothing here checks it, so a mistyped one
// would reach the screen unnoticed.
Json pastille(std::string texte, std::string_view ton) { return {{"texte", std::move(texte)}, {"ton", ton}}; }
std::string kilometres(std::int64_t km) { return formaterEntier(km) + std::string(KM); }
std::string litres(std::int64_t l) { return formaterEntier(l) + std::string(LITRES); }

// The order of the pushes is the order on screen: deactivation if any, then exactly one badge for
// where the truck is, then at most one for its papers.
Json pastilles(const Json& fiche) {
  Json liste = Json::array();
  if (!socle::estVrai(valeurDe(fiche, "actif"))) liste.push_back(pastille(std::string(DESACTIVE), "at"));
  const Json& enRoute = valeurDe(fiche, "enRoute");
  liste.push_back(enRoute.is_object() ? pastille(std::string(EN_ROUTE_VERS) + std::string(ouIlVa(enRoute)), "pe")
                                      : pastille(std::string(AU_PARC), "at"));
  // The count of papers to settle wins over the green badge. A truck with nothing to settle and no
  // tracked paper gets neither, since "Papiers à jour" would claim something about papers it does
  // not have.
  const std::int64_t aRegler = entierDe(fiche, "aRegler");
  if (aRegler > 0) {
    liste.push_back(pastille(phrasePapiersAReglerDuCamion(aRegler), "er"));
  } else if (!valeurDe(fiche, "suivis").empty()) {
    liste.push_back(pastille(std::string(PAPIERS_A_JOUR), "ok"));
  }
  return liste;
}

// Builds one row per tracked paper, in the order `suivis` already has; nothing is sorted here, so
// the order the note describes must come from the fleet's data. Each entry must hold `papier` and
// `echeance`, which are read without a fallback.
Json papiers(const Json& fiche, std::int64_t delai) {
  const Json& renouveles = valeurDe(fiche, "renouveles");
  Json lignes = Json::array();
  for (const Json& suivi : valeurDe(fiche, "suivis")) {
    const Json& papier = suivi["papier"];
    const std::string genre(texteDe(papier, "genre"));
    // Anything but "valable" makes the row bold and offers the renewal, so a paper that expires
    // soon is treated like an expired one. A renewal under way replaces the badge only: the row
    // stays bold and renewable.
    const bool valable = suivi["echeance"]["etat"] == "valable";
    // Stays null when the paper has no issue date. Only the certificat_conformite gets the
    // "valable un an, " prefix, and only together with that date.
    Json delivre;
    if (renseigne(papier, "delivre_le")) {
      delivre = (genre == "certificat_conformite" ? std::string(VALABLE_UN_AN) : std::string()) + std::string(DELIVRE_LE) +
                formaterDate(texteDe(papier, "delivre_le"));
    }
    // `renouveles` is keyed by the id of the current paper and gives the one it replaced; without
    // an entry, `ancien` is null in the row.
    const Json& ancien = valeurDe(renouveles, texteDe(papier, "id"));
    // The state travels as text in the JSON, so the Echeance is rebuilt here for pastilleEcheance
    // to word the badge.
    const Echeance echeance{suivi["echeance"]["etat"] == "expire"    ? EtatEcheance::expire
                            : suivi["echeance"]["etat"] == "bientot" ? EtatEcheance::bientot
                                                                     : EtatEcheance::valable,
                            suivi["echeance"]["jours"].get<std::int64_t>()};
    lignes.push_back({{"papier", papier},
                      {"libelle", libellePapier(genre)},
                      {"gras", !valable},
                      {"delivre", delivre},
                      {"ancien", ancien.is_object() ? Json(std::string(L_ANCIEN_VALAIT) + formaterDate(texteDe(ancien, "valable_jusquau")))
                                                    : Json()},
                      {"valable", formaterDate(texteDe(papier, "valable_jusquau"))},
                      {"etat", renseigne(papier, "renouvellement_en_cours_le") ? pastille(std::string(RENOUVELLEMENT_EN_COURS), "pe")
                                                                               : pastilleEcheance(echeance)},
                      {"renouveler", !valable}});
  }
  std::string note = socle::remplacer(NOTE_DES_PAPIERS, "{delai}", formaterEntier(delai));
  // The reassuring ending needs at least one row, so a truck without tracked papers gets the bare
  // rule. With a delay of 30 and nothing to settle, the note ends "Une alerte part 30 jours avant,
  // puis chaque semaine : rien à signaler sur ce camion."
  if (entierDe(fiche, "aRegler") == 0 && !lignes.empty()) note += RIEN_A_SIGNALER;
  return {{"lignes", std::move(lignes)}, {"note", note + "."}};
}

// Null when no mileage is known, which drops the whole block. With a mileage but no reading date,
// the value is shown and `releve` is null; the circumstance is only ever added after a date.
Json compteur(const Json& fiche) {
  const auto kilometrage = entierOuNulDe(fiche, "kilometrage");
  if (!kilometrage) return Json();
  Json releve;
  if (renseigne(fiche, "kilometrage_releve_le")) {
    std::string texte = std::string(RELEVE_LE) + formaterDate(texteDe(fiche, "kilometrage_releve_le"));
    if (renseigne(fiche, "kilometrage_circonstance")) texte += ", " + std::string(texteDe(fiche, "kilometrage_circonstance"));
    releve = texte;
  }
  return {{"valeur", kilometres(*kilometrage)}, {"releve", releve}};
}

// " · prochains le 01/03/2027 ou à 150 000 km"; "" when neither is set.
std::string laProchaine(const Json& fiche, std::string_view mot, std::string_view colonneJour, std::string_view colonneKm) {
  // Either half can stand alone: " · prochain le 01/03/2027" or " · prochain à 150 000 km". The
  // word "ou" appears only between the two, and `mot` carries the singular or plural that suits
  // the caller's line.
  const bool jour = renseigne(fiche, colonneJour);
  const auto km = entierOuNulDe(fiche, colonneKm);
  if (!jour && !km) return "";
  std::string texte = " · " + std::string(mot);
  if (jour) texte += " le " + formaterDate(texteDe(fiche, colonneJour));
  if (jour && km) texte += " ou";
  if (km) texte += " à " + kilometres(*km);
  return texte;
}

// The oil change takes its badge from its own remainder and state in `vidange`, while the tyres
// and the general maintenance take theirs from `alertes`. Each row is left out when the truck has
// no data for it.
Json entretiens(const Json& fiche, const Json& alertes) {
  // Gives the first alert of that kind, or null, which pastilleDEntretien turns into "À jour". It
  // returns by value so that the null result does not refer to a local.
  const auto alerteDe = [&](std::string_view nature) -> Json {
    for (const Json& alerte : alertes) {
      if (texteDe(alerte, "nature") == nature) return alerte;
    }
    return Json();
  };
  Json lignes = Json::array();
  const Json& vidange = valeurDe(fiche, "vidange");
  if (vidange.is_object()) {
    // The sign goes into the wording and the figure is shown without it: 1200 left reads "Dans 1
    // 200 km", -350 reads "Dépassée de 350 km". A remainder of exactly 0 falls on the "Dépassée"
    // side.
    const std::int64_t reste = vidange["resteKm"].get<std::int64_t>();
    lignes.push_back({{"libelle", VIDANGE},
                      {"texte", std::string(TOUS_LES) + kilometres(entierDe(fiche, "vidange_tous_les_km")) + std::string(PROCHAINE_A) +
                                    kilometres(vidange["prochaineKm"].get<std::int64_t>())},
                      {"pastille", pastille(std::string(reste > 0 ? DANS : DEPASSEE_DE) + kilometres(std::abs(reste)), texteDe(vidange, "etat"))}});
  }
  // A planned change is enough to show the row, which then begins "jamais notés" and goes on with
  // the next date or mileage. The mileage of the last change is shown only with its date and does
  // not bring up the row by itself.
  if (renseigne(fiche, "pneus_changes_le") || renseigne(fiche, "pneus_prochain_le") || renseigne(fiche, "pneus_prochain_km")) {
    std::string texte(JAMAIS_NOTES);
    if (renseigne(fiche, "pneus_changes_le")) {
      texte = std::string(CHANGES_LE) + formaterDate(texteDe(fiche, "pneus_changes_le"));
      if (const auto km = entierOuNulDe(fiche, "pneus_changes_km")) texte += " à " + kilometres(*km);
    }
    lignes.push_back({{"libelle", PNEUS},
                      {"texte", texte + laProchaine(fiche, "prochains", "pneus_prochain_le", "pneus_prochain_km")},
                      {"pastille", pastilleDEntretien(alerteDe("pneus"))}});
  }
  // Same rule as for the tyres: the last date or either planned term brings up the row, and
  // "jamais noté" stands in for a missing last date.
  if (renseigne(fiche, "entretien_general_le") || renseigne(fiche, "entretien_prochain_le") ||
      renseigne(fiche, "entretien_prochain_km")) {
    const std::string texte = renseigne(fiche, "entretien_general_le")
                                  ? std::string(FAIT_LE) + formaterDate(texteDe(fiche, "entretien_general_le"))
                                  : std::string(JAMAIS_NOTE);
    lignes.push_back({{"libelle", ENTRETIEN_GENERAL},
                      {"texte", texte + laProchaine(fiche, "prochain", "entretien_prochain_le", "entretien_prochain_km")},
                      {"pastille", pastilleDEntretien(alerteDe("entretien"))}});
  }
  return lignes;
}

// Null when the truck has no compartment. The compartments are copied twice: `boites` with the
// capacity worded for display, `rangees` with the raw figures that citerneDuCamion calculates
// with.
Json citerne(const Json& fiche) {
  const Json& laCiterne = valeurDe(fiche, "citerne");
  const Json& compartiments = valeurDe(laCiterne, "compartiments");
  if (!compartiments.is_array() || compartiments.empty()) return Json();
  Json boites = Json::array();
  Json rangees = Json::array();
  for (const Json& c : compartiments) {
    boites.push_back({{"nom", c["nom"]}, {"capacite", litres(entierDe(c, "capacite_litres"))}});
    rangees.push_back({{"id", c["id"]}, {"rang", c["rang"]}, {"nom", c["nom"]}, {"capacite_litres", c["capacite_litres"]}});
  }
  // The gauge lines are stored under each compartment but citerneDuCamion takes them as one flat
  // list, so they are gathered here in compartment order.
  Json lignesDuBaremage = Json::array();
  for (const Json& c : compartiments) {
    for (const Json& l : valeurDe(c, "baremage")) lignesDuBaremage.push_back(l);
  }
  const auto extrait = extraitDuBaremage(citerneDuCamion(rangees, lignesDuBaremage));
  // Without an extract the compartments are still shown, with a null extract and a null note.
  if (!extrait) return {{"compartiments", std::move(boites)}, {"extrait", nullptr}, {"note", nullptr}};
  Json lignes = Json::array();
  for (const LigneDeBaremage& l : extrait->lignes) {
    lignes.push_back({{"hauteur", formaterEntier(l.hauteur_cm)}, {"litres", formaterEntier(l.litres)}});
  }
  // When compartments share a shape, one table stands for the range, as in "C1 à C4, de même
  // forme" for a first named C1 and a last named C4. Otherwise the note names the single
  // compartment and its capacity.
  std::string note = std::string(EXTRAIT_DU_TABLEAU) +
                     (extrait->dememeForme ? extrait->compartiment + " à " + extrait->dernier + std::string(DE_MEME_FORME)
                                           : extrait->compartiment + ", " + litres(extrait->capacite));
  if (renseigne(fiche, "baremageValableJusquau")) {
    note += std::string(VALABLE_JUSQU_AU) + formaterDate(texteDe(fiche, "baremageValableJusquau"));
  }
  return {{"compartiments", std::move(boites)}, {"extrait", enDeuxColonnes(lignes)}, {"note", note}};
}

// A late return matters only at the "retour_attendu" step, where it turns the badge from al to er.
// Any step not tested here reads "Terminé", so a new step needs its own branch.
Json etapeDuVoyage(const Json& voyage) {
  const std::string_view etape = texteDe(voyage, "etape");
  if (etape == "a_charger") return pastille(std::string(PAS_ENCORE_CHARGE), "at");
  if (etape == "en_route") return pastille(std::string(EN_ROUTE), "pe");
  if (etape == "retour_attendu") {
    return socle::estVrai(valeurDe(voyage, "retourEnRetard")) ? pastille(std::string(RETOUR_EN_RETARD), "er")
                                                              : pastille(std::string(RETOUR_ATTENDU), "al");
  }
  return pastille(std::string(TERMINE), "ok");
}

Json voyages(const Json& fiche) {
  const Json& siens = valeurDe(fiche, "voyages");
  if (!siens.is_array() || siens.empty()) return Json();
  // `prevus` holds the trips whose remainder is still a forecast. It is taken as a subset of the
  // truck's trips, so a shorter list means some remainders are final.
  const Json& prevus = fiche["restePrevu"]["voyages"];
  const bool faits = prevus.size() < siens.size();
  // The list of trips is not empty here, so at least one of the two parts follows the colon. With
  // 3 trips of which 1 is forecast, both appear: "fait … GNF, prévu … GNF (le …)", the brackets
  // naming the forecast trip; with 3 of 3, only "prévu" does.
  std::string phrase(CE_QUI_RESTE);
  if (faits) phrase += std::string(FAIT) + formaterEntier(entierDe(fiche, "resteFait")) + std::string(GNF);
  if (faits && !prevus.empty()) phrase += ", ";
  if (!prevus.empty()) {
    std::vector<std::string> numeros;
    for (const Json& v : prevus) numeros.push_back("le " + numeroCourtDuBon(texteDe(v, "numero_bon")));
    std::string entre;
    for (const std::string& n : numeros) entre += (entre.empty() ? "" : ", ") + n;
    phrase += std::string(PREVU) + formaterEntier(fiche["restePrevu"]["montant"].get<std::int64_t>()) + std::string(GNF) + " (" +
              entre + ")";
  }
  Json lignes = Json::array();
  for (const Json& v : siens) {
    const Json& station = valeurDe(v, "station");
    const Json& chauffeur = valeurDe(v, "chauffeur");
    // `prevu` is decided per row by the absence of `depote_litres`, apart from the `restePrevu`
    // list used in the sentence above. Changing what counts as forecast means keeping both in
    // step. A missing station gives an empty text, a missing driver gives null.
    lignes.push_back({{"id", v["id"]},
                      {"numero", v["numero_bon"]},
                      {"date", std::string(BON_DE_LIVRAISON_DU) + formaterDate(texteDe(v, "date_bon"))},
                      {"station", station.is_object() ? nomCourtStation(texteDe(station, "nom")) : std::string()},
                      {"lieu", std::string(ouIlVa(v))},
                      {"chauffeur", chauffeur.is_object() ? Json({{"id", chauffeur["id"]}, {"nom", chauffeur["nom"]}}) : Json()},
                      {"litres", formaterEntier(entierDe(v, "litres_bon"))},
                      {"etape", etapeDuVoyage(v)},
                      {"reste", formaterEntier(resteDuVoyage(v))},
                      {"prevu", !renseigne(v, "depote_litres")}});
  }
  return {{"titre", pluriel(static_cast<std::int64_t>(siens.size()), "voyage")}, {"phrase", phrase}, {"lignes", std::move(lignes)}};
}

}  // namespace

// Defined outside the unnamed namespace because the header exposes it; that declaration also lets
// entretiens call it further up.
Json pastilleDEntretien(const Json& alerte) {
  if (!alerte.is_object()) return pastille(std::string(A_JOUR), "ok");
  const auto km = entierOuNulDe(alerte, "km");
  // Mileage takes precedence over days when the alert has both. Only the figure loses its sign;
  // the gravity, not the sign, chooses between late and upcoming. So er with km -350 gives "En
  // retard de 350 km", and al with 3 days gives "Dans 3 jours".
  const std::int64_t reste = km ? *km : entierDe(alerte, "jours");
  const std::string quand = km ? kilometres(std::abs(*km)) : pluriel(std::abs(reste), "jour");
  if (alerte["gravite"] == "er") return pastille(reste == 0 ? std::string(A_FAIRE) : std::string(EN_RETARD_DE) + quand, "er");
  // "Aujourd'hui" makes sense for days only, hence the test on `km`: a warning by mileage keeps
  // the "Dans … km" form even at 0.
  return pastille(!km && reste == 0 ? std::string(AUJOURDHUI) : std::string(DANS) + quand, "al");
}

Json ficheDuCamion(const Json& parc, std::string_view id, std::string_view aujourdhui) {
  // Points into `parc` rather than copying the truck, so `parc` must stay alive and unchanged
  // until the card is built. The loop does not stop at a match: if an id appeared twice, the last
  // truck would win.
  const Json* trouvee = nullptr;
  for (const Json& fiche : valeurDe(parc, "camions")) {
    if (texteDe(fiche, "id") == id) trouvee = &fiche;
  }
  if (!trouvee) return Json();
  const Json& fiche = *trouvee;
  const Json& chauffeur = valeurDe(fiche, "chauffeur");
  // Alerts are computed for this truck alone, with the thresholds set for the whole fleet. This is
  // the one place where `aujourdhui` is used; the states of the papers arrive already worked out
  // in `suivis`.
  const Json alertes = alertesDuParc({&fiche}, entierDe(parc, "delaiAlerteJours"), entierDe(parc, "seuilVidangeKm"), aujourdhui);
  // The raw mileage and reading date go out beside the worded `compteur`. In the lead,
  // `compartiments` is a count held by the truck itself, distinct from the list of the same name
  // inside `citerne`.
  return {{"id", fiche["id"]},
          {"immatriculation", fiche["immatriculation"]},
          {"actif", socle::estVrai(valeurDe(fiche, "actif"))},
          {"kilometrage", valeurDe(fiche, "kilometrage")},
          {"kilometrage_releve_le", valeurDe(fiche, "kilometrage_releve_le")},
          {"chauffeur", chauffeur.is_object() ? Json({{"id", chauffeur["id"]}, {"nom", chauffeur["nom"]}}) : Json()},
          {"pastilles", pastilles(fiche)},
          {"lead", std::string(CITERNE_DE) + pluriel(entierDe(fiche, "compartiments"), "compartiment") + ", " +
                       litres(entierDe(fiche, "capacite_litres"))},
          {"papiers", papiers(fiche, entierDe(parc, "delaiAlerteJours"))},
          {"compteur", compteur(fiche)},
          {"entretiens", entretiens(fiche, alertes)},
          {"citerne", citerne(fiche)},
          {"voyages", voyages(fiche)}};
}

}  // namespace ambrelune::transport
