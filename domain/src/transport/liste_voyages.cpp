/*
 * Builds the trip list from trips already computed as JSON: tiles, tab counters, filter choices,
 * rows and the sentence for an empty list. listeDesVoyages reads the trips once into VoyageLu
 * entries and answers the ranks of those to show; pageDeLaListeDesVoyages cuts one page out of
 * these ranks and has lignesDeLaListeDesVoyages write its rows. The tiles ignore search, filters
 * and period, while counters and ranks obey them. Upstream, voyagesDeLaListe arranges the stored
 * rows and passes them to voyagesVus.
 */
#include "transport/liste_voyages.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/pied_de_liste.h"
#include "referentiels/structures.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/marketeurs_clients.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;

constexpr std::string_view EN_ROUTE = "En route";
constexpr std::string_view PAS_ENCORE_CHARGE = "Pas encore chargé";
constexpr std::string_view RETOUR_ATTENDU = "Bon de retour attendu";
// The braces mark a place filled through socle::remplacer. The pieces below carry their own spaces
// and commas, because the sentences are built by plain concatenation.
constexpr std::string_view TRANSPORT_DES = "Transport des {n} voyages";
constexpr std::string_view VERS = " vers ";
constexpr std::string_view BON_DU = " bon de livraison du ";
constexpr std::string_view POUR = " pour ";
constexpr std::string_view ATTENDU = ", attendu ";
constexpr std::string_view COMPRIS = " compris";
constexpr std::string_view AUCUN_SUR_LA_ROUTE = "aucun camion sur la route";
constexpr std::string_view AUCUN_A_CHARGER = "aucun bon de livraison en attente de chargement";
constexpr std::string_view AUCUN_RETOUR = "aucun bon de retour à remettre";

constexpr std::string_view AUCUN_VOYAGE = "Aucun voyage pour le moment : chaque bon de livraison chargé fait un voyage.";
constexpr std::string_view AUCUN_POUR = "Aucun voyage ne correspond à « {recherche} »";
constexpr std::string_view DANS_LA_PERIODE = " dans la période affichée ; ";
constexpr std::string_view Y_CORRESPONDENT = "{n} voyages y correspondent";
constexpr std::string_view Y_CORRESPOND = "un voyage y correspond";
constexpr std::string_view EN_DEHORS = " en dehors";
constexpr std::string_view HORS_PERIODE = "Aucun voyage dans cet onglet pour la période affichée ; {n} voyages en dehors.";
// A single trip has its own wording, since the sentence above joins a figure to a plural noun;
// vide chooses between them.
constexpr std::string_view UN_HORS_PERIODE = "Aucun voyage dans cet onglet pour la période affichée ; un voyage en dehors.";
constexpr std::string_view AUCUN_DANS_L_ONGLET = "Aucun voyage dans cet onglet.";

constexpr std::string_view BON_DE_LIVRAISON_DU = "bon de livraison du ";
constexpr std::string_view MEME_TRAJET = " · même trajet que le ";
constexpr std::string_view TARIF = " · tarif ";
constexpr std::string_view PAS_ENCORE_CHARGE_SOUS = "pas encore chargé";
constexpr std::string_view A_SAISIR = "dépotés : à saisir";
constexpr std::string_view DEPOTES = " dépotés";
constexpr std::string_view MANQUANT = "manquant ";
constexpr std::string_view DEPART_PREVU = "départ prévu le ";
constexpr std::string_view DEPUIS_LE = "depuis le ";
constexpr std::string_view RETOUR_EN_RETARD = "Retour en retard";
constexpr std::string_view RETOUR_ATTENDU_PASTILLE = "Retour attendu";
constexpr std::string_view TERMINE = "Terminé";
constexpr std::string_view REMIS_LE = "remis le ";
constexpr std::string_view ANNULE = "Annulé";
constexpr std::string_view AUJOURDHUI = "aujourd'hui";

constexpr std::string_view PAYEE = "payée";
constexpr std::string_view PAYEE_EN_PARTIE = "payée en partie";
constexpr std::string_view A_REMETTRE = "à remettre";
constexpr std::string_view A_RECEVOIR = "à recevoir";
constexpr std::string_view BLOQUEE = "bloquée : bon de retour";
constexpr std::string_view APRES_LA_LIVRAISON = "après la livraison";
constexpr std::string_view APRES_LE_DEPOTAGE = "après le dépotage";
constexpr std::string_view A_FACTURER = "à facturer";
constexpr std::string_view SIGNE_A_CONFIRMER = "bon de livraison signé à confirmer";

