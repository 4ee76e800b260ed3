// The money reads the home, the phone, the result and the equalisation screens share, computed beside the
// rows: the notes that count in the money with their operation, the notes the equalisation counts, the
// balance with the State this month and since January, and the next note to come from an order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "marketeur/argent/perequation.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `bons`: notes with their `numeroComplet`; `structures`: the effective price structures. The numbered
// notes that count in the money (printed, not cancelled), never one taken over from earlier tools, the
// latest day then the highest number first, each {`id`, `numeroComplet`, `numero`, `jour`, `client_nom`,
// `station_nom`, `destination_nom`, `tarif_destination`, `perequation` (per litre), `produit_id`,
// `operation`} at the purchase price of the structure of its regime and product in force on its day.
Json bonsChiffres(const Json& bons, const Json& structures);
// The notes of bonsChiffres in the notes' own order, each with its day, its number and its operation,
// without their rows: lent from `bons`, for as long as it lives.
struct BonChiffre {
  const Json* bon;
  std::string_view jour;
  std::int64_t numero;
  OperationArgent operation;
};
std::vector<BonChiffre> operationsDesBonsChiffres(const Json& bons, const Json& structures);
// The same for the equalisation, the only figure taken-over notes count in: the notes of bonsChiffres and
// the numbered notes taken over (`repris_le`) that are not cancelled, printed or not.
Json bonsDeLaPerequation(const Json& bons, const Json& structures);

// A note of bonsChiffres or bonsDeLaPerequation as the ledger reads it.
OperationDatee operationDatee(const Json& bon);
// A note of that day with that operation as the ledger reads it.
OperationDatee operationDatee(std::string_view jour, const OperationArgent& operation);

// `bons` and `structures` as bonsDeLaPerequation takes them; `paiements`: every settlement with the State.
// {`mois`: the current month's column of the ledger, `annee`: the year's}, over the year's notes that
// bonsDeLaPerequation keeps, with none of its rows made: the home and the phone read this figure alone.
Json soldeDeLaPerequation(const Json& bons, const Json& structures, const Json& paiements, std::string_view aujourdhui);

// The next note the office will create: that of the first order to serve by number whose destination
// (`destinations`: effective, by id whatever its depot) and network price structure of its product in
// force today are known, numbered after the year's last note with the company's prefix, for the order's
// remainder at the day's price of its station. `bons`: every note with `annee`, `numero`,
// `bon_commande_id`, `quantite_litres`, `annule_le`; `reglages`: the settings row or null. None or one
// {`commandeId`, `commandeNumero`, `numeroComplet`, `clientNom`, `destinationNom`, `produitId`, `litres`,
// `operation`}.
Json prevusDeLaPerequation(const Json& commandes, const Json& bons, const Json& stations, const Json& clients,
                           const Json& structures, const Json& destinations, const Json& reglages,
                           std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
