// The rule of a ship's arrival (`receptions`): its name, its day, its depot. Once a delivery note draws
// on one of its sommiers, its arrival day is fixed.
#pragma once

#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view BATEAU_MANQUANT = "Donnez le nom du bateau.";
inline constexpr std::string_view DEPOT_INCONNU = "Ce dépôt n'est pas dans la liste de la SGP.";

socle::ReponseRegle regleReception(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
