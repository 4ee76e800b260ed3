/*
 * Keeps the upload queue as JSON text, one entry per change, and rebuilds lots from it. enfiler
 * adds entries under a lot's number, the readers gather them back in `entree` order and join the
 * entry time from `saisies_locales`, and terminerLot removes both. That table holds the lot as
 * text while the queue holds a number, hence the conversions wherever the two meet.
 */
#include "localdb/file_envois.h"

namespace ambrelune::localdb {

namespace {

Json enJson(const Changement& changement) {
  Json json{{"op", changement.op}, {"type", changement.type}, {"id", changement.id}};
  // "data" is left out when null, and changementLu gives null back when it is missing, so a DELETE
  // survives the round trip.
  if (!changement.data.is_null()) json["data"] = changement.data;
  return json;
}

// The queue is the engine's own writing: a change that does not read back is a damaged file.
Changement changementLu(const std::string& texte) {
  // Parsing without exceptions gives a discarded value on bad text. It is not an object, so the
  // first field asked for throws ErreurSqlite, as a missing or non-text field does.
  const Json json = Json::parse(texte, nullptr, false);
  const auto texteDe = [&](const char* cle) -> std::string {
    const auto it = json.is_object() ? json.find(cle) : json.end();
    if (it == json.end() || !it->is_string()) throw ErreurSqlite("File des envois illisible : " + texte);
    return it->get<std::string>();
  };
  Changement changement{texteDe("op"), texteDe("type"), texteDe("id"), nullptr};
  if (const auto data = json.find("data"); data != json.end()) changement.data = *data;
  return changement;
}

// The write a change uploads as.
socle::Ecriture ecritureDe(const Changement& changement) {
  return {changement.type, changement.op, changement.id, changement.data};
}

}  // namespace

void enfiler(Connexion& connexion, std::int64_t lot, const Changement& changement) {
  connexion.enCache("INSERT INTO file_envois (lot, changement) VALUES (?, ?)")
      .lier(1, lot)
      .lier(2, enJson(changement).dump())
      .executer();
}

std::optional<LotEnAttente> prochainLot(Connexion& connexion) {
  Instruction& premier = connexion.enCache("SELECT lot FROM file_envois ORDER BY entree LIMIT 1");
  if (!premier.avancer()) return std::nullopt;
  LotEnAttente lot{premier.valeur(0).get<std::int64_t>(), {}, std::nullopt};
  // Only one row was wanted, so the read is reset before the next; the loop below needs no reset
  // because it runs to the end.
  premier.reinitialiser();

  Instruction& changements = connexion.enCache("SELECT changement FROM file_envois WHERE lot = ? ORDER BY entree");
  changements.lier(1, lot.lot);
  while (changements.avancer())
    lot.ecritures.push_back(ecritureDe(changementLu(changements.valeur(0).get<std::string>())));

  Instruction& saisie = connexion.enCache("SELECT saisi_le FROM saisies_locales WHERE lot = ? ORDER BY rowid LIMIT 1");
  saisie.lier(1, std::to_string(lot.lot));
  // A lot without an entry time, or with one that is not text, is still returned, with `saisiLe`
  // empty.
  if (saisie.avancer() && saisie.valeur(0).is_string()) lot.saisiLe = saisie.valeur(0);
  saisie.reinitialiser();
  return lot;
}

std::vector<LotEnAttente> lotsEnAttente(Connexion& connexion) {
  // A lot's entry time is its first `saisies_locales` row.
  Instruction& changements = connexion.enCache(
      "SELECT f.lot, f.changement, (SELECT s.saisi_le FROM saisies_locales s WHERE s.lot = CAST(f.lot AS TEXT) "
      "ORDER BY s.rowid LIMIT 1) FROM file_envois f ORDER BY f.entree");
  std::vector<LotEnAttente> lots;
  while (changements.avancer()) {
    const std::int64_t lot = changements.valeur(0).get<std::int64_t>();
    // Comparing with the last lot alone is enough because a lot's entries are queued in one write
    // transaction and so follow each other. Entries of lots 4, 4, 5 give two lots, with two writes
    // and one.
    if (lots.empty() || lots.back().lot != lot) {
      const Json saisiLe = changements.valeur(2);
      lots.push_back({lot, {}, saisiLe.is_string() ? std::optional(saisiLe.get<std::string>()) : std::nullopt});
    }
    lots.back().ecritures.push_back(ecritureDe(changementLu(changements.valeur(1).get<std::string>())));
  }
  changements.reinitialiser();
  return lots;
}

bool terminerLot(Connexion& connexion, std::int64_t lot) {
  Transaction transaction(connexion);
  connexion.enCache("DELETE FROM file_envois WHERE lot = ?").lier(1, lot).executer();
  // Must be read before the next DELETE, which would replace the count with its own.
  const bool present = connexion.changements() > 0;
  connexion.enCache("DELETE FROM saisies_locales WHERE lot = ?").lier(1, std::to_string(lot)).executer();
  // Commits even when the queue did not hold the lot. The kept server copies are not touched here;
  // they wait for rapprocher.
  transaction.valider();
  return present;
}

std::int64_t nombreDeLotsEnAttente(Connexion& connexion) {
  Instruction& compte = connexion.enCache("SELECT count(DISTINCT lot) FROM file_envois");
  // A count gives one row even on an empty table, so the answer is not tested. A lot of three
  // changes counts once.
  compte.avancer();
  const auto nombre = compte.valeur(0).get<std::int64_t>();
  compte.reinitialiser();
  return nombre;
}

std::vector<std::string> tablesDesEnvois() { return {"file_envois", "saisies_locales"}; }

}  // namespace ambrelune::localdb
