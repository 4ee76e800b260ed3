/*
 * Spells a number by cutting it into groups of three digits, each written by `groupe` and followed
 * by its scale word. The `final` flag travels down to the hundreds and to eighty, where it decides
 * the plural "s": kept at the end of the number and before million or milliard, dropped before
 * mille. 1 080 200 thus gives "un million quatre-vingt mille deux cents".
 */
#include "socle/lettres.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace ambrelune::socle {

namespace {

constexpr std::array<std::string_view, 17> JUSQU_A_SEIZE = {"zéro",  "un",     "deux",     "trois",  "quatre", "cinq",
                                                            "six",   "sept",   "huit",     "neuf",   "dix",    "onze",
                                                            "douze", "treize", "quatorze", "quinze", "seize"};
// Indexed by the tens digit; `sousCent` reads it for 20 to 69 only, so for indices 2 to 6.
constexpr std::array<std::string_view, 7> DIZAINES = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

std::uint64_t absolu(std::int64_t n) {
  // Negated as unsigned because the lowest 64-bit integer has no positive counterpart in the
  // signed type.
  return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// Under 100. `final`: nothing follows in the number, or million or milliard follows.
std::string sousCent(int n, bool final) {
  if (n <= 16) return std::string(JUSQU_A_SEIZE[n]);
  if (n < 20) return "dix-" + std::string(JUSQU_A_SEIZE[n - 10]);
  if (n < 70) {
    const std::string dizaine(DIZAINES[n / 10]);
    if (n % 10 == 0) return dizaine;
    if (n % 10 == 1) return dizaine + " et un";
    return dizaine + "-" + std::string(JUSQU_A_SEIZE[n % 10]);
  }
  // French counts on from sixty here: 75 is "soixante-" and 15, 77 is "soixante-" and 17, itself
  // "dix-sept". Only 71 takes "et".
  if (n < 80) return n == 71 ? "soixante et onze" : "soixante-" + sousCent(n - 60, final);
  if (n == 80) return final ? "quatre-vingts" : "quatre-vingt";
  // Same counting from eighty up to 99, without "et": 81 gives "quatre-vingt-un", 91
  // "quatre-vingt-onze".
  return "quatre-vingt-" + sousCent(n - 80, final);
}

// Takes 0 to 999; 0 gives an empty text, so callers leave out empty groups. "Cent" takes its "s"
// only when nothing follows in the group: 200 gives "deux cents", 280 "deux cent quatre-vingts".
std::string groupe(int n, bool final) {
  const int centaines = n / 100;
  const int reste = n % 100;
  std::string texte;
  if (centaines == 1) texte = "cent";
  if (centaines > 1) {
    texte = std::string(JUSQU_A_SEIZE[centaines]) + " cent";
    if (reste == 0 && final) texte += "s";
  }
  if (reste == 0) return texte;
  return texte.empty() ? sousCent(reste, final) : texte + " " + sousCent(reste, final);
}

void ajouter(std::string& texte, const std::string& mot) {
  if (!texte.empty()) texte += " ";
  texte += mot;
}

}  // namespace

std::string nombreEnLettres(std::int64_t nombre) {
  const std::uint64_t n = absolu(nombre);
  // Checked before the number is split, which keeps the group of milliards within 999.
  if (n > static_cast<std::uint64_t>(NOMBRE_EN_LETTRES_MAX)) {
    throw std::out_of_range("nombreEnLettres écrit les nombres jusqu'à 999 999 999 999");
  }
  if (n == 0) return "zéro";
  const int milliards = static_cast<int>(n / 1'000'000'000);
  const int millions = static_cast<int>(n / 1'000'000 % 1000);
  const int milliers = static_cast<int>(n / 1000 % 1000);
  const int unites = static_cast<int>(n % 1000);
  std::string texte;
  if (milliards > 0) ajouter(texte, groupe(milliards, true) + (milliards > 1 ? " milliards" : " milliard"));
  if (millions > 0) ajouter(texte, groupe(millions, true) + (millions > 1 ? " millions" : " million"));
  // One thousand is "mille" alone, never "un mille".
  if (milliers > 0) ajouter(texte, milliers == 1 ? "mille" : groupe(milliers, false) + " mille");
  if (unites > 0) ajouter(texte, groupe(unites, true));
  return texte;
}

std::string montantEnLettres(std::int64_t francs) {
  const std::uint64_t n = absolu(francs);
  std::string texte = nombreEnLettres(francs);
  // "De" comes only when the number ends on million or milliard: 2 000 000 takes it, 2 000 500
  // does not.
  if (n >= 1'000'000 && n % 1'000'000 == 0) texte += " de";
  return texte + (n > 1 ? " francs guinéens" : " franc guinéen");
}

}  // namespace ambrelune::socle
