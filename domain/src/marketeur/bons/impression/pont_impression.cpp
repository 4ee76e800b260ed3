// Delivery-note printing over the bridge, under the names TypeScript and the command line use. Bytes
// cross as a JSON array of integers; mentions as an object by key; a template as its JSON.
#include <stdexcept>

#include "marketeur/bons/impression/flux_escp.h"
#include "marketeur/bons/impression/lignes.h"
#include "marketeur/bons/impression/reglages_d_impression.h"
#include "marketeur/bons/impression/remplissage.h"
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "pont/reponses.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// `rang` counts from 0 but the message counts from 1: a fault in a[0] reads "argument 1 : …".
// Being [[noreturn]], it lets callers use the checked value, or end a function, right after the
// call.
[[noreturn]] void illisible(std::size_t rang, const std::string& quoi) {
  throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : " + quoi);
}

// Null is not an object and is refused here, so a caller that accepts null has to test for it
// first, as `decalages` and `reglages` do.
const Json& objet(const Json& arguments, std::size_t rang, const char* quoi) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) illisible(rang, std::string(quoi) + " attendu");
  return valeur;
}

// A text of the object, the empty text when absent or null.
std::string texteDe(const Json& objet, std::string_view cle, std::size_t rang) {
  const auto it = objet.find(cle);
  if (it == objet.end() || it->is_null()) return {};
  if (!it->is_string()) illisible(rang, "« " + std::string(cle) + " » : texte attendu");
  return it->get<std::string>();
}

// Stricter than `texteDe`: an absent key is an error, not a default. The end iterator is tested
// before it is dereferenced, and absence then shares the path of a value that entierSur does not
// accept as an integer.
std::int64_t entierDe(const Json& objet, std::string_view cle, std::size_t rang) {
  const auto it = objet.find(cle);
  const auto n = it == objet.end() ? std::nullopt : entierSur(*it);
  if (!n) illisible(rang, "« " + std::string(cle) + " » : entier attendu");
  return *n;
}

// Walks the known keys rather than the object's own, so an extra key is ignored and a missing or
// null one becomes the empty text. Only a value of another type is refused.
Mentions mentions(const Json& arguments, std::size_t rang) {
  const Json& valeur = objet(arguments, rang, "mentions");
  Mentions m;
  for (std::size_t i = 0; i < NOMBRE_DE_MENTIONS; ++i) m[i] = texteDe(valeur, CLES_MENTIONS[i], rang);
  return m;
}

// The inverse of `mentions`: all fourteen keys are written, the empty texts included, so the
// result can be passed back as the argument of `remplir` or `bonVersEscP`.
Json enJson(const Mentions& m) {
  Json json = Json::object();
  for (std::size_t i = 0; i < NOMBRE_DE_MENTIONS; ++i) json[std::string(CLES_MENTIONS[i])] = m[i];
  return json;
}

// The litres are the one required field; a missing text becomes empty and is left to
// `mentionsDuBon`. Designated initialisers must follow the order in which BonAImprimer declares
// its fields, or this no longer compiles.
BonAImprimer bon(const Json& arguments, std::size_t rang) {
  const Json& v = objet(arguments, rang, "bon à imprimer");
  return {.numeroComplet = texteDe(v, "numeroComplet", rang),
          .date_bon = texteDe(v, "date_bon", rang),
          .client_nom = texteDe(v, "client_nom", rang),
          .station_nom = texteDe(v, "station_nom", rang),
          .destination_nom = texteDe(v, "destination_nom", rang),
          .depot_nom = texteDe(v, "depot_nom", rang),
          .transporteur_nom = texteDe(v, "transporteur_nom", rang),
          .immatriculation = texteDe(v, "immatriculation", rang),
          .chauffeur_nom = texteDe(v, "chauffeur_nom", rang),
          .chauffeur_telephone = texteDe(v, "chauffeur_telephone", rang),
          .produit_nom = texteDe(v, "produit_nom", rang),
          .quantite_litres = entierDe(v, "quantite_litres", rang),
          .regime_nom = texteDe(v, "regime_nom", rang),
          .regime_code = texteDe(v, "regime_code", rang)};
}

// The reader reports a refusal as an empty optional, which becomes an error naming the argument.
// Past that check the optional holds a value, so the template is moved out rather than copied.
Gabarit gabarit(const Json& arguments, std::size_t rang) {
  auto lu = lireGabaritDeJson(argument(arguments, rang));
  if (!lu) illisible(rang, "gabarit illisible");
  return std::move(*lu);
}

// The same contract as `gabarit` for a single element, since `libelleDeLElement` works on one
// without its template.
ElementGabarit element(const Json& arguments, std::size_t rang) {
  auto lu = lireElementDeGabarit(argument(arguments, rang));
  if (!lu) illisible(rang, "élément de gabarit illisible");
  return std::move(*lu);
}

// Absent or null: no offset.
Decalages decalages(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return {};
  const Json& v = objet(arguments, rang, "décalages");
  return {entierDe(v, "horizontal", rang), entierDe(v, "vertical", rang)};
}

