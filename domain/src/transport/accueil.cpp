/*
 * Builds the JSON of the transport home page: an introduction with the date, four tiles and a
 * to-do list. Trips are first sorted into groups by what they await; the first three tiles and the
 * to-do lines read those groups, while the invoices serve only the last tile. The groups hold
 * pointers into the caller's `voyages`, which must stay alive and unchanged until the result is
 * built. Today's date comes in as an argument and sets both the year and the day counts.
 */
#include "transport/accueil.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "referentiels/produits.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/alertes_transport.h"
#include "transport/etape_voyage.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

// The leading spaces and separators belong to these texts: they are appended straight after a
// date, a number or a name, with nothing added between.
constexpr std::string_view INTRODUCTION =
    " · vos voyages, vos bons de livraison à retourner et à facturer, et les papiers de vos camions.";
constexpr std::string_view VOYAGES_EN_COURS = "Voyages en cours";
constexpr std::string_view AUCUN_EN_COURS = "Aucun voyage en cours";
constexpr std::string_view EN_ROUTE_VERS = " en route vers ";
constexpr std::string_view PAS_ENCORE_CHARGE = " pas encore chargé";
constexpr std::string_view A_RETOURNER = "Bons de livraison à retourner";
constexpr std::string_view LIVRE_LE = ", livré le ";
constexpr std::string_view LE_PLUS_ANCIEN = ", le plus ancien livré le ";
constexpr std::string_view TOUS_REMIS = "Tous les bons de retour sont remis";
constexpr std::string_view A_FACTURER = "Bons de livraison à facturer";
constexpr std::string_view LIVRE_ET_SIGNE = ", livré et signé";
constexpr std::string_view LIVRES_ET_SIGNES = ", livrés et signés";
constexpr std::string_view DES_SON_DEPOTAGE = " dès son dépotage à ";
constexpr std::string_view DES_LEUR_DEPOTAGE = " dès leur dépotage";
constexpr std::string_view RIEN_A_FACTURER = "Aucun bon de livraison livré et signé à facturer";
constexpr std::string_view A_RECEVOIR = "À recevoir";
constexpr std::string_view AUCUNE_A_RECEVOIR = "Aucune facture à recevoir";
constexpr std::string_view ET = " · et ";
constexpr std::string_view BLOQUEE = " bloquée";
constexpr std::string_view BLOQUEES = " bloquées";

// A word in braces is replaced at use, so it must be spelled exactly as in the call to
// `phraseDuModele` or `remplacer` that fills it.
constexpr std::string_view VOYAGE_PAS_CHARGE = "Voyage {numero} pas encore chargé";
constexpr std::string_view VOYAGE_EN_ROUTE = "Voyage {numero} en route vers {lieu} depuis le {jour}";
constexpr std::string_view DEPOTAGE_A_SAISIR =
    " · le dépotage se saisit à l'arrivée à {station}, puis le bon de livraison se facture";
constexpr std::string_view LIVRE_SIGNE_A = " · livré et signé à ";
constexpr std::string_view LIVRE_A = " · livré à ";
constexpr std::string_view RESTE_BLOQUEE = " ; sans lui, la facture {facture} reste bloquée";
constexpr std::string_view PAS_ENCORE_FACTURE = " ; pas encore facturé";
constexpr std::string_view BON_A_FACTURER = "Bon de livraison {numero} livré et signé, pas encore facturé";
constexpr std::string_view TRANSPORT_A_FACTURER = " · transport à facturer ";
constexpr std::string_view NOTER_LE_CHARGEMENT = "Noter le chargement";
constexpr std::string_view NOTER_LE_DEPOTAGE = "Noter le dépotage";
constexpr std::string_view NOTER_LE_RETOUR = "Noter le bon de retour remis";
constexpr std::string_view NOUVELLE_FACTURE = "Nouvelle facture";

// A `vers` value says where a tile or a gesture leads: a screen, with a trip's id or a tab when
// the screen takes one.
Json versLeVoyage(const Json& vu) { return {{"ecran", "voyage"}, {"id", texteDe(vu, "id")}}; }
Json versLesVoyages(std::string_view onglet) { return {{"ecran", "voyages"}, {"onglet", onglet}}; }
// Carries no trip id, so the tile and the lines that use it all lead to the same place.
const Json VERS_LA_NOUVELLE_FACTURE = {{"ecran", "nouvelle"}};

