#include "socle/annee_du_jour.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// 0 while the page has no reader, or when it answers anything but a year of four digits. (JavaScript:
// kept away from the C++ formatter, which would split its operators.)
// clang-format off
EM_JS(int, ambrelune_annee_de_la_page, (), {
  try {
    const lire = Module['anneeDuJour'];
    const annee = typeof lire === 'function' ? lire() : null;
    return Number.isInteger(annee) && annee >= 1 && annee <= 9999 ? annee : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on
#endif

namespace ambrelune::socle {

namespace {

LecteurDAnnee& lecteur() {
  static LecteurDAnnee installe;
  return installe;
}

}  // namespace

void poserLAnneeDuJour(LecteurDAnnee lire) { lecteur() = std::move(lire); }

std::optional<int> anneeDuJour() {
  const LecteurDAnnee& lire = lecteur();
  return lire ? lire() : std::nullopt;
}

std::optional<int> anneeDeLaPage() {
#ifdef __EMSCRIPTEN__
  const int annee = ambrelune_annee_de_la_page();
  return annee == 0 ? std::nullopt : std::optional<int>(annee);
#else
  return std::nullopt;
#endif
}

}  // namespace ambrelune::socle
