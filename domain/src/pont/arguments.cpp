/*
 * Turns the JSON argument list of a bridged call into C++ values, or throws std::invalid_argument
 * with a message naming what was expected. The typed readers fetch a value by position through one
 * accessor, which gives null past the end, so a missing argument and a null one are treated alike.
 * The optional readers test for null first and then hand over to the strict ones. Readers that
 * return a reference point into the caller's JSON, which must outlive it.
 */
#include "pont/arguments.h"

#include <cmath>
#include <stdexcept>

#include "socle/argent.h"

namespace ambrelune::pont {

using socle::ENTIER_SUR_MAX;

void attendu(std::size_t rang, const char* quoi) {
  // Positions count from 0 in the code and from 1 in the message: `rang` 0 is reported as
  // "argument 1".
  throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : " + quoi + " attendu");
}

const Json& argument(const Json& arguments, std::size_t rang) {
  // A static null gives the returned reference something that outlives the call when the list is
  // too short.
  static const Json nul;
  return rang < arguments.size() ? arguments[rang] : nul;
}

std::string texte(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_string()) attendu(rang, "texte");
  return valeur.get<std::string>();
}

std::optional<std::string> texteOuNul(const Json& arguments, std::size_t rang) {
  // Null or missing gives nothing, but a value of another type still throws in texte: 12 is an
  // error, not an absence.
  if (argument(arguments, rang).is_null()) return std::nullopt;
  return texte(arguments, rang);
}

std::int64_t entier(const Json& arguments, std::size_t rang) {
  const auto n = entierSur(argument(arguments, rang));
  if (!n) attendu(rang, "entier");
  return *n;
}

std::optional<std::int64_t> entierOuNul(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return std::nullopt;
  return entier(arguments, rang);
}

bool booleen(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_boolean()) attendu(rang, "booléen");
  return valeur.get<bool>();
}

double nombreDecimal(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_number()) attendu(rang, "nombre");
  return valeur.get<double>();
}

std::optional<double> nombreDecimalOuNul(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return std::nullopt;
  return nombreDecimal(arguments, rang);
}

std::int64_t entierTronque(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (valeur.is_number_float()) {
    // 3.9 gives 3 and -3.9 gives -3. The bound applies after the cut, and must hold before the
    // cast, since converting an infinite, NaN or too large double to an integer is undefined.
    const double d = std::trunc(valeur.get<double>());
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(ENTIER_SUR_MAX)) attendu(rang, "nombre");
    return static_cast<std::int64_t>(d);
  }
  // Whole JSON numbers have nothing to cut; other types are refused there too.
  return entier(arguments, rang);
}

const Json& liste(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_array()) attendu(rang, "liste");
  return valeur;
}

const Json& listeOuCelle(const Json& arguments, std::size_t rang, std::size_t sinon) {
  // When both positions are null, the error names `sinon`, the last one tried.
  return argument(arguments, rang).is_null() ? liste(arguments, sinon) : liste(arguments, rang);
}

std::vector<std::string> textes(const Json& arguments, std::size_t rang) {
  std::vector<std::string> resultat;
  for (const Json& valeur : liste(arguments, rang)) {
    // One element that is not a text refuses the whole list; the message gives the list's
    // position, not the element's.
    if (!valeur.is_string()) attendu(rang, "liste de textes");
    resultat.push_back(valeur.get<std::string>());
  }
  return resultat;
}

const Json& champ(const Json& element, const char* nom) {
  // The key must be known to exist before the read below: operator[] on a const object has no
  // defined result for a missing key.
  if (!element.is_object() || !element.contains(nom)) {
    throw std::invalid_argument(std::string("« ") + nom + " » attendu dans chaque élément");
  }
  return element[nom];
}

std::int64_t entierDans(const Json& element, const char* nom) {
  const auto n = entierSur(champ(element, nom));
  if (!n) throw std::invalid_argument(std::string("« ") + nom + " » : entier attendu");
  return *n;
}

socle::Ecriture ecriture(const Json& arguments, std::size_t rang) {
  // lireEcriture gives nothing for a record it cannot read; attendu does not return, so the move
  // below has a value to take.
  auto lue = socle::lireEcriture(argument(arguments, rang));
  if (!lue) attendu(rang, "{table, operation, id, donnees}");
  return std::move(*lue);
}

socle::ContexteEcriture contexteDe(const Json& arguments, std::size_t rang) {
  auto lu = socle::lireContexte(argument(arguments, rang));
  if (!lu) attendu(rang, "{abonneId, utilisateurId, appareilId, emetteur, maintenant}");
  return std::move(*lu);
}

Json lotEnJson(const std::vector<socle::Ecriture>& lot) {
  Json ecritures = Json::array();
  for (const socle::Ecriture& e : lot) ecritures.push_back(socle::enJson(e));
  return ecritures;
}

std::string produitIdDe(const Json& produit) {
  const Json& id = champ(produit, "produitId");
  if (!id.is_string()) throw std::invalid_argument("« produitId » : texte attendu");
  return id.get<std::string>();
}

std::optional<std::string> nomDuProduitDe(const Json& produit) {
  const Json& nom = socle::valeurDe(produit, "nom");
  // An unknown name is allowed and gives nothing, whereas a name of another type, such as 12, is
  // an error.
  if (nom.is_null()) return std::nullopt;
  if (!nom.is_string()) throw std::invalid_argument("« nom » : texte ou null attendu");
  return nom.get<std::string>();
}

}  // namespace ambrelune::pont
