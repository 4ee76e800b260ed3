// Reading the arguments of a bridged function. A missing or mistyped argument is a programming error
// of the caller: it throws std::invalid_argument, which the bridge answers as an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/valeurs.h"

namespace ambrelune::pont {

// Throws the error of an argument at `rang` that is not `quoi`.
[[noreturn]] void attendu(std::size_t rang, const char* quoi);

// The safe integer (|n| ≤ 2^53 − 1) a value holds, an integral real such as 3.0 included; else null.
using socle::entierSur;

// The argument at `rang` (from 0), or null when the list is shorter.
const Json& argument(const Json& arguments, std::size_t rang);

std::string texte(const Json& arguments, std::size_t rang);
std::optional<std::string> texteOuNul(const Json& arguments, std::size_t rang);
// A safe integer, as entierSur reads it (a boolean is none).
std::int64_t entier(const Json& arguments, std::size_t rang);
std::optional<std::int64_t> entierOuNul(const Json& arguments, std::size_t rang);
bool booleen(const Json& arguments, std::size_t rang);
// Any JSON number, as a double.
double nombreDecimal(const Json& arguments, std::size_t rang);
std::optional<double> nombreDecimalOuNul(const Json& arguments, std::size_t rang);
// A number with its fractional part dropped (toward zero), then within ±(2^53 − 1).
std::int64_t entierTronque(const Json& arguments, std::size_t rang);
// A JSON array, or a list of texts.
const Json& liste(const Json& arguments, std::size_t rang);
// The list at `rang`, or when it is null the list at `sinon`: rows a caller gives once for two uses (the
// database worker would otherwise hold a whole table twice).
const Json& listeOuCelle(const Json& arguments, std::size_t rang, std::size_t sinon);
std::vector<std::string> textes(const Json& arguments, std::size_t rang);

// One answer per element of the list at `rang`, in order: how a function a screen calls for each row
// of a list crosses the bridge once.
template <class F>
Json parLigne(const Json& arguments, std::size_t rang, F&& f) {
  Json reponses = Json::array();
  for (const Json& element : liste(arguments, rang)) reponses.push_back(f(element));
  return reponses;
}
// The member `nom` of such an element, which must have it.
const Json& champ(const Json& element, const char* nom);
// A member that must be a safe integer.
std::int64_t entierDans(const Json& element, const char* nom);

// An element {produitId, nom}: the product's id and its name, null when unknown.
std::string produitIdDe(const Json& produit);
std::optional<std::string> nomDuProduitDe(const Json& produit);

// A write record: {table, operation, id, donnees}.
socle::Ecriture ecriture(const Json& arguments, std::size_t rang);
// The write context {abonneId, utilisateurId, appareilId, emetteur, maintenant} at `rang`.
socle::ContexteEcriture contexteDe(const Json& arguments, std::size_t rang);
// A lot's writes as JSON.
Json lotEnJson(const std::vector<socle::Ecriture>& lot);

}  // namespace ambrelune::pont
