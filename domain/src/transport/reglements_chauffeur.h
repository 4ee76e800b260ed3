// The rules of a driver's settlements (`reglements_chauffeur`) and their lines (`lignes_reglement_chauffeur`):
// what was handed is never corrected nor erased; a settlement is dated today or before and pays a
// salaried driver's month once; each line settles exactly what remains of its trip, so that the
// statement a device shows and the line the server checks agree.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleReglementChauffeur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneReglementChauffeur(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
