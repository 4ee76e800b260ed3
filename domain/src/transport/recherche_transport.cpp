/*
 * Turns the haulier's rows into small search cards and answers a query by looking for its text
 * inside them. indexDeLaRecherche builds one list of cards per group, each card carrying a joined
 * and reduced `texte`; rechercheTransport reduces the query with the same function and scans those
 * lists. The two sides are tied by position only: list number g in the index takes its key, title
 * and count words from entry g of GROUPES. Nothing is kept between calls, so the caller holds the
 * index and passes it back with each query.
 */
#include "transport/recherche_transport.h"

#include <array>
#include <string>
#include <vector>

#include "marketeur/bons/noms_avec_article.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

struct GroupeDeRecherche {
  std::string_view cle, titre, singulier, pluriel;
};
// The order here must stay that of the array built in indexDeLaRecherche, or one group's cards
// would come out under another's title. The fourth group mixes marketers and stations, hence its
// neutral count words.
constexpr std::array<GroupeDeRecherche, 5> GROUPES = {{
    {"voyages", "Voyages", "voyage", "voyages"},
    {"camions", "Camions et citernes", "camion", "camions"},
    {"chauffeurs", "Chauffeurs", "chauffeur", "chauffeurs"},
    {"marketeurs", "Marketeurs et stations", "résultat", "résultats"},
    {"factures", "Factures", "facture", "factures"},
}};

constexpr std::string_view RESULTATS_POUR = "Résultats pour « {q} »";
constexpr std::string_view RECHERCHE = "Recherche";
constexpr std::string_view SANS_REQUETE =
    "Un numéro de bon de livraison, un camion, un chauffeur, une station, un marketeur ou une facture.";
constexpr std::string_view UN_RESULTAT = "Un résultat";
constexpr std::string_view AUCUN_RESULTAT = "Aucun résultat";
constexpr std::string_view SUR_TOUTE_LA_PERIODE = ", sur toute la période, rangés par nature.";
constexpr std::string_view RIEN_NE_CORRESPOND = "Rien ne correspond à « {q} », sur toute la période.";
constexpr std::string_view VOIR_DANS_LA_LISTE = "Voir les {n} dans la liste";

// The empty name given when `objet` holds no object lets a row without its station, truck or
// driver still get a card.
std::string_view nomDe(const Json& ligne, const char* objet, const char* colonne) {
  const Json& o = valeurDe(ligne, objet);
  return o.is_object() ? texteDe(o, colonne) : std::string_view();
}

// The texts joined by spaces and reduced, as the query is.
std::string texteACherche(std::initializer_list<std::string_view> textes) {
  // One string holds all the fields, so their order counts: a query can run from the end of one
  // field into the start of the next.
  std::string joint;
  for (const std::string_view t : textes) {
    // Tests what is joined so far, not `t`: an empty first text adds no leading space, while an
    // empty one in the middle leaves two spaces before the reduction.
    if (!joint.empty()) joint += ' ';
    joint += t;
  }
  return marketeur::nomPourChercher(joint);
}

Json fiche(std::string texte, const Json& ligne, std::string titre, bool mono, std::string detail,
           std::string_view ecran) {
  // The id is written twice, for the result itself and for the screen it opens under `vers`.
  // `texte` serves the matching alone and is taken off before a result is answered.
  return {{"texte", std::move(texte)},   {"id", valeurDe(ligne, "id")},
          {"titre", std::move(titre)},   {"mono", mono},
          {"detail", std::move(detail)}, {"vers", {{"ecran", ecran}, {"id", valeurDe(ligne, "id")}}}};
}

Json fichesDesVoyages(const Json& voyages) {
  Json fiches = Json::array();
  for (const Json& v : voyages) {
    // Dropped while the index is built, so cancelled trips count neither in the totals nor towards
    // the link to the list.
    if (texteDe(v, "etape") == cleDe(EtapeVoyage::annule)) continue;
    const std::string_view station = nomDe(v, "station", "nom");
    const std::string_view plaque = nomDe(v, "camion", "immatriculation");
    // Six fields are searched but only station, plate and litres are shown as detail, so a trip
    // found by its driver or locality does not display what matched. The separators stay even when
    // a name is empty.
    fiches.push_back(fiche(texteACherche({texteDe(v, "numero_bon"), nomDe(v, "marketeur", "nom"), station,
                                          nomDe(v, "station", "localite"), plaque, nomDe(v, "chauffeur", "nom")}),
                           v, std::string(texteDe(v, "numero_bon")), true,
                           std::string(station) + " · " + std::string(plaque) + " · " +
                               socle::formaterLitres(marketeur::entierDe(v, "litres_bon")),
                           "voyage"));
  }
  return fiches;
}

Json fichesDesCamions(const Json& camions) {
  Json fiches = Json::array();
  for (const Json& c : camions) {
    const std::string_view plaque = texteDe(c, "immatriculation");
    // A truck whose `actif` is not filled in counts as active; only a value present and not true
    // shows "Désactivé". Both kinds remain searchable.
    const bool actif = !renseigne(c, "actif") || ouiDe(c, "actif");
    fiches.push_back(
        fiche(texteACherche({plaque}), c, std::string(plaque), true, actif ? "Camion" : "Désactivé", "camion"));
  }
  return fiches;
}

