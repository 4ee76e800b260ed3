// The marketer's table rules, by table: the marketer's part of the product's registry (REGLES).
#pragma once

#include "socle/regles.h"

namespace ambrelune::marketeur {

socle::Regles REGLES_MARKETEUR();

}  // namespace ambrelune::marketeur
