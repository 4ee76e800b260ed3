/*
 * Brings an instant's text to one canonical shape, then reads that shape by fixed character
 * positions into milliseconds since the epoch. `lireInstant` normalises before it looks at any
 * character, so its positions hold for the blank and the "T" spelling alike. The day functions go
 * through it and turn the moment back into a calendar day.
 */
#include "socle/instants.h"

#include "socle/calendrier.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }
bool signe(char c) { return c == '+' || c == '-'; }

// Ends with a sign and two digits.
bool finitParSigneEtHeures(std::string_view t) {
  return t.size() >= 3 && signe(t[t.size() - 3]) && chiffre(t[t.size() - 2]) && chiffre(t.back());
}

bool finitParDecalage(std::string_view t) {
  return t.size() >= 6 && t[t.size() - 3] == ':' && chiffre(t[t.size() - 1]) &&
         finitParSigneEtHeures(t.substr(0, t.size() - 3));
}

}  // namespace

std::string normaliserInstant(std::string_view instant) {
  std::string texte(unicode::rogner(instant));
  const std::size_t blanc = texte.find(' ');
  if (blanc != std::string::npos) texte[blanc] = 'T';
  // Must run before the "Z" test: "+00" first becomes "+00:00", which then counts as an offset and
  // gets no "Z". A bare day would be spoiled here, since "2026-11-09" ends like an offset and
  // would become "2026-11-09:00".
  if (finitParSigneEtHeures(texte)) texte += ":00";
  if (!(!texte.empty() && texte.back() == 'Z') && !finitParDecalage(texte)) texte += 'Z';
  return texte;
}

std::optional<std::int64_t> lireInstant(std::string_view instant) {
  const std::string texte = normaliserInstant(instant);
  const std::string_view t = texte;
  // Seventeen is the shortest readable form, sixteen characters up to the minutes plus "Z", so
  // `t[16]` exists below.
  if (t.size() < 17 || t[10] != 'T' || t[13] != ':') return std::nullopt;
  const auto jour = lireJour(t.substr(0, 10));
  const auto heures = lireNombre(t, 11, 2);
  const auto minutes = lireNombre(t, 14, 2);
  if (!jour || !heures || !minutes || *heures > 23 || *minutes > 59) return std::nullopt;
  std::size_t i = 16;
  int secondes = 0;
  int millisecondes = 0;
  if (t[i] == ':') {
    const auto lues = lireNombre(t, i + 1, 2);
    if (!lues || *lues > 59) return std::nullopt;
    secondes = *lues;
    i += 3;
    if (i < t.size() && t[i] == '.') {
      const std::size_t debutDeLaFraction = ++i;
      for (; i < t.size() && chiffre(t[i]); ++i) {
        // Digits past the third are passed over, not rounded: ".123987" gives 123. The loop still
        // counts them for the limit of nine.
        if (i - debutDeLaFraction < 3) millisecondes = millisecondes * 10 + (t[i] - '0');
      }
      const std::size_t chiffres = i - debutDeLaFraction;
      if (chiffres == 0 || chiffres > 9) return std::nullopt;
      // Pads a short fraction to thousandths: ".5" is read as 5, then becomes 500.
      for (std::size_t n = chiffres; n < 3; ++n) millisecondes *= 10;
    }
  }
  std::int64_t decalage = 0;
  // What is left must be exactly an offset or "Z", so stray characters after the time make the
  // whole text unreadable.
  const std::string_view fin = t.substr(i);
  if (fin.size() == 6 && signe(fin[0]) && fin[3] == ':') {
    const auto h = lireNombre(fin, 1, 2);
    const auto m = lireNombre(fin, 4, 2);
    if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
    decalage = (fin[0] == '-' ? -1 : 1) * (*h * 60 + *m) * 60'000;
  } else if (fin != "Z") {
    return std::nullopt;
  }
  const std::int64_t secondesDuJour = *heures * 3600 + *minutes * 60 + secondes;
  // The offset is subtracted to reach UTC: 10:52+02:00 gives 08:52Z.
  return numeroDuJour(*jour) * MILLISECONDES_PAR_JOUR + secondesDuJour * 1000 + millisecondes - decalage;
}

std::string jourDeLInstant(std::string_view instant) {
  const auto moment = lireInstant(instant);
  if (!moment) return std::string(unicode::debut(instant, 10));
  std::int64_t numero = *moment / MILLISECONDES_PAR_JOUR;
  // Division truncates toward zero, so moments before 1970 need one day less: -1 ms divides to day
  // 0 with a negative remainder, and belongs to day -1, 1969-12-31.
  if (*moment % MILLISECONDES_PAR_JOUR < 0) --numero;
  return ecrireJour(jourDuNumero(numero));
}

std::string jourDe(std::string_view date) {
  // Short texts must skip the instant path, whose normalisation would take the end of a bare day
  // for an offset.
  if (unicode::longueur(date) <= 10) return std::string(date);
  return jourDeLInstant(date);
}

}  // namespace ambrelune::socle
