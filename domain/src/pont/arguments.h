// Reading the arguments of a bridged function. A missing or mistyped argument is a programming error
// of the caller: it throws std::invalid_argument, which the bridge answers as an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "socle/json.h"

namespace ambrelune::pont {

// Throws the error of an argument at `rang` that is not `quoi`.
[[noreturn]] void attendu(std::size_t rang, const char* quoi);

// The argument at `rang` (from 0), or null when the list is shorter.
const Json& argument(const Json& arguments, std::size_t rang);

std::string texte(const Json& arguments, std::size_t rang);
std::optional<std::string> texteOuNul(const Json& arguments, std::size_t rang);
// A safe integer (|n| ≤ 2^53 − 1); an integral real such as 3.0 counts, a boolean does not.
std::int64_t entier(const Json& arguments, std::size_t rang);
std::optional<std::int64_t> entierOuNul(const Json& arguments, std::size_t rang);
bool booleen(const Json& arguments, std::size_t rang);

}  // namespace ambrelune::pont
