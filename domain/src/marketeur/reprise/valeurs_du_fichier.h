// The figures and days of a file as earlier tools wrote them: "38 000,0" is 38000 litres, "05/01/2026"
// and "2026-01-05" the same day. Outside input: never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::marketeur {

// A whole number (litres, francs, days): a final comma or point followed only by zeros is dropped,
// then the digits are read as a typed whole number; a decimal value gives nothing.
std::optional<std::int64_t> entierDuFichier(std::string_view texte);
// A day yyyy-mm-dd as written when it exists, else a typed date with its year; a day and month alone
// give nothing.
std::optional<std::string> dateDuFichier(std::string_view texte);

}  // namespace ambrelune::marketeur
