// The driver list as its screen shows it, from the drivers as chauffeursVus answers them: the four tiles
// over the active drivers, the rows of the active drivers by name, and the deactivated ones apart; and one
// driver of them for his card and his form.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `vus`: chauffeursVus's answer. →
//   {tuiles: [{libelle, valeur, detail, alerte, ton, vers: null | {ecran: "chauffeur", id} | {ecran: "liste"}}], lignes: [{id, nom, telephone, permis,
//    permisJusquau, camion: {id, immatriculation} | null, paye, sousPaye, ouIlEst: {texte, ton}, ouIlVa,
//    aVerser, phrase}], desactives: [{id, nom}], delaiAlerteJours}
// A tile's `vers` is where it leads, null for none; "Salaire de {mois}" only while a driver has a salary to
// settle.
Json listeDesChauffeurs(const Json& vus, std::string_view aujourdhui);

// What the active drivers are owed, as the phone's home says it: {montant: the sum of their statements,
// phrase: "{nom}, " and phraseARegler of the one owed most, then " et {n} de plus", or "rien à régler"}.
Json aReglerAuxChauffeurs(const Json& vus);

// {chauffeur: the ChauffeurVu of that id or null, delaiAlerteJours}.
Json chauffeurDesVus(const Json& vus, std::string_view id);

}  // namespace ambrelune::transport
