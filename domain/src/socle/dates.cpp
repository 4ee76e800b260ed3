/*
 * Converts between stored days or instants, the French text shown on screen, and dates typed by
 * hand. Formatting cuts or parses the stored text and gives it back as it came when it cannot be
 * read. Typed dates go through two parsers, with separators then digits only, before the year is
 * completed and the calendar checked. Day arithmetic goes through day numbers, so months and leap
 * years need no handling here.
 */
#include "socle/dates.h"

#include <array>
#include <vector>

#include "socle/annee_du_jour.h"
#include "socle/calendrier.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

// Starts on Sunday because formaterDateLongue computes an index where 0 is Sunday.
constexpr std::array<std::string_view, 7> JOURS_DE_LA_SEMAINE = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                                                 "Jeudi",    "Vendredi", "Samedi"};
constexpr std::array<std::string_view, 12> MOIS = {"janvier",   "février", "mars",     "avril",
                                                   "mai",       "juin",    "juillet",  "août",
                                                   "septembre", "octobre", "novembre", "décembre"};

// Gives at least one piece and keeps empty ones: "a--b" gives three. The pieces are views into
// `texte` and must not outlive it.
std::vector<std::string_view> decouper(std::string_view texte, char separateur) {
  std::vector<std::string_view> morceaux;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = texte.find(separateur, debut);
    morceaux.push_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) return morceaux;
    debut = fin + 1;
  }
}

// Right only for 0 to 99: each digit is made directly from a quotient or a remainder.
std::string deuxChiffres(std::int64_t n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

std::optional<Jour> jourDesDixPremiers(std::string_view texte) { return lireJour(unicode::debut(texte, 10)); }

// A run of ASCII digits at `position`, at most `maximum` long; its length (0 when none).
std::size_t chiffresA(std::string_view texte, std::size_t position, std::size_t maximum) {
  std::size_t n = 0;
  while (position + n < texte.size() && n < maximum && texte[position + n] >= '0' && texte[position + n] <= '9') ++n;
  return n;
}

bool separateurDeDate(char c) { return c == '/' || c == '.' || c == ' ' || c == '-'; }

struct DateTapee {
  int jour;
  int mois;
  std::optional<int> annee;  // as typed: two or four digits
  // Kept because the number alone loses it: "26" and "0026" both read as 26, but only the first
  // means 2026.
  std::size_t chiffresDeLAnnee = 0;
};

// Day, one separator, month, and optionally one separator and a year of two or four digits.
std::optional<DateTapee> dateAvecSeparateurs(std::string_view t) {
  // "9/11/26" gives j = 1, m = 2, then a = 2, and `fin` ends at 7, the length of the text.
  const std::size_t j = chiffresA(t, 0, 2);
  if (j == 0 || j >= t.size() || !separateurDeDate(t[j])) return std::nullopt;
  const std::size_t m = chiffresA(t, j + 1, 2);
  if (m == 0) return std::nullopt;
  // Dereferenced without a test: chiffresA has just counted one or two digits at each place.
  DateTapee date{*lireNombre(t, 0, j), *lireNombre(t, j + 1, m), std::nullopt};
  std::size_t fin = j + 1 + m;
  if (fin < t.size()) {
    if (!separateurDeDate(t[fin])) return std::nullopt;
    const std::size_t a = chiffresA(t, fin + 1, 4);
    if (a != 2 && a != 4) return std::nullopt;
    date.annee = *lireNombre(t, fin + 1, a);
    date.chiffresDeLAnnee = a;
    fin += 1 + a;
  }
  // Anything left over refuses the date, such as the fifth digit of a year, since at most four are
  // counted.
  if (fin != t.size()) return std::nullopt;
  return date;
}

// ddmmyyyy, ddmmyy or ddmm.
std::optional<DateTapee> dateEnChiffres(std::string_view t) {
  // The limit of 9 is past the longest form accepted, so a longer run can never pass for eight
  // digits.
  if (chiffresA(t, 0, 9) != t.size() || (t.size() != 8 && t.size() != 6 && t.size() != 4)) return std::nullopt;
  DateTapee date{*lireNombre(t, 0, 2), *lireNombre(t, 2, 2), std::nullopt};
  if (t.size() > 4) {
    date.chiffresDeLAnnee = t.size() - 4;
    date.annee = *lireNombre(t, 4, date.chiffresDeLAnnee);
  }
  return date;
}

}  // namespace

std::string formaterDate(std::string_view jour) {
  // Only the number of pieces is checked, not that they are digits or a real day.
  const std::vector<std::string_view> parties = decouper(unicode::debut(jour, 10), '-');
  if (parties.size() != 3) return std::string(jour);
  return std::string(parties[2]) + "/" + std::string(parties[1]) + "/" + std::string(parties[0]);
}

std::string formaterJourMois(std::string_view jour) { return formaterJourMois(jour, anneeDuJour()); }

std::string formaterJourMois(std::string_view jour, std::optional<int> anneeDuJour) {
  const std::string date = formaterDate(jour);
  if (date.size() != 10) return date;
  const auto annee = lireNombre(jour, 0, 4);
  // Without a known current year, or a readable one in the text, the short form is used.
  if (anneeDuJour && annee && *annee != *anneeDuJour) return date;
  return date.substr(0, 5);
}