const Json& de(const Json& vu, const char* cle) { return socle::valeurDe(vu, cle); }

// Where a trip goes: its destination's name, else its station's locality.
std::string litres(const Json& vu) { return socle::formaterLitres(entierDe(vu, "litres_bon")); }

// What the list reads once of each trip.
struct VoyageLu {
  // Points into the caller's array, as etape points into the trip's text: an entry must not
  // outlive the trips it was read from.
  const Json* vu;
  std::string_view etape;
  // Kept apart from retenu so that a trip which matches but falls outside the period can be
  // counted for the empty list's sentence.
  bool dansLaPeriode;
  bool retenu;  // passes the search and the filters
};

// The tabs overlap: "a_facturer" reads the trip's flag and not its stage, so a trip at
// "retour_attendu" that can be invoiced belongs to both tabs.
bool dansLOnglet(const VoyageLu& lu, std::string_view onglet) {
  const std::string_view e = lu.etape;
  if (onglet == "annules") return e == "annule";
  // Has to come before the tests below, or a cancelled trip would enter the final catch-all, which
  // takes any other tab name as the one for all trips.
  if (e == "annule") return false;
  if (onglet == "en_cours") return e == "a_charger" || e == "en_route";
  if (onglet == "a_retourner") return e == "retour_attendu";
  if (onglet == "a_facturer") return marketeur::ouiDe(*lu.vu, "facturable");
  if (onglet == "termines") return e == "termine";
  return true;
}

// A filter that is not set lets each trip through.
bool memeId(const Json& vu, const char* colonne, const std::optional<std::string>& filtre) {
  return !filtre || texteDe(vu, colonne) == *filtre;
}

// The query, reduced by nomPourChercher, contained in one of the six texts.
bool correspond(const Json& vu, const std::string& cherche) {
  const Json& station = de(vu, "station");
  for (const std::string_view texte :
       {texteDe(vu, "numero_bon"), texteDe(de(vu, "marketeur"), "nom"), texteDe(station, "nom"), texteDe(station, "localite"),
        texteDe(de(vu, "camion"), "immatriculation"), texteDe(de(vu, "chauffeur"), "nom")}) {
    // Both sides go through the same reduction, otherwise they could not meet. The query must fit
    // inside one text: a note number followed by a driver's name finds nothing.
    if (!texte.empty() && marketeur::nomPourChercher(texte).find(cherche) != std::string::npos) return true;
  }
  return false;
}

// A single trip is opened directly; none or several lead to the tab that lists them.
Json vers(const std::vector<const Json*>& comptes, std::string_view onglet) {
  if (comptes.size() == 1) return {{"ecran", "voyage"}, {"id", texteDe(*comptes.front(), "id")}};
  return {{"ecran", "onglet"}, {"onglet", onglet}};
}

Json tuile(std::string_view libelle, std::string valeur, std::string phrase, bool alerte, Json cible) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"phrase", std::move(phrase)}, {"alerte", alerte},
          {"vers", std::move(cible)}};
}

