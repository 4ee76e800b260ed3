/*
 * Converts between the text typed for a per-litre amount and whole centimes. Reading leaves the
 * number to socle::centimesDepuisTexte and adds two refusals of its own, a minus sign and a whole
 * part that is too long; writing stays in integer arithmetic, so no centime is rounded away.
 */
#include "referentiels/par_litre.h"

#include <algorithm>
#include <stdexcept>

#include "socle/argent.h"

namespace ambrelune::referentiels {

namespace {

constexpr std::size_t CHIFFRES_ENTIERS_MAX = 12;
constexpr std::string_view S_ECRIT_EN_CHIFFRES = " s'écrit en chiffres, avec deux décimales au plus.";

// The digits before the decimal mark of a text that reads as an amount (blanks between them ignored).
std::size_t chiffresEntiers(std::string_view texte) {
  // Without a mark, find_first_of gives npos and substr keeps the whole text.
  const std::string_view entiers = texte.substr(0, texte.find_first_of(".,"));
  return static_cast<std::size_t>(
      std::count_if(entiers.begin(), entiers.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

std::optional<std::int64_t> parLitreDepuisTexte(std::string_view texte) {
  if (texte.find('-') != std::string_view::npos) return std::nullopt;
  const auto centimes = socle::centimesDepuisTexte(texte);
  // Leading zeros count towards the twelve digits, so "0000000000001" is refused.
  if (!centimes || chiffresEntiers(texte) > CHIFFRES_ENTIERS_MAX) return std::nullopt;
  return centimes;
}

std::string parLitreEnTexte(std::int64_t centimes) {
  if (centimes < 0) throw std::invalid_argument("un montant par litre n'est jamais négatif");
  std::string texte = std::to_string(centimes / 100);
  // Both figures are written whenever centimes remain: 1045005 leaves 5 and gives "10450,05".
  if (const std::int64_t reste = centimes % 100; reste != 0) {
    texte += ',';
    texte += static_cast<char>('0' + reste / 10);
    texte += static_cast<char>('0' + reste % 10);
  }
  return texte;
}

std::string parLitreIllisible(std::string_view sujet) { return std::string(sujet) + std::string(S_ECRIT_EN_CHIFFRES); }

}  // namespace ambrelune::referentiels
