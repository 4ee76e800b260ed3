// Writing the answers of bridged functions.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::pont {

// The value, or null.
template <class T>
Json ouNul(const std::optional<T>& valeur) {
  return valeur ? Json(*valeur) : Json(nullptr);
}

}  // namespace ambrelune::pont
