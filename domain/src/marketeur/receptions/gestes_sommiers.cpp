/*
 * Builds the write lots for what a user enters about sommiers: a copied position with its lines, a
 * closing, a balance correction, the explanation of a gap. A new row is a PUT under an id the
 * caller drew; a change to a stored row is a PATCH that names just the columns it sets.
 * Subscriber, author and instant come from the write context, and nothing is stored here.
 */
#include "marketeur/receptions/gestes_sommiers.h"

#include <stdexcept>

#include "marketeur/lot.h"
#include "marketeur/verifications.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

using socle::Ecriture;
using socle::operation::PATCH;
using socle::operation::PUT;

}  // namespace

std::vector<Ecriture> lotEnregistrerSituation(std::string_view jour, const std::vector<LigneSaisie>& lignes,
                                              const socle::ContexteEcriture& contexte,
                                              const std::vector<std::string>& ids) {
  // Checked before `ids` is indexed: three lines need four ids, and an empty `lignes` still needs
  // one, for a lot that holds the position alone.
  if (ids.size() != lignes.size() + 1) throw std::invalid_argument("un id pour la situation, puis un par ligne");
  std::vector<Ecriture> lot;
  lot.push_back(ecriture("situations_sgp", PUT, ids[0],
                         {{"abonne_id", contexte.abonneId},
                          {"date_situation", jour},
                          {"saisie_par", ouNul(contexte.utilisateurId)},
                          {"cree_le", contexte.maintenant}}));
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const LigneSaisie& ligne = lignes[i];
    // Line `i` takes `ids[i + 1]`, since `ids[0]` is the position that each line names in
    // `situation_id`. The cited code is dropped when a sommier is known, so a line does not carry
    // both. `lotExpliquerEcart` fills the two null explanation columns later.
    lot.push_back(ecriture("lignes_situation_sgp", PUT, ids[i + 1],
                           {{"abonne_id", contexte.abonneId},
                            {"situation_id", ids[0]},
                            {"sommier_id", ouNul(ligne.sommierId)},
                            {"code_sommier", ligne.sommierId ? Json() : ouNul(ligne.codeSommier)},
                            {"solde_local_litres", ligne.soldeLocal},
                            {"solde_sgp_litres", ligne.soldeSgp},
                            {"explication", nullptr},
                            {"expliquee_le", nullptr},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

std::vector<Ecriture> lotFermerSommier(std::string_view sommierId, std::int64_t reste, std::string_view motif,
                                       const socle::ContexteEcriture& contexte) {
  return {ecriture("sommiers", PATCH, sommierId,
                   {{"ferme_le", jourDeLEcriture(contexte)},
                    {"ferme_motif", texteRogne(motif)},
                    {"ferme_reste_litres", reste}})};
}

std::vector<Ecriture> lotCorrigerSolde(std::string_view sommierId, std::int64_t litres, std::string_view motif,
                                       const socle::ContexteEcriture& contexte, std::string_view id) {
  // `motif` is trimmed directly, not through `texteRogne`, which gives null for a blank text.
  return {ecriture("corrections_sommier", PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"sommier_id", sommierId},
                    {"litres", litres},
                    {"motif", socle::unicode::rogner(motif)},
                    {"corrige_le", jourDeLEcriture(contexte)},
                    {"corrige_par", ouNul(contexte.utilisateurId)},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<Ecriture> lotExpliquerEcart(std::string_view ligneId, bool dejaExpliquee, std::string_view explication,
                                        const socle::ContexteEcriture& contexte) {
  Json donnees = {{"explication", texteRogne(explication)}};
  // When the line was explained before, the key is left out rather than set to null, so the patch
  // rewrites the text and leaves the first instant alone.
  if (!dejaExpliquee) donnees["expliquee_le"] = contexte.maintenant;
  return {ecriture("lignes_situation_sgp", PATCH, ligneId, std::move(donnees))};
}

}  // namespace ambrelune::marketeur
