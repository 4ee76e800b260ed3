// The one JSON type of the domain: rows, arguments and answers keep the order in which their keys
// were written (the order of written columns matters to the replay).
#pragma once

#include <nlohmann/json.hpp>

namespace ambrelune {

using Json = nlohmann::ordered_json;

}  // namespace ambrelune