Json fichesDesChauffeurs(const Json& chauffeurs) {
  Json fiches = Json::array();
  for (const Json& c : chauffeurs) {
    const std::string_view telephone = texteDe(c, "telephone");
    // The telephone is searched as stored and shown formatted; an empty one skips the formatting
    // and leaves the detail empty.
    fiches.push_back(fiche(texteACherche({texteDe(c, "nom"), telephone}), c, std::string(texteDe(c, "nom")), false,
                           telephone.empty() ? std::string() : socle::formaterTelephone(telephone), "chauffeur"));
  }
  return fiches;
}

Json fichesDesMarketeursEtStations(const Json& marketeurs, const Json& stations) {
  Json fiches = Json::array();
  // Marketers go in before stations and the result rows follow this order: with six marketers and
  // two stations matching, the count says eight but the five rows are all marketers.
  for (const Json& m : marketeurs) {
    fiches.push_back(
        fiche(texteACherche({texteDe(m, "nom")}), m, std::string(texteDe(m, "nom")), false, "Marketeur", "marketeur"));
  }
  for (const Json& s : stations) {
    const std::string_view localite = texteDe(s, "localite");
    fiches.push_back(fiche(texteACherche({texteDe(s, "nom"), localite}), s, std::string(texteDe(s, "nom")), false,
                           localite.empty() ? "Station" : std::string(localite), "station"));
  }
  return fiches;
}

Json fichesDesFactures(const Json& factures) {
  Json fiches = Json::array();
  for (const Json& f : factures) {
    const std::string_view marketeur = nomDe(f, "marketeur", "nom");
    // The word "Facture" is added to the title only, not to the searched text, which holds the
    // number and the marketer's name.
    fiches.push_back(fiche(
        texteACherche({texteDe(f, "numero"), marketeur}), f, "Facture " + std::string(texteDe(f, "numero")), false,
        std::string(marketeur) + " · " + socle::formaterFrancs(marketeur::entierDe(valeurDe(f, "calcul"), "aRecevoir")),
        "facture"));
  }
  return fiches;
}

std::string nombreDeResultats(std::size_t n) {
  if (n == 0) return std::string(AUCUN_RESULTAT);
  if (n == 1) return std::string(UN_RESULTAT);
  return socle::pluriel(static_cast<std::int64_t>(n), "résultat");
}

}  // namespace

Json indexDeLaRecherche(const Json& voyages, const Json& factures, const Json& camions, const Json& chauffeurs,
                        const Json& marketeurs, const Json& stations) {
  return {
      {"groupes", Json::array({fichesDesVoyages(voyages), fichesDesCamions(camions), fichesDesChauffeurs(chauffeurs),
                               fichesDesMarketeursEtStations(marketeurs, stations), fichesDesFactures(factures)})}};
}

Json rechercheTransport(const Json& index, std::string_view q) {
  const std::string requete(socle::unicode::rogner(q));
  // A blank query must leave here: an empty search text is found at the start of every card, and
  // the whole index would match.
  if (requete.empty())
    return {{"q", ""}, {"titre", RECHERCHE}, {"phrase", SANS_REQUETE}, {"vide", nullptr}, {"groupes", Json::array()}};
  const std::string cherche = marketeur::nomPourChercher(requete);
  const Json& fichesParGroupe = valeurDe(index, "groupes");
  Json groupes = Json::array();
  std::size_t total = 0;
  for (std::size_t g = 0; g < GROUPES.size(); ++g) {
    Json resultats = Json::array();
    std::size_t trouves = 0;
    // The scan goes on after the fifth row because the group's count and total cover all the
    // matches. `at` throws if the index has fewer lists than GROUPES.
    for (const Json& f : fichesParGroupe.at(g)) {
      if (texteDe(f, "texte").find(cherche) == std::string_view::npos) continue;
      if (++trouves <= RESULTATS_PAR_GROUPE) {
        // A copy, since the index is const and serves later queries with its `texte` still in
        // place.
        Json r = f;
        r.erase("texte");
        resultats.push_back(std::move(r));
      }
    }
    if (trouves == 0) continue;
    total += trouves;
    const GroupeDeRecherche& groupe = GROUPES.at(g);
    // Five matching trips fit in the rows and give a null link; six give "Voir les 6 dans la
    // liste". Other groups get null whatever their count.
    const bool lien = groupe.cle == "voyages" && trouves > RESULTATS_PAR_GROUPE;
    groupes.push_back({{"cle", groupe.cle},
                       {"titre", groupe.titre},
                       {"compte", socle::pluriel(static_cast<std::int64_t>(trouves), groupe.singulier, groupe.pluriel)},
                       {"total", trouves},
                       {"lien", lien ? Json(socle::remplacer(VOIR_DANS_LA_LISTE, "{n}",
                                                             socle::formaterEntier(static_cast<std::int64_t>(trouves))))
                                     : Json(nullptr)},
                       {"resultats", std::move(resultats)}});
  }
  // The answer repeats the trimmed query as typed, not its reduced form. `total` sums the matches
  // of the groups, including those beyond the rows shown.
  return {{"q", requete},
          {"titre", socle::remplacer(RESULTATS_POUR, "{q}", requete)},
          {"phrase", nombreDeResultats(total) + std::string(SUR_TOUTE_LA_PERIODE)},
          {"vide", total == 0 ? Json(socle::remplacer(RIEN_NE_CORRESPOND, "{q}", requete)) : Json(nullptr)},
          {"groupes", std::move(groupes)}};
}

}  // namespace ambrelune::transport
