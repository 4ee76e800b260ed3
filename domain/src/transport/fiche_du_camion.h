// What a truck's card shows, computed in the worker over the fleet: its badges and lead, its papers with
// their state and what renews them, its meter, its maintenances with their badges, its tank with an extract
// of the gauge table, and its trips with what they leave.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// The badge of the truck's tyres or general maintenance from its alert of that kind (as enJson gives it, or
// null): "À jour" (ok); a serious one "À faire" at a remainder of 0, else "En retard de {quand}" (er); a
// warning "Aujourd'hui" at 0 days, else "Dans {quand}" (al). {quand}: "1 200 km" for an alert by mileage,
// else "3 jours". {texte, ton}.
Json pastilleDEntretien(const Json& alerte);

// `parc`: as parc answers it (each truck with its trips). Null when the fleet does not hold `id`; else
//   {id, immatriculation, actif, kilometrage, kilometrage_releve_le, chauffeur: {id, nom} | null,
//    pastilles: [{texte, ton}], lead,
//    papiers: {lignes: [{papier, libelle, gras, delivre, ancien, valable, etat: {texte, ton}, renouveler}], note},
//    compteur: {valeur, releve} | null,
//    entretiens: [{libelle, texte, pastille: {texte, ton}}],
//    citerne: {compartiments: [{nom, capacite}], extrait: [[{hauteur, litres}, … | null]] | null, note} | null,
//    voyages: {titre, phrase, lignes: [{id, numero, date, station, lieu, chauffeur, litres, etape: {texte, ton},
//      reste, prevu}]} | null}
// where `delivre`, `ancien`, `releve` and a citerne's `note` may be null.
Json ficheDuCamion(const Json& parc, std::string_view id, std::string_view aujourdhui);

}  // namespace ambrelune::transport
