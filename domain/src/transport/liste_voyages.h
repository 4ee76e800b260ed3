// The trip list as its screen shows it, from the trips as voyagesVus answers them (most recent note
// first): the four tiles over every trip not cancelled, the tab counters and the rows kept by the search,
// the filters and the period, the filter menus' choices, the empty table's sentence, and what each column
// writes of a row. Two scopes stay apart: the tiles and the menus read every trip, whatever the period
// and filters; the counters and the rows, only what the user's choices keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::transport {

// The tabs of the list, `tous` (every trip not cancelled) first.
inline constexpr std::string_view ONGLETS_DE_LA_LISTE_DES_VOYAGES[] = {"tous",      "en_cours", "a_retourner",
                                                                       "a_facturer", "termines", "annules"};

struct ChoixDeLaListeDesVoyages {
  socle::Periode periode;
  std::string recherche;
  std::string onglet = "tous";  // another value: std::invalid_argument
  std::optional<std::string> camion, chauffeur, destination;
};

// `voyages`: the trips as voyagesVus answers them (their `etapes` unused). `aujourdhui`: a day.
//   {rangs, tuiles: [{libelle, valeur, phrase, alerte, vers: {ecran: "voyage" | "onglet" | "rentabilite",
//    id?, onglet?}}], compteurs: {onglet: n}, choix: {camion, chauffeur, destination: [{valeur, libelle}]},
//    vide: null | {phrase, nouveau, toutePeriode, effacer}}
// `rangs` are positions in `voyages`, every page. `vide.nouveau`: no trip at all (the screen offers a new
// one to who may enter); `toutePeriode`: offer to search the whole period; `effacer`: to clear the search.
Json listeDesVoyages(const Json& voyages, const ChoixDeLaListeDesVoyages& choix, std::string_view aujourdhui);

// What each column writes of these trips (as voyagesVus answers them), one object per trip:
//   {id, numero, sousNumero, station, sousStation, camion: {id, texte} | null, chauffeur: {id, texte} |
//    null, litres, sousLitres, manquant: text | null, etape: {libelle, ton, horloge, sous}, facture: {id,
//    numero} | null, sousFacture, factureGrisee}
// `ton` is one of the pills' tones ("at" neutral, "pe" under way, "al" to watch, "er" at fault, "ok" done);
// `horloge`: the pill shows the clock.
Json lignesDeLaListeDesVoyages(const Json& voyages, std::string_view aujourdhui);

// One page of the list, as the worker answers the screen: what listeDesVoyages says but `rangs`, and
// `total` (the rows kept), `page` (from 1, within the pages), `pages` and `lignes` (the page's rows,
// LIGNES_PAR_PAGE at most, as lignesDeLaListeDesVoyages writes them).
Json pageDeLaListeDesVoyages(const Json& voyages, const ChoixDeLaListeDesVoyages& choix, std::string_view aujourdhui,
                             std::int64_t page);

// The trips as the list reads them, joined in the worker from the rows of its statements: the trips (most
// recent note first), the invoice lines not taken off, the invoices, the payments not cancelled, the
// stations, destinations, trucks, drivers and marketers, the settings' rows (none or one), the network's
// structure of essence in force (none or one) and its overrides; then voyagesVus of them, without stages.
struct RangeesDesVoyages {
  Json voyages, lignes, factures, reglements, stations, destinations, camions, chauffeurs, marketeurs, reglages,
      structures, surcharges;
};
Json voyagesDeLaListe(RangeesDesVoyages rangees, std::string_view aujourdhui);
// The network's retail price of essence in force (`structures`: none or one) with the company's override:
// it estimates a marketer's shortage price when its record gives none, which the invoices' states read.
Json prixDuReseauEstime(const Json& structures, const Json& surcharges);
// The same rows as voyagesVus reads them (`etapes` empty), the marketers' shortage price estimated.
Json donneesDesVoyagesVus(RangeesDesVoyages rangees, std::string_view aujourdhui);

}  // namespace ambrelune::transport
