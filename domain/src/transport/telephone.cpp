/*
 * Prepares the short sentences and rows a phone screen shows about trips, notes, invoices and
 * trucks. The sentence builders shorten the note numbers, join them into a list and agree the
 * words with their count; those returning an optional give nothing when there is nothing to tell.
 * `lignesDuCamionAuTelephone` gathers a truck's papers, oil change and maintenance alerts into
 * rows of one shape, each with a badge whose tone is "ok", "al" or "er", and counts those to
 * settle as it goes.
 */
#include "transport/telephone.h"

#include <algorithm>
#include <utility>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view LIVRE_LE = ", livré le ";
constexpr std::string_view LE_PLUS_ANCIEN = ", le plus ancien livré le ";
constexpr std::string_view AUCUN_VOYAGE_EN_COURS = "Aucun voyage en cours";
constexpr std::string_view EN_ROUTE = " en route";
constexpr std::string_view PAS_ENCORE_CHARGE = " pas encore chargé";
constexpr std::string_view SEPARATEUR = " · ";
constexpr std::string_view SUR_LE = " sur le ";
constexpr std::string_view CAMIONS = " camions";
constexpr std::string_view LIVRE_ET_SIGNE = ", livré et signé";
constexpr std::string_view LIVRES_ET_SIGNES = ", livrés et signés";
constexpr std::string_view DES_SON_DEPOTAGE = " dès son dépotage";
constexpr std::string_view DES_LEUR_DEPOTAGE = " dès leur dépotage";
constexpr std::string_view AUCUN_A_FACTURER = "Aucun bon de livraison livré et signé à facturer";

constexpr std::string_view PAPIERS = "Papiers";
constexpr std::string_view VIDANGE = "Vidange";
constexpr std::string_view EXPIRE_LE = "expiré le ";
constexpr std::string_view LE = "le ";
constexpr std::string_view DANS = "dans";
constexpr std::string_view A = "à";
constexpr std::string_view EXPIRE = "Expiré";
constexpr std::string_view AUJOURDHUI = "Aujourd'hui";
constexpr std::string_view A_JOUR = "À jour";
constexpr std::string_view DEPASSEE = "Dépassée";
constexpr std::string_view EN_RETARD = "En retard";
constexpr std::string_view PNEUS = "Pneus";
constexpr std::string_view ENTRETIEN_GENERAL = "Entretien général";

std::string kilometres(std::int64_t km) { return socle::formaterEntier(km) + " km"; }

// `km` is written only when true, so a badge whose label is not a distance has no such key at all.
Json pastille(std::string_view ton, std::string_view icone, std::string libelle, bool km = false) {
  Json p = {{"ton", ton}, {"icone", icone}, {"libelle", std::move(libelle)}};
  if (km) p["km"] = true;
  return p;
}

Json ligne(std::string cle, std::string_view titre, std::string sous, std::optional<std::string> km, Json laPastille) {
  Json l = {{"cle", std::move(cle)}, {"titre", titre}, {"sous", std::move(sous)}};
  if (km) l["km"] = std::move(*km);
  l["pastille"] = std::move(laPastille);
  return l;
}

// "Aujourd'hui", "1 jour", "12 jours": what is left before a due day.
std::string joursRestants(std::int64_t jours) { return jours == 0 ? std::string(AUJOURDHUI) : socle::pluriel(jours, "jour"); }

// A tyre or maintenance alert as a row: by mileage when it has kilometres and the truck a meter, else by date.
Json ligneDEntretien(const Json& alerte, std::optional<std::int64_t> kilometrage) {
  const std::string_view nature = texteDe(alerte, "nature");
  // Whatever is not "pneus" gets the general maintenance title; the caller lets through only the
  // two natures.
  const std::string_view titre = nature == "pneus" ? PNEUS : ENTRETIEN_GENERAL;
  const bool grave = texteDe(alerte, "gravite") == "er";
  const auto km = entierOuNulDe(alerte, "km");
  if (km && kilometrage) {
    // The alert holds the kilometres left, and the row shows the meter reading at which the work
    // is due: a meter at 120000 with 1500 left gives 121500 km, while the badge keeps the 1500.
    return ligne(std::string(nature), titre, std::string(A), kilometres(*kilometrage + *km),
                 grave ? pastille("er", "attention", std::string(EN_RETARD)) : pastille("al", "horloge", kilometres(*km), true));
  }
  return ligne(std::string(nature), titre, std::string(LE) + socle::formaterJourEtMois(texteDe(alerte, "le")), std::nullopt,
               grave ? pastille("er", "attention", std::string(EN_RETARD))
                     : pastille("al", "horloge", joursRestants(entierDe(alerte, "jours"))));
}

}  // namespace

