/*
 * Turns the drivers answered by chauffeursVus into what the screens show: tiles, a row per active
 * driver, and short entries for the deactivated ones. listeDesChauffeurs splits the drivers once
 * on "actif", keeping pointers into the input, and hands that one list to the tile builders and
 * then to the row builder, so tiles and rows cover the same people. The sum owed and its sentence
 * come from aReglerDesActifs and phraseDuDecompte, which aReglerAuxChauffeurs shares, so both
 * answers agree. Nothing is kept between calls.
 */
#include "transport/liste_chauffeurs.h"

#include <string>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/chauffeurs_vus.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view TUILE_CHAUFFEURS = "Chauffeurs";
constexpr std::string_view DECOMPTE_A_REGLER = "Décompte à régler";
constexpr std::string_view PERMIS = "Permis";
constexpr std::string_view PERMIS_A_JOUR = "À jour";
constexpr std::string_view EXPIRE = "Expiré";
constexpr std::string_view A_RENOUVELER = "À renouveler";
constexpr std::string_view PASTILLE_EN_ROUTE = "En route";
constexpr std::string_view PASTILLE_AU_PARC = "Au parc";
constexpr std::string_view PRIME_PAR_VOYAGE = "Prime par voyage";
constexpr std::string_view SALAIRE_FIXE = "Salaire fixe";
constexpr std::string_view ET_FRAIS_DE_MISSION = "et frais de mission";

// Where a tile leads: a driver's card, or the list.
Json versLeChauffeur(const Json& c) { return {{"ecran", "chauffeur"}, {"id", valeurDe(c, "id")}}; }
// Used by the statement tile when no active driver is owed anything, as there is then no card to
// open.
const Json VERS_LA_LISTE = {{"ecran", "liste"}};

// Empty for zero, so a sentence that names one driver can append it without a test; 2 gives " et 2
// de plus".
std::string etDePlus(std::size_t autres) {
  return autres == 0 ? std::string() : " et " + std::to_string(autres) + " de plus";
}

// The alert flag is derived from the tone: "ok" leaves it off, "al" and "er" turn it on, so the
// two can't disagree. A null target makes a tile that leads nowhere.
Json tuileDeLaListe(std::string_view libelle, std::string valeur, std::string detail, std::string_view ton, Json vers) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"detail", std::move(detail)},
          {"alerte", ton != "ok"}, {"ton", ton}, {"vers", std::move(vers)}};
}

// A driver is on the road when his "enRoute" is an object, the same test ouIlEst makes for his
// row. The rest is a subtraction: 7 active drivers with 3 on the road read "3 en route, 4 au
// parc".
Json tuileDesChauffeurs(const std::vector<const Json*>& actifs) {
  std::size_t enRoute = 0;
  for (const Json* c : actifs) enRoute += valeurDe(*c, "enRoute").is_object() ? 1 : 0;
  return tuileDeLaListe(TUILE_CHAUFFEURS, std::to_string(actifs.size()),
               std::to_string(enRoute) + " en route, " + std::to_string(actifs.size() - enRoute) + " au parc", "ok",
               Json());
}

std::int64_t aVerserDe(const Json& c) { return entierDe(valeurDe(c, "decompte"), "aVerser"); }

// What the active drivers are owed: the sum, the one owed most, and how many are owed something.
struct AReglerAuxActifs {
  // Takes in the balance of each active driver, zero or negative ones included.
  std::int64_t somme = 0;
  // Points into the caller's drivers; null exactly when doivent is 0.
  const Json* premier = nullptr;
  std::size_t doivent = 0;
};

// Balances of 30 000, 0, 45 000 and 45 000 give a sum of 120 000, three drivers owed, and the
// third driver as premier: the comparison is strict, so the earlier of two equals stays.
AReglerAuxActifs aReglerDesActifs(const std::vector<const Json*>& actifs) {
  AReglerAuxActifs r;
  for (const Json* c : actifs) {
    r.somme += aVerserDe(*c);
    if (aVerserDe(*c) <= 0) continue;
    ++r.doivent;
    if (!r.premier || aVerserDe(*c) > aVerserDe(*r.premier)) r.premier = c;
  }
  return r;
}