std::string formaterDateLongue(std::string_view jour) {
  const auto lu = jourDesDixPremiers(jour);
  if (!lu) return std::string(jour);
  // The second modulo keeps the index positive before 1970: 1969-12-27 is day -5, (-5 + 4) % 7 is
  // -1, and adding 7 gives 6, Samedi.
  const std::int64_t semaine = ((numeroDuJour(*lu) + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  return std::string(JOURS_DE_LA_SEMAINE[semaine]) + " " + std::to_string(lu->jour) + " " +
         std::string(MOIS[lu->mois - 1]) + " " + std::to_string(lu->annee);
}

std::string formaterJourEtMois(std::string_view jour) {
  const std::string_view leJour = jour.substr(0, 10);
  const auto lu = lireJour(leJour);
  // The day's own year is passed as the current one, so the two never differ and the year is left
  // out.
  return formaterJourMois(leJour, lu ? std::optional<int>(lu->annee) : std::nullopt);
}

std::string nomDuMois(std::string_view jour) {
  const auto mois = lireNombre(jour, 5, 2);
  if (!mois || *mois < 1 || *mois > 12) return {};
  return std::string(MOIS[*mois - 1]);
}

std::string formaterHeure(std::string_view instant) {
  const auto moment = lireInstant(instant);
  if (!moment) return std::string(instant);
  // 38,520,000 ms is 642 minutes, hence 10 h 42. The second modulo keeps the result from being
  // negative before 1970.
  const std::int64_t minutesDuJour = ((*moment / 60'000) % 1440 + 1440) % 1440;
  const std::string espace(ESPACE_INSECABLE);
  return deuxChiffres(minutesDuJour / 60) + espace + "h" + espace + deuxChiffres(minutesDuJour % 60);
}

std::string formaterDateHeure(std::string_view instant) {
  // Tested first, or an unreadable text would be run through both halves instead of coming back
  // once.
  if (!lireInstant(instant)) return std::string(instant);
  return formaterDate(jourDeLInstant(instant)) + " \u00B7 " + formaterHeure(instant);
}

std::optional<std::string> dateDepuisTexte(std::string_view texte, std::optional<int> anneeDuJour) {
  const std::string_view t = unicode::rogner(texte);
  auto date = dateAvecSeparateurs(t);
  if (!date) date = dateEnChiffres(t);
  if (!date) return std::nullopt;
  int annee;
  if (!date->annee) {
    // A day and month alone mean nothing without a year to put them in.
    if (!anneeDuJour) return std::nullopt;
    annee = *anneeDuJour;
  } else if (date->chiffresDeLAnnee == 2) {
    annee = 2000 + *date->annee;
  } else {
    // Four digits below 100, as "0026", are refused rather than taken for 2026.
    if (*date->annee < 100) return std::nullopt;
    annee = *date->annee;
  }
  // The parsers only count digits, so 31/11 or month 13 gets this far and is stopped here.
  if (!existe(annee, date->mois, date->jour)) return std::nullopt;
  return ecrireJour(Jour{annee, date->mois, date->jour});
}

ChiffresDu chiffresDu(std::string_view aJourLe, std::string_view maintenant) {
  const std::string texte = "Chiffres du " + formaterJourMois(jourDeLInstant(aJourLe)) + " à " + formaterHeure(aJourLe);
  const auto depuis = lireInstant(aJourLe);
  const auto a = lireInstant(maintenant);
  // An instant that cannot be read counts as old. A gap of exactly one day does not, nor does
  // `aJourLe` later than `maintenant`.
  const bool vieux = !depuis || !a || *a - *depuis > MILLISECONDES_PAR_JOUR;
  return ChiffresDu{Phrase{Morceau{Morceau::Genre::texte, texte}}, vieux};
}

std::optional<std::int64_t> joursEntre(std::string_view de, std::string_view a) {
  const auto depart = jourDesDixPremiers(de);
  const auto arrivee = jourDesDixPremiers(a);
  if (!depart || !arrivee) return std::nullopt;
  return numeroDuJour(*arrivee) - numeroDuJour(*depart);
}

std::string depuisJours(std::int64_t jours) {
  if (jours <= 0) return "depuis aujourd'hui";
  if (jours == 1) return "depuis 1 jour";
  return "depuis " + std::to_string(jours) + " jours";
}

std::optional<std::string> ajouterJours(std::string_view jour, std::int64_t jours) {
  const auto depart = jourDesDixPremiers(jour);
  constexpr std::int64_t LIMITE = 4'000'000;  // days: well beyond years 0 to 9999 either way
  // Bounding the shift before adding keeps an extreme `jours` from overflowing the sum.
  if (!depart || jours > LIMITE || jours < -LIMITE) return std::nullopt;
  const Jour arrivee = jourDuNumero(numeroDuJour(*depart) + jours);
  if (arrivee.annee < 0 || arrivee.annee > 9999) return std::nullopt;
  return ecrireJour(arrivee);
}

}  // namespace ambrelune::socle
