// The card of one carrier invoice as its screen shows it, from that invoice as facturesTransportVues answers
// it and the notes it points into: the header and its lead, each line beside the company's note with its
// check, the one section its state calls for (the check to validate, the disagreement, or the payments) with
// their sentences, the payment dialog's parameters and the totals block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct ChoixDeLaFicheDeLaFacture {
  std::string id;
  std::string aujourdhui;
  std::optional<std::int64_t> prixDuGasoil;  // centimes per litre in force today
  std::optional<std::string> controleePar;   // who validated the check, by the gesture journal
};

// `vues`: facturesTransportVues (the invoice among them, or alone); `bons` as the lists read them, most recent
// first. Null when no invoice has this id.
//   {id, numero, transporteur: {id, nom, telephone}, pastille: {libelle, ton, icone}, chapeau, payable,
//    lignes: [{bonId, bon, date, station, destination, surSaFacture, chezVous, transport, controle: {cle,
//    libelle, ton, icone}, sous, attendRetour}], pied: {bons, litresFactures, litres, transport},
//    section: "controle" | "desaccord" | "paiements",
//    controle: {phrase, bouton, reclamer, question: {titre, explication}},
//    desaccord: {phrase, numero, dateeDu, recueLe, montant},
//    paiements: {titre, badge: {texte, ton}, controleePar, lignes: [{id, texte, note, annule, question}], phrase},
//    fenetre: {titre, beneficiaire, explication, modes, montantPropose, noteAuDela, bonsDuCarburant: [{id, libelle}]},
//    totaux}
Json ficheDeLaFactureDuTransporteur(const Json& vues, const Json& bons, const ChoixDeLaFicheDeLaFacture& choix);

}  // namespace ambrelune::marketeur
