// What several of the marketer's bridge files read from their arguments and write in their answers.
#include <stdexcept>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/pont_commun.h"
#include "pont/arguments.h"
#include "socle/lire_ligne.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// {factures, lignes, bons, prefixe}: the client's invoice rows, their lines, the notes they name.
Json facturesEntreesDe(const Json& lignes) {
  // Takes a member by name and refuses anything but a list, null included, with the member's name
  // in the message.
  const auto listeDans = [&](const char* nom) -> const Json& {
    const Json& valeur = champ(lignes, nom);
    if (!valeur.is_array()) throw std::invalid_argument(std::string("« ") + nom + " » est une liste");
    return valeur;
  };
  return facturesDuClientEntree(listeDans("factures"), listeDans("lignes"), listeDans("bons"),
                                texteDe(lignes, "prefixe"));
}

// An absent or null argument gives no credits. listeOuVide returns by value, and the loop keeps
// that temporary alive while c refers into it.
std::vector<CreditDeContrePlein> contrePleinsDe(const Json& arguments, std::size_t rang) {
  std::vector<CreditDeContrePlein> credits;
  for (const Json& c : listeOuVide(arguments, rang)) credits.push_back(creditDeContrePleinDepuisJson(c));
  return credits;
}

}  // namespace

// Only null is replaced by an empty list; any other value still goes through liste.
Json listeOuVide(const Json& arguments, std::size_t rang) {
  return argument(arguments, rang).is_null() ? Json::array() : liste(arguments, rang);
}

// texteDe gives an empty view for a missing member, so one test covers absent, null and empty. The
// result is a copy, independent of element.
std::optional<std::string> texteOuRienDans(const Json& element, const char* nom) {
  const std::string_view t = texteDe(element, nom);
  return t.empty() ? std::nullopt : std::optional<std::string>(t);
}

// Unlike in texteOuRienDans, an empty text is kept: "" comes back as "", not as nothing.
std::optional<std::string> texteOuNulDans(const Json& element, const char* nom) {
  const Json& valeur = socle::valeurDe(element, nom);
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_string()) throw std::invalid_argument(std::string(nom) + " est un texte ou null");
  return valeur.get<std::string>();
}

// The contre-pleins at position 2 may be left out; the settlements at position 1 go through liste
// directly.
CompteDuClient compteDe(const Json& a) {
  return compteDuClient(facturesEntreesDe(argument(a, 0)), liste(a, 1), contrePleinsDe(a, 2), texte(a, 3));
}

Json stationOuNulle(const Json& arguments, std::size_t rang) {
  const Json& station = argument(arguments, rang);
  if (!station.is_null() && !station.is_object()) attendu(rang, "une station ou null");
  return station;
}

// The result is a reference and not a copy, unlike that of stationOuNulle, so it must not be kept
// longer than arguments.
const Json& reglagesOuNul(const Json& arguments, std::size_t rang) {
  const Json& reglages = argument(arguments, rang);
  if (!reglages.is_null() && !reglages.is_object()) attendu(rang, "une ligne de réglages ou null");
  return reglages;
}

}  // namespace ambrelune::pont
