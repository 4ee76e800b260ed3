/*
 * Each function returns a lot of one write on the same table. Paying puts a full row whose three
 * annule_ columns are null; cancelling later patches those three under the same id, so a cancelled
 * payment remains a row with its amount.
 */
#include "marketeur/argent/gestes_paiements_factures.h"

#include "marketeur/lot.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view PAIEMENTS = "paiements_factures";

}  // namespace

std::vector<socle::Ecriture> lotPayer(const Json& facture, const Json& paiement,
                                      const socle::ContexteEcriture& contexte, std::string_view id) {
  const std::string_view mode = texteDe(paiement, "mode");
  // The mode is read as text to choose the columns and copied as JSON to be stored. "carburant"
  // nulls the bank and the cheque number, "cheque" keeps both, another mode keeps the bank alone.
  // The fuel columns are copied whatever the mode.
  return {ecriture(PAIEMENTS, socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"facture_transporteur_id", valeurDe(facture, "facture_transporteur_id")},
                    {"facture_recue_id", valeurDe(facture, "facture_recue_id")},
                    {"date_paiement", valeurDe(paiement, "date")},
                    {"mode", valeurDe(paiement, "mode")},
                    {"montant", valeurDe(paiement, "montant")},
                    {"banque", mode == "carburant" ? Json(nullptr) : texteRogne(texteDe(paiement, "banque"))},
                    {"cheque_numero", mode == "cheque" ? texteRogne(texteDe(paiement, "chequeNumero")) : Json(nullptr)},
                    {"carburant_litres", valeurDe(paiement, "litres")},
                    {"carburant_prix_litre", valeurDe(paiement, "prixDuLitre")},
                    {"carburant_bon_id", valeurDe(paiement, "bonId")},
                    {"note", texteRogne(texteDe(paiement, "note"))},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"annule_par", nullptr},
                    {"cree_par", ouNul(contexte.utilisateurId)},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<socle::Ecriture> lotAnnulerPaiementDeFacture(std::string_view id, std::string_view motif,
                                                         const socle::ContexteEcriture& contexte) {
  // A patch names only the columns it changes, which leaves the mode, the amount and the original
  // author as they were written.
  return {ecriture(PAIEMENTS, socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant},
                    {"annule_motif", texteRogne(motif)},
                    {"annule_par", ouNul(contexte.utilisateurId)}})};
}

}  // namespace ambrelune::marketeur
