// A carrier's card as its screen shows it, from the carriers as transporteursVus answers them and the
// notes they point into: its badges and lead, the client that names it, four figures, its invoices each
// with its state badge and its notes, its notes on no invoice, and its known drivers and trucks.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Null when `id` is no carrier of `vus`. `clients`: the clients whose `transporteur_id` is this carrier
// (`id`, `nom`); `reglages`: the settings' rows (none or one: the late-return setting, 7 days without).
//   {id, nom, actif, cleTva, payePar, phrase, client: null | {id, nom},
//    chiffres: [{libelle, valeur, detail (a phrase), ton: "al" | "ok" | null}],
//    factures: [{id, numero, recueLe, pastille: {libelle, ton, icone}, droite (a phrase), bons}],
//    sansFacture: null | {numeros, droite (a phrase), bons},
//    chauffeurs: [{id, nom, permis, telephone}], camions: [{id, immatriculation, citerne, capacite}],
//    conclusion}
// Each note of `bons`: {id, numero, date, station, destination, litres, tarif, transport, retour: {libelle,
// ton, icone}, contrePlein}.
Json ficheDuTransporteur(const Json& vus, const Json& bons, const Json& clients, const Json& reglages,
                         std::string_view id, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
