// A small company for the carrier rules: two carriers (Diallo with the VAT key, Bah without), a
// truck and a driver of each, a haulier's own truck without carrier, delivery notes carried by Diallo
// (one delivered and on invoice F-12, one delivered and on no invoice, one cancelled, one loaded),
// invoices of Diallo (F-12 typed, F-20 in disagreement, F-30 checked and paid in part). Today is
// 2026-11-09.
#pragma once

#include <string>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur::essai {

// The numbers passed to uuid run in blocks: 200 for carriers, 210 for trucks, 220 for drivers, 230
// for notes, 240 for invoices and 250 for the invoice line; the payment takes 270 directly. Rows
// refer to each other by these ids, so a new row needs a number of its own.
inline const std::string DIALLO = uuid(200);
inline const std::string BAH = uuid(201);
inline const std::string CAMION_DIALLO = uuid(210);      // RC4521AE, active
inline const std::string CAMION_DIALLO_ANCIEN = uuid(211);  // RC 7000 BB, inactive
inline const std::string CAMION_BAH = uuid(212);         // RC 9000 CC
inline const std::string CAMION_DE_LA_FLOTTE = uuid(213);  // the haulier's own: no carrier
inline const std::string CHAUFFEUR_DIALLO = uuid(220);   // drove a delivery note
inline const std::string CHAUFFEUR_BAH = uuid(221);      // drove nothing
inline const std::string CHAUFFEUR_LIBRE = uuid(222);    // Diallo's, drove nothing
inline const std::string BON_FACTURE = uuid(230);        // n° 101, delivered, on F-12
inline const std::string BON_LIVRE = uuid(231);          // n° 102, delivered, on no invoice
// n° 103, cancelled before any delivery signature
inline const std::string BON_ANNULE = uuid(232);
inline const std::string BON_CHARGE = uuid(233);         // loaded, not delivered
// Its number is 105; without it Diallo's notes would be the only ones to filter.
inline const std::string BON_DE_BAH = uuid(234);         // delivered by Bah
// This invoice has a line, which bills BON_FACTURE; F20 and F30 have none.
inline const std::string F12 = uuid(240);
inline const std::string F20 = uuid(241);                // in disagreement
inline const std::string F30 = uuid(242);                // checked, a payment
// Puts BON_FACTURE on F12. The note carries no invoice column of its own, so its invoiced state
// rests on this row.
inline const std::string LIGNE_F12 = uuid(250);

// An active carrier paid by cheque. The VAT key is stored as the integer given, 1 for Diallo and 0
// for Bah.
inline Json transporteur(const std::string& id, const char* nom, int cleTva) {
  return {{"id", id},        {"abonne_id", SOCIETE}, {"nom", nom}, {"cle_tva", cleTva}, {"mode_paiement", "cheque"},
          {"propre", 0},     {"actif", 1},           {"cree_le", "2026-10-01T08:00:00Z"}};
}

// The carrier is a Json and not a string so that nullptr can be passed: CAMION_DE_LA_FLOTTE then
// holds a JSON null in transporteur_id.
inline Json camion(const std::string& id, const Json& transporteurId, const char* immatriculation, int actif = 1) {
  return {{"id", id},       {"abonne_id", SOCIETE}, {"transporteur_id", transporteurId},
          {"immatriculation", immatriculation},     {"capacite_litres", 40000}, {"compartiments", 4},
          {"actif", actif}, {"cree_le", "2026-10-01T08:00:00Z"}};
}

inline Json chauffeur(const std::string& id, const Json& transporteurId, const char* nom) {
  return {{"id", id},   {"abonne_id", SOCIETE}, {"transporteur_id", transporteurId}, {"nom", nom},
          {"actif", 1}, {"cree_le", "2026-10-01T08:00:00Z"}};
}

// The defaults describe a delivered note, so one that is not delivered must pass livre_signe_le as
// null in plus, as BON_ANNULE and BON_CHARGE do. There is no default numero: the caller gives it.
inline Json bonTransporte(const std::string& id, const std::string& transporteurId, const Json& plus) {
  return avec({{"id", id},
               {"abonne_id", SOCIETE},
               {"transporteur_id", transporteurId},
               {"quantite_litres", 40000},
               {"tarif_destination", 114235},
               {"date_bon", "2026-11-02"},
               {"livre_signe_le", "2026-11-04T15:00:00Z"}},
              plus);
}