std::string lieuDuVoyageEnListe(const Json& station) {
  if (!station.is_object()) return "";
  const std::string court = nomCourtStation(marketeur::texteRogneDe(station, "nom"));
  const std::string localite = marketeur::texteRogneDe(station, "localite");
  // Without a locality, or when the short name is the locality itself, one name is enough and the
  // place is not told twice.
  if (localite.empty() || court == localite) return court;
  // When the name already opens with the locality, whatever the case, the locality alone is kept:
  // "Port Nord" in "Port" gives "Port", while "Nord" in "Port" gives "Nord, Port".
  if (socle::unicode::enMinuscules(court).starts_with(socle::unicode::enMinuscules(localite))) return localite;
  return court + ", " + localite;
}

std::optional<std::string> phraseDesBonsARetourner(std::vector<BonARetourner> bons, std::string_view aujourdhui) {
  if (bons.empty()) return std::nullopt;
  // Sorting by delivery date puts the oldest note in front, which both sentences rely on, and also
  // sets the order of the numbers listed. Notes delivered the same day keep the caller's order.
  std::stable_sort(bons.begin(), bons.end(), [](const auto& a, const auto& b) { return a.livreLe < b.livreLe; });
  const BonARetourner& ancien = bons.front();
  if (bons.size() == 1) {
    // A delivery date after today, or dates whose gap cannot be computed, count as 0 days rather
    // than a negative number.
    const std::int64_t jours = std::max<std::int64_t>(0, socle::joursEntre(ancien.livreLe, aujourdhui).value_or(0));
    return numeroCourtDuBon(ancien.numero) + std::string(LIVRE_LE) + socle::formaterJourEtMois(ancien.livreLe) + ", " +
           socle::pluriel(jours, "jour");
  }
  std::vector<std::string> numeros;
  for (const BonARetourner& b : bons) numeros.push_back(numeroCourtDuBon(b.numero));
  return socle::enumeration(numeros) + std::string(LE_PLUS_ANCIEN) + socle::formaterJourEtMois(ancien.livreLe);
}

std::string phraseDesVoyagesEnCours(const std::vector<VoyageEnCours>& voyages) {
  if (voyages.empty()) return std::string(AUCUN_VOYAGE_EN_COURS);
  std::vector<std::string> enRoute, pasCharges;
  // One pass splits the trips and keeps their order within each group; those on the road are told
  // first, and the separator appears only when both groups have trips.
  for (const VoyageEnCours& v : voyages) (v.enRoute ? enRoute : pasCharges).push_back(numeroCourtDuBon(v.numero));
  std::string phrase;
  if (!enRoute.empty()) phrase = socle::enumeration(enRoute) + std::string(EN_ROUTE);
  if (!pasCharges.empty()) {
    if (!phrase.empty()) phrase += SEPARATEUR;
    phrase += socle::enumeration(pasCharges) + std::string(PAS_ENCORE_CHARGE);
  }
  return phrase;
}

std::optional<std::string> phraseDesPapiersAReglerAuTelephone(const std::vector<PapiersDuCamion>& camions) {
  std::int64_t total = 0;
  std::vector<const PapiersDuCamion*> concernes;
  for (const PapiersDuCamion& c : camions) {
    // Trucks with nothing to settle are left out of the count as well as the total: 2, 0 and 1
    // papers give a total of 3 on 2 trucks.
    if (c.aRegler <= 0) continue;
    total += c.aRegler;
    concernes.push_back(&c);
  }
  if (concernes.empty()) return std::nullopt;
  const std::string papiers = phrasePapiersAReglerDuCamion(total);
  // A single truck is named by its registration; beyond one, only their number is told.
  if (concernes.size() == 1) return papiers + std::string(SUR_LE) + concernes.front()->immatriculation;
  return papiers + " sur " + std::to_string(concernes.size()) + std::string(CAMIONS);
}

std::string phraseDesBonsAFacturerAuTelephone(const std::vector<std::string>& prets, const std::vector<std::string>& enRoute) {
  const auto courts = [](const std::vector<std::string>& numeros) {
    std::vector<std::string> c;
    for (const std::string& n : numeros) c.push_back(numeroCourtDuBon(n));
    return socle::enumeration(c);
  };
  // Notes that are ready win: those on the road are mentioned only when none can be invoiced yet.
  if (!prets.empty()) return courts(prets) + std::string(prets.size() > 1 ? LIVRES_ET_SIGNES : LIVRE_ET_SIGNE);
  if (enRoute.size() == 1) return "le " + courts(enRoute) + std::string(DES_SON_DEPOTAGE);
  if (enRoute.size() > 1) return "les " + courts(enRoute) + std::string(DES_LEUR_DEPOTAGE);
  return std::string(AUCUN_A_FACTURER);
}

