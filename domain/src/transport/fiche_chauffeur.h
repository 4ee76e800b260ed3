// A driver's card as its screen shows it, from the driver as chauffeursVus answers him: the header's pills
// and lead, the statement to settle (the carried balance, the salary, up to three rows per trip to settle,
// the total, the alerts), the record, and his trips month by month. Amounts that can be negative carry the
// minus sign U+2212. Nothing reads a clock.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// `chauffeur`: a ChauffeurVu. →
//   {pastilles: [{texte, ton}], prochain: text | null, lead,
//    decompte: {depuis: text | null, lignes: [{libelle, detail, montant}], vide: "Rien à régler" | null,
//               total: {libelle, montant}, alertes: [text], aRegler: bool, rien: text | null},
//    fiche: [{libelle, valeur, detail, camion: id | null, pastille: {texte, ton} | null}],
//    mois: {sousTitre, colonneDu, groupes: [{titre, lignes: [{id, numero, sousNumero, remis, sousRemis, du, sousDu,
//           retenu, sousRetenu, etat: {texte, ton}}]}]}}
// `decompte.rien` is the sentence beside the switched-off "Régler le décompte" when nothing is to settle.
Json ficheDuChauffeur(const Json& chauffeur);

}  // namespace ambrelune::transport
