// A carrier invoice (`factures_transporteur`), typed from the carrier's paper, and its lines
// (`lignes_facture_transporteur`, one delivery note each): typed, then checked or put in disagreement
// until the corrected invoice is noted, then paid. What is typed never changes but by that correction;
// a note stands on one invoice at most.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle regleFactureTransporteur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneFactureTransporteur(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
