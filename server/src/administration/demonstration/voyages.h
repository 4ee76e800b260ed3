// The haulier's gestures on a trip, as its screens write them: loading (the litres gauged, the meter at
// departure, the vouchers and road money handed), unloading with the note signed, which for a trip of
// the company's own note also enters that note's arrival and "Livré et signé", and the return slip
// handed back with the meter at return. The truck's card follows its meter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "administration/demonstration/fiches.h"

namespace ambrelune::serveur::demonstration {

struct Trajet {
  std::string voyage;
  int vehicule;
  std::string destination;  // its name, for the meter's reading
  std::int64_t tarif;       // centimes per litre: the road's length follows it
};

void chargerLeVoyage(Saisies& saisies, Fiches& fiches, const Trajet& trajet, const std::string& instant,
                     std::int64_t litres);
// `bon`: the company's own note the trip carries, if any.
void depoterLeVoyage(Saisies& saisies, const Trajet& trajet, const std::string& instant, std::int64_t charges,
                     std::int64_t manquant, bool regleSurPlace, const std::optional<std::string>& bon);
void remettreLeRetour(Saisies& saisies, Fiches& fiches, const Trajet& trajet, const std::string& instant);

}  // namespace ambrelune::serveur::demonstration
