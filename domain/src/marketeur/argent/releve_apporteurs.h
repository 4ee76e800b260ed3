// The monthly statement of the business bringers: per person, the month's notes of their deals with
// the commission each earns once delivered and signed, what was paid for that month and what remains;
// a person's deals; and the months a statement covers with the sentence that says it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `personnes` (`id`, `nom`) in the order given; the notes whose `date_bon` lies from `debut` to `fin`;
// the payments whose `mois` is the month of `debut`. Each list is read once. The month's `reste` adds
// each person's remainder floored at 0: an advance never offsets what another is owed.
Json releveDuMois(const Json& personnes, const Json& bons, std::string_view debut, std::string_view fin,
                  const Json& paiements);

// The stations naming the person, active first, then by name in French order: [{station, parLitre}].
Json affairesDeLaPersonne(std::string_view apporteurId, const Json& stations);

struct MoisDeReleve {
  std::string debut;
  std::string fin;
  std::string nom;           // "octobre"
  std::string nomAvecAnnee;  // "octobre 2026"
  bool enCours = false;      // the current month, stopping at today
};
// The month of `mois` (year-month), to its last day or, for the current month, to today.
MoisDeReleve moisDeReleve(std::string_view mois, std::string_view aujourdhui);
struct MoisDesReleves {
  MoisDeReleve courant;
  MoisDeReleve precedent;
};
MoisDesReleves moisDesReleves(std::string_view aujourdhui);
// "Les bons de livraison du mois, au 09/11/2026"; "… du 01/10 au 31/10/2026" for a finished month.
std::string phraseDuReleve(const MoisDeReleve& mois);

Json enJson(const MoisDeReleve& mois);

// Under a month's commission: "2 bons de livraison livrés, 50 000 L", then ", 1 à livrer" when some are not.
std::string livresEtLitres(std::int64_t bons, std::int64_t litres, std::int64_t aLivrer);

}  // namespace ambrelune::marketeur
