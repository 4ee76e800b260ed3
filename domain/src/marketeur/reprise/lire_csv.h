// A CSV file taken over from earlier tools, read into rows of trimmed texts. The separator is the one
// of ";", tab and "," the first line holds most (";" on a tie or when none); double quotes protect
// separators, line breaks and doubled quotes. Every line keeps its place, an empty one included, so a
// row's rank is its line in the file; only the empty rows at the end are dropped. Outside input: never
// throws, and reads every byte once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::marketeur {

using LignesDuFichier = std::vector<std::vector<std::string>>;

LignesDuFichier lireCsv(std::string_view texte);

}  // namespace ambrelune::marketeur
