// The supply files over the bridge: the files as the zone reads them, the reception list over them, and
// the lots of the zone's seven writes.
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/receptions/dossiers_vus.h"
#include "marketeur/receptions/fiche_du_dossier.h"
#include "marketeur/receptions/gestes_receptions.h"
#include "marketeur/receptions/liste_des_receptions.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Tells an absent value from a wrong one: null gives no value, while anything else that is not a
// number throws with the field's name.
std::optional<double> tonnesOuNul(const Json& element, const char* nom) {
  const Json& valeur = champ(element, nom);
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_number()) throw std::invalid_argument(std::string("« ") + nom + " » : un nombre attendu");
  return valeur.get<double>();
}

// Keeps the order of the list; one product without a tonnage throws, so no partial list comes out.
std::vector<ProduitDemande> produitsDemandes(const Json& arguments, std::size_t rang) {
  std::vector<ProduitDemande> produits;
  for (const Json& p : liste(arguments, rang)) {
    const auto tonnes = tonnesOuNul(p, "tonnes");
    // Null passes `tonnesOuNul`, but a requested product needs its tonnage, so it is refused here.
    if (!tonnes) throw std::invalid_argument("« tonnes » : un nombre attendu");
    produits.push_back({texteOuNulDans(p, "produitId").value_or(""), *tonnes});
  }
  return produits;
}

// `piece` is the key under which the paper's own id is sent, "proformaId" or "garantieId". Only a
// JSON true sets the last field; 1, "true" or an absent key reads as false, and the type is tested
// first because `get<bool>` would throw on them.
CibleDePiece cibleDe(const Json& arguments, std::size_t rang, const char* piece) {
  const Json& c = argument(arguments, rang);
  return {texteOuNulDans(c, piece), texteOuNulDans(c, "dossierId").value_or(""), texteOuNulDans(c, "demandeId"),
          champ(c, "pourLaDemande").is_boolean() && champ(c, "pourLaDemande").get<bool>()};
}

Json enJson(const ArriveeConstruite& a) {
  // The qualified name reaches the refusal's own overload, which the one defined here would
  // otherwise hide. Without a refusal the key is null.
  return {{"refus", a.refus ? marketeur::enJson(*a.refus) : Json()},
          {"lot", lotEnJson(a.lot)},
          {"receptionId", a.receptionId},
          {"crees", a.crees}};
}

}  // namespace

// Pairs each exported name with a function that reads its arguments by rank, so the caller must
// keep both the name and the order.
Groupe exportsDesDossiers() {
  return {
      {"dossiersVus",
       [](const Json& a) -> Json {
         // Ranks 0 to 9 are all lists and are passed by position: swapping two would still compile
         // and feed one table's rows to another.
         return dossiersVus({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                             liste(a, 7), liste(a, 8), liste(a, 9), argument(a, 10), texte(a, 11)});
       }},
      {"dossiersDeLArrivee", [](const Json& a) -> Json { return dossiersDeLArrivee(argument(a, 0)); }},
      {"ficheDuDossier",
       [](const Json& a) -> Json {
         return ficheDuDossier(argument(a, 0), texte(a, 1), argument(a, 2), liste(a, 3), liste(a, 4), texte(a, 5));
       }},
      {"listeDesReceptions",
       [](const Json& a) -> Json { return listeDesReceptions(argument(a, 0), texte(a, 1), texte(a, 2)); }},
      {"leProduit", [](const Json& a) -> Json { return leProduit(texte(a, 0)); }},
      {"lotCreerDemande",
       [](const Json& a) -> Json {
         return lotEnJson(lotCreerDemande(produitsDemandes(a, 0), texteOuNul(a, 1), contexteDe(a, 2), textes(a, 3), texte(a, 4)));
       }},
      {"lotEnregistrerPretention",
       [](const Json& a) -> Json {
         return lotEnJson(lotEnregistrerPretention(texte(a, 0), nombreDecimal(a, 1), texteOuNul(a, 2)));
       }},
      {"lotEnregistrerValidation",
       [](const Json& a) -> Json {
         return lotEnJson(lotEnregistrerValidation(texte(a, 0), nombreDecimal(a, 1), texteOuNul(a, 2)));
       }},
      {"lotEnregistrerProforma",
       [](const Json& a) -> Json {
         // Rank 0 says which paper and which file, rank 1 holds what was typed.
         const Json& s = argument(a, 1);
         return lotEnJson(lotEnregistrerProforma(cibleDe(a, 0, "proformaId"),
                                                 {texteOuNulDans(s, "numero"), texteOuNulDans(s, "le"), entierDans(s, "montant")},
                                                 contexteDe(a, 2), texte(a, 3)));
       }},
      {"lotObtenirGarantie",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 1);
         // The typed fields come in another order than the pro-forma's, amount first, and a
         // missing day becomes an empty text here instead of staying null.
         return lotEnJson(lotObtenirGarantie(cibleDe(a, 0, "garantieId"),
                                             {entierDans(s, "montant"), texteOuNulDans(s, "banque"),
                                              texteOuNulDans(s, "le").value_or("")},
                                             contexteDe(a, 2), texte(a, 3)));
       }},
      {"lotRemettreGarantie", [](const Json& a) -> Json { return lotEnJson(lotRemettreGarantie(texte(a, 0), texte(a, 1))); }},
      {"lotEnregistrerArrivee",
       [](const Json& a) -> Json {
         // Unlike the other writes, it returns the refusal and the created ids beside the lot,
         // hence the local `enJson`.
         return enJson(lotEnregistrerArrivee(argument(a, 0), argument(a, 1), argument(a, 2), contexteDe(a, 3), textes(a, 4)));
       }},
  };
}

}  // namespace ambrelune::pont
