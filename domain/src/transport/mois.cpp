/*
 * Checks, extracts and words "yyyy-mm" months, and finds a month's last day. Days are read through
 * jourLu, which throws on an unreadable one.
 */
#include "transport/mois.h"

#include <stdexcept>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/unicode.h"

namespace ambrelune::transport {

namespace {

socle::Jour jourLu(std::string_view jour) {
  // Cutting at ten characters lets a day followed by a time be read too.
  const auto lu = socle::lireJour(jour.substr(0, 10));
  if (!lu) throw std::invalid_argument("« " + std::string(jour) + " » n'est pas un jour");
  return *lu;
}

}  // namespace

bool moisValide(std::string_view mois) {
  const auto annee = socle::lireNombre(mois, 0, 4);
  const auto numero = socle::lireNombre(mois, 5, 2);
  // The size is tested first, so `mois[4]` is read only in a text of seven characters.
  return mois.size() == 7 && mois[4] == '-' && annee && numero && *numero >= 1 && *numero <= 12;
}

std::string moisDe(std::string_view jour) { return socle::ecrireJour(jourLu(jour)).substr(0, 7); }

std::string libelleMois(std::string_view mois) {
  if (!moisValide(mois)) throw std::invalid_argument("« " + std::string(mois) + " » n'est pas un mois");
  const std::string premier = std::string(mois) + "-01";
  return socle::unicode::avecMajusculeInitiale(socle::nomDuMois(premier)) + " " + std::string(mois.substr(0, 4));
}

std::string finDuMois(std::string_view jour) {
  socle::Jour lu = jourLu(jour);
  // The year counts as well as the month, because of February in leap years.
  lu.jour = socle::joursDuMois(lu.annee, lu.mois);
  return socle::ecrireJour(lu);
}

}  // namespace ambrelune::transport
