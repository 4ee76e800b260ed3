/*
 * Finds which columns a write changes: colonnesChangees compares each written column with the
 * previous row through memeValeur, which parses two differing texts as moments only if
 * commeUnInstant accepts the shape of both.
 */
#include "socle/changements.h"

#include <string_view>

#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

// yyyy-mm-dd, "T" or a blank, hh:mm: what a text must begin with to be compared as an instant.
bool commeUnInstant(const Json& valeur) {
  if (!valeur.is_string()) return false;
  const std::string& texte = valeur.get_ref<const std::string&>();
  // A 0 in the pattern stands for any digit, and index 10 takes "T" or a blank. Ranges are not
  // checked here: "2024-99-99T00:00" passes and is left to lireInstant.
  constexpr std::string_view FORME = "0000-00-00T00:00";
  if (texte.size() < FORME.size()) return false;
  for (std::size_t i = 0; i < FORME.size(); ++i) {
    const char c = texte[i];
    const bool attendu = FORME[i] == '0' ? (c >= '0' && c <= '9') : i == 10 ? (c == 'T' || c == ' ') : c == FORME[i];
    if (!attendu) return false;
  }
  return true;
}

}  // namespace

bool memeValeur(const Json& a, const Json& b) {
  if (a == b) return true;
  if (!commeUnInstant(a) || !commeUnInstant(b)) return false;
  const auto ma = lireInstant(a.get_ref<const std::string&>());
  const auto mb = lireInstant(b.get_ref<const std::string&>());
  // Two differing texts that lireInstant cannot read stay different.
  return ma && mb && *ma == *mb;
}

std::vector<std::string> colonnesChangees(const std::optional<Json>& avant, const Json& donnees) {
  std::vector<std::string> colonnes;
  if (!donnees.is_object()) return colonnes;
  for (const auto& [colonne, valeur] : donnees.items()) {
    if (!avant || !memeValeur(valeurDe(*avant, colonne), valeur)) colonnes.push_back(colonne);
  }
  return colonnes;
}

}  // namespace ambrelune::socle
