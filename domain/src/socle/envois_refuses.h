// The rule of `envois_refuses`: a refusal row is made by the server; a device may only close it, once,
// by setting `corrige_le`.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::socle {

ReponseRegle regleEnvoiRefuse(const ArgumentsRegle& arguments);

}  // namespace ambrelune::socle