// The four tiles, over every trip not cancelled, in the list's order.
Json tuiles(const std::vector<VoyageLu>& lus, std::string_view aujourdhui) {
  std::vector<const Json*> enRoute, aCharger, attendus, comptes;
  for (const VoyageLu& lu : lus) {
    // Neither the period nor retenu is tested here, so the tiles stay the same while the user
    // searches or filters. A finished trip enters comptes alone.
    if (lu.etape == "annule") continue;
    comptes.push_back(lu.vu);
    if (lu.etape == "en_route") enRoute.push_back(lu.vu);
    else if (lu.etape == "a_charger") aCharger.push_back(lu.vu);
    else if (lu.etape == "retour_attendu") attendus.push_back(lu.vu);
  }
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);

  // The value counts all the trips on the road, but the sentence describes only the first in the
  // list's order. The loading tile below works the same way.
  std::string surLaRoute(AUCUN_SUR_LA_ROUTE);
  if (!enRoute.empty()) {
    const Json& v = *enRoute.front();
    surLaRoute = std::string(texteDe(v, "numero_bon")) + std::string(VERS) + std::string(ouIlVa(v)) + ", " + litres(v);
  }
  std::string aChargerPhrase(AUCUN_A_CHARGER);
  if (!aCharger.empty()) {
    const Json& v = *aCharger.front();
    aChargerPhrase = std::string(texteDe(v, "numero_bon")) + std::string(BON_DU) +
                     socle::formaterJourMois(texteDe(v, "date_bon"), annee) + ", " + litres(v) + std::string(POUR) +
                     std::string(ouIlVa(v));
  }
  std::string retour(AUCUN_RETOUR);
  if (!attendus.empty()) {
    // The unloading day, or the note's date while none is recorded. Cutting at ten characters
    // drops a time of day, so that an instant and a plain date compare by day.
    const auto jourDe = [](const Json* v) {
      return renseigne(*v, "depote_le") ? texteDe(*v, "depote_le").substr(0, 10) : texteDe(*v, "date_bon").substr(0, 10);
    };
    // Year-first dates compare correctly as text, "2025-03-02" before "2025-03-10"; of two equal
    // days the first in the list is kept.
    const Json* plusAncien = *std::min_element(attendus.begin(), attendus.end(),
                                               [&](const Json* a, const Json* b) { return jourDe(a) < jourDe(b); });
    // Days that can't be computed count as 0, so the sentence is still written.
    const std::int64_t jours = socle::joursEntre(jourDe(plusAncien), aujourdhui).value_or(0);
    retour = std::string(texteDe(*plusAncien, "numero_bon")) + std::string(ATTENDU) + socle::depuisJours(jours);
  }

  // The months of the counted notes, oldest first, then the notes not yet loaded.
  std::int64_t transport = 0;
  // The set keeps each month once and in calendar order, since "2025-11" sorts before "2026-01". A
  // day is added further down because nomDuMois is given a full date.
  std::set<std::string> moisVus;
  std::vector<std::string> pasCharges;
  for (const Json* v : comptes) {
    transport += entierDe(*v, "transport");
    moisVus.emplace(texteDe(*v, "date_bon").substr(0, 7));
  }
  // The trips to load are already part of comptes, hence of the sum: the sentence names them as
  // included, it adds nothing to the amount.
  for (const Json* v : aCharger) pasCharges.emplace_back(texteDe(*v, "numero_bon"));
  std::vector<std::string> mois;
  for (const std::string& m : moisVus) mois.push_back(socle::nomDuMois(m + "-01"));
  std::string phrase = socle::enumeration(mois);
  if (!pasCharges.empty()) phrase += ", " + socle::enumeration(pasCharges) + std::string(COMPRIS);
  // With exactly one trip, vers takes its first branch, so the empty tab name passed here is not
  // used.
  Json rentabilite = comptes.size() == 1 ? vers(comptes, "") : Json{{"ecran", "rentabilite"}};

  // Only the awaited-return tile can raise its alert, and does so from the first slip awaited; the
  // other three pass false.
  return Json::array({
      tuile(EN_ROUTE, socle::formaterEntier(static_cast<std::int64_t>(enRoute.size())), std::move(surLaRoute), false,
            vers(enRoute, "en_cours")),
      tuile(PAS_ENCORE_CHARGE, socle::formaterEntier(static_cast<std::int64_t>(aCharger.size())), std::move(aChargerPhrase),
            false, vers(aCharger, "en_cours")),
      tuile(RETOUR_ATTENDU, socle::formaterEntier(static_cast<std::int64_t>(attendus.size())), std::move(retour),
            !attendus.empty(), vers(attendus, "a_retourner")),
      tuile(socle::remplacer(TRANSPORT_DES, "{n}", socle::formaterEntier(static_cast<std::int64_t>(comptes.size()))),
            socle::formaterFrancs(transport), std::move(phrase), false, std::move(rentabilite)),
  });
}

