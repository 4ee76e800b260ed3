/*
 * Builds the writes for each gesture on a carrier invoice or its delivery notes and returns them
 * as a vector, reading and storing nothing itself. Typing an invoice creates rows with PUT under
 * ids drawn in order from the caller's list; the other gestures PATCH one existing row with just
 * the columns they concern. Every instant is `contexte.maintenant`, so the columns stamped in one
 * lot hold the same value.
 */
#include "marketeur/transporteurs/gestes_factures_transport.h"

#include "marketeur/lot.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

constexpr std::string_view FACTURES = "factures_transporteur";
constexpr std::string_view BONS = "bons_livraison";

}  // namespace

std::vector<socle::Ecriture> lotSaisirFacture(const Json& saisie, const socle::ContexteEcriture& contexte,
                                              const std::vector<std::string>& ids) {
  IdsNouveaux nouveaux(ids, "lotSaisirFacture");
  // Drawn before the loop because each line row carries it as `facture_id`. With two notes the lot
  // draws three ids: the invoice's, the first line's, the second line's.
  const std::string& factureId = nouveaux.suivant();
  std::vector<socle::Ecriture> lot;
  lot.push_back(ecriture(FACTURES, PUT, factureId,
                         {{"abonne_id", contexte.abonneId},
                          {"transporteur_id", valeurDe(saisie, "transporteur_id")},
                          {"numero", texteRogne(texteDe(saisie, "numero"))},
                          {"datee_du", valeurDe(saisie, "datee_du")},
                          {"recue_le", valeurDe(saisie, "recue_le")},
                          {"montant_annonce", valeurDe(saisie, "montant_annonce")},
                          {"cle_tva", socle::estVrai(valeurDe(saisie, "cle_tva")) ? 1 : 0},
                          {"controlee_le", nullptr},
                          {"desaccord_le", nullptr},
                          {"desaccord_motif", nullptr},
                          {"cree_le", contexte.maintenant}}));
  // When `bons` is absent or not an array, the lot is the invoice alone. The conditional yields a
  // temporary copy, which the range-for keeps alive for the whole loop.
  const Json& bons = valeurDe(saisie, "bons");
  for (const Json& bon : bons.is_array() ? bons : Json::array()) {
    lot.push_back(ecriture("lignes_facture_transporteur", PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"facture_id", factureId},
                            {"bon_livraison_id", valeurDe(bon, "id")},
                            {"litres_factures", valeurDe(bon, "litres")},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

std::vector<socle::Ecriture> lotValiderLeControle(std::string_view id, const socle::ContexteEcriture& contexte) {
  return {ecriture(FACTURES, PATCH, id, {{"controlee_le", contexte.maintenant}})};
}

std::vector<socle::Ecriture> lotNoterUnDesaccord(std::string_view id, std::string_view motif,
                                                 const socle::ContexteEcriture& contexte) {
  return {ecriture(FACTURES, PATCH, id, {{"desaccord_le", contexte.maintenant}, {"desaccord_motif", texteRogne(motif)}})};
}

std::vector<socle::Ecriture> lotNoterLaFactureCorrigee(std::string_view id, const Json& saisie) {
  return {ecriture(FACTURES, PATCH, id,
                   {{"numero", texteRogne(texteDe(saisie, "numero"))},
                    {"datee_du", valeurDe(saisie, "datee_du")},
                    {"recue_le", valeurDe(saisie, "recue_le")},
                    {"montant_annonce", valeurDe(saisie, "montant_annonce")},
                    {"desaccord_le", nullptr},
                    {"desaccord_motif", nullptr}})};
}

std::vector<socle::Ecriture> lotLivreEtRetourRecus(std::string_view bonId, const ArriveeDuBon& arrivee,
                                                   const socle::ContexteEcriture& contexte) {
  Json donnees = {{"livre_signe_le", contexte.maintenant}, {"retour_recu_le", contexte.maintenant}};
  // An arrival already entered keeps its figures, and `arrivee.manquant` is then ignored.
  // Otherwise a shortage of 200 gives `manquant_litres` 200 and `contre_plein_litres` 200, and a
  // shortage of 0 writes 0 in both.
  if (!arrivee.dejaSaisie) {
    donnees["manquant_litres"] = arrivee.manquant;
    donnees["contre_plein_litres"] = arrivee.manquant;
    donnees["contre_plein_regle_sur_place"] = 0;
    donnees["arrivee_saisie_le"] = contexte.maintenant;
  }
  return {ecriture(BONS, PATCH, bonId, std::move(donnees))};
}

std::vector<socle::Ecriture> lotRetourRecu(std::string_view bonId, const socle::ContexteEcriture& contexte) {
  return {ecriture(BONS, PATCH, bonId, {{"retour_recu_le", contexte.maintenant}})};
}

}  // namespace ambrelune::marketeur
