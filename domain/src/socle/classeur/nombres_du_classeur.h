// Numbers in a workbook, read and written as JavaScript's Number reads and writes them, whatever the
// process's locale: "1000000" (never "1e+06"), "0.5", "1e+21", "1e-7"; −0 is "0".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

// The shortest decimal text that reads back as `valeur`, which must be finite.
std::string ecrireNombre(double valeur);

// A decimal number ("-12", "3.5E-2", ".5", "+7"), or null for any other text or one past the doubles.
std::optional<double> lireNombreDuClasseur(std::string_view texte);

// A cell value as a reader shows it: rounded to 15 significant digits, which removes floating-point
// remainders (11700.499999999998 gives 11700.5); a text that is not a finite number is kept as written.
std::string nombreDuClasseur(std::string_view texte);

}  // namespace ambrelune::socle
