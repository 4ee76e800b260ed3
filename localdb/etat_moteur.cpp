/*
 * Reads and upserts single values by key, opening no transaction, so a value commits with whatever
 * the caller has open.
 */
#include "localdb/etat_moteur.h"

#include <string>

namespace ambrelune::localdb {

Json lireEtat(Connexion& connexion, std::string_view cle) {
  Instruction& lecture = connexion.enCache("SELECT valeur FROM moteur WHERE cle = ?");
  lecture.lier(1, std::string(cle));
  if (!lecture.avancer()) return nullptr;
  // The value is taken before the reset, after which the statement has no current row; the reset
  // ends the read.
  Json valeur = lecture.valeur(0);
  lecture.reinitialiser();
  return valeur;
}

std::int64_t lireEntier(Connexion& connexion, std::string_view cle) {
  const Json valeur = lireEtat(connexion, cle);
  // A stored value that is not an integer also gives 0, not an error.
  return valeur.is_number_integer() ? valeur.get<std::int64_t>() : 0;
}

void poserEtat(Connexion& connexion, std::string_view cle, const Json& valeur) {
  connexion
      .enCache(
          "INSERT INTO moteur (cle, valeur) VALUES (?, ?) ON CONFLICT (cle) DO UPDATE SET valeur = excluded.valeur")
      .lier(1, std::string(cle))
      .lier(2, valeur)
      .executer();
}

}  // namespace ambrelune::localdb