std::string_view tonDuGroupeDeFactures(const std::vector<std::string>& etats) {
  // One blocked invoice is enough to set the tone of the whole group, even if all the others are
  // paid.
  if (std::find(etats.begin(), etats.end(), "bloquee") != etats.end()) return "al";
  // `all_of` is true on an empty list, so the emptiness test keeps a group without invoices from
  // showing as paid.
  if (!etats.empty() && std::all_of(etats.begin(), etats.end(), [](const std::string& e) { return e == "payee"; })) return "ok";
  return "pe";
}

// Rows come in a fixed order: papers, oil change, then tyres and maintenance in the order of the
// alerts. With five papers of which two are not valid, the result has two paper rows, `aRegler`
// starts at 2 and `autresValables` is 3.
LignesDuCamion lignesDuCamionAuTelephone(const Json& camion, const Json& alertes) {
  LignesDuCamion resultat{Json::array()};
  std::int64_t valables = 0;
  std::int64_t papiersARegler = 0;
  for (const Json& suivi : valeurDe(camion, "suivis")) {
    const Json& papier = valeurDe(suivi, "papier");
    const Json& echeance = valeurDe(suivi, "echeance");
    const std::string_view etat = texteDe(echeance, "etat");
    // Valid papers get no row of their own; they are counted for the summary row or for
    // `autresValables`. Every other state counts as to settle.
    if (etat == "valable") {
      ++valables;
      continue;
    }
    ++papiersARegler;
    const std::string_view genre = texteDe(papier, "genre");
    const std::string_view fin = texteDe(papier, "valable_jusquau");
    const bool expire = etat == "expire";
    // The key joins the kind and the end date, so two papers of one kind with different end dates
    // keep distinct keys.
    resultat.lignes.push_back(ligne(std::string(genre) + ":" + std::string(fin), libellePapier(genre),
                                    std::string(expire ? EXPIRE_LE : LE) + socle::formaterJourEtMois(fin), std::nullopt,
                                    expire ? pastille("er", "attention", std::string(EXPIRE))
                                           : pastille("al", "horloge", joursRestants(entierDe(echeance, "jours")))));
  }
  // This sets the counter, so it must come before the oil change and the alerts, which add to it.
  resultat.aRegler = papiersARegler;
  // The single "up to date" row stands for all the papers, so it needs at least one valid paper
  // and none to settle; a truck with no papers followed gets no paper row.
  if (papiersARegler == 0 && valables > 0) {
    resultat.lignes.push_back(ligne("papiers", PAPIERS,
                                    socle::pluriel(valables, "papier") + (valables > 1 ? " valables" : " valable"),
                                    std::nullopt, pastille("ok", "coche", std::string(A_JOUR))));
  }
  if (const Json& vidange = valeurDe(camion, "vidange"); vidange.is_object()) {
    const std::int64_t reste = entierDe(vidange, "resteKm");
    const std::string_view etat = texteDe(vidange, "etat");
    // When all is well the row tells the distance left; otherwise it tells the meter reading at
    // which the change is due, and the distance left moves to the badge unless the change is
    // overdue.
    if (etat == "ok") {
      resultat.lignes.push_back(ligne("vidange", VIDANGE, std::string(DANS), kilometres(reste), pastille("ok", "coche", std::string(A_JOUR))));
    } else {
      ++resultat.aRegler;
      resultat.lignes.push_back(ligne("vidange", VIDANGE, std::string(A), kilometres(entierDe(vidange, "prochaineKm")),
                                      etat == "er" ? pastille("er", "attention", std::string(DEPASSEE))
                                                   : pastille("al", "horloge", kilometres(reste), true)));
    }
  }
  const std::optional<std::int64_t> kilometrage = entierOuNulDe(camion, "kilometrage");
  for (const Json& alerte : alertes) {
    const std::string_view nature = texteDe(alerte, "nature");
    // Alerts of another nature are passed over and do not count as to settle.
    if (nature != "pneus" && nature != "entretien") continue;
    ++resultat.aRegler;
    resultat.lignes.push_back(ligneDEntretien(alerte, kilometrage));
  }
  // This looks at the papers alone, not at `aRegler`: with valid papers and only a late oil
  // change, the summary row already tells them, so nothing is left to mention here.
  resultat.autresValables = papiersARegler > 0 ? valables : 0;
  return resultat;
}

std::string phraseDesAutresPapiers(std::int64_t nombre) {
  // Noun, adjective and verb agree together: 3 gives "Ses 3 autres papiers sont valables.", 1
  // gives "Ses 1 autre papier est valable."
  return "Ses " + socle::formaterEntier(nombre) + (nombre > 1 ? " autres papiers sont valables." : " autre papier est valable.");
}

}  // namespace ambrelune::transport
