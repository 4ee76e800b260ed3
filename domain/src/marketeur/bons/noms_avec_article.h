// A client's or a station's name as the note sheet writes and searches it: with its article ("la
// Station Kaloum", "les Établissements Diallo"), and without its accents for searching.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::marketeur {

// Decomposed, the combining accents U+0300 to U+036F removed, in lower case: "Établissements" →
// "etablissements". Apostrophes and blanks stay (unlike socle::normaliserPourRecherche).
std::string nomPourChercher(std::string_view texte);

// By its first word in lower case: longer than three letters and ending in "s", "les"; a feminine word
// ("station", "usine"…), "l'" before a vowel, h or accented vowel, else "la"; any other, "l'" before
// those letters, else "le". The name is trimmed; a name without a word stays as it is.
std::string nomAvecArticle(std::string_view nom);

}  // namespace ambrelune::marketeur