std::string phraseDuDecompte(const AReglerAuxActifs& r) {
  if (!r.premier) return std::string(RIEN_A_REGLER);
  // premier is set only after doivent has been raised, so the subtraction can't go below zero.
  // With three drivers owed, one is named and " et 2 de plus" follows.
  return std::string(texteDe(*r.premier, "nom")) + ", " + phraseARegler(*r.premier) + etDePlus(r.doivent - 1);
}

// The pointers reach into the given JSON, which must outlive the list.
std::vector<const Json*> chauffeursActifs(const Json& vus) {
  std::vector<const Json*> actifs;
  for (const Json& c : valeurDe(vus, "chauffeurs")) {
    if (ouiDe(c, "actif")) actifs.push_back(&c);
  }
  return actifs;
}

Json tuileDuDecompte(const std::vector<const Json*>& actifs) {
  const AReglerAuxActifs r = aReglerDesActifs(actifs);
  return tuileDeLaListe(DECOMPTE_A_REGLER, socle::formaterFrancs(r.somme), phraseDuDecompte(r), "ok",
                        r.premier ? versLeChauffeur(*r.premier) : VERS_LA_LISTE);
}

// Null when no active driver has a salary object in his statement; listeDesChauffeurs then leaves
// the tile out. The sum covers all the salaried drivers, while the name, the date and the link are
// those of the first.
Json tuileDuSalaire(const std::vector<const Json*>& actifs, std::string_view aujourdhui) {
  std::vector<const Json*> salaries;
  std::int64_t somme = 0;
  for (const Json* c : actifs) {
    const Json& salaire = valeurDe(valeurDe(*c, "decompte"), "salaire");
    if (!salaire.is_object()) continue;
    salaries.push_back(c);
    somme += entierDe(salaire, "montant");
  }
  if (salaries.empty()) return Json();
  const Json& premier = *salaries.front();
  // The first seven characters are the year and month, "2025-03" out of "2025-03-14". Only the
  // first byte is then overwritten to get a capital, so the phrase must start with a one-byte
  // letter.
  std::string libelle = salaireDe(aujourdhui.substr(0, 7));
  libelle.front() = 'S';
  return tuileDeLaListe(libelle, socle::formaterFrancs(somme),
               std::string(texteDe(premier, "nom")) + etDePlus(salaries.size() - 1) + ", au " +
                   socle::formaterJourEtMois(texteDe(valeurDe(valeurDe(premier, "decompte"), "salaire"), "le")),
               "ok", versLeChauffeur(premier));
}

Json tuileDesPermis(const std::vector<const Json*>& actifs, std::int64_t delai) {
  std::vector<const Json*> concernes;
  bool expire = false;
  for (const Json* c : actifs) {
    const std::string_view etat = texteDe(valeurDe(*c, "echeancePermis"), "etat");
    if (etat != "expire" && etat != "bientot") continue;
    // One expired licence is enough to turn the whole tile to "Expiré", even when the other
    // drivers named are merely close to their date.
    expire = expire || etat == "expire";
    concernes.push_back(c);
  }
  if (concernes.empty()) {
    const std::string plusDe = " plus de " + socle::pluriel(delai, "jour");
    const std::string detail = actifs.size() == 1   ? "valable" + plusDe
                               : actifs.size() == 2 ? "les deux valables" + plusDe
                                                    : "tous valables" + plusDe;
    return tuileDeLaListe(PERMIS, std::string(PERMIS_A_JOUR), detail, "ok", Json());
  }
  // Dates written year first sort as text in calendar order. The earliest expiry comes first, and
  // its date is the one shown after the names; drivers with the same date keep the list's order.
  std::stable_sort(concernes.begin(), concernes.end(), [](const Json* a, const Json* b) {
    return texteDe(*a, "permis_valable_jusquau") < texteDe(*b, "permis_valable_jusquau");
  });
  std::string noms;
  for (const Json* c : concernes) noms += (noms.empty() ? "" : ", ") + std::string(texteDe(*c, "nom"));
  return tuileDeLaListe(PERMIS, std::string(expire ? EXPIRE : A_RENOUVELER),
               noms + ", jusqu'au " + socle::formaterDate(texteDe(*concernes.front(), "permis_valable_jusquau")),
               expire ? "er" : "al", Json());
}

