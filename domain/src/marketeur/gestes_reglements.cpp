/*
 * Builds the writes for client settlements, each lot holding a single write on
 * `reglements_clients`. Money received and money given back create a row under the caller's id,
 * told apart by `sens`. The other three lots patch an existing row: they set or clear the cashing
 * day, or mark it cancelled. Nothing is sent from here; the lots are returned to the caller.
 */
#include "marketeur/gestes_reglements.h"

#include "marketeur/lire_ligne.h"
#include "marketeur/lot.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Ecriture;
using socle::valeurDe;

// The cheque's number and bank as a settlement by that kind carries them.
Json colonnesDuMoyen(const Json& s, std::string_view genre) {
  // The kind decides, not what was typed: a cheque number left over in the entry is dropped for a
  // transfer, and both columns are null for cash.
  const bool cheque = genre == "cheque";
  return {{"cheque_numero", cheque ? texteRogne(texteDe(s, "cheque_numero")) : Json()},
          {"banque", cheque || genre == "virement" ? texteRogne(texteDe(s, "banque")) : Json()}};
}

// Both creating lots write these columns as null; `lotAnnulerReglement` fills the same three, so
// keep the names in step.
Json annulationVide() { return {{"annule_le", nullptr}, {"annule_motif", nullptr}, {"annule_par", nullptr}}; }

}  // namespace

std::vector<Ecriture> lotEnregistrerReglement(const Json& s, const socle::ContexteEcriture& contexte, std::string_view id) {
  const std::string genre(texteDe(s, "genre"));
  const Json& jour = valeurDe(s, "date_reglement");
  const bool cheque = genre == "cheque";
  // A cheque dated 3 June and not marked `dejaEncaisse` gets `remis_le` 3 June and a null
  // `encaisse_le`, which `lotNoterEncaissement` can fill later. A credit sale also starts with no
  // cashing day.
  const bool encaisse = genre == "virement" || genre == "especes" || (cheque && ouiDe(s, "dejaEncaisse"));
  Json donnees = {{"abonne_id", contexte.abonneId},
                  {"client_id", valeurDe(s, "client_id")},
                  {"facture_id", valeurDe(s, "facture_id")},
                  {"bon_commande_id", valeurDe(s, "bon_commande_id")},
                  {"genre", genre},
                  {"sens", "recu"},
                  {"montant", valeurDe(s, "montant")},
                  {"date_reglement", jour}};
  donnees.update(colonnesDuMoyen(s, genre));
  // The certified flag is stored as 1 or 0 and is dropped for any kind but a cheque.
  donnees.update({{"certifie", cheque && ouiDe(s, "certifie") ? 1 : 0},
                  {"echeance_le", genre == "credit" ? valeurDe(s, "echeance_le") : Json()},
                  {"remis_le", cheque ? jour : Json()},
                  {"encaisse_le", encaisse ? jour : Json()},
                  {"cree_le", contexte.maintenant}});
  donnees.update(annulationVide());
  return {ecriture("reglements_clients", socle::operation::PUT, id, std::move(donnees))};
}

std::vector<Ecriture> lotRendreAuClient(const Json& s, const socle::ContexteEcriture& contexte, std::string_view id) {
  const std::string genre(texteDe(s, "genre"));
  Json donnees = {{"abonne_id", contexte.abonneId},
                  {"client_id", valeurDe(s, "client_id")},
                  {"facture_id", nullptr},
                  {"bon_commande_id", nullptr},
                  {"genre", genre},
                  {"sens", "rendu"},
                  {"montant", valeurDe(s, "montant")},
                  {"date_reglement", valeurDe(s, "date_reglement")}};
  donnees.update(colonnesDuMoyen(s, genre));
  // Even a cheque given back counts as cashed on its own day, with no handover day, unlike one
  // received.
  donnees.update({{"certifie", 0},
                  {"echeance_le", nullptr},
                  {"remis_le", nullptr},
                  {"encaisse_le", valeurDe(s, "date_reglement")},
                  {"cree_le", contexte.maintenant}});
  donnees.update(annulationVide());
  return {ecriture("reglements_clients", socle::operation::PUT, id, std::move(donnees))};
}

std::vector<Ecriture> lotNoterEncaissement(std::string_view id, std::string_view jour) {
  return {ecriture("reglements_clients", socle::operation::PATCH, id, {{"encaisse_le", jour}})};
}

std::vector<Ecriture> lotRemettreAEncaisser(std::string_view id) {
  // Clears only the cashing day, so the handover day of a cheque is not part of the write.
  return {ecriture("reglements_clients", socle::operation::PATCH, id, {{"encaisse_le", nullptr}})};
}

std::vector<Ecriture> lotAnnulerReglement(std::string_view id, std::string_view motif, const socle::ContexteEcriture& contexte) {
  // The row is marked, not deleted: amount, kind and dates are absent from the patch.
  return {ecriture("reglements_clients", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant}, {"annule_motif", texteRogne(motif)}, {"annule_par", ouNul(contexte.utilisateurId)}})};
}

}  // namespace ambrelune::marketeur
