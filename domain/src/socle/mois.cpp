#include "socle/mois.h"

#include <stdexcept>

#include "socle/calendrier.h"

namespace ambrelune::socle {

namespace {

Jour jourLu(std::string_view jour) {
  const auto lu = lireJour(jour);
  if (!lu) throw std::invalid_argument("un jour s'écrit aaaa-mm-jj");
  return *lu;
}

}  // namespace

std::string debutDuMois(std::string_view jour) {
  const Jour j = jourLu(jour);
  return ecrireJour({j.annee, j.mois, 1});
}

std::string debutDuMoisPrecedent(std::string_view jour) {
  const Jour j = jourLu(jour);
  const Mois precedent = decalerLeMois(j.annee, j.mois, -1);
  return ecrireJour({precedent.annee, precedent.mois, 1});
}

}  // namespace ambrelune::socle
