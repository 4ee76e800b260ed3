/*
 * Runs a list of writes as one numbered lot, either for good or as a trial. Each write gets its
 * verdict from the given replay, is applied to its table, and, if it really changed the row, is
 * queued and has the earlier row kept as a server copy. `lecteur` must read through the same
 * connection, since later verdicts and the comparison after an update depend on seeing uncommitted
 * rows. Leaving without `valider`, by refusal, exception or trial, discards everything.
 */
#include "localdb/ecrire.h"

#include <string>

#include "localdb/copies_serveur.h"
#include "localdb/etat_moteur.h"
#include "localdb/file_envois.h"
#include "localdb/plan_de_table.h"
#include "socle/catalogue.h"
#include "sqlite/noms.h"

namespace ambrelune::localdb {

namespace {

using socle::Ligne;
using socle::TableSynchronisee;

// The insertion and the update of a row are prepared once per table and set of columns, then kept by
// the connection.
void inserer(Connexion& connexion, const TableSynchronisee& table, const std::string& id, const Json& donnees) {
  // The id takes parameter 1 and the columns follow from 2, both loops walking `donnees` in the
  // same order. Columns it does not name get the table's defaults.
  std::string colonnes = "\"id\"";
  std::string marques = "?";
  for (const auto& [nom, valeur] : donnees.items()) {
    colonnes += ", " + sqlite::colonneSql(table, nom);
    marques += ", ?";
  }
  Instruction& insertion =
      connexion.enCache("INSERT INTO " + sqlite::nomSql(table.nom) + " (" + colonnes + ") VALUES (" + marques + ")");
  insertion.lier(1, id);
  int position = 2;
  for (const auto& [nom, valeur] : donnees.items()) insertion.lier(position++, valeur);
  insertion.executer();
}

// `donnees` must not be empty, or the SET clause would have nothing in it; `appliquer` returns
// before that. With two columns they bind at 1 and 2, and the id at 3.
void mettreAJour(Connexion& connexion, const TableSynchronisee& table, const std::string& id, const Json& donnees) {
  std::string affectations;
  for (const auto& [nom, valeur] : donnees.items()) {
    affectations += (affectations.empty() ? "" : ", ") + sqlite::colonneSql(table, nom) + " = ?";
  }
  Instruction& miseAJour =
      connexion.enCache("UPDATE " + sqlite::nomSql(table.nom) + " SET " + affectations + " WHERE \"id\" = ?");
  int position = 1;
  for (const auto& [nom, valeur] : donnees.items()) miseAJour.lier(position++, valeur);
  miseAJour.lier(position, id).executer();
}

// The columns of `donnees` whose stored value the update changed (compared as SQLite stored them), with
// the values the rules accepted.
Json colonnesChangees(const Ligne& avant, const Ligne& apres, const Json& donnees) {
  Json changees = Json::object();
  for (const auto& [nom, valeur] : donnees.items()) {
    // With a = 1 and b = 5 stored, writing a = 1 and b = 2 gives only {b: 2}, so the upload does
    // not send back columns this write left alone.
    if (avant[nom] != apres[nom]) changees[nom] = valeur;
  }
  return changees;
}

// Applies an accepted write and gives the change to queue, or nothing when the row is left as it was.
std::optional<Changement> appliquer(Connexion& connexion, const socle::Lecteur& lecteur, const TableSynchronisee& table,
                                    const socle::Ecriture& ecriture, const std::optional<Ligne>& avant,
                                    const Json& donnees) {
  const std::string type(table.nom);
  const std::string& id = ecriture.id;
  if (ecriture.operation == socle::operation::DELETE) {
    // Deleting a row that is not there succeeds but queues nothing.
    if (!avant) return std::nullopt;
    connexion.enCache(planDe(table).suppression).lier(1, id).executer();
    return Changement{"DELETE", type, id, nullptr};
  }
  if (!donnees.is_object()) throw std::invalid_argument("les colonnes d'un verdict forment un objet");
  // Apart from DELETE, the row's presence and not the requested operation decides what is queued:
  // an absent row is inserted and goes up as PUT, a present one is updated and goes up as PATCH.
  if (!avant) {
    inserer(connexion, table, id, donnees);
    return Changement{"PUT", type, id, donnees};
  }
  if (donnees.empty()) return std::nullopt;
  mettreAJour(connexion, table, id, donnees);
  // The row is read again after the update, inside the same transaction, to compare stored values
  // with stored values.
  Json changees = colonnesChangees(*avant, *lecteur.ligne(table.nom, id), donnees);
  if (changees.empty()) return std::nullopt;
  return Changement{"PATCH", type, id, std::move(changees)};
}

enum class Issue { garder, oublier };

ResultatEcriture rejouerLeLot(Connexion& connexion, const socle::Lecteur& lecteur, const Rejoueur& rejouer,
                              const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte,
                              Issue issue) {
  Transaction transaction(connexion);
  // The number is only taken if something is queued. After lot 7, a write that changes nothing
  // leaves the counter at 7, and the next one tries 8 again.
  const std::int64_t lot = lireEntier(connexion, cle::DERNIER_LOT) + 1;
  ResultatEcriture resultat;
  for (const socle::Ecriture& ecriture : ecritures) {
    socle::Verdict verdict = rejouer(ecriture, lecteur, contexte);
    // One refusal ends the lot: alerts gathered from earlier writes are dropped and their rows
    // undone.
    if (!verdict.accepte) return {verdict.refus.value_or(socle::Refus{}), {}, std::nullopt};
    resultat.alertes.insert(resultat.alertes.end(), verdict.alertes.begin(), verdict.alertes.end());
    const TableSynchronisee& table = sqlite::tableNommee(ecriture.table);
    // Must be read before `appliquer` changes the row. For a second write to the same row this
    // already includes the first one, which does no harm: garderCopie keeps the row given by the
    // first.
    const std::optional<Ligne> avant = lecteur.ligne(table.nom, ecriture.id);
    if (auto changement = appliquer(connexion, lecteur, table, ecriture, avant, verdict.donnees)) {
      enfiler(connexion, lot, *changement);
      garderCopie(connexion, table.nom, ecriture.id, avant, lot);
      resultat.lot = lot;
    }
  }
  // Only a lot that queued something gets its entry time: an older lot must never take a newer time.
  if (resultat.lot) {
    connexion.enCache("INSERT INTO saisies_locales (lot, saisi_le) VALUES (?, ?)")
        .lier(1, std::to_string(lot))
        .lier(2, contexte.maintenant)
        .executer();
    poserEtat(connexion, cle::DERNIER_LOT, lot);
  }
  // A trial goes through the queue and the copies as well, so a database failure there shows up in
  // it too. The number is cleared because no such lot will exist.
  if (issue == Issue::oublier) {
    resultat.lot.reset();
    return resultat;  // the transaction rolls back
  }
  transaction.valider();
  return resultat;
}

}  // namespace

ResultatEcriture ecrire(Connexion& connexion, const socle::Lecteur& lecteur, const Rejoueur& rejouer,
                        const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte) {
  return rejouerLeLot(connexion, lecteur, rejouer, ecritures, contexte, Issue::garder);
}

ResultatEcriture verifier(Connexion& connexion, const socle::Lecteur& lecteur, const Rejoueur& rejouer,
                          const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte) {
  return rejouerLeLot(connexion, lecteur, rejouer, ecritures, contexte, Issue::oublier);
}

}  // namespace ambrelune::localdb
