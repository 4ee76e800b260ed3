// The rules of the haulier's drivers (`chauffeurs`) and trucks (`camions`). They judge only the
// company's own rows, as the write leaves them; a marketer's carrier (a row with `transporteur_id`)
// passes, its own rules having run before. A driver's pay mode is fixed once he has a trip; a truck's
// meter never goes back; its registration stays correctable (trips point at the truck, keep no copy).
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleChauffeur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleCamion(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
