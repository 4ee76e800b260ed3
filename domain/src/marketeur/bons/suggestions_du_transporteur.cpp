/*
 * Gathers what is known of the carrier's drivers and plates, active fleet rows first and then its
 * notes, into ordered lists. One pass over the driver sightings then fills the name and phone
 * tables, where the first sighting wins, so the gathering order decides which value is proposed.
 * cleDuChauffeur gives the key under which names are compared, both in those tables and in the
 * fleet index.
 */
#include "marketeur/bons/suggestions_du_transporteur.h"

#include <algorithm>
#include <vector>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/formats.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// Only 0 and false make a row inactive; a null value leaves it active.
bool actif(const Json& ligne) {
  const Json& valeur = socle::valeurDe(ligne, "actif");
  return !(valeur == 0 || valeur == false);
}

// A fleet row of the carrier: its own rows, or for the own carrier those without carrier.
bool duTransporteur(const Json& ligne, std::string_view transporteurId, bool propre) {
  if (!actif(ligne)) return false;
  // For the own carrier, a row that names any carrier is left out, even one bearing the own
  // carrier's id.
  return propre ? !renseigne(ligne, "transporteur_id") : texteDe(ligne, "transporteur_id") == transporteurId;
}

struct Rencontre {
  std::string nom;
  std::string telephone;  // digits, possibly empty
};

}  // namespace

std::string cleDuChauffeur(std::string_view nom) {
  std::string cle;
  for (std::string_view mot : socle::unicode::mots(nom)) {
    if (!cle.empty()) cle.push_back(' ');
    cle += mot;
  }
  return socle::unicode::enMinuscules(cle);
}

Json suggestionsDuTransporteur(const Json& transporteur, const Json& chauffeurs, const Json& camions, const Json& bons) {
  const std::string_view id = texteDe(transporteur, "id");
  const bool propre = ouiDe(transporteur, "propre");

  std::vector<Rencontre> rencontres;
  std::vector<std::string> plaques;
  Json parc = propre ? Json{{"camions", Json::object()}, {"chauffeurs", Json::object()}} : Json(nullptr);
  for (const Json& chauffeur : chauffeurs) {
    if (!duTransporteur(chauffeur, id, propre)) continue;
    rencontres.push_back({std::string(texteDe(chauffeur, "nom")), socle::chiffresDuTexte(texteDe(chauffeur, "telephone"))});
    const std::string cle = cleDuChauffeur(texteDe(chauffeur, "nom"));
    // The first row holding a key keeps it, so a later namesake does not replace the id. `propre`
    // is tested first because `parc` is null for other carriers, and indexing it would turn it
    // into an object.
    if (propre && !cle.empty() && !parc["chauffeurs"].contains(cle)) parc["chauffeurs"][cle] = chauffeur.at("id");
  }
  for (const Json& camion : camions) {
    if (!duTransporteur(camion, id, propre)) continue;
    plaques.emplace_back(texteDe(camion, "immatriculation"));
    const std::string plaque = immatriculationNormalisee(texteDe(camion, "immatriculation"));
    if (propre && !plaque.empty() && !parc["camions"].contains(plaque)) parc["camions"][plaque] = camion.at("id");
  }

  std::vector<const Json*> siens;
  for (const Json& bon : bons) {
    // An empty carrier id matches no note, rather than gathering those whose carrier also reads as
    // empty.
    if (!id.empty() && texteDe(bon, "transporteur_id") == id) siens.push_back(&bon);
  }
  // Pointers into `bons` are sorted, not copies; notes that compare equal keep their incoming
  // order.
  std::stable_sort(siens.begin(), siens.end(), [](const Json* a, const Json* b) {
    const bool na = estNumerote(*a), nb = estNumerote(*b);
    if (na != nb) return na;
    return parNumeroDeBon(*a, *b) > 0;
  });
  for (const Json* bon : siens) {
    rencontres.push_back({std::string(texteDe(*bon, "chauffeur_nom")),
                          socle::chiffresDuTexte(texteDe(*bon, "chauffeur_telephone"))});
    plaques.emplace_back(texteDe(*bon, "immatriculation"));
  }

  Json telephoneDe = Json::object();
  Json chauffeurDe = Json::object();
  std::vector<std::string> noms;
  std::vector<std::string> telephones;
  for (const Rencontre& r : rencontres) {
    const std::string cle = cleDuChauffeur(r.nom);
    if (!cle.empty()) noms.push_back(r.nom);
    if (!r.telephone.empty() && std::find(telephones.begin(), telephones.end(), r.telephone) == telephones.end())
      telephones.push_back(r.telephone);
    if (cle.empty() || r.telephone.empty()) continue;
    // With Awa at 611 met first and awa at 622 next, the key awa keeps 611, while 611 leads to Awa
    // and 622 to awa.
    if (!telephoneDe.contains(cle)) telephoneDe[cle] = r.telephone;
    if (!chauffeurDe.contains(r.telephone)) chauffeurDe[r.telephone] = std::string(socle::unicode::rogner(r.nom));
  }

  Json listeChauffeurs = Json::array();
  for (const std::string& nom : socle::textesDistincts(noms)) {
    const std::string cle = cleDuChauffeur(nom);
    // Spellings that differ but share a key get the same phone.
    listeChauffeurs.push_back({{"nom", nom}, {"telephone", telephoneDe.contains(cle) ? telephoneDe[cle] : Json(nullptr)}});
  }
  Json listeTelephones = Json::array();
  for (const std::string& telephone : telephones) {
    listeTelephones.push_back(
        {{"telephone", telephone}, {"chauffeur", chauffeurDe.contains(telephone) ? chauffeurDe[telephone] : Json(nullptr)}});
  }
  return {{"chauffeurs", std::move(listeChauffeurs)},
          {"telephones", std::move(listeTelephones)},
          {"immatriculations", socle::textesDistincts(plaques)},
          {"telephoneDe", std::move(telephoneDe)},
          {"chauffeurDe", std::move(chauffeurDe)},
          {"parc", std::move(parc)}};
}

}  // namespace ambrelune::marketeur
