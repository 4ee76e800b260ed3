/*
 * Reads typed values out of JSON rows, each lookup going through `valeurDe`. The readers differ on
 * a value of the wrong type: the integer readers and `texteDe` throw, while `texteRogneDe` gives
 * an empty text. The last two functions pass rows around as pointers and copy them only when a
 * list is built again.
 */
#include "socle/lire_ligne.h"

#include <stdexcept>
#include <string>

#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

[[noreturn]] void malTypee(std::string_view colonne, const char* attendu) {
  throw std::invalid_argument("colonne " + std::string(colonne) + " : " + attendu + " attendu");
}

}  // namespace

bool renseigne(const Json& ligne, std::string_view colonne) {
  return socle::estRenseigne(socle::valeurDe(ligne, colonne));
}

bool ouiDe(const Json& ligne, std::string_view colonne) { return socle::estVrai(socle::valeurDe(ligne, colonne)); }

std::optional<std::int64_t> entierOuNulDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  // Null is tested before the conversion, because a failed conversion is taken for a wrong type
  // and throws.
  if (valeur.is_null()) return std::nullopt;
  const auto entier = socle::entierSur(valeur);
  if (!entier) malTypee(colonne, "entier");
  return entier;
}

std::int64_t entierDe(const Json& ligne, std::string_view colonne) {
  return entierOuNulDe(ligne, colonne).value_or(0);
}

// The view points into the row's own text, so it must not outlive the row or a change to that
// column.
std::string_view texteDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  if (valeur.is_null()) return {};
  if (!valeur.is_string()) malTypee(colonne, "texte");
  return valeur.get_ref<const std::string&>();
}

std::string texteRogneDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  return valeur.is_string() ? std::string(socle::unicode::rogner(valeur.get_ref<const std::string&>())) : std::string();
}

// The pointers lead into the list itself: adding to it may move its elements and leave them
// dangling, and a temporary list must not be passed.
std::vector<const Json*> elementsDe(const Json& liste) {
  std::vector<const Json*> elements;
  elements.reserve(liste.size());
  for (const Json& e : liste) elements.push_back(&e);
  return elements;
}

Json enLignes(const std::vector<const Json*>& lignes) {
  Json liste = Json::array();
  liste.get_ref<Json::array_t&>().reserve(lignes.size());
  // Each pointer is dereferenced unchecked, so none may be null.
  for (const Json* ligne : lignes) liste.push_back(*ligne);
  return liste;
}

}  // namespace ambrelune::marketeur
