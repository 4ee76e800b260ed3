/*
 * Converts calibration offsets between what a person types or reads in millimetres and the whole
 * tenths the rest of the printing code counts in. Reading is strict and integer-only, so no value
 * passes through floating point and an unreadable one comes back as null. Writing goes the other
 * way through mmPourChamp, which drops the sign, and mmSignesPourChamp, which puts it back.
 * calageEnMots rounds to whole millimetres for display, so its words can't be turned back into the
 * exact offsets.
 */
#include "marketeur/bons/impression/decalages.h"

#include <limits>

#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// Replaces just the first occurrence, so a second comma or minus stays in the text and makes the
// digit parsing refuse it: "1,2,3" becomes "1.2,3" and reads as null.
void remplacerLePremier(std::string& texte, std::string_view quoi, std::string_view par) {
  if (const auto position = texte.find(quoi); position != std::string::npos) texte.replace(position, quoi.size(), par);
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view AUCUN_DECALAGE = "Aucun décalage";
constexpr std::string_view MM = " mm ";

// The absolute tenths to whole millimetres, a half upwards, with the direction of its sign.
std::string enMots(std::int64_t dixiemes, std::string_view positif, std::string_view negatif) {
  // Adding 5 before the integer division rounds a half away from zero on both sides: 15 and −15
  // both give 2, −4 gives 0.
  const std::int64_t absolu = dixiemes < 0 ? -dixiemes : dixiemes;
  return socle::formaterEntier((absolu + 5) / 10) + std::string(MM) + std::string(dixiemes > 0 ? positif : negatif);
}

}  // namespace

// Normalises the text first (blanks trimmed, comma to point, U+2212 to hyphen, leading plus
// dropped), then reads digits by hand. "−1,5" becomes "-1.5": 1 millimetre gives 10 tenths, the
// decimal adds 5, and the sign is applied last, giving −15.
std::optional<std::int64_t> dixiemesDepuisMm(std::string_view saisi) {
  std::string texte(socle::unicode::rogner(saisi));
  remplacerLePremier(texte, ",", ".");
  remplacerLePremier(texte, socle::SIGNE_MOINS, "-");
  if (!texte.empty() && texte.front() == '+') texte.erase(0, 1);
  if (texte.empty() || texte == "-") return 0;

  std::string_view reste = texte;
  const bool negatif = reste.front() == '-';
  if (negatif) reste.remove_prefix(1);
  // Leaves room for one more step of ×10 plus a digit up to 9, so neither the next turn of the
  // loop nor the final conversion to tenths can overflow.
  constexpr std::int64_t MAXIMUM = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t millimetres = 0;
  std::size_t i = 0;
  for (; i < reste.size() && estChiffre(reste[i]); ++i) {
    millimetres = millimetres * 10 + (reste[i] - '0');
    if (millimetres > MAXIMUM) return std::nullopt;
  }
  // At least one digit must precede the decimal separator: ",5" is refused.
  if (i == 0) return std::nullopt;
  std::int64_t dixiemes = millimetres * 10;
  if (i < reste.size()) {
    if (reste[i] != '.') return std::nullopt;
    const std::string_view decimales = reste.substr(i + 1);
    // A separator with nothing behind it is accepted, so "2," reads as 20.
    if (decimales.size() > 1 || (decimales.size() == 1 && !estChiffre(decimales[0]))) return std::nullopt;
    if (decimales.size() == 1) dixiemes += decimales[0] - '0';
  }
  return negatif ? -dixiemes : dixiemes;
}

std::string mmPourChamp(std::int64_t dixiemes) {
  // Negating in unsigned arithmetic also covers the smallest 64-bit integer, whose absolute value
  // has no signed counterpart.
  const std::uint64_t absolu =
      dixiemes < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(dixiemes) : static_cast<std::uint64_t>(dixiemes);
  std::string texte = std::to_string(absolu / 10);
  if (absolu % 10 != 0) texte += "," + std::to_string(absolu % 10);
  return texte;
}

std::string mmSignesPourChamp(std::int64_t dixiemes) {
  return dixiemes < 0 ? std::string(socle::SIGNE_MOINS) + mmPourChamp(dixiemes) : mmPourChamp(dixiemes);
}

std::vector<std::string> calageEnMots(const Decalages& decalages) {
  std::vector<std::string> mots;
  if (decalages.horizontal != 0) mots.push_back(enMots(decalages.horizontal, "à droite", "à gauche"));
  if (decalages.vertical != 0) mots.push_back(enMots(decalages.vertical, "vers le bas", "vers le haut"));
  if (mots.empty()) mots.emplace_back(AUCUN_DECALAGE);
  return mots;
}

}  // namespace ambrelune::marketeur
