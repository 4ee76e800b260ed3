/*
 * Joins the connection, the write rules, the upload queue and the computed reads behind one
 * object. Writes are handed to the functions of ecrire.h with the replay chosen at construction;
 * reads are prepared here and refused if they would modify the file. An upload takes two calls,
 * prochaineRemontee and then remonteeRepondue with the server's answer.
 */
#include "localdb/base.h"

#include <utility>

#include "localdb/dernier_bon.h"
#include "localdb/etat_moteur.h"
#include "localdb/protocole.h"
#include "localdb/schema_moteur.h"
#include "socle/regles.h"
#include "socle/rejouer.h"

namespace ambrelune::localdb {

namespace {

// SQLite calls this while preparing a statement, once per column read, and the set merges the
// repeats. Its own sqlite_ tables are left out. Any result but SQLITE_OK would disturb the
// preparation.
int noterLaTableLue(void* tables, int action, const char* table, const char*, const char*, const char*) {
  if (action == SQLITE_READ && table != nullptr && !std::string_view(table).starts_with("sqlite_")) {
    static_cast<std::set<std::string>*>(tables)->insert(table);
  }
  return SQLITE_OK;
}

std::optional<std::string> texteOuRien(const Json& valeur) {
  return valeur.is_string() ? std::optional(valeur.get<std::string>()) : std::nullopt;
}

}  // namespace

Base::Base(const std::string& chemin)
    : Base(chemin,
           [](const socle::Ecriture& ecriture, const socle::Lecteur& lecteur, const socle::ContexteEcriture& contexte) {
             return socle::rejouer(ecriture, lecteur, contexte, socle::REGLES());
           }) {}

Base::Base(const std::string& chemin, Rejoueur rejouer)
    : connexion_(chemin), lecteur_(connexion_), rejouer_(std::move(rejouer)) {
  // The members are already built on the open connection, but none may query it before the schema
  // is up to date.
  migrer(connexion_);
}

ResultatEcriture Base::ecrire(const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte) {
  return localdb::ecrire(connexion_, lecteur_, rejouer_, ecritures, contexte);
}

ResultatEcriture Base::verifier(const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte) {
  return localdb::verifier(connexion_, lecteur_, rejouer_, ecritures, contexte);
}

Json Base::lire(std::string_view sql, const Json& parametres) {
  Instruction lecture(connexion_, sql);
  // Tested on the prepared statement before anything runs, so a refused write has changed nothing.
  if (!lecture.lectureSeule()) throw std::invalid_argument("une lecture ne modifie pas la base : " + std::string(sql));
  lecture.lierTout(parametres);
  return lecture.lignes();
}

std::set<std::string> Base::tablesLues(std::string_view sql) {
  std::set<std::string> tables;
  sqlite3_set_authorizer(connexion_.brut(), &noterLaTableLue, &tables);
  try {
    Instruction preparee(connexion_, sql);
    sqlite3_set_authorizer(connexion_.brut(), nullptr, nullptr);
  } catch (...) {
    // The callback points at the local `tables`, so it is removed on failure as well; left in
    // place, the next preparation would write into a destroyed set.
    sqlite3_set_authorizer(connexion_.brut(), nullptr, nullptr);
    throw;
  }
  return tables;
}

std::set<std::string> Base::tablesChangees() {
  std::set<std::string> tables = connexion_.suivi().prendre();
  // Taking the names clears them from the tracker, so the computed reads over them must be dropped
  // in the same call or they would keep stale values.
  calculs_.oublier(tables);
  return tables;
}

Json Base::dernierBon(bool emetteur) { return localdb::dernierBon(connexion_, emetteur); }

std::optional<Remontee> Base::prochaineRemontee(bool emetteur) {
  auto lot = prochainLot();
  if (!lot) return std::nullopt;
  // Built before the return moves the lot away.
  Json corps = protocole::corpsDeRemontee(*lot, dernierBon(emetteur));
  return Remontee{std::move(*lot), std::move(corps)};
}

std::optional<bool> Base::remonteeRepondue(std::int64_t lot, std::string_view reponse) {
  const auto accepte = protocole::lireReponseDeRemontee(reponse);
  // Tests that there is a decision, not which one: a refused lot leaves the queue just as an
  // accepted one does.
  if (accepte) terminerLot(lot);
  return accepte;
}

EtatBase Base::etat() {
  // The values follow the field order of EtatBase. Only a stored 1 counts as a first download
  // done.
  return {lireEtat(connexion_, cle::PREMIERE_DESCENTE_FAITE) == 1, texteOuRien(lireEtat(connexion_, cle::A_JOUR_LE)),
          texteOuRien(lireEtat(connexion_, cle::POSITION)), lireEntier(connexion_, cle::DERNIER_LOT_DECIDE),
          nombreDeLotsEnAttente(connexion_)};
}

}  // namespace ambrelune::localdb
