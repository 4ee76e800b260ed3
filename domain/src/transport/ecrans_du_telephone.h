// What the haulier's phone screens show of the trips, invoices, drivers and fleet, computed in the worker over
// the reads the office screens share: the home's tiles and trips under way, one page of a trip list, one page
// of the invoices in groups. Trips and invoices are taken as voyagesDeLaListe and facturesDeLaListe answer
// them (most recent first); cancelled trips are left out everywhere. Nothing reads a clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// A trip or invoice row of a phone card: {id, titre, sous, pastille: {libelle, ton}, chauffeur: {nom,
// telephone} | null (the driver to call)}. Tones as the pills' ("at", "pe", "al", "er", "ok").

// The home: `chauffeurs` as chauffeursVus answers them, `parc` as parcSansVoyages does. →
//   {enCours: {valeur, phrase}, aRetourner: {valeur, phrase, alerte}, voyagesEnCours: {nombre, lignes},
//    aFacturer: {valeur, phrase}, aRecevoir: {valeur, phrase}, chauffeurs: {valeur, phrase},
//    papiers: {phrase, alerte}}
// Values are written figures (a count, or francs without "GNF"); `alerte`: the line says what is wrong.
Json accueilDuTelephone(const Json& voyages, const Json& factures, const Json& chauffeurs, const Json& parc,
                        std::string_view aujourdhui);

// The phone's trip lists, `en_cours` first.
inline constexpr std::string_view ONGLETS_DES_VOYAGES_AU_TELEPHONE[] = {"en_cours", "a_retourner", "termines"};

// One page of a phone trip list (`onglet` of ONGLETS_DES_VOYAGES_AU_TELEPHONE, else std::invalid_argument):
// {titre, nombre, lignes, page, pages}; the trips on the road first, then in the order given.
Json voyagesDuTelephone(const Json& voyages, std::string_view onglet, std::string_view aujourdhui, std::int64_t page);

// One page of the phone's invoices grouped by `grouper` ("mois" or "camion", else std::invalid_argument):
// {groupes: [{titre, nombre, ton, lignes}], aFacturer: {valeur, phrase}, total, page, pages}. By month, the
// latest first; by truck, an invoice is in the group of each truck of its notes (a note without truck in a
// group titled "", first), by registration. A group's `nombre` and `ton` count all its invoices; its
// `lignes`, the page's. `voyages`: for the tile of the notes to invoice.
Json facturesDuTelephone(const Json& factures, const Json& voyages, std::string_view grouper, std::int64_t page);

}  // namespace ambrelune::transport