// The two names are matched exactly and there is no default: a null or misspelt mode fails instead
// of choosing a character set silently. No return follows the last call because `illisible` does
// not come back.
Caracteres caracteres(const Json& arguments, std::size_t rang) {
  const std::string mode = texte(arguments, rang);
  if (mode == "pc850") return Caracteres::pc850;
  if (mode == "ascii") return Caracteres::ascii;
  illisible(rang, "« pc850 » ou « ascii » attendu");
}

// Zero is refused along with the negatives: 1 is the smallest value let through.
std::int64_t entierPositif(const Json& arguments, std::size_t rang) {
  const std::int64_t n = entier(arguments, rang);
  if (n < 1) illisible(rang, "entier positif attendu");
  return n;
}

// Null stands for a company without a settings row and becomes nullopt, from which the readers
// take their defaults. An empty object is different: it is a row, only without columns.
std::optional<socle::Ligne> reglages(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (valeur.is_null()) return std::nullopt;
  return objet(arguments, rang, "ligne de réglages");
}

// Writes the same two keys that `decalages` reads, so offsets can make the round trip.
Json enJson(const Decalages& d) { return Json{{"horizontal", d.horizontal}, {"vertical", d.vertical}}; }

Json enJson(const std::vector<LigneAImprimer>& lignes) {
  Json json = Json::array();
  for (const LigneAImprimer& l : lignes) json.push_back(Json{{"x", l.x}, {"y", l.y}, {"texte", l.texte}});
  return json;
}

}  // namespace

// Each entry pairs the name used by callers with a function that reads its arguments by position
// from 0, converts them, calls the domain and converts the result. Names and positions are
// therefore the contract with the callers. Where several arguments are converted inside one call,
// C++ leaves their order open, so with two bad arguments either may be the one reported.
// `marketeur::enJson` is the template's writer, as opposed to the overloads above.
Groupe groupeImpression() {
  return {
      {"CLES_MENTIONS", [](const Json&) -> Json { return CLES_MENTIONS; }},
      {"LIBELLES_DES_MENTIONS",
       [](const Json&) -> Json {
         // An object by key, where CLES_MENTIONS is an array: the order of the mentions is to be
         // read from the array, and the label looked up here.
         Json json = Json::object();
         for (std::size_t i = 0; i < NOMBRE_DE_MENTIONS; ++i) {
           json[std::string(CLES_MENTIONS[i])] = LIBELLES_DES_MENTIONS[i];
         }
         return json;
       }},
      {"GABARIT_DE_DEPART", [](const Json&) -> Json { return marketeur::enJson(GABARIT_DE_DEPART); }},
      {"mentionsDuBon", [](const Json& a) -> Json { return enJson(mentionsDuBon(bon(a, 0))); }},
      {"remplir", [](const Json& a) -> Json { return remplir(texte(a, 0), mentions(a, 1)); }},
      {"libelleDeLElement", [](const Json& a) -> Json { return libelleDeLElement(element(a, 0)); }},
      {"largeurImprimee", [](const Json& a) -> Json { return largeurImprimee(texte(a, 0), entierPositif(a, 1)); }},
      {"lignesAImprimer",
       [](const Json& a) -> Json { return enJson(lignesAImprimer(mentions(a, 0), gabarit(a, 1), decalages(a, 2))); }},
      {"encoder", [](const Json& a) -> Json { return encoder(texte(a, 0), caracteres(a, 1)); }},
      {"enUnites", [](const Json& a) -> Json { return enUnites(entier(a, 0), entierPositif(a, 1)); }},
      {"bonVersEscP",
       [](const Json& a) -> Json { return bonVersEscP(mentions(a, 0), gabarit(a, 1), decalages(a, 2)); }},
      {"essaiVersEscP", [](const Json& a) -> Json { return essaiVersEscP(gabarit(a, 0), decalages(a, 1)); }},
      {"gabaritDe", [](const Json& a) -> Json { return marketeur::enJson(gabaritDe(reglages(a, 0))); }},
      {"liasseVierge", [](const Json& a) -> Json { return liasseVierge(reglages(a, 0)); }},
      {"gabaritAImprimer", [](const Json& a) -> Json { return marketeur::enJson(gabaritAImprimer(reglages(a, 0))); }},
      {"decalagesDe", [](const Json& a) -> Json { return enJson(decalagesDe(reglages(a, 0))); }},
      {"DECALAGE_MAXIMUM", [](const Json&) -> Json { return DECALAGE_MAXIMUM; }},
      {"dixiemesDepuisMm", [](const Json& a) -> Json { return ouNul(dixiemesDepuisMm(texte(a, 0))); }},
      {"mmPourChamp", [](const Json& a) -> Json { return mmPourChamp(entier(a, 0)); }},
      {"mmSignesPourChamp", [](const Json& a) -> Json { return mmSignesPourChamp(entier(a, 0)); }},
      {"calageEnMots", [](const Json& a) -> Json { return calageEnMots(decalages(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