// The cases go from the widest to the narrowest: no trip at all, then a search without result,
// then trips outside the period, then a plain empty tab. horsPeriode counts trips that pass the
// search and filters but not the period.
Json vide(bool aucun, std::string_view recherche, std::int64_t horsPeriode, bool toutePeriodeDejaLa) {
  std::string phrase;
  if (aucun) {
    phrase = AUCUN_VOYAGE;
  } else if (!recherche.empty()) {
    phrase = socle::remplacer(AUCUN_POUR, "{recherche}", recherche);
    // For the query "Kaya" with 3 trips outside: "Aucun voyage ne correspond à « Kaya » dans la
    // période affichée ; 3 voyages y correspondent en dehors." With none outside, the full stop
    // follows the quoted query.
    if (horsPeriode > 0) {
      phrase += std::string(DANS_LA_PERIODE) +
                (horsPeriode == 1 ? std::string(Y_CORRESPOND)
                                  : socle::remplacer(Y_CORRESPONDENT, "{n}", socle::formaterEntier(horsPeriode))) +
                std::string(EN_DEHORS);
    }
    phrase += ".";
  } else if (horsPeriode > 0) {
    phrase = horsPeriode == 1 ? std::string(UN_HORS_PERIODE)
                              : socle::remplacer(HORS_PERIODE, "{n}", socle::formaterEntier(horsPeriode));
  } else {
    phrase = AUCUN_DANS_L_ONGLET;
  }
  // The flags say what the empty screen can offer. Widening the period makes sense only if that
  // would bring trips in and the whole period isn't already chosen; with no trip at all, only
  // "nouveau" is set.
  return {{"phrase", std::move(phrase)},
          {"nouveau", aucun},
          {"toutePeriode", !aucun && horsPeriode > 0 && !toutePeriodeDejaLa},
          {"effacer", !aucun && !recherche.empty()}};
}

// Null when the trip has no such row; otherwise the text is read from the column the caller names,
// a plate for a truck or a name for a driver.
Json lien(const Json& ligne, const char* texte) {
  if (!ligne.is_object()) return nullptr;
  return {{"id", texteDe(ligne, "id")}, {"texte", texteDe(ligne, texte)}};
}

// Gives the badge of a row: label, tone, clock and the small text beneath. Each known stage
// returns on its own, and whatever is left falls to "Annulé".
Json etapeDe(const Json& vu, std::string_view aujourdhui, std::optional<int> annee) {
  const std::string_view etape = texteDe(vu, "etape");
  const auto pastille = [](std::string_view libelle, std::string_view ton, bool horloge, std::string sous) {
    return Json{{"libelle", libelle}, {"ton", ton}, {"horloge", horloge}, {"sous", std::move(sous)}};
  };
  if (etape == "a_charger") {
    const std::string sous =
        renseigne(vu, "depart_prevu_le") ? std::string(DEPART_PREVU) + socle::formaterJourEtMois(texteDe(vu, "depart_prevu_le")) : "";
    return pastille(PAS_ENCORE_CHARGE, "at", true, sous);
  }
  if (etape == "en_route") {
    // Without a loading day, the note's date stands in for it.
    const std::string_view jour = renseigne(vu, "charge_le") ? texteDe(vu, "charge_le") : texteDe(vu, "date_bon");
    return pastille(EN_ROUTE, "pe", false, std::string(DEPUIS_LE) + socle::formaterJourMois(jour, annee));
  }
  if (etape == "retour_attendu") {
    const std::string_view jour = renseigne(vu, "depote_le") ? texteDe(vu, "depote_le") : texteDe(vu, "date_bon");
    // A day later than today, or one that can't be read, is brought to 0 and shown as
    // "aujourd'hui". Unloaded on 3 March and seen on 5 March, the trip shows 2 days.
    const std::int64_t jours = std::max<std::int64_t>(0, socle::joursEntre(jour, aujourdhui).value_or(0));
    // Lateness is taken from the trip's own flag, not worked out from the number of days, so no
    // threshold lives here.
    const bool retard = marketeur::ouiDe(vu, "retourEnRetard");
    return pastille(retard ? RETOUR_EN_RETARD : RETOUR_ATTENDU_PASTILLE, retard ? "er" : "al", false,
                    jours == 0 ? std::string(AUJOURDHUI) : socle::pluriel(jours, "jour"));
  }
  if (etape == "termine")
    return pastille(TERMINE, "ok", false, std::string(REMIS_LE) + socle::formaterJourMois(texteDe(vu, "retour_remis_le"), annee));
  return pastille(ANNULE, "at", false, "");
}