// The carrier is fixed to Diallo, and cle_tva 1 agrees with his row. The announced amount fits the
// default note: 40,000 litres at 1,142.35 make 45,694,000, and 9 % more gives 49,806,460. Changing
// the litres or the tariff in bonTransporte breaks that agreement.
inline Json factureTransporteur(const std::string& id, const char* numero, const Json& plus = Json::object()) {
  return avec({{"id", id},
               {"abonne_id", SOCIETE},
               {"transporteur_id", DIALLO},
               {"numero", numero},
               {"datee_du", "2026-11-05"},
               {"recue_le", "2026-11-06"},
               {"montant_annonce", 49806460},
               {"cle_tva", 1},
               {"cree_le", "2026-11-06T09:00:00Z"}},
              plus);
}

// Builds a new reader on each call and returns it by value, so a test can add rows to its own
// without changing what another test sees.
inline socle::LecteurMemoire transporteurs() {
  socle::LecteurMemoire l;
  // BON_FACTURE alone names a driver and a truck. CHAUFFEUR_BAH therefore drove nothing although
  // his carrier delivered BON_DE_BAH, which keeps apart "the carrier has notes" and "the driver
  // has notes". The payment of 1000 on F30 stays far below its 49,806,460, so that invoice is paid
  // in part.
  l.avec("transporteurs", transporteur(DIALLO, "Transports Diallo", 1))
      .avec("transporteurs", transporteur(BAH, "Bah et fils", 0))
      .avec("camions", camion(CAMION_DIALLO, DIALLO, "RC4521AE"))
      .avec("camions", camion(CAMION_DIALLO_ANCIEN, DIALLO, "RC 7000 BB", 0))
      .avec("camions", camion(CAMION_BAH, BAH, "RC 9000 CC"))
      .avec("camions", camion(CAMION_DE_LA_FLOTTE, nullptr, "RC 1111 AA"))
      .avec("chauffeurs", chauffeur(CHAUFFEUR_DIALLO, DIALLO, "Mamadou Diallo"))
      .avec("chauffeurs", chauffeur(CHAUFFEUR_BAH, BAH, "Ibrahima Bah"))
      .avec("chauffeurs", chauffeur(CHAUFFEUR_LIBRE, DIALLO, "Sékou Camara"))
      .avec("bons_livraison", bonTransporte(BON_FACTURE, DIALLO, {{"numero", 101}, {"chauffeur_id", CHAUFFEUR_DIALLO},
                                                                  {"camion_id", CAMION_DIALLO}}))
      .avec("bons_livraison", bonTransporte(BON_LIVRE, DIALLO, {{"numero", 102}}))
      .avec("bons_livraison", bonTransporte(BON_ANNULE, DIALLO, {{"numero", 103}, {"annule_le", "2026-11-03T10:00:00Z"},
                                                                 {"livre_signe_le", nullptr}}))
      .avec("bons_livraison", bonTransporte(BON_CHARGE, DIALLO, {{"numero", 104}, {"charge_le", "2026-11-08T10:00:00Z"},
                                                                 {"livre_signe_le", nullptr}}))
      .avec("bons_livraison", bonTransporte(BON_DE_BAH, BAH, {{"numero", 105}}))
      .avec("factures_transporteur", factureTransporteur(F12, "F-12"))
      .avec("factures_transporteur",
            factureTransporteur(F20, "F-20", {{"desaccord_le", "2026-11-07T09:00:00Z"}, {"desaccord_motif", "Litres"}}))
      .avec("factures_transporteur", factureTransporteur(F30, "F-30", {{"controlee_le", "2026-11-07T09:00:00Z"}}))
      .avec("lignes_facture_transporteur", {{"id", LIGNE_F12}, {"abonne_id", SOCIETE}, {"facture_id", F12},
                                            {"bon_livraison_id", BON_FACTURE}, {"litres_factures", 40000},
                                            {"cree_le", "2026-11-06T09:00:00Z"}})
      .avec("paiements_factures", {{"id", uuid(270)}, {"abonne_id", SOCIETE}, {"facture_transporteur_id", F30},
                                   {"date_paiement", "2026-11-08"}, {"mode", "cheque"}, {"montant", 1000},
                                   {"cree_le", "2026-11-08T09:00:00Z"}});
  return l;
}

}  // namespace ambrelune::marketeur::essai
