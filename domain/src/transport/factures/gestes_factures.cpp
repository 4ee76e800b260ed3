/*
 * Turns each action on an invoice into the list of writes that carries it out, and leaves running
 * them to the caller. New rows are written by PUT under ids the caller supplies; later changes are
 * PATCHes holding only the columns that change. No row is deleted: cancelling or removing stamps a
 * time on it. Times come from `contexte` and days from the arguments, so the same input gives the
 * same batch.
 */
#include "transport/factures/gestes_factures.h"

#include <array>
#include <stdexcept>

#include "marketeur/lot.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::ecriture;
using socle::Ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

// The columns copied from the entry to a settlement's row. One that is not listed here is not
// written, so a new settlement column has to be added to this list.
constexpr std::array<std::string_view, 8> COLONNES_DU_REGLEMENT = {"mode",
                                                                   "date_reglement",
                                                                   "montant",
                                                                   "cheque_numero",
                                                                   "banque",
                                                                   "carburant_litres",
                                                                   "carburant_prix_litre",
                                                                   "carburant_bon_numero"};

// Shared by invoices and settlements, so both are cancelled with the same two columns; the reason
// is trimmed first.
Json annulation(std::string_view motif, const socle::ContexteEcriture& contexte) {
  return {{"annule_le", contexte.maintenant}, {"annule_motif", marketeur::texteRogne(motif)}};
}

}  // namespace

std::vector<Ecriture> lotCreerFacture(const Json& saisie, const socle::ContexteEcriture& contexte,
                                      const std::vector<std::string>& ids, std::string_view aujourdhui) {
  const Json& voyages = valeurDe(saisie, "voyageIds");
  const std::size_t nombre = voyages.is_array() ? voyages.size() : 0;
  // Three trips need four ids. Extra ids are left unused, and a `voyageIds` that is not an array
  // counts as no trips.
  if (ids.size() < nombre + 1) throw std::invalid_argument("un id pour la facture, puis un par voyage");
  // The invoice goes first because the lines that follow refer to its id, ids[0]. It starts as
  // handed over on `aujourdhui`, which may differ from its own date in `datee_du`.
  std::vector<Ecriture> lot = {ecriture("factures_transport", PUT, ids[0],
                                        {{"abonne_id", contexte.abonneId},
                                         {"marketeur_client_id", valeurDe(saisie, "marketeur_client_id")},
                                         {"datee_du", valeurDe(saisie, "datee_du")},
                                         {"remise_le", aujourdhui},
                                         {"annule_le", nullptr},
                                         {"annule_motif", nullptr},
                                         {"cree_le", contexte.maintenant}})};
  for (std::size_t rang = 0; rang < nombre; ++rang) {
    // The trip at `rang` takes the id one place further on, since place 0 belongs to the invoice.
    lot.push_back(ecriture("lignes_facture_transport", PUT, ids[rang + 1],
                           {{"abonne_id", contexte.abonneId},
                            {"facture_id", ids[0]},
                            {"voyage_id", voyages[rang]},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

std::vector<Ecriture> lotReglementRecu(std::string_view factureId, const Json& saisie,
                                       const socle::ContexteEcriture& contexte, std::string_view id) {
  // Owner and invoice come from the arguments; COLONNES_DU_REGLEMENT names neither, so the entry
  // cannot replace them.
  Json donnees = {{"abonne_id", contexte.abonneId}, {"facture_id", factureId}};
  for (const std::string_view colonne : COLONNES_DU_REGLEMENT)
    donnees[std::string(colonne)] = valeurDe(saisie, colonne);
  donnees.update({{"annule_le", nullptr}, {"annule_motif", nullptr}, {"cree_le", contexte.maintenant}});
  return {ecriture("reglements_transport", PUT, id, std::move(donnees))};
}

// A `jour` without a value stands for an invoice not handed over yet.
std::vector<Ecriture> lotChangerRemise(std::string_view factureId, const std::optional<std::string>& jour) {
  return {ecriture("factures_transport", PATCH, factureId, {{"remise_le", marketeur::ouNul(jour)}})};
}

// Only the invoice's row is patched. Its lines still point to it, so whoever reads them has to
// look at the invoice's `annule_le` as well.
std::vector<Ecriture> lotAnnulerFacture(std::string_view factureId, std::string_view motif,
                                        const socle::ContexteEcriture& contexte) {
  return {ecriture("factures_transport", PATCH, factureId, annulation(motif, contexte))};
}

// The line stays in place with the time of its removal, so a reader must leave out lines whose
// `retiree_le` is set.
std::vector<Ecriture> lotRetirerUnBon(std::string_view ligneId, const socle::ContexteEcriture& contexte) {
  return {ecriture("lignes_facture_transport", PATCH, ligneId, {{"retiree_le", contexte.maintenant}})};
}

// Touches the settlement alone; the invoice's row is not rewritten.
std::vector<Ecriture> lotAnnulerReglementRecu(std::string_view reglementId, std::string_view motif,
                                              const socle::ContexteEcriture& contexte) {
  return {ecriture("reglements_transport", PATCH, reglementId, annulation(motif, contexte))};
}

}  // namespace ambrelune::transport