// Under the invoice: its state, else where the trip stands for its invoice.
std::string_view sousLaFacture(const Json& vu) {
  // An existing invoice speaks first, by its payment state; the stage explains matters only while
  // there is none. The views returned point at the constants above and stay valid.
  const std::string_view etape = texteDe(vu, "etape");
  if (de(vu, "facture").is_object()) {
    const std::string_view etat = texteDe(vu, "factureEtat");
    if (etat == "payee") return PAYEE;
    if (etat == "payee_en_partie") return PAYEE_EN_PARTIE;
    if (etat == "a_remettre") return A_REMETTRE;
    // An invoice in any other state waits for its payment once the trip is finished; before that
    // it is held up by the return slip.
    return etape == "termine" ? A_RECEVOIR : BLOQUEE;
  }
  if (etape == "a_charger") return APRES_LA_LIVRAISON;
  if (etape == "en_route") return APRES_LE_DEPOTAGE;
  // Read after the two early stages, so a trip not yet unloaded gets its stage's wording whatever
  // this flag says.
  if (marketeur::ouiDe(vu, "facturable")) return A_FACTURER;
  return SIGNE_A_CONFIRMER;
}

Json choixDe(const std::map<std::string, std::string>& vus) { return marketeur::choixEnOrdreFrancais(vus); }

}  // namespace

// Answers positions in the given array under "rangs", not rows, so a caller can cut a page before
// any row is formatted. "vide" is null unless the chosen tab has nothing to show.
Json listeDesVoyages(const Json& voyages, const ChoixDeLaListeDesVoyages& choix, std::string_view aujourdhui) {
  // An unknown tab is refused at once: dansLOnglet would otherwise treat it as the tab for all
  // trips.
  const auto* const fin = std::end(ONGLETS_DE_LA_LISTE_DES_VOYAGES);
  if (std::find(std::begin(ONGLETS_DE_LA_LISTE_DES_VOYAGES), fin, choix.onglet) == fin)
    throw std::invalid_argument("onglet inconnu : " + choix.onglet);
  // The trimmed text is what the empty list quotes back to the user; the reduced form on the next
  // line serves only for comparing.
  const std::string recherche(socle::unicode::rogner(choix.recherche));
  const std::string cherche = marketeur::nomPourChercher(recherche);

  // One entry per trip, cancelled and rejected ones included, so that an entry's index is also its
  // trip's index in the given array. The ranks below rest on this.
  std::vector<VoyageLu> lus;
  lus.reserve(voyages.size());
  std::map<std::string, std::int64_t> compteurs;
  std::map<std::string, std::string> camions, chauffeurs, destinations;
  std::int64_t horsPeriode = 0;
  for (const Json& vu : voyages) {
    const std::string_view etape = texteDe(vu, "etape");
    const bool periode = socle::dansLaPeriode(texteDe(vu, "date_bon"), choix.periode);
    bool retenu = memeId(vu, "camion_id", choix.camion) && memeId(vu, "chauffeur_id", choix.chauffeur) &&
                  memeId(vu, "destination_id", choix.destination);
    // The text search comes last, as it reduces up to six texts per trip; a trip already refused
    // by a filter skips it. An empty reduced query rejects nothing.
    if (retenu && !cherche.empty()) retenu = correspond(vu, cherche);
    const VoyageLu& lu = lus.emplace_back(VoyageLu{&vu, etape, periode, retenu});
    // The choices are gathered before the filters apply, so picking one truck doesn't remove the
    // others from the menu. They are keyed by id, and the first label met for an id is kept.
    if (etape != "annule") {
      if (const Json& c = de(vu, "camion"); c.is_object()) camions.try_emplace(std::string(texteDe(c, "id")), texteDe(c, "immatriculation"));
      if (const Json& c = de(vu, "chauffeur"); c.is_object()) chauffeurs.try_emplace(std::string(texteDe(c, "id")), texteDe(c, "nom"));
      if (const Json& d = de(vu, "destination"); d.is_object()) destinations.try_emplace(std::string(texteDe(d, "id")), texteDe(d, "nom"));
    }
    if (!retenu) continue;
    // A trip outside the period is counted here and goes no further: it weighs on no tab counter.
    if (!periode) {
      ++horsPeriode;
      continue;
    }
    // Counts for all the tabs, not just the chosen one, and a trip adds one to each tab that takes
    // it.
    for (const std::string_view onglet : ONGLETS_DE_LA_LISTE_DES_VOYAGES) {
      if (dansLOnglet(lu, onglet)) ++compteurs[std::string(onglet)];
    }
  }

  Json rangs = Json::array();
  for (const VoyageLu& lu : lus) {
    // The distance from the start of the vector is the entry's index, which is the trip's rank.
    // Ranks come out ascending, so the given order is kept.
    if (lu.dansLaPeriode && lu.retenu && dansLOnglet(lu, choix.onglet)) rangs.push_back(&lu - lus.data());
  }
  Json videDeLaListe = nullptr;
  // An empty list of trips and an empty result are told apart by the first argument, which looks
  // at the trips before any filtering.
  if (rangs.empty())
    videDeLaListe = vide(voyages.empty(), recherche, horsPeriode, choix.periode.genre == socle::GenrePeriode::tout);
  return {
      {"rangs", std::move(rangs)},
      {"tuiles", tuiles(lus, aujourdhui)},
      {"compteurs", marketeur::compteursDesOnglets(compteurs, ONGLETS_DE_LA_LISTE_DES_VOYAGES)},
      {"choix", {{"camion", choixDe(camions)}, {"chauffeur", choixDe(chauffeurs)}, {"destination", choixDe(destinations)}}},
      {"vide", std::move(videDeLaListe)},
  };
}

