/*
 * Builds the complete command stream for one form: header, positioned lines, form feed. The lines
 * arrive already sorted by height from lignesAImprimer, which the code needs because it feeds
 * paper forwards and has no way back. Vertical distances are worked out from the top of the form
 * and compared with what was already fed, so rounding errors don't add up from line to line.
 */
#include "marketeur/bons/impression/flux_escp.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "marketeur/bons/impression/lignes.h"
#include "socle/argent.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::uint8_t ESC = 0x1B;
constexpr std::uint8_t CR = 0x0D;
constexpr std::uint8_t FF = 0x0C;
constexpr std::int64_t AVANCE_MAXIMUM = 255;      // what one ESC J moves
constexpr std::int64_t POSITIONS_PAR_POUCE = 60;  // ESC $ counts sixtieths of an inch
// One inch is 25.4 mm, hence 254 tenths.
constexpr std::int64_t DIXIEMES_PAR_POUCE = 254;

void ajouter(Octets& flux, std::initializer_list<std::uint8_t> octets) {
  for (const std::uint8_t octet : octets) flux.push_back(octet);
}

// ESC @ comes first because it resets the printer and would undo the settings sent after it.
void entete(const Gabarit& gabarit, Octets& flux) {
  ajouter(flux, {ESC, '@'});
  // The zero byte selects a length in inches rather than in lines. The cast to one byte loses
  // nothing for a height within HAUTEUR_DE_PAGE_MAXIMUM.
  ajouter(flux, {ESC, 'C', 0x00, static_cast<std::uint8_t>(gabarit.hauteurPagePouces)});
  if (gabarit.pas == 10) {
    ajouter(flux, {ESC, 'P'});
  } else if (gabarit.pas == 12) {
    ajouter(flux, {ESC, 'M'});
  } else {
    ajouter(flux, {ESC, 'g'});
  }
  if (gabarit.caracteres == Caracteres::pc850) ajouter(flux, {ESC, 't', 0x02});
  if (gabarit.doubleFrappe) ajouter(flux, {ESC, 'G'});
}

}  // namespace

// Multiplies before dividing to keep precision, and reports a product beyond 64 bits with the same
// exception type as a quotient out of range.
std::int64_t enUnites(std::int64_t dixiemes, std::int64_t unitesParPouce) {
  std::int64_t produit;
  if (__builtin_mul_overflow(dixiemes, unitesParPouce, &produit)) {
    throw std::range_error(std::string(socle::DIVISION_HORS_LIMITES));
  }
  return socle::diviserArrondi(produit, DIXIEMES_PAR_POUCE);
}

Octets bonVersEscP(const Mentions& mentions, const Gabarit& gabarit, const Decalages& decalages) {
  Octets flux;
  flux.reserve(16 + 48 * gabarit.elements.size());
  entete(gabarit, flux);
  std::int64_t avance = 0;  // printer units fed since ESC @ set the top of the form
  for (const LigneAImprimer& ligne : lignesAImprimer(mentions, gabarit, decalages)) {
    // Feeds the distance still missing, in steps of at most 255 units. A first line at y = 570
    // with 180 units per inch needs 404 units: 255, then 149. A line at the same height as the
    // previous one needs no feed.
    for (std::int64_t reste = enUnites(ligne.y, gabarit.avanceParPouce) - avance; reste > 0;) {
      const std::int64_t pas = std::min(reste, AVANCE_MAXIMUM);
      ajouter(flux, {ESC, 'J', static_cast<std::uint8_t>(pas)});
      avance += pas;
      reste -= pas;
    }
    // The position goes out low byte first: x = 1560 gives 369 sixtieths, sent as 113 then 1.
    const std::int64_t tete = socle::diviserArrondi(ligne.x * POSITIONS_PAR_POUCE, DIXIEMES_PAR_POUCE);
    ajouter(flux, {ESC, '$', static_cast<std::uint8_t>(tete % 256), static_cast<std::uint8_t>(tete / 256)});
    encoderALaSuite(ligne.texte, gabarit.caracteres, flux);
    // Returns the head without moving the paper, so the feeds counted in `avance` remain the sole
    // vertical movement until the form feed.
    flux.push_back(CR);
  }
  flux.push_back(FF);
  return flux;
}

Octets essaiVersEscP(const Gabarit& gabarit, const Decalages& decalages) {
  return bonVersEscP(MENTIONS_D_ESSAI, gabarit, decalages);
}

}  // namespace ambrelune::marketeur