// Where he is: on the road with the note and where it goes, else at the depot with his next note.
std::pair<Json, Json> ouIlEst(const Json& c) {
  // The road comes first: the next note is looked at only for a driver without a current trip, and
  // the second value is null when he has neither.
  const Json& enRoute = valeurDe(c, "enRoute");
  if (enRoute.is_object()) {
    return {{{"texte", PASTILLE_EN_ROUTE}, {"ton", "pe"}},
            "bon de livraison " + std::string(texteDe(enRoute, "numero_bon")) + ", vers " + std::string(ouIlVa(enRoute))};
  }
  const Json& prochain = valeurDe(c, "prochain");
  return {{{"texte", PASTILLE_AU_PARC}, {"ton", "at"}},
          prochain.is_object() ? Json("prochain : " + std::string(texteDe(prochain, "numero_bon"))) : Json()};
}

Json ligneDuChauffeur(const Json& c) {
  const Json& camion = valeurDe(c, "camion");
  // A mode other than "prime" or "salaire" leaves both pay fields null; the mission costs are
  // mentioned for a fixed salary alone.
  const std::string_view mode = texteDe(c, "mode_paie");
  auto [pastille, vers] = ouIlEst(c);
  return {{"id", valeurDe(c, "id")},
          {"nom", valeurDe(c, "nom")},
          {"telephone", socle::formaterTelephone(texteDe(c, "telephone"))},
          {"permis", valeurDe(c, "permis")},
          {"permisJusquau", renseigne(c, "permis_valable_jusquau")
                                ? Json("jusqu'au " + socle::formaterDate(texteDe(c, "permis_valable_jusquau")))
                                : Json()},
          {"camion", camion.is_object()
                         ? Json{{"id", valeurDe(camion, "id")}, {"immatriculation", valeurDe(camion, "immatriculation")}}
                         : Json()},
          {"paye", mode == "prime" ? Json(PRIME_PAR_VOYAGE) : mode == "salaire" ? Json(SALAIRE_FIXE) : Json()},
          {"sousPaye", mode == "salaire" ? Json(ET_FRAIS_DE_MISSION) : Json()},
          {"ouIlEst", std::move(pastille)},
          {"ouIlVa", std::move(vers)},
          {"aVerser", socle::formaterEntier(aVerserDe(c))},
          {"phrase", phraseARegler(c)}};
}

}  // namespace

Json listeDesChauffeurs(const Json& vus, std::string_view aujourdhui) {
  std::vector<const Json*> actifs;
  Json desactives = Json::array();
  for (const Json& c : valeurDe(vus, "chauffeurs")) {
    if (ouiDe(c, "actif"))
      actifs.push_back(&c);
    else
      desactives.push_back({{"id", valeurDe(c, "id")}, {"nom", valeurDe(c, "nom")}});
  }
  const std::int64_t delai = entierDe(vus, "delaiAlerteJours");
  Json tuiles = Json::array({tuileDesChauffeurs(actifs), tuileDuDecompte(actifs)});
  // The array thus holds three or four tiles, and the licence tile is the last one, not at a fixed
  // position.
  if (Json salaire = tuileDuSalaire(actifs, aujourdhui); !salaire.is_null()) tuiles.push_back(std::move(salaire));
  tuiles.push_back(tuileDesPermis(actifs, delai));
  Json lignes = Json::array();
  for (const Json* c : actifs) lignes.push_back(ligneDuChauffeur(*c));
  return {{"tuiles", std::move(tuiles)},
          {"lignes", std::move(lignes)},
          {"desactives", std::move(desactives)},
          {"delaiAlerteJours", delai}};
}

Json aReglerAuxChauffeurs(const Json& vus) {
  const AReglerAuxActifs r = aReglerDesActifs(chauffeursActifs(vus));
  return {{"montant", r.somme}, {"phrase", phraseDuDecompte(r)}};
}

// Looks through the deactivated drivers too. An unknown id gives a null driver, with the alert
// delay still filled.
Json chauffeurDesVus(const Json& vus, std::string_view id) {
  for (const Json& c : valeurDe(vus, "chauffeurs")) {
    if (texteDe(c, "id") == id) return {{"chauffeur", c}, {"delaiAlerteJours", valeurDe(vus, "delaiAlerteJours")}};
  }
  return {{"chauffeur", nullptr}, {"delaiAlerteJours", valeurDe(vus, "delaiAlerteJours")}};
}

}  // namespace ambrelune::transport
