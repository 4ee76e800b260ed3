// The Unicode tables the build generates (tools/tables_unicode.mjs) from the Unicode Character
// Database: read only through socle/unicode.h.
#pragma once

#include <cstdint>
#include <span>

namespace ambrelune::socle::tables_unicode {

// Bits of a character's classes.
enum Classe : std::uint8_t { LETTRE = 1, CHIFFRE = 2, MARQUE = 4, BLANC = 8, CAPITALE = 16 };

// From `debut` up to the next run's `debut`, every code point has these classes.
struct Plage {
  char32_t debut;
  std::uint8_t classes;
};

// `point` maps to `longueur` code points of the pool, from `debut`.
struct Correspondance {
  char32_t point;
  std::uint16_t debut;
  std::uint8_t longueur;
};

struct TableDeCorrespondance {
  std::span<const Correspondance> entrees;  // sorted by point
  const char32_t* suites;
};

extern const std::span<const Plage> CLASSES;  // sorted, the first from 0
extern const TableDeCorrespondance DECOMPOSITIONS;  // canonical, fully decomposed; Hangul excluded
extern const TableDeCorrespondance MAJUSCULES;
extern const TableDeCorrespondance MINUSCULES;

}  // namespace ambrelune::socle::tables_unicode
