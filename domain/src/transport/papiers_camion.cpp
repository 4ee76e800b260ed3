/*
 * Names truck papers, links each renewal to the paper it replaces, and measures how long the
 * current ones remain valid. A paper's `genre` holds either a known kind or a typed name, so the
 * label functions fall back on the text itself when no kind matches. `papiersEnCours` is the
 * common filter: the truck view, the follow-up list and the count of papers to settle all start
 * from it, so a renewed paper stops raising alerts everywhere at once.
 */
#include "transport/papiers_camion.h"

#include <algorithm>
#include <map>
#include <set>

#include "socle/lire_ligne.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "transport/flotte.h"

namespace ambrelune::transport {

namespace {

// `phrasePapierExpire` of each kind, in the order of GENRES_PAPIER.
constexpr std::array<std::string_view, 7> PAPIER_EXPIRE = {
    "l'autorisation de transport expirée",
    "l'assurance du camion expirée",
    "l'assurance de la marchandise expirée",
    "le barémage de la citerne expiré",
    "le certificat de conformité expiré",
    "la visite technique expirée",
    "l'accès au port expiré",
};

// The rank also indexes PAPIER_EXPIRE, so a kind added to or moved in GENRES_PAPIER must be added
// or moved there too, or the sentences would go to the wrong papers.
std::optional<std::size_t> rangDuGenre(std::string_view genre) {
  const auto trouve = std::find(GENRES_PAPIER.begin(), GENRES_PAPIER.end(), genre);
  if (trouve == GENRES_PAPIER.end()) return std::nullopt;
  return static_cast<std::size_t>(trouve - GENRES_PAPIER.begin());
}

}  // namespace

std::string libellePapier(std::string_view genre) {
  for (const auto& [cle, libelle] : LIBELLE_PAPIER) {
    if (cle == genre) return std::string(libelle);
  }
  return std::string(genre);
}

bool papierFeminin(std::string_view genre) {
  return genre == "autorisation_transport" || genre == "assurance_camion" || genre == "assurance_marchandise" ||
         genre == "visite_technique";
}

std::string papierDuCamion(std::string_view genre, std::string_view immatriculation) {
  const std::string du = " du " + std::string(immatriculation);
  return genre == "assurance_camion" ? "Assurance" + du : libellePapier(genre) + du;
}

std::string papierExpireLe(std::string_view genre, std::string_view dernierJour) {
  const std::string le = " le " + socle::formaterJourMois(dernierJour);
  // A typed name has no known gender, so it is quoted and the sentence agrees with "Papier"
  // instead.
  if (!rangDuGenre(genre)) return "Papier « " + std::string(genre) + " » expiré" + le;
  return libellePapier(genre) + (papierFeminin(genre) ? " expirée" : " expiré") + le;
}

std::string cleDePapier(std::string_view genreOuNom) {
  // Spaces are reduced before the label is looked up, so a kind with stray spaces around it is
  // still found; lower case comes last because the kinds' labels carry capitals.
  return socle::unicode::enMinuscules(libellePapier(espacesReduits(genreOuNom)));
}

std::string genreDePapier(std::string_view nom) {
  const std::string cle = cleDePapier(nom);
  // Compares keys, not raw texts: a typed "visite  TECHNIQUE" gives the key "visite technique" and
  // answers `visite_technique`, while "Carte  grise" matches no kind and comes back as "Carte
  // grise", its case kept.
  for (const std::string_view genre : GENRES_PAPIER) {
    if (cleDePapier(genre) == cle) return std::string(genre);
  }
  return espacesReduits(nom);
}

Json papiersEnCours(const Json& papiers) {
  // Two passes, because a renewal may stand before or after the paper it replaces. When B renews A
  // and C renews B, both A and B are collected and only C stays current.
  std::set<std::string, std::less<>> renouveles;
  for (const Json& papier : papiers) {
    if (marketeur::renseigne(papier, "remplace_id")) renouveles.emplace(marketeur::texteDe(papier, "remplace_id"));
  }
  Json enCours = Json::array();
  for (const Json& papier : papiers) {
    if (!renouveles.contains(marketeur::texteDe(papier, "id"))) enCours.push_back(papier);
  }
  return enCours;
}

Json camionsVus(const Json& camions, const Json& papiers) {
  std::map<std::string, const Json*, std::less<>> parId;
  // The map points into `papiers`, which must stay untouched while it is in use.
  for (const Json& papier : papiers) parId.emplace(marketeur::texteDe(papier, "id"), &papier);
  std::map<std::string, Json, std::less<>> vus;
  for (const Json& camion : camions) {
    Json vu = camion;
    // Both are set before any paper is read, so a truck without papers still shows an empty list
    // and an empty object.
    vu["papiers"] = Json::array();
    vu["renouveles"] = Json::object();
    vus.emplace(marketeur::texteDe(camion, "id"), std::move(vu));
  }
  for (const Json& papier : papiersEnCours(papiers)) {
    const auto camion = vus.find(marketeur::texteDe(papier, "camion_id"));
    if (camion != vus.end()) camion->second["papiers"].push_back(papier);
  }
  // Runs over all the papers, not just the current ones, so a chain stays readable: when B renews
  // A and C renews B, `renouveles` holds A under B and B under C. A renewal whose old paper is not
  // in `papiers` adds nothing.
  for (const Json& papier : papiers) {
    const auto camion = vus.find(marketeur::texteDe(papier, "camion_id"));
    const auto ancien = parId.find(marketeur::texteDe(papier, "remplace_id"));
    if (camion != vus.end() && ancien != parId.end()) {
      camion->second["renouveles"][std::string(marketeur::texteDe(papier, "id"))] = *ancien->second;
    }
  }
  Json liste = Json::array();
  // The map is ordered by id, so the trucks are walked again to restore their given order. Each
  // entry is moved out, which relies on every truck id appearing once.
  for (const Json& camion : camions) liste.push_back(std::move(vus.at(std::string(marketeur::texteDe(camion, "id")))));
  return liste;
}

std::string_view cleDe(EtatEcheance etat) {
  switch (etat) {
    case EtatEcheance::expire:
      return "expire";
    case EtatEcheance::bientot:
      return "bientot";
    case EtatEcheance::valable:
      break;
  }
  return "valable";
}

Json enJson(const Echeance& echeance) { return {{"etat", cleDe(echeance.etat)}, {"jours", echeance.jours}}; }

std::optional<Echeance> etatEcheance(std::string_view dernierJour, std::string_view aujourdhui,
                                     std::int64_t delaiJours) {
  // Must come first: the result of `joursEntre` is dereferenced below without a test.
  if (!dateValide(Json(dernierJour)) || !dateValide(Json(aujourdhui))) return std::nullopt;
  const std::int64_t jours = *socle::joursEntre(aujourdhui, dernierJour);
  // With a delay of 30 days, −1 is `expire`, 0 and 30 are `bientot`, and 31 is `valable`.
  const EtatEcheance etat = jours < 0             ? EtatEcheance::expire
                            : jours <= delaiJours ? EtatEcheance::bientot
                                                  : EtatEcheance::valable;
  return Echeance{etat, jours};
}

std::vector<PapierSuivi> papiersSuivis(const Json& papiers, std::string_view aujourdhui, std::int64_t delaiJours) {
  std::vector<PapierSuivi> suivis;
  for (const Json& papier : papiersEnCours(papiers)) {
    const auto echeance = etatEcheance(marketeur::texteDe(papier, "valable_jusquau"), aujourdhui, delaiJours);
    if (echeance) suivis.push_back({papier, *echeance});
  }
  // A stable sort, so papers that expire on the same day keep the order of `papiers`.
  std::stable_sort(suivis.begin(), suivis.end(),
                   [](const PapierSuivi& a, const PapierSuivi& b) { return a.echeance.jours < b.echeance.jours; });
  return suivis;
}

std::int64_t papiersAReglerDuCamion(const Json& papiers, std::string_view aujourdhui, std::int64_t delaiJours) {
  const auto suivis = papiersSuivis(papiers, aujourdhui, delaiJours);
  // Counts from `papiersSuivis`, so a paper whose day cannot be read is not counted either.
  return std::count_if(suivis.begin(), suivis.end(),
                       [](const PapierSuivi& s) { return s.echeance.etat != EtatEcheance::valable; });
}

std::string phrasePapierExpire(std::string_view genre) {
  if (const auto rang = rangDuGenre(genre)) return std::string(PAPIER_EXPIRE[*rang]);
  return socle::unicode::enMinuscules(espacesReduits(genre)) + " expiré";
}

std::string phrasePapiersAReglerDuCamion(std::int64_t nombre) { return socle::pluriel(nombre, "papier") + " à régler"; }

Json enJson(const std::vector<PapierSuivi>& suivis) {
  Json liste = Json::array();
  for (const PapierSuivi& s : suivis) liste.push_back({{"papier", s.papier}, {"echeance", enJson(s.echeance)}});
  return liste;
}

}  // namespace ambrelune::transport
