// The local database of one company on this device: the file, its schema brought up to date at open,
// the only write path (`ecrire`), the upload queue, the reads of the screens and what live queries need
// to know (the tables a query reads, the tables committed transactions changed). Single-threaded: one
// owner calls it (the worker, or a test). Database failures throw ErreurBase; a name outside the
// catalogue throws std::invalid_argument; business refusals are values.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localdb/ecrire.h"
#include "localdb/file_envois.h"
#include "localdb/lecteur_sqlite.h"
#include "localdb/sqlite.h"

namespace ambrelune::localdb {

struct EtatBase {
  bool premiereDescenteFaite = false;
  std::optional<std::string> aJourLe;   // instant of the last checkpoint applied
  std::optional<std::string> position;  // in the server's stream, of that checkpoint
  std::int64_t dernierLotDecide = 0;    // this device's lots up to this one are decided by the server
  std::int64_t lotsEnAttente = 0;
};

class Base {
 public:
  Base(const std::string& chemin, Rejoueur rejouer);

  ResultatEcriture ecrire(const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte);
  // The rows of one read-only statement with positional parameters (a JSON list), as {column: value}.
  Json lire(std::string_view sql, const Json& parametres);
  // The tables a statement reads, as SQLite itself reports them while preparing it.
  std::set<std::string> tablesLues(std::string_view sql);
  // The tables changed by the transactions committed since the last call (local writes, the queue,
  // downloads).
  std::set<std::string> tablesChangees() { return connexion_.changements().prendre(); }

  std::optional<LotEnAttente> prochainLot() { return localdb::prochainLot(connexion_); }
  bool terminerLot(std::int64_t lot) { return localdb::terminerLot(connexion_, lot); }
  Json dernierBon(bool emetteur);
  EtatBase etat();

  Connexion& connexion() { return connexion_; }
  const socle::Lecteur& lecteur() const { return lecteur_; }

 private:
  Connexion connexion_;
  LecteurSqlite lecteur_;
  Rejoueur rejouer_;
};

}  // namespace ambrelune::localdb