// Writes one row per trip in the order received and filters nothing: choosing the trips is left to
// the caller.
Json lignesDeLaListeDesVoyages(const Json& voyages, std::string_view aujourdhui) {
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);
  Json lignes = Json::array();
  for (const Json& vu : voyages) {
    std::string sousNumero = std::string(BON_DE_LIVRAISON_DU) + socle::formaterDate(texteDe(vu, "date_bon"));
    // The other notes of the same journey are added after the date, as in "· même trajet que le
    // 12, 13"; a missing or empty list adds nothing.
    if (const Json& autres = de(vu, "duTrajet"); autres.is_array() && !autres.empty()) {
      std::vector<std::string> numeros;
      for (const Json& autre : autres) numeros.emplace_back(texteDe(autre, "numero_bon"));
      sousNumero += std::string(MEME_TRAJET) + socle::joints(numeros, ", ");
    }
    const std::string_view etape = texteDe(vu, "etape");
    // The stage decides before the figure does: litres unloaded are shown only past the first two
    // stages, and the text stays empty if none were entered.
    std::string sousLitres;
    if (etape == "a_charger") sousLitres = PAS_ENCORE_CHARGE_SOUS;
    else if (etape == "en_route") sousLitres = A_SAISIR;
    else if (const auto depote = entierOuNulDe(vu, "depote_litres")) sousLitres = socle::formaterLitres(*depote) + std::string(DEPOTES);
    // Shown only when above zero; otherwise the field is null.
    const std::int64_t manquant = entierDe(vu, "manquant");
    const Json& facture = de(vu, "facture");
    // The invoice text is greyed only without an invoice and when sousLaFacture falls to its last
    // answer. The test compares with the same constant, so rewording it keeps both in step.
    lignes.push_back({
        {"id", texteDe(vu, "id")},
        {"numero", texteDe(vu, "numero_bon")},
        {"sousNumero", std::move(sousNumero)},
        {"station", nomCourtStation(texteDe(de(vu, "station"), "nom"))},
        {"sousStation", std::string(ouIlVa(vu)) + std::string(TARIF) + socle::formaterParLitre(entierDe(vu, "tarif_destination"))},
        {"camion", lien(de(vu, "camion"), "immatriculation")},
        {"chauffeur", lien(de(vu, "chauffeur"), "nom")},
        {"litres", litres(vu)},
        {"sousLitres", std::move(sousLitres)},
        {"manquant", manquant > 0 ? Json(std::string(MANQUANT) + socle::formaterLitres(manquant)) : Json(nullptr)},
        {"etape", etapeDe(vu, aujourdhui, annee)},
        {"facture", facture.is_object() ? Json{{"id", texteDe(facture, "id")}, {"numero", texteDe(facture, "numero")}} : Json(nullptr)},
        {"sousFacture", sousLaFacture(vu)},
        {"factureGrisee", !facture.is_object() && sousLaFacture(vu) == SIGNE_A_CONFIRMER},
    });
  }
  return lignes;
}

