/*
 * Reads whole numbers and days by tidying the text first, then leaving it to the shared readers of
 * socle.
 */
#include "marketeur/reprise/valeurs_du_fichier.h"

#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

std::optional<std::int64_t> entierDuFichier(std::string_view texte) {
  const std::size_t marque = texte.find_last_of(",.");
  // "38 000,0" loses ",0" and "12," its comma; "12,50" stays whole because of the 5.
  if (marque != std::string_view::npos &&
      texte.find_first_not_of('0', marque + 1) == std::string_view::npos) {
    texte = texte.substr(0, marque);
  }
  return socle::entierDepuisTexte(texte);
}

std::optional<std::string> dateDuFichier(std::string_view texte) {
  const std::string_view rogne = socle::unicode::rogner(texte);
  // The trimmed text is returned, so surrounding spaces don't reach the stored day.
  if (socle::lireJour(rogne)) return std::string(rogne);
  return socle::dateDepuisTexte(rogne);
}

}  // namespace ambrelune::marketeur