std::string numeroDe(const Json& vu) { return numeroCourtDuBon(texteDe(vu, "numero_bon")); }
// Keeps the day alone: 2025-03-09T14:20 becomes 2025-03-09, and a text of ten characters or fewer
// stays whole. `trier` relies on this form to order the returns.
std::string jourLivre(const Json& vu) { return jourLivreDuVoyage(vu).substr(0, 10); }
// The name held by a linked row of the trip, or an empty text when that row is missing, so callers
// can join the result without testing it.
std::string_view nomDe(const Json& vu, const char* ligne, const char* colonne) {
  const Json& l = valeurDe(vu, ligne);
  return l.is_object() ? texteDe(l, colonne) : std::string_view();
}
std::string stationCourte(const Json& vu) { return nomCourtStation(nomDe(vu, "station", "nom")); }

std::vector<std::string> numerosDe(const std::vector<const Json*>& voyages) {
  std::vector<std::string> numeros;
  for (const Json* v : voyages) numeros.push_back(numeroDe(*v));
  return numeros;
}

// "{nom}, 620 12 34 56": the driver's name, with his telephone when known.
std::string chauffeurDe(const Json& vu) {
  const Json& chauffeur = valeurDe(vu, "chauffeur");
  if (!chauffeur.is_object()) return {};
  std::string texte(texteDe(chauffeur, "nom"));
  if (renseigne(chauffeur, "telephone")) texte += ", " + socle::formaterTelephone(texteDe(chauffeur, "telephone"));
  return texte;
}

// The shape shared by the four tiles. Only the tile of returns passes true for `alerte`, and only
// when at least one is awaited.
Json tuile(std::string_view libelle, std::string valeur, std::string phrase, bool alerte, Json vers) {
  return {{"libelle", libelle},
          {"valeur", std::move(valeur)},
          {"phrase", std::move(phrase)},
          {"alerte", alerte},
          {"vers", std::move(vers)}};
}

Json geste(std::string_view libelle, Json vers) { return {{"libelle", libelle}, {"vers", std::move(vers)}}; }

// The title travels as a phrase made of pieces, hence `enJson`, whereas the detail is plain text.
// The id is the trip's, so a trip must not give two lines.
Json ligne(const Json& vu, std::string_view ton, std::string_view icone, socle::Phrase titre, std::string detail,
           Json gestes) {
  return {{"id", texteDe(vu, "id")},
          {"ton", ton},
          {"icone", icone},
          {"titre", socle::enJson(titre)},
          {"detail", std::move(detail)},
          {"gestes", std::move(gestes)}};
}

// The trips by what they await, each group in the order of the reads, the returns oldest delivery first.
struct VoyagesDuJour {
  // One trip can sit in several groups: one on the road is in both `enCours` and `enRoute`, and
  // one that awaits its return and can be invoiced is in both `attendus` and `facturables`.
  std::vector<const Json*> enCours, aCharger, enRoute, attendus, facturables;
};

VoyagesDuJour trier(const Json& voyages) {
  VoyagesDuJour t;
  for (const Json& v : voyages) {
    const std::string_view etape = texteDe(v, "etape");
    // Leaving here keeps a cancelled trip out of every group, even when it is marked `facturable`.
    if (etape == cleDe(EtapeVoyage::annule)) continue;
    if (etape == cleDe(EtapeVoyage::a_charger)) t.aCharger.push_back(&v);
    if (etape == cleDe(EtapeVoyage::en_route)) t.enRoute.push_back(&v);
    // Filled in the same pass so that loading and driving trips stay mixed in the order they were
    // read; joining the two groups afterwards would lose it.
    if (etape == cleDe(EtapeVoyage::a_charger) || etape == cleDe(EtapeVoyage::en_route)) t.enCours.push_back(&v);
    if (etape == cleDe(EtapeVoyage::retour_attendu)) t.attendus.push_back(&v);
    // Tested apart from the stage, since being ready to invoice does not depend on it here.
    if (ouiDe(v, "facturable")) t.facturables.push_back(&v);
  }
  // Days written year first compare correctly as text. The stable sort keeps trips delivered on
  // the same day in the order they were read, and an empty day would come first.
  std::stable_sort(t.attendus.begin(), t.attendus.end(),
                   [](const Json* a, const Json* b) { return jourLivre(*a) < jourLivre(*b); });
  return t;
}

