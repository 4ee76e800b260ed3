/*
 * Puts the phone's wording and its screens within reach of the bridge, as named functions from a
 * JSON argument list to a JSON answer. An entry reads its arguments by position, builds where
 * needed the small structs the transport function takes, calls it and turns the result back into
 * JSON. The field readers at the top refuse a wrong type by throwing, so a malformed element stops
 * the call before any wording is computed. No state is kept between calls.
 */
#include "transport/pont_telephone.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/valeurs.h"
#include "transport/depotage_au_telephone.h"
#include "transport/ecrans_du_telephone.h"
#include "transport/telephone.h"

namespace ambrelune::pont {

namespace {

using namespace ambrelune::transport;

// The message starts with the field's name, "numero : texte attendu" for instance, so a bad
// element in a long list can be traced to its field.
std::string texteDans(const Json& element, const char* nom) {
  const Json& t = champ(element, nom);
  if (!t.is_string()) throw std::invalid_argument(std::string(nom) + " : texte attendu");
  return t.get<std::string>();
}

// Takes a JSON true or false and nothing else: a 0 or 1 is refused here rather than converted.
bool booleenDans(const Json& element, const char* nom) {
  const Json& b = champ(element, nom);
  if (!b.is_boolean()) throw std::invalid_argument(std::string(nom) + " : booléen attendu");
  return b.get<bool>();
}

// Builds the typed list by calling `lire` on the elements in order. If `lire` throws on one, the
// whole call fails and no partial list comes back; an empty list gives an empty vector.
template <class T, class F>
std::vector<T> lus(const Json& arguments, std::size_t rang, F&& lire) {
  std::vector<T> elements;
  for (const Json& e : liste(arguments, rang)) elements.push_back(lire(e));
  return elements;
}

}  // namespace

Groupe exportsDuTelephoneTransport() {
  return {
      {"lieuDuVoyageEnListe", [](const Json& a) -> Json { return lieuDuVoyageEnListe(argument(a, 0)); }},
      {"phraseDesBonsARetourner",
       [](const Json& a) -> Json {
         // The texts fill BonARetourner by position, the number then the delivery day; both are
         // strings, so a swap would compile.
         return ouNul(phraseDesBonsARetourner(
             lus<BonARetourner>(a, 0, [](const Json& b) { return BonARetourner{texteDans(b, "numero"), texteDans(b, "livreLe")}; }),
             texte(a, 1)));
       }},
      {"phraseDesVoyagesEnCours",
       [](const Json& a) -> Json {
         return phraseDesVoyagesEnCours(
             lus<VoyageEnCours>(a, 0, [](const Json& v) { return VoyageEnCours{texteDans(v, "numero"), booleenDans(v, "enRoute")}; }));
       }},
      {"phraseDesPapiersAReglerAuTelephone",
       [](const Json& a) -> Json {
         // The count goes through entierDans, as a whole number beside the registration's text.
         return ouNul(phraseDesPapiersAReglerAuTelephone(lus<PapiersDuCamion>(a, 0, [](const Json& c) {
           return PapiersDuCamion{texteDans(c, "immatriculation"), entierDans(c, "aRegler")};
         })));
       }},
      {"phraseDesBonsAFacturerAuTelephone",
       [](const Json& a) -> Json { return phraseDesBonsAFacturerAuTelephone(textes(a, 0), textes(a, 1)); }},
      {"tonDuGroupeDeFactures", [](const Json& a) -> Json { return tonDuGroupeDeFactures(textes(a, 0)); }},
      {"lignesDuCamionAuTelephone",
       [](const Json& a) -> Json {
         // The rows are moved out of `l`, which is local and not read again; the two other fields
         // are copied.
         LignesDuCamion l = lignesDuCamionAuTelephone(argument(a, 0), liste(a, 1));
         return {{"lignes", std::move(l.lignes)}, {"aRegler", l.aRegler}, {"autresValables", l.autresValables}};
       }},
      {"phraseDesAutresPapiers", [](const Json& a) -> Json { return phraseDesAutresPapiers(entier(a, 0)); }},
      // The phone screens, in the worker over the trips, invoices, drivers and fleet as the lists read them.
      {"accueilDuTelephone",
       [](const Json& a) -> Json { return accueilDuTelephone(liste(a, 0), liste(a, 1), argument(a, 2), argument(a, 3), texte(a, 4)); }},
      {"voyagesDuTelephone",
       [](const Json& a) -> Json { return voyagesDuTelephone(liste(a, 0), texte(a, 1), texte(a, 2), entier(a, 3)); }},
      {"facturesDuTelephone",
       [](const Json& a) -> Json { return facturesDuTelephone(liste(a, 0), liste(a, 1), texte(a, 2), entier(a, 3)); }},
      // The trip card on the phone.
      {"chiffresDuVoyageAuTelephone", [](const Json& a) -> Json { return chiffresDuVoyageAuTelephone(argument(a, 0)); }},
      {"saisieDuDepotageAuTelephone",
       [](const Json& a) -> Json { return saisieDuDepotageAuTelephone(argument(a, 0), argument(a, 1)); }},
      {"depotageEnregistreAuTelephone",
       [](const Json& a) -> Json { return depotageEnregistreAuTelephone(argument(a, 0), argument(a, 1)); }},
  };
}

}  // namespace ambrelune::pont
