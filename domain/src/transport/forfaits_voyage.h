// The travel allowances a company sets (`forfaits_voyage`: one per destination, or the single one with
// no destination) and their stages of fuel vouchers (`etapes_forfait`): their rules.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleForfaitVoyage(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleEtapeForfait(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
