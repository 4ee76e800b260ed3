// How a column title or a name of a file is compared: accents removed, lower case, every run of
// characters other than a to z and 0 to 9 one blank, trimmed ("N° du Bon" → "n du bon").
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::marketeur {

std::string normaliser(std::string_view texte);

}  // namespace ambrelune::marketeur
