// What the trip card says of where a trip stands, from the trip as voyagesVus answers it: the header's
// pills, the four steps of its progress with their state and detail, the notes under the header, and what
// an unloading being typed says. Litres read "40 000 L" as the card writes them.
#pragma once

#include <string>

#include "socle/json.h"

namespace ambrelune::transport {

// `voyage`: one trip as voyagesVus answers it. `contexte`: `aujourdhui`; `stationsCarburant` (the fuel
// stations, to name a voucher stage's); `prixContrePlein` (the marketer's shortage price, centimes, 0 when
// none); `notePar` (who noted the return slip, or null); `aRecevoir` (what the trip's invoice is still to
// receive, or null); `depotage` (null, or the unloading being typed: `depote_litres` and
// `contre_plein_litres`, each a number or null, and `regle_sur_place`). Answers
//   {pastilles: [{texte, ton}], etapes: [{libelle, etat: "fait" | "en_cours" | "a_venir", detail: Phrase,
//    sousDetail: Phrase | null}] (four), notes: {creation: Phrase | null, trajet: null | {autres: [{id,
//    numero}], ajouter: bool}, retour: Phrase | null}, depotage: null | {manquant: {texte, ton}, dePlus:
//    Phrase | null, contrePlein: Phrase}}
// `ton` is one of the pills' tones ("at", "pe", "al", "er", "ok"); `trajet.ajouter`: a note may still
// join the run. A mistyped column is a caller's mistake: std::invalid_argument.
Json avancementDuVoyage(const Json& voyage, const Json& contexte);

// A trip's voucher stages in words, "12 000 L au départ (Total Kipé), 6 000 L kankan", joined by ", ": each
// stage's litres, its name in lower case and its fuel station when it has one; the trip's allowance litres
// when it has no stage.
std::string etapesEnMots(const Json& voyage, const Json& stationsCarburant);

}  // namespace ambrelune::transport
