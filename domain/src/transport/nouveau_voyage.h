// The new trip form: what it reads of the trips (the trucks and drivers on the road, the head of the run a
// new note joins), the checks of what is typed, in the trip rule's words, and what it says of the typed
// note, truck, allowance and pay, every amount through montantFrancs and rapportDuVoyage. Typed numbers
// read as entierDepuisTexte reads them, typed days as the form's day reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `voyages`: the trips as voyagesVus answers them, the most recent note first. Answers
//   {camionsEnRoute: {camion id: numero_bon}, chauffeursEnRoute: {chauffeur id: numero_bon},
//    tete: null | {id, numero_bon, marketeur_client_id, produit_id, depot_id, camion_id, chauffeur_id,
//                  depart_prevu_le}}
// the most recent trip on the road for each; `tete`, the trip `trajetId` when it belongs to no run of
// another (no `trajet_id`) and is still to load or on the road: the run a new note joins.
Json voyagesDuNouveauVoyage(const Json& voyages, std::string_view trajetId);

// What the form holds, as typed (`saisie`): `marketeur_client_id`, `numero_bon`, `date_bon`, `station_id`,
// `destination_id`, `produit_id`, `litres_bon`, `depot_id`, `depart_prevu_le`, `camion_id`, `chauffeur_id`
// (texts, "" for none); `frais_au`; `carburant_en`; `etapes` (each stage's typed litres); `frais_route`;
// `mode_paie` ("prime", "salaire" or null: unknown); `paie` (the bonus or mission costs); `avance`.
// Answers {colonne: message} for each field at fault; the pay's column is `prime` or `frais_mission`.
Json problemesDuNouveauVoyage(const Json& saisie);

// What the form says of `saisie` (as above). `contexte`: `destination` ({nom, tarif} or null), `produit`
// (its name or null), `camion` ({immatriculation, capacite_litres, papiers: current papers} or null),
// `forfait` ({regle, unique} of the allowance proposed for the destination, null without destination),
// `prixLitre` (the vouchers' price, centimes), `aujourdhui`, `delaiPapiers` (days). Answers
//   {litres: read or null, tarif, produit, transport: {montant, detail} | null, citerne, papiers: [pill],
//    question, litresDuForfait (the stages' litres, an unreadable one as 0; 0 at actual costs),
//    forfait: null at actual costs | {sansForfait, carburant: {libelle, detail, montant}, total},
//    rapport: {lignes: [{libelle, detail, montant}], reste, alerte}}
// texts null where nothing is said; `question`: the expired-paper question's text.
Json chiffresDuNouveauVoyage(const Json& saisie, const Json& contexte);

// "Voyage enregistré : bon de livraison KVR/26/036, 40 000 L." (a no-break space before "L").
std::string confirmationDuVoyage(std::string_view numero, std::int64_t litres);

}  // namespace ambrelune::transport
