// The money of one delivery: what the client owes, what the product cost at the depot, what the State
// pays in equalisation, what the carrier is owed, the equalisation balance and the result; the same
// for a simulated delivery; and the small readings every money screen shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Printed and not cancelled.
bool bonCompteDansLArgent(const Json& bon);

// `prix_vente_detaillant` less `marge_distributeur`; 0 without a structure (null).
std::int64_t prixDAchatDeLaStructure(const Json& structure);
// Among the structures (effective: company overrides included) of that regime and product in force on
// the day, the one with the latest `en_vigueur_le`; nothing when none.
const Json* structureDePrixEnVigueur(const Json& structures, std::string_view regime, std::string_view produit,
                                     std::string_view jour);

// Per litre, centimes.
struct PrixDeLOperation {
  std::int64_t prixVente = 0;
  std::int64_t prixDAchat = 0;
  std::int64_t tarifDestination = 0;
  std::int64_t perequation = 0;
};

// Whole francs.
struct OperationArgent {
  std::int64_t litres = 0;
  std::int64_t vente = 0;
  std::int64_t achat = 0;
  std::int64_t due = 0;
  std::int64_t transport = 0;
  std::int64_t perequation = 0;  // the equalisation balance, positive in the good zone
  std::int64_t resultat = 0;
  bool bonneZone = false;

  bool operator==(const OperationArgent&) const = default;
};
OperationArgent operationDeLivraison(std::int64_t litres, const PrixDeLOperation& prix);
// On the note's `quantite_litres` and its frozen `prix_vente`, `tarif_destination` and `perequation`.
OperationArgent operationDuBon(const Json& bon, std::int64_t prixDAchat);

struct SimulationDeLivraison {
  std::int64_t litres = 0;
  std::int64_t etatPaiera = 0;
  std::int64_t transport = 0;
  std::int64_t resultat = 0;
  bool bonneZone = false;
};
SimulationDeLivraison simulerLivraison(std::int64_t litres, std::int64_t tarif, std::int64_t perequation);
// The destinations of the notes, most recent note first, then the frequent ones; each once.
std::vector<std::string> destinationsDeLaSimulation(const Json& bons, const std::vector<std::string>& frequentes);
// Digits only once blanks and (narrow) no-break spaces are removed, a safe whole number above 0.
std::optional<std::int64_t> volumeSimule(std::string_view saisi);

// "+1 200" before a positive amount, "−1 200" (U+2212) before a negative one, "0".
std::string signe(std::int64_t montant);
// The station's name when the note has one, else the client's.
std::string clientDuBon(const Json& bon);

Json enJson(const OperationArgent& operation);
Json enJson(const SimulationDeLivraison& simulation);

}  // namespace ambrelune::marketeur
