// The local database of one company on this device: the file, its schema brought up to date at open,
// the only write path (`ecrire`), the upload queue and its uploads, the download stream, the reads of
// the screens and what live queries need to know (the tables a query reads, the tables committed
// transactions changed). Single-threaded: one owner calls it (the worker, or a test). Database failures
// throw ErreurSqlite; a name outside the catalogue throws std::invalid_argument; business refusals are
// values.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localdb/calculs.h"
#include "localdb/connexion.h"
#include "localdb/descente.h"
#include "localdb/ecrire.h"
#include "localdb/file_envois.h"
#include "localdb/pages_libres.h"
#include "sqlite/lecteur_sqlite.h"

namespace ambrelune::localdb {

struct EtatBase {
  bool premiereDescenteFaite = false;
  std::optional<std::string> aJourLe;   // instant of the last checkpoint applied
  std::optional<std::string> position;  // in the server's stream, of that checkpoint
  std::int64_t dernierLotDecide = 0;    // this device's lots up to this one are decided by the server
  std::int64_t lotsEnAttente = 0;
};

// The next upload: the lot, and the body of its request.
struct Remontee {
  LotEnAttente lot;
  Json corps;
};

class Base {
 public:
  // Writes replayed by the domain's `rejouer` with `REGLES`, as everywhere in the product.
  explicit Base(const std::string& chemin);
  // Writes replayed by `rejouer` (tests, benchmarks).
  Base(const std::string& chemin, Rejoueur rejouer);
  // Its computed reads hold it: it stays where it was made.
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  ResultatEcriture ecrire(const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte);
  // Whether `ecrire` would accept the lot now; nothing stored (see ecrire.h).
  ResultatEcriture verifier(const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte);
  // The rows of one read-only statement with positional parameters (a JSON list), as {column: value}.
  Json lire(std::string_view sql, const Json& parametres);
  // The tables a statement reads, as SQLite itself reports them while preparing it.
  std::set<std::string> tablesLues(std::string_view sql);
  // The tables changed by the transactions committed since the last call (local writes, the queue,
  // downloads); the computed reads kept over them go.
  std::set<std::string> tablesChangees();

  // The screens' computed reads (see calculs.h): a read's value, the tables it depends on, and what to
  // keep (the reads still followed).
  const Json& calculer(const Json& description) { return calculs_.calculer(description); }
  void lacherLesLignes() { calculs_.lacherLesLignes(); }
  std::set<std::string> tablesDuCalcul(const Json& description) { return calculs_.tablesLues(description); }
  void garderLesCalculs(const std::vector<Json>& descriptions) { calculs_.garderSeulement(descriptions); }
  bool libererUnPeu() { return calculs_.libererUnPeu(); }

  std::optional<LotEnAttente> prochainLot() { return localdb::prochainLot(connexion_); }
  std::vector<LotEnAttente> lotsEnAttente() { return localdb::lotsEnAttente(connexion_); }
  bool terminerLot(std::int64_t lot) { return localdb::terminerLot(connexion_, lot); }
  Json dernierBon(bool emetteur);
  EtatBase etat();
  // One step of giving free pages back (see pages_libres.h); true when it ran: call again.
  bool recupererDesPagesLibres() { return localdb::recupererDesPagesLibres(connexion_); }

  // The download stream (see descente.h): `commencerDescente` at each new connection, whose address
  // takes `etat().position`.
  void commencerDescente() { descente_.commencer(); }
  Reception recevoir(std::string_view octets, const std::string& maintenant) {
    return descente_.recevoir(octets, maintenant);
  }

  // The oldest lot of the queue with its request body, or nothing when the queue is empty.
  std::optional<Remontee> prochaineRemontee(bool emetteur);
  // The server's answer to the upload of `lot`: its decision, the lot having left the queue; nothing
  // when the answer is not one, the lot staying queued.
  std::optional<bool> remonteeRepondue(std::int64_t lot, std::string_view reponse);

  const socle::Lecteur& lecteur() const { return lecteur_; }

 private:
  Connexion connexion_;
  sqlite::LecteurSqlite lecteur_;
  Rejoueur rejouer_;
  Descente descente_{connexion_};
  Calculs calculs_{{[this](std::string_view sql, const Json& parametres) { return lire(sql, parametres); },
                    [this](std::string_view sql) { return tablesLues(sql); }}};
};

}  // namespace ambrelune::localdb
