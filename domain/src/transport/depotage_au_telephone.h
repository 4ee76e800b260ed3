// What the phone's trip card says of a trip and its unloading: its figures, the unloading while it is typed,
// the sentence once it is recorded, and the unloading read back. `voyage`: the trip as voyagesVus answers it
// (its litres, `chauffeur` with `nom`, `marketeur` with its shortage price `prix_contre_plein` in centimes).
// Litres read "30 000 L", francs "3 510 000 GNF".
#pragma once

#include <string>

#include "socle/json.h"

namespace ambrelune::transport {

// {voyage: [{libelle, valeur}]: "Chargé au dépôt" with the loaded litres when known, else "Quantité du bon de
// livraison", then "Chauffeur"; depotage: null before loading, else the unloading read back: [{libelle,
// valeur, ton}] "Quantité dépotée", "Manquant" ("er" above 0, else "ok"), "Réglé sur place au gérant" or
// "Contre-plein à la charge du chauffeur", "Bon de livraison signé par le gérant" ("Oui", "Pas encore");
// "—" for a figure not known yet, `ton` null without colour}.
Json chiffresDuVoyageAuTelephone(const Json& voyage);

// The unloading being typed. `saisie`: `depote` (litres, or null while nothing is typed), `contrePlein`
// (litres, or null while not typed: the shortage), `regleSurPlace`. Answers {manquant: null (nothing typed,
// or the loaded quantity not known) | {texte, ton}, contrePlein: the litres charged to the driver as typed,
// else the shortage (null with `manquant`), retenus: null | "soit 3 510 000 GNF retenus à Alpha" (above 0
// and not settled on the spot; "au chauffeur" without a name), dePlus: null | "{déposé} L dépotés pour
// {chargé} L chargés : {plus} L de plus.", regleSurPlace: the box is offered (a shortage above 0)}.
Json saisieDuDepotageAuTelephone(const Json& voyage, const Json& saisie);

// Once recorded (`depotage`: `depote_litres`, `contre_plein_litres`, `contre_plein_regle_sur_place`):
// "Dépotage enregistré : 29 700 L, manquant 300 L, 3 510 000 GNF retenus au chauffeur.".
std::string depotageEnregistreAuTelephone(const Json& voyage, const Json& depotage);

}  // namespace ambrelune::transport
