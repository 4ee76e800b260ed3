// The haulier's table rules, by table: the haulier's part of the product's registry (REGLES).
#pragma once

#include "socle/regles.h"

namespace ambrelune::transport {

socle::Regles REGLES_TRANSPORT();

}  // namespace ambrelune::transport
