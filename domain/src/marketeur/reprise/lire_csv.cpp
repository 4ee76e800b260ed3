/*
 * Builds the rows in one pass over the bytes: a flag tells whether the current byte is inside
 * quotes, and two shared buffers, the field and the row, are emptied into the result at each
 * separator and line break. The separator is chosen beforehand from the first line. Working on
 * bytes is enough for UTF-8, because quotes, separators and line breaks never occur inside a
 * multi-byte character.
 */
#include "marketeur/reprise/lire_csv.h"

#include <algorithm>
#include <array>

#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view MARQUE_D_ORDRE = "\xEF\xBB\xBF";

// The separator of the first line outside quotes.
char separateurDe(std::string_view texte) {
  const std::size_t fin = texte.find_first_of("\r\n");
  const std::string_view premiere = texte.substr(0, fin);
  constexpr std::array<char, 3> candidats = {';', '\t', ','};
  char retenu = ';';
  std::ptrdiff_t plus = 0;
  for (const char c : candidats) {
    const std::ptrdiff_t n = std::count(premiere.begin(), premiere.end(), c);
    // Strictly more, so on a tie the earlier candidate stays: two tabs and two commas give the
    // tab.
    if (n > plus) {
      plus = n;
      retenu = c;
    }
  }
  return retenu;
}

bool estVide(const std::vector<std::string>& ligne) {
  return std::all_of(ligne.begin(), ligne.end(), [](const std::string& champ) { return champ.empty(); });
}

}  // namespace

LignesDuFichier lireCsv(std::string_view texte) {
  if (texte.starts_with(MARQUE_D_ORDRE)) texte.remove_prefix(MARQUE_D_ORDRE.size());
  const char separateur = separateurDe(texte);
  LignesDuFichier lignes;
  std::vector<std::string> ligne;
  std::string champ;
  bool entreGuillemets = false;
  const auto finirLeChamp = [&] {
    ligne.emplace_back(socle::unicode::rogner(champ));
    champ.clear();
  };
  const auto finirLaLigne = [&] {
    finirLeChamp();
    lignes.push_back(std::move(ligne));
    ligne.clear();
  };
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (entreGuillemets) {
      if (c != '"') {
        champ.push_back(c);
      } else if (i + 1 < texte.size() && texte[i + 1] == '"') {
        champ.push_back('"');
        ++i;
      } else {
        entreGuillemets = false;
      }
    } else if (c == '"') {
      entreGuillemets = true;
    } else if (c == separateur) {
      finirLeChamp();
    } else if (c == '\r' || c == '\n') {
      // The pair of carriage return and line feed is one line break; without this skip it would
      // add an empty row.
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      finirLaLigne();
    } else {
      champ.push_back(c);
    }
  }
  // Closes a last row that has no line break after it, or whose quote was never closed; after a
  // final line break nothing is pending and no row is added.
  if (!champ.empty() || !ligne.empty() || entreGuillemets) finirLaLigne();
  while (!lignes.empty() && estVide(lignes.back())) lignes.pop_back();
  return lignes;
}

}  // namespace ambrelune::marketeur
