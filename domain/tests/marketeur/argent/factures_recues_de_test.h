// The carrier company (transporteurs_de_test.h) with invoices to pay: Bah's checked invoice B-1, net
// 10 000 000 GNF without VAT, 6 000 000 of it on its returned note; and the register: SONAP n° 12 of
// 5 000 000 dated 2026-11-02 at 60 days, untouched, and SGP n° 30 of 2 000 000 paid in full by a
// cheque. Today is 2026-11-09.
#pragma once

#include <string>

#include "marketeur/transporteurs_de_test.h"

namespace ambrelune::marketeur::essai {

inline const std::string B1 = uuid(300);            // Bah's, checked
inline const std::string BON_REVENU = uuid(301);    // 10 000 L at 600 GNF, return slip back
inline const std::string BON_ATTENDU = uuid(302);   // 10 000 L at 400 GNF, return slip awaited
inline const std::string SONAP_12 = uuid(310);
inline const std::string SGP_30 = uuid(311);        // paid in full
inline const std::string PAIEMENT_SGP_30 = uuid(320);
inline const std::string DOSSIER = uuid(330);

inline Json factureRecue(const std::string& id, const char* emetteur, const char* numero, std::int64_t montant,
                         const Json& plus = Json::object()) {
  return avec({{"id", id},
               {"abonne_id", SOCIETE},
               {"emetteur", emetteur},
               {"numero", numero},
               {"objet", nullptr},
               {"datee_du", "2026-11-02"},
               {"montant", montant},
               {"delai_jours", 60},
               {"dossier_id", nullptr},
               {"cree_le", "2026-11-03T09:00:00Z"}},
              plus);
}

// A payment of `montant` by cheque, of the invoice in `colonne`.
inline Json paiement(const std::string& id, const char* colonne, const std::string& facture, std::int64_t montant,
                     const Json& plus = Json::object()) {
  return avec({{"id", id},
               {"abonne_id", SOCIETE},
               {colonne, facture},
               {"date_paiement", "2026-11-08"},
               {"mode", "cheque"},
               {"montant", montant},
               {"banque", "BICIGUI"},
               {"cheque_numero", "0041"},
               {"cree_le", "2026-11-08T09:00:00Z"}},
              plus);
}

inline socle::LecteurMemoire facturesAPayer() {
  socle::LecteurMemoire l = transporteurs();
  const Json vendu = {{"prix_vente", 1160000}, {"contre_plein_litres", 0}};
  l.avec("bons_livraison", bonTransporte(BON_REVENU, BAH, avec(vendu, {{"numero", 110}, {"quantite_litres", 10000},
                                                                      {"tarif_destination", 60000},
                                                                      {"retour_recu_le", "2026-11-06T09:00:00Z"}})))
      .avec("bons_livraison", bonTransporte(BON_ATTENDU, BAH, avec(vendu, {{"numero", 111}, {"quantite_litres", 10000},
                                                                         {"tarif_destination", 40000}})))
      .avec("factures_transporteur", factureTransporteur(B1, "B-1", {{"transporteur_id", BAH}, {"cle_tva", 0},
                                                                     {"controlee_le", "2026-11-07T09:00:00Z"}}));
  for (const auto& [ligne, bon] : {std::pair(uuid(303), BON_REVENU), std::pair(uuid(304), BON_ATTENDU)}) {
    l.avec("lignes_facture_transporteur", {{"id", ligne}, {"abonne_id", SOCIETE}, {"facture_id", B1},
                                           {"bon_livraison_id", bon}, {"litres_factures", 10000},
                                           {"cree_le", "2026-11-06T09:00:00Z"}});
  }
  l.avec("dossiers_reception", {{"id", DOSSIER}, {"abonne_id", SOCIETE}, {"produit_id", "essence"},
                                {"cree_le", "2026-10-05T08:00:00Z"}})
      .avec("factures_recues", factureRecue(SONAP_12, "SONAP", "12", 5000000))
      .avec("factures_recues", factureRecue(SGP_30, "SGP", "30", 2000000))
      .avec("paiements_factures", paiement(PAIEMENT_SGP_30, "facture_recue_id", SGP_30, 2000000));
  return l;
}

}  // namespace ambrelune::marketeur::essai
