/*
 * Stores, refreshes and finally gives back the server's version of rows that local writes changed.
 * A copy starts in garderCopie, takes in downloaded rows through mettreAJourCopie, and ends in
 * rapprocher, which writes it over the shown row and deletes it. No transaction is opened here, so
 * the caller's must cover these calls and the changes that go with them.
 */
#include "localdb/copies_serveur.h"

#include <string>
#include <vector>

#include "localdb/lignes_du_serveur.h"
#include "sqlite/noms.h"

namespace ambrelune::localdb {

void garderCopie(Connexion& connexion, std::string_view table, std::string_view id,
                 const std::optional<socle::Ligne>& avant, std::int64_t lot) {
  // On conflict only `dernier_lot` moves. If lots 5 and 7 change the same row, the copy still
  // holds the row as it was before 5, with 7 as its last lot: rapprocher(5) leaves it and
  // rapprocher(7) resets it.
  connexion
      .enCache(
          "INSERT INTO copies_serveur (nom_table, ligne_id, ligne, dernier_lot) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (nom_table, ligne_id) DO UPDATE SET dernier_lot = excluded.dernier_lot")
      .lier(1, std::string(table))
      .lier(2, std::string(id))
      .lier(3, avant ? Json(avant->dump()) : Json())
      .lier(4, lot)
      .executer();
}

bool copiesEnAttente(Connexion& connexion) {
  Instruction& lecture = connexion.enCache("SELECT 1 FROM copies_serveur LIMIT 1");
  const bool presente = lecture.avancer();
  lecture.reinitialiser();
  return presente;
}

bool mettreAJourCopie(Connexion& connexion, std::string_view table, std::string_view id,
                      const std::optional<LignePaquet>& ligne) {
  // A tombstone stores null and leaves the copy in place, so rapprocher later removes the row.
  connexion.enCache("UPDATE copies_serveur SET ligne = ? WHERE nom_table = ? AND ligne_id = ?")
      .lier(1, ligne ? Json(ligne->enJson().dump()) : Json())
      .lier(2, std::string(table))
      .lier(3, std::string(id))
      .executer();
  return connexion.changements() > 0;
}

void rapprocher(Connexion& connexion, std::int64_t dernierLotDecide) {
  struct Copie {
    std::string table;
    std::string id;
    std::optional<LignePaquet> ligne;
  };
  // The read runs to its end before any row is written or any copy deleted, so no cursor is open
  // on the table meanwhile.
  std::vector<Copie> decidees;
  Instruction& lecture =
      connexion.enCache("SELECT nom_table, ligne_id, ligne FROM copies_serveur WHERE dernier_lot <= ?");
  lecture.lier(1, dernierLotDecide);
  while (lecture.avancer()) {
    const Json ligne = lecture.valeur(2);
    decidees.push_back(
        {lecture.valeur(0).get<std::string>(), lecture.valeur(1).get<std::string>(),
         ligne.is_string() ? std::optional(LignePaquet::depuis(Json::parse(ligne.get<std::string>()))) : std::nullopt});
  }
  PoseDeLignes pose(connexion);
  for (const Copie& copie : decidees) pose.poser(sqlite::tableNommee(copie.table), copie.id, copie.ligne);
  connexion.enCache("DELETE FROM copies_serveur WHERE dernier_lot <= ?").lier(1, dernierLotDecide).executer();
}

}  // namespace ambrelune::localdb
