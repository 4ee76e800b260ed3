// What the truck list shows, computed in the worker over the fleet: the four figures with their sentences,
// one row per active truck in the fleet's order (its tank, where it is, its papers, its maintenance and its
// meter), the deactivated trucks apart, and the papers and maintenances to follow of the active trucks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

// "citerne de 38 000 L"; "citernes de 38 000 L, de 30 000 L et de 25 000 L": the distinct capacities,
// largest first; "" without any.
std::string phraseDesCapacites(std::vector<std::int64_t> capacites);

// `parc`: as parc or parcSansVoyages answers it. Answers
//   {chiffres: [{libelle, valeur, ligne, ton ("er" | "al" | "ok" | null), vers: {ecran: "camion", id} |
//    {ecran: "voyage", id} | {ecran: "camions"} | {ecran: "voyages"} | null}],
//    lignes: [{id, immatriculation, chauffeur: {id, nom} | null, compartiments, capacite,
//      ouIlEst: {pastille: {texte, ton}, detail}, papiers: {pastille, detail}, entretiens: {pastille, detail},
//      kilometrage: {valeur, releve} | null}],
//    desactives: [{id, immatriculation}],
//    aSuivre: {nombre, note, alertes: [{camionId, ton, titre, detail}]}}
// where a `detail` may be null.
Json listeDesCamions(const Json& parc, std::string_view aujourdhui);

// The haulier's alerts of the day over these trucks of the fleet (as enJson gives them): their papers and
// maintenances, never a return slip nor a licence. `delai`, `seuil`: the fleet's alert delay and threshold.
Json alertesDuParc(const std::vector<const Json*>& fiches, std::int64_t delai, std::int64_t seuil, std::string_view aujourdhui);

// "visite technique expirée": phrasePapierExpire without its leading "l'", "la " or "le ".
std::string papierExpireSansArticle(std::string_view genre);

}  // namespace ambrelune::transport
