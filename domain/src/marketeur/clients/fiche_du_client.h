// The client card as its screen shows it, computed where the rows are from the rows of that one client
// (and the small tables that name things): its head, four figures, record, balance, history, stations
// and orders with their notes and invoices, and what can be given back to it.
#pragma once

#include <string_view>

#include "marketeur/clients/liste_des_clients.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `lignes`: as clientsDeLaListe reads them, but `clients` holds every client (for the owner's other
// clients) and the other lists only this client's rows (`bons`: lignesDesBonsVus of its notes, which are
// also those its invoices carry); `apporteurs` and `transporteurs`: `id` and `nom`; `referentiel`: as
// listeDesClients reads it. Answers null when no client has this id, else {`entete`, `gestes`,
// `chiffres`, `fiche`, `solde`, `historique`, `stations`, `commandes`, `rendre`}: texts as the card writes
// them (fiche_du_client.cpp says each part).
Json ficheDuClient(const LignesDesClients& lignes, const Json& apporteurs, const Json& transporteurs,
                   const Json& referentiel, std::string_view clientId, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
