/*
 * Integer arithmetic on money, and the parsing of amounts typed by people. Products are formed in
 * 128 bits, checked against ±(2^53 − 1) and rounded by one shared helper, so throwing and
 * non-throwing forms cannot disagree. Typed text is first stripped of white space and given a
 * decimal point, then read digit by digit; any leftover character makes the result null. The last
 * two functions keep the rows of a JSON list that are not cancelled.
 */
#include "socle/argent.h"

#include <stdexcept>
#include <string>

#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

bool sur(__int128 n) { return n <= ENTIER_SUR_MAX && n >= -ENTIER_SUR_MAX; }

// Rounds the absolute value and puts the sign back afterwards, which sends halves away from zero:
// for −250/100, a = 250, q = 2, r = 50, and 2 × 50 ≥ 100 gives 3, hence −3.
std::int64_t diviserArrondiExact(__int128 numerateur, std::int64_t diviseur) {
  if (!sur(numerateur) || !sur(diviseur) || diviseur <= 0) throw std::range_error(std::string(DIVISION_HORS_LIMITES));
  const __int128 a = numerateur < 0 ? -numerateur : numerateur;
  const __int128 q = a / diviseur;
  const __int128 r = a - q * diviseur;
  const __int128 arrondi = 2 * r >= diviseur ? q + 1 : q;
  return static_cast<std::int64_t>(numerateur < 0 ? -arrondi : arrondi);
}

// The text without any white space, and its first comma made a point.
std::string sansEspaces(std::string_view texte) {
  std::string resultat;
  bool virgule = false;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t avant = i;
    const char32_t c = unicode::lire(texte, i);
    if (unicode::estBlanc(c)) continue;
    if (c == ',' && !virgule) {
      virgule = true;
      resultat.push_back('.');
      continue;
    }
    // Copies every byte of the character just read. A second comma also lands here unchanged, so
    // the number parsers reject the text.
    resultat.append(texte.substr(avant, i - avant));
  }
  return resultat;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits from `position` onto `valeur`; false when there is none or the value passes
// 2^53 − 1.
bool lireChiffres(std::string_view texte, std::size_t& position, std::int64_t& valeur) {
  const std::size_t depart = position;
  for (; position < texte.size() && chiffre(texte[position]); ++position) {
    valeur = valeur * 10 + (texte[position] - '0');
    // Tested after each digit, so `valeur` stays small enough for the next multiplication by ten
    // to fit in 64 bits.
    if (valeur > ENTIER_SUR_MAX) return false;
  }
  return position > depart;
}

}  // namespace

std::int64_t diviserArrondi(std::int64_t numerateur, std::int64_t diviseur) {
  return diviserArrondiExact(numerateur, diviseur);
}

std::int64_t montantFrancs(std::int64_t litres, std::int64_t centimesParLitre) {
  return diviserArrondiExact(static_cast<__int128>(litres) * centimesParLitre, 100);
}

std::optional<std::int64_t> montantFrancsSur(std::int64_t litres, std::int64_t centimesParLitre) {
  const __int128 produit = static_cast<__int128>(litres) * centimesParLitre;
  if (!sur(produit)) return std::nullopt;
  return diviserArrondiExact(produit, 100);
}

std::optional<std::int64_t> centimesDepuisTexte(std::string_view texte) {
  const std::string nombre = sansEspaces(texte);
  std::size_t i = 0;
  const bool negatif = i < nombre.size() && nombre[i] == '-';
  if (negatif) ++i;
  std::int64_t francs = 0;
  if (!lireChiffres(nombre, i, francs)) return std::nullopt;
  std::int64_t centimes = 0;
  if (i < nombre.size() && nombre[i] == '.') {
    const std::size_t debutDesDecimales = ++i;
    if (!lireChiffres(nombre, i, centimes)) return std::nullopt;
    const std::size_t decimales = i - debutDesDecimales;
    if (decimales > 2) return std::nullopt;
    // A single decimal counts tenths: "90.2" reads 2, which must become 20 centimes.
    if (decimales == 1) centimes *= 10;
  }
  // Same test as francs × 100 + centimes ≤ 2^53 − 1. The first half refuses trailing characters,
  // such as a second point.
  if (i != nombre.size() || francs > (ENTIER_SUR_MAX - centimes) / 100) return std::nullopt;
  const std::int64_t valeur = francs * 100 + centimes;
  return negatif ? -valeur : valeur;
}

std::optional<std::int64_t> entierDepuisTexte(std::string_view texte) {
  const std::string nombre = sansEspaces(texte);
  std::size_t i = 0;
  std::int64_t valeur = 0;
  // A minus sign fails at the first digit; a comma, turned into a point, stops the reading before
  // the end.
  if (!lireChiffres(nombre, i, valeur) || i != nombre.size()) return std::nullopt;
  return valeur;
}

bool estEnCours(const Json& ligne) {
  const auto annule = ligne.find("annule_le");
  return annule == ligne.end() || annule->is_null() ||
         (annule->is_string() && annule->get_ref<const std::string&>().empty());
}

Json enCours(const Json& lignes) {
  Json restantes = Json::array();
  for (const Json& ligne : lignes) {
    if (estEnCours(ligne)) restantes.push_back(ligne);
  }
  return restantes;
}

}  // namespace ambrelune::socle