// Tiles, counters and choices still describe the whole list; only the rows are limited to the
// page.
Json pageDeLaListeDesVoyages(const Json& voyages, const ChoixDeLaListeDesVoyages& choix, std::string_view aujourdhui,
                             std::int64_t page) {
  Json vue = listeDesVoyages(voyages, choix, aujourdhui);
  // The ranks serve this function alone, so they are taken out of the view and their key removed
  // before it is returned.
  const Json rangs = std::move(vue["rangs"]);
  vue.erase("rangs");
  const auto total = static_cast<std::int64_t>(rangs.size());
  const marketeur::PageDeListe laPage = marketeur::pageDeListe(total, page);
  Json visibles = Json::array();
  // Two steps lead to a trip: a position on the page gives a rank, the rank gives the trip. With
  // ranks 0, 3, 7 and a page from 1 up to but excluding 3, trips 3 and 7 are shown. Rows are
  // formatted for these alone.
  for (std::int64_t rang = laPage.debut; rang < laPage.fin; ++rang)
    visibles.push_back(voyages.at(rangs[static_cast<std::size_t>(rang)].get<std::size_t>()));
  vue["lignes"] = lignesDeLaListeDesVoyages(visibles, aujourdhui);
  vue["total"] = total;
  // The page number comes from pageDeListe, not from the request, so it matches the rows actually
  // cut.
  vue["page"] = laPage.page;
  vue["pages"] = laPage.pages;
  return vue;
}

// Null when there is no price structure to start from.
Json prixDuReseauEstime(const Json& structures, const Json& surcharges) {
  if (structures.empty()) return nullptr;
  // The first row is taken as the national structure, so the result depends on the order in which
  // the rows arrive.
  const Json& nationale = structures.front();
  Json surcharge = nullptr;
  // The first surcharge attached to that structure is used and later ones are not read; without a
  // match, a null is passed on.
  for (const Json& s : surcharges) {
    if (texteDe(s, "structure_id") == texteDe(nationale, "id")) {
      surcharge = s;
      break;
    }
  }
  // The price is copied into the returned value before the temporary structure it is read from
  // disappears.
  return socle::valeurDe(referentiels::structureEffective(nationale, surcharge), "prix_vente_detaillant");
}

// Takes the rows by value so that the large tables can be moved, not copied, into the result.
Json donneesDesVoyagesVus(RangeesDesVoyages r, std::string_view aujourdhui) {
  // Worked out first, from the structures and surcharges, which don't appear in the result
  // themselves: they serve only to complete the marketers further down.
  const Json prixDuReseau = prixDuReseauEstime(r.structures, r.surcharges);
  // The settings are the first row, or null when there is none. Stages are given as an empty
  // array, and the list's rows and tiles above read none.
  return {
      {"aujourdhui", aujourdhui},
      {"reglages", r.reglages.empty() ? Json(nullptr) : r.reglages.front()},
      {"voyages", std::move(r.voyages)},
      {"etapes", Json::array()},
      {"lignes", std::move(r.lignes)},
      {"factures", std::move(r.factures)},
      {"reglements", std::move(r.reglements)},
      {"stations", std::move(r.stations)},
      {"destinations", std::move(r.destinations)},
      {"camions", std::move(r.camions)},
      {"chauffeurs", std::move(r.chauffeurs)},
      {"marketeurs", avecLeContrePleinEstime(r.marketeurs, prixDuReseau)},
  };
}

// Consumes the rows: they are moved into donneesDesVoyagesVus, so a caller that still needs them
// must pass a copy.
Json voyagesDeLaListe(RangeesDesVoyages rangees, std::string_view aujourdhui) {
  return voyagesVus(donneesDesVoyagesVus(std::move(rangees), aujourdhui));
}

}  // namespace ambrelune::transport
