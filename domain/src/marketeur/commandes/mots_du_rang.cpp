/*
 * Says ranks and small counts in French words from a fixed table or the shared formatter, and
 * falls back to figures outside the range that has words.
 */
#include "marketeur/commandes/mots_du_rang.h"

#include <array>
#include <string_view>

#include "socle/formats.h"
#include "socle/lettres.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::array<std::string_view, 10> ORDINAUX = {"premier", "deuxième", "troisième", "quatrième", "cinquième",
                                                       "sixième", "septième", "huitième",  "neuvième",  "dixième"};
constexpr std::string_view AU_DELA_DE_DIX = "{n}e";
constexpr std::int64_t DIX = 10;

}  // namespace

// The table starts at rank 1, so rank 3 reads index 2, "troisième". The guard keeps the index
// within the ten entries; 11 becomes "11e".
std::string ordinal(std::int64_t rang) {
  if (rang >= 1 && rang <= DIX) return std::string(ORDINAUX[static_cast<std::size_t>(rang - 1)]);
  return socle::remplacer(AU_DELA_DE_DIX, "{n}", std::to_string(rang));
}

std::string enLettres(std::int64_t nombre, MotsDuNombre mots) {
  if (nombre >= mots.premier && nombre <= mots.dernier) return socle::nombreEnLettres(nombre);
  return socle::formaterEntier(nombre);
}

}  // namespace ambrelune::marketeur
