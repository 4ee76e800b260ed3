// The haulier's invoice list as its screen shows it, computed in the worker from the invoices and the trips
// as facturesVues and voyagesVus answer them: the four figures over every invoice and trip, the tab
// counters, and one page of rows in groups (by month of the invoice's date or by marketer), each group
// opening with its sentence over all its invoices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "transport/liste_voyages.h"

namespace ambrelune::transport {

// The tabs of the list, `toutes` first.
inline constexpr std::string_view ONGLETS_DE_LA_LISTE_DES_FACTURES[] = {"toutes", "a_remettre", "bloquee", "a_recevoir",
                                                                        "payee"};

struct ChoixDeLaListeDesFactures {
  std::string onglet = "toutes";  // another value: std::invalid_argument
  std::string grouper = "mois";   // "mois" or "marketeur"; another value: std::invalid_argument
};

// `factures` as facturesVues answers them (most recent first), `voyages` as voyagesVus does.
//   {chiffres: [{libelle, valeur, detail, vers: {ecran: "facture" | "liste" | "nouvelle" | "voyage" |
//    "voyages", id?} | null}], compteurs: {onglet: n}, groupes: [{titre, lignes}], vide: null | {phrase,
//    toutes}, total, page, pages}
// `titre`: the group's sentence ("Novembre 2026 · " then phraseDuGroupe of its invoices); `lignes` the page's
// rows, LIGNES_PAR_PAGE at most over the groups: {id, numero, marketeur, bons: [{id, numero}], sousBons,
// datee, net, annulee, sousNet, etat: {libelle, ton, icone}}. `vide.toutes`: the tab is empty, not the list.
Json pageDeLaListeDesFactures(const Json& factures, const Json& voyages, const ChoixDeLaListeDesFactures& choix,
                              std::int64_t page);

// The invoice badge: its label, tone and icon (null for none).
Json pastilleDeLaFacture(std::string_view etat);

// The invoices as the list reads them, joined in the worker: the trips as voyagesDeLaListe answers them, then
// the rows of the invoices (most recent first), their lines not taken off, every payment (by day then
// creation), the marketers, the settings' rows (none or one), and the network's structure in force and its
// overrides (the marketers' shortage price estimated as for the trips).
struct RangeesDesFactures {
  Json voyages, factures, lignes, reglements, marketeurs, reglages, structures, surcharges;
};
Json facturesDeLaListe(RangeesDesFactures rangees);

}  // namespace ambrelune::transport