std::string nombre(std::size_t n) { return socle::formaterEntier(static_cast<std::int64_t>(n)); }

Json tuileEnCours(const VoyagesDuJour& t) {
  // Empty means two things below: no separator is due yet and, after the loop, there was no trip
  // to name.
  std::string phrase;
  for (const Json* v : t.enCours) {
    if (!phrase.empty()) phrase += " · ";
    phrase += numeroDe(*v);
    phrase += texteDe(*v, "etape") == cleDe(EtapeVoyage::en_route)
                  ? std::string(EN_ROUTE_VERS) + std::string(ouIlVa(*v))
                  : std::string(PAS_ENCORE_CHARGE);
  }
  return tuile(VOYAGES_EN_COURS, nombre(t.enCours.size()), phrase.empty() ? std::string(AUCUN_EN_COURS) : phrase, false,
               versLesVoyages("en_cours"));
}

Json tuileARetourner(const VoyagesDuJour& t, std::string_view aujourdhui, std::optional<int> annee) {
  const auto& attendus = t.attendus;
  if (attendus.empty()) return tuile(A_RETOURNER, "0", std::string(TOUS_REMIS), false, versLesVoyages("a_retourner"));
  // The front is the oldest delivery only because `trier` has sorted this group.
  const std::string livre = jourLivre(*attendus.front());
  std::string phrase;
  if (attendus.size() == 1) {
    // When the days cannot be counted, the phrase says 0 rather than failing.
    const std::int64_t jours = socle::joursEntre(livre, aujourdhui).value_or(0);
    phrase = numeroDe(*attendus.front()) + std::string(LIVRE_LE) + socle::formaterJourMois(livre, annee) + ", " +
             socle::pluriel(jours, "jour");
  } else {
    phrase =
        socle::enumeration(numerosDe(attendus)) + std::string(LE_PLUS_ANCIEN) + socle::formaterJourMois(livre, annee);
  }
  // A single return leads straight to its trip; several lead to the tab that lists them.
  return tuile(A_RETOURNER, nombre(attendus.size()), std::move(phrase), true,
               attendus.size() == 1 ? versLeVoyage(*attendus.front()) : versLesVoyages("a_retourner"));
}

Json tuileAFacturer(const VoyagesDuJour& t) {
  std::string phrase;
  // The figure counts only what can be invoiced now. When that is nothing, the phrase announces
  // what will follow: with no trip to invoice and two on the road, the tile shows 0 and names
  // those two.
  if (!t.facturables.empty()) {
    phrase = socle::enumeration(numerosDe(t.facturables)) +
             std::string(t.facturables.size() > 1 ? LIVRES_ET_SIGNES : LIVRE_ET_SIGNE);
  } else if (t.enRoute.size() == 1) {
    // The station is named only for a single trip; several may be bound for different ones.
    phrase = "le " + numeroDe(*t.enRoute.front()) + std::string(DES_SON_DEPOTAGE) + stationCourte(*t.enRoute.front());
  } else if (!t.enRoute.empty()) {
    phrase = "les " + socle::enumeration(numerosDe(t.enRoute)) + std::string(DES_LEUR_DEPOTAGE);
  } else {
    phrase = RIEN_A_FACTURER;
  }
  return tuile(A_FACTURER, nombre(t.facturables.size()), std::move(phrase), false, VERS_LA_NOUVELLE_FACTURE);
}

// The invoices in `etat`, oldest date first, and the sum of what is to be received on them.
std::vector<const Json*> dansLEtat(const Json& factures, std::string_view etat, std::int64_t& somme) {
  std::vector<const Json*> gardees;
  for (const Json& f : factures) {
    if (texteDe(f, "etat") != etat) continue;
    gardees.push_back(&f);
    // Adds to the caller's total without resetting it, so each state needs its own variable,
    // starting at zero.
    somme += entierDe(valeurDe(f, "calcul"), "aRecevoir");
  }
  // Dates are compared as text, and invoices of the same date keep the order in which they came.
  std::stable_sort(gardees.begin(), gardees.end(),
                   [](const Json* a, const Json* b) { return texteDe(*a, "datee_du") < texteDe(*b, "datee_du"); });
  return gardees;
}

