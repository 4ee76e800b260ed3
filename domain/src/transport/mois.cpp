#include "transport/mois.h"

#include <stdexcept>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/unicode.h"

namespace ambrelune::transport {

namespace {

socle::Jour jourLu(std::string_view jour) {
  const auto lu = socle::lireJour(jour.substr(0, 10));
  if (!lu) throw std::invalid_argument("« " + std::string(jour) + " » n'est pas un jour");
  return *lu;
}

}  // namespace

std::string moisDe(std::string_view jour) { return socle::ecrireJour(jourLu(jour)).substr(0, 7); }

std::string libelleMois(std::string_view mois) {
  const std::string premier = std::string(mois) + "-01";
  if (mois.size() != 7) throw std::invalid_argument("« " + std::string(mois) + " » n'est pas un mois");
  jourLu(premier);
  return socle::unicode::avecMajusculeInitiale(socle::nomDuMois(premier)) + " " + std::string(mois.substr(0, 4));
}

std::string finDuMois(std::string_view jour) {
  socle::Jour lu = jourLu(jour);
  lu.jour = socle::joursDuMois(lu.annee, lu.mois);
  return socle::ecrireJour(lu);
}

}  // namespace ambrelune::transport
