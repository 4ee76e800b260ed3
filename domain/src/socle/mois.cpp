/*
 * Moves between months by reading the text as a calendar day, shifting year and month, and writing
 * the result back as text. Lists of months are sorted as plain text, which is also their order in
 * time because year and month have a fixed width with the year first.
 */
#include "socle/mois.h"

#include <algorithm>
#include <stdexcept>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/instants.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

constexpr std::string_view ET = " et ";
constexpr std::string_view A = " à ";
constexpr std::string_view D_APOSTROPHE = "d'";
constexpr std::string_view DE = "de ";

// Turns an unreadable day into an exception, for the functions that have no empty answer to give.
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

// The text is cut, not read, so a malformed day raises nothing here.
std::string moisDuJour(std::string_view jour) { return std::string(jour.substr(0, 7)); }

std::string nomDuMoisCapitale(std::string_view mois) { return unicode::avecMajusculeInitiale(nomDuMois(mois)); }

std::string moisAvecAnnee(std::string_view mois) {
  return nomDuMoisCapitale(mois) + " " + std::string(mois.substr(0, 4));
}

std::string deLeMois(std::string_view mois) {
  const std::string nom = nomDuMois(mois);
  return std::string(sElideDevant(nom) ? D_APOSTROPHE : DE) + nom;
}

std::string moisPrecedent(std::string_view mois) {
  // A first day is added so that the month can be read as a day, then cut off again: 2026-01
  // becomes 2026-01-01, then 2025-12-01, then 2025-12.
  const Jour j = jourLu(std::string(mois) + "-01");
  const Mois precedent = decalerLeMois(j.annee, j.mois, -1);
  return ecrireJour({precedent.annee, precedent.mois, 1}).substr(0, 7);
}

std::vector<std::string> moisDecroissants(std::vector<std::string> mois) {
  std::sort(mois.begin(), mois.end(), std::greater<>());
  // `unique` removes only neighbouring duplicates, so the sort has to come first.
  mois.erase(std::unique(mois.begin(), mois.end()), mois.end());
  return mois;
}

std::string libellePeriode(std::vector<std::string> mois) {
  std::sort(mois.begin(), mois.end());
  mois.erase(std::unique(mois.begin(), mois.end()), mois.end());
  if (mois.empty()) return {};
  if (mois.size() == 1) return moisAvecAnnee(mois.front());
  const std::string& premier = mois.front();
  const std::string& dernier = mois.back();
  const bool memeAnnee = premier.substr(0, 4) == dernier.substr(0, 4);
  // The joining word depends on the count of distinct months, not on their being consecutive:
  // August and November give "Août et novembre 2026", and adding October gives "Août à novembre
  // 2026".
  return (memeAnnee ? nomDuMoisCapitale(premier) : moisAvecAnnee(premier)) + std::string(mois.size() == 2 ? ET : A) +
         nomDuMois(dernier) + " " + dernier.substr(0, 4);
}

std::optional<int> moisEntre(std::string_view de, std::string_view a) {
  // `jourDe` first brings an instant to its UTC day, which can change the month:
  // 2026-11-01T00:30:00+02:00 counts as October.
  const auto debut = lireJour(jourDe(de));
  const auto fin = lireJour(jourDe(a));
  if (!debut || !fin) return std::nullopt;
  // Each date becomes a running count of months: December 2025 is 24312 and January 2026 is 24313,
  // so 31 December to 1 January counts as 1.
  return (fin->annee * 12 + fin->mois) - (debut->annee * 12 + debut->mois);
}

}  // namespace ambrelune::socle