// The tile's figure covers only the invoices in `a_recevoir`; the blocked sum is told in the
// phrase alone. With 100000 to receive and 40000 blocked, the figure is 100000 and the phrase ends
// with 40000, not a total of 140000.
Json tuileARecevoir(const Json& factures) {
  std::int64_t aRecevoir = 0;
  std::int64_t bloque = 0;
  const auto recues = dansLEtat(factures, "a_recevoir", aRecevoir);
  const auto bloquees = dansLEtat(factures, "bloquee", bloque);
  std::vector<std::string> numeros;
  for (const Json* f : recues) numeros.emplace_back(texteDe(*f, "numero"));
  std::string phrase;
  for (const std::string& n : numeros) phrase += (phrase.empty() ? "" : ", ") + n;
  if (!bloquees.empty()) {
    std::vector<std::string> numerosBloques;
    for (const Json* f : bloquees) numerosBloques.emplace_back(texteDe(*f, "numero"));
    // The link word is added only after a first list; with blocked invoices alone, the phrase
    // opens on their numbers.
    if (!phrase.empty()) phrase += ET;
    phrase += socle::enumeration(numerosBloques) + std::string(bloquees.size() > 1 ? BLOQUEES : BLOQUEE) + ", " +
              socle::formaterFrancs(bloque);
  }
  return tuile(A_RECEVOIR, socle::formaterFrancs(aRecevoir), phrase.empty() ? std::string(AUCUNE_A_RECEVOIR) : phrase,
               false, {{"ecran", "factures"}, {"onglet", "a_recevoir"}});
}

// The two kinds of piece the title models take: running text, and a delivery note's number, which
// `socle::numero` builds so that it stays distinct from the words around it.
socle::Morceau texteSimple(std::string texte) { return {socle::Morceau::Genre::texte, std::move(texte)}; }
socle::Morceau numeroDuBon(const Json& vu) { return socle::numero(numeroDe(vu)); }

// Takes no year, unlike the next two builders, because this line writes no date.
Json aCharger(const Json& vu) {
  const Json& camion = valeurDe(vu, "camion");
  std::string detail = std::string(nomDe(vu, "station", "nom")) + " · " +
                       socle::formaterLitres(entierDe(vu, "litres_bon")) + " " +
                       referentiels::duProduit(texteDe(vu, "produit_id"), std::nullopt) + " · camion " +
                       std::string(camion.is_object() ? texteDe(camion, "immatriculation") : "") + " et " +
                       std::string(nomDe(vu, "chauffeur", "nom"));
  return ligne(vu, "at", "horloge", socle::phraseDuModele(VOYAGE_PAS_CHARGE, {{"{numero}", numeroDuBon(vu)}}),
               std::move(detail), Json::array({geste(NOTER_LE_CHARGEMENT, versLeVoyage(vu))}));
}

Json enRoute(const Json& vu, std::optional<int> annee) {
  // The day of loading when it was noted, otherwise the date of the delivery note, so the title
  // has a day to show in both cases.
  const std::string depuis(renseigne(vu, "charge_le") ? texteDe(vu, "charge_le") : texteDe(vu, "date_bon"));
  const std::string jour = socle::formaterJourMois(depuis.substr(0, 10), annee);
  std::string detail = chauffeurDe(vu) + socle::remplacer(DEPOTAGE_A_SAISIR, "{station}", stationCourte(vu));
  return ligne(vu, "pe", "camion-route",
               socle::phraseDuModele(VOYAGE_EN_ROUTE, {{"{numero}", numeroDuBon(vu)},
                                                       {"{lieu}", texteSimple(std::string(ouIlVa(vu)))},
                                                       {"{jour}", texteSimple(jour)}}),
               std::move(detail), Json::array({geste(NOTER_LE_DEPOTAGE, versLeVoyage(vu))}));
}

