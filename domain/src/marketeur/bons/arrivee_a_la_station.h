// The arrival of a delivery note at the station, as typed on the note's card: the shortage found, in
// litres, and what is retained from the carrier for it (nothing when the carrier settled it on the
// spot with the station's manager).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "socle/json.h"
#include "socle/resultat.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view MANQUANT_ILLISIBLE = "Écrivez le manquant en litres, avec des chiffres seulement.";
inline constexpr std::string_view MANQUANT_TROP_GRAND =
    "Le manquant ne peut pas dépasser ce qui a été chargé au dépôt.";

// Whole litres typed: white space of any width removed; empty gives 0, digits only their value (up to
// 2^53 − 1), anything else null.
std::optional<std::int64_t> litresDepuisTexte(std::string_view texte);

struct ArriveeVerifiee {
  std::int64_t manquant;
  std::int64_t contrePlein;  // the litres retained from the carrier
  bool regleSurPlace;
};
// The shortage typed against the litres loaded at the depot; an empty field is a shortage of 0.
socle::Resultat<ArriveeVerifiee> verifierArrivee(std::int64_t charges, std::string_view manquantTape,
                                                 bool regleSurPlace);
// What reached the station: loaded less the shortage.
std::int64_t troveALaStation(std::int64_t charges, std::int64_t manquant);

Json enJson(const ArriveeVerifiee& arrivee);

}  // namespace ambrelune::marketeur
