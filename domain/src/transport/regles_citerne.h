// The rules of a tank's compartments (`compartiments_camion`) and gauge lines (`lignes_baremage`), on
// the company's own trucks: a compartment has its own rank and name in its truck, a gauge line its own
// height in its compartment, within its capacity, the litres rising with the height; neither moves to
// another truck or compartment.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleCompartimentCamion(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneBaremage(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