Json attendu(const Json& vu, std::string_view aujourdhui, std::optional<int> annee) {
  const std::string livre = jourLivre(vu);
  // Counted as in the tile of returns, so both show the same number of days for the same trip.
  const std::int64_t jours = socle::joursEntre(livre, aujourdhui).value_or(0);
  std::string detail = chauffeurDe(vu) + std::string(ouiDe(vu, "bon_signe") ? LIVRE_SIGNE_A : LIVRE_A) +
                       stationCourte(vu) + " le " + socle::formaterJourMois(livre, annee) + ", " +
                       socle::pluriel(jours, "jour");
  const Json& facture = valeurDe(vu, "facture");
  const bool facturable = ouiDe(vu, "facturable");
  // An existing invoice comes first: the line then names what the missing note holds up. "Not yet
  // invoiced" is said only without an invoice and when the trip can be invoiced; otherwise nothing
  // is added.
  if (facture.is_object())
    detail += socle::remplacer(RESTE_BLOQUEE, "{facture}", texteDe(facture, "numero"));
  else if (facturable)
    detail += PAS_ENCORE_FACTURE;
  Json gestes = Json::array({geste(NOTER_LE_RETOUR, versLeVoyage(vu))});
  // This second gesture stands in for the separate invoicing line, which `accueilTransport` leaves
  // out for a trip at this stage.
  if (facturable) gestes.push_back(geste(NOUVELLE_FACTURE, VERS_LA_NOUVELLE_FACTURE));
  const Json& marketeur = valeurDe(vu, "marketeur");
  // Lateness is read from the trip's own `retourEnRetard`, not worked out from `jours`, so the
  // tone and the count come from different sources. Without a marketeur row the title receives no
  // name rather than an empty one.
  return ligne(
      vu, ouiDe(vu, "retourEnRetard") ? "er" : "al", "document",
      titreBonDeRetour(numeroDe(vu),
                       marketeur.is_object() ? std::optional(std::string(texteDe(marketeur, "nom"))) : std::nullopt),
      std::move(detail), std::move(gestes));
}

// Serves trips that can be invoiced and are not waiting for their return note; the amount shown is
// the trip's `transport`.
Json aFacturer(const Json& vu) {
  std::string detail = std::string(nomDe(vu, "station", "nom")) + " · " +
                       socle::formaterLitres(entierDe(vu, "litres_bon")) + std::string(TRANSPORT_A_FACTURER) +
                       socle::formaterFrancs(entierDe(vu, "transport"));
  return ligne(vu, "pe", "facture", socle::phraseDuModele(BON_A_FACTURER, {{"{numero}", numeroDuBon(vu)}}),
               std::move(detail), Json::array({geste(NOUVELLE_FACTURE, VERS_LA_NOUVELLE_FACTURE)}));
}

}  // namespace

Json accueilTransport(const Json& voyages, const Json& factures, std::string_view aujourdhui) {
  const VoyagesDuJour t = trier(voyages);
  // Read from the first four characters, 2025 in 2025-03-09, and handed to each step that writes a
  // day and month.
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);
  Json aFaire = Json::array();
  // The list follows a trip's progress: to load, on the road, return awaited, to invoice. Inside
  // each part the order is the one `trier` left.
  for (const Json* v : t.aCharger) aFaire.push_back(aCharger(*v));
  for (const Json* v : t.enRoute) aFaire.push_back(enRoute(*v, annee));
  for (const Json* v : t.attendus) aFaire.push_back(attendu(*v, aujourdhui, annee));
  for (const Json* v : t.facturables) {
    // A trip that also awaits its return already has a line from `attendu`, with the invoice
    // gesture on it; without this test it would appear twice under the same id. The invoicing tile
    // still counts it.
    if (texteDe(*v, "etape") != cleDe(EtapeVoyage::retour_attendu)) aFaire.push_back(aFacturer(*v));
  }
  return {{"introduction", socle::formaterDateLongue(aujourdhui) + std::string(INTRODUCTION)},
          {"tuiles", Json::array({tuileEnCours(t), tuileARetourner(t, aujourdhui, annee), tuileAFacturer(t),
                                  tuileARecevoir(factures)})},
          {"aFaire", std::move(aFaire)}};
}

}  // namespace ambrelune::transport
