// What the situations screen shows, computed beside the rows in two steps: once per change of the rows,
// the notes that count with what the screen says of each (its client's name, its sommier, its invoice)
// and each client's account (donneesDesSituations); then, for the chosen period, the four tiles, the
// blocks from the sales to the equalisation, the printed sheet's header and the exported sheet
// (ecranDesSituations). The page receives the second answer alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "marketeur/clients/clients_vus.h"
#include "marketeur/situations/situations.h"
#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// The notes of the history and of the export, a page.
inline constexpr std::int64_t BONS_DE_L_HISTORIQUE_PAR_PAGE = 50;

// The stop time of a situation: "15/03/2026, 10 h", the hour without its minutes.
std::string arreteeAu(std::string_view aujourdhui, std::int64_t heure);

// `structures`: the effective price structures; `lignes`: what the client list reads (clients_vus.h; stations,
// orders and sommiers are not read). Answers {`bons` and `textes`: the notes that count in the money with their
// operation (bonsChiffres, lectures_de_l_argent.h), by date then number, as the bytes of their BonCompte records
// (read back by bonsComptesDesDonnees), each with `rang` (its row in `lignes.bons`, which holds what only the
// history's page shows: its id, full number, sommier and steps), its client's id and name from the client record
// and `facture` (its invoice's rank in `factures`, or SANS_FACTURE); `factures`: each invoice once, {`id`,
// `numero`, `pastille`, `etat`: the state in words, `reglement`}; `comptes`: each client's `du`, `enAttente`,
// `montantAFacturer`, `avance`, `contrePlein`}.
Json donneesDesSituations(const Json& structures, const LignesDesClients& lignes, std::string_view aujourdhui);
// The notes of donneesDesSituations' answer; std::invalid_argument for any other value.
BonsComptes bonsComptesDesDonnees(const Json& donnees);

struct ChoixDesSituations {
  socle::Periode periode;
  std::int64_t page = 1;  // of the history, from 1
};

// What the screen reads besides donneesDesSituations: the notes it was computed over (its `lignes.bons`), the
// result's charges (ChargeVue), the sommiers with their balance, the alerts of the day, the settings row (or
// null), the settlements with the State and those of the clients.
struct SourcesDesSituations {
  const Json& donnees;
  const Json& bons;
  const Json& charges;
  const Json& sommiers;
  const Json& alertes;
  const Json& reglages;
  const Json& paiements;
  const Json& reglements;
};

// Everything the screen shows for the period on that day at that hour, each figure written: {`impression`,
// `tuiles`, `ventesParClient`, `ventesParDestination`, `situation`, `encaisse`, `historique`, `sommiers`,
// `perequation`, `export` ({`fichier`, `feuille`: the sheet classeurXlsx writes})}.
Json ecranDesSituations(const SourcesDesSituations& sources, const ChoixDesSituations& choix,
                        std::string_view aujourdhui, std::int64_t heure);

}  // namespace ambrelune::marketeur
