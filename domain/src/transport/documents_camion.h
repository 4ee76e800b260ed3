// The rule of a truck's papers (`documents_camion`): a truck of the company's own fleet has one current
// paper per kind (compared by `cleDePapier`); a paper changes neither truck nor kind, only its dates, and
// is renewed by a new paper naming it (`remplace_id`), once, with a later last valid day.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleDocumentCamion(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
