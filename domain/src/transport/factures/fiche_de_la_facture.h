// The card of one haulier invoice and its printed A4 sheet, as their screens show them, computed in the
// worker from the invoices as facturesVues answers them: the head and its sentence, the notes with their
// return slips, the calculation's rows, and every line of the sheet with the total in words.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `factures`: as facturesVues answers them; `reglages`: the settings' rows (none or one); `societe`: the
// company's name. Null when no invoice has the id `id`. Otherwise
//   {id, numero, numerotee, titre, etat: pastille, chapeau, annulee: text | null, annulation: the question's
//    title when the invoice may be cancelled (not cancelled, nothing received) | null, remise: {jour (its
//    hand-over day written, or ""), figee (a settlement was received), aide} | null when cancelled, paiement:
//    paiementDeLaFacture, bons: [{id, numero,
//    sousNumero, station, sousStation, litres, transport, sousTransport, sansRetour, retour: {libelle, ton},
//    sousRetour, retrait: {ligneId, question, explication, confirmation} | null}], total: {libelle, litres, transport}, marketeur: {id, libelle: the link to its card},
//    voyageAttendu: {id, libelle} of the first note whose return slip a blocked invoice waits for | null,
//    retoursDAbord: {texte, boutons: [{voyageId, libelle}], ouvrir: {id, libelle}} while a blocked invoice waits
//    for return slips | null, calcul: lignesDuCalcul, feuille}
// `feuille`: {societe, mentions, titre, datee, client: {nom, bureau}, bons: [{numero, sous, station,
// destination, litres, tarif, transport}], total, totaux: [{libelle, petit, valeur, fort}], lettres,
// reglement: [texts] | null}.
Json ficheDeLaFacture(const Json& factures, const Json& reglages, std::string_view id, std::string_view aujourdhui,
                      std::string_view societe);

}  // namespace ambrelune::transport
