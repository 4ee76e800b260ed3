/*
 * Keeps two records in the company's database: one row per decision, and one checkpoint per
 * device. For a lot received, decisionConnue looks for an earlier answer, numeroAttendu judges a
 * number never decided, and noterLaDecision writes the outcome to both tables.
 */
#include "remontee/lots_decides.h"

#include "empreinte.h"
#include "pont/appel.h"

namespace ambrelune::serveur {

// Hashes the JSON text of the writes, so changing how a write is turned into JSON would make
// stored fingerprints differ from those of a resend.
std::string empreinteDesEcritures(const std::vector<socle::Ecriture>& ecritures) {
  Json liste = Json::array();
  for (const socle::Ecriture& ecriture : ecritures) liste.push_back(socle::enJson(ecriture));
  return empreinte(pont::enTexte(liste));
}

std::optional<DecisionConnue> decisionConnue(Connexion& connexion, std::string_view appareilId, std::int64_t lot,
                                             std::string_view empreinte) {
  // A number may have several rows. The sort puts the one with the same writes first; failing
  // that, another row still gives a decision, with memesEcritures false.
  Instruction lecture(connexion,
                      "SELECT accepte, empreinte = ?1 FROM serveur_lots_decides WHERE appareil_id = ?2 AND lot_id = ?3 "
                      "ORDER BY empreinte = ?1 DESC LIMIT 1");
  lecture.lier(1, empreinte).lier(2, appareilId).lier(3, std::to_string(lot));
  if (!lecture.avancer()) return std::nullopt;
  return DecisionConnue{lecture.entier(0) != 0, lecture.entier(1) != 0};
}

bool numeroAttendu(Connexion& connexion, std::string_view appareilId, std::int64_t lot) {
  Instruction lecture(connexion, "SELECT dernier_lot_decide FROM serveur_points_d_ecriture WHERE appareil_id = ?");
  lecture.lier(1, appareilId);
  if (!lecture.avancer()) return true;
  const std::int64_t dernier = lecture.entier(0);
  // With a checkpoint of 5, lots 6 to 10005 are accepted.
  return lot > dernier && lot - dernier <= AVANCE_DES_LOTS_MAX;
}

void noterLaDecision(Connexion& connexion, std::string_view appareilId, std::int64_t lot, std::string_view empreinte,
                     bool accepte, std::string_view instant) {
  Instruction(connexion,
              "INSERT INTO serveur_lots_decides (appareil_id, lot_id, empreinte, accepte, decide_le) "
              "VALUES (?, ?, ?, ?, ?)")
      .lier(1, appareilId)
      .lier(2, std::to_string(lot))
      .lier(3, empreinte)
      .lier(4, std::int64_t{accepte ? 1 : 0})
      .lier(5, instant)
      .executer();
  // Refused lots raise the checkpoint too. Deciding lot 7 after lot 9 leaves it at 9.
  Instruction(connexion,
              "INSERT INTO serveur_points_d_ecriture (appareil_id, dernier_lot_decide) VALUES (?, ?) "
              "ON CONFLICT (appareil_id) DO UPDATE SET "
              "dernier_lot_decide = max(dernier_lot_decide, excluded.dernier_lot_decide)")
      .lier(1, appareilId)
      .lier(2, lot)
      .executer();
}

std::int64_t dernierLotDecide(Connexion& connexion, std::string_view appareilId) {
  Instruction lecture(connexion, "SELECT dernier_lot_decide FROM serveur_points_d_ecriture WHERE appareil_id = ?");
  lecture.lier(1, appareilId);
  return lecture.avancer() ? lecture.entier(0) : 0;
}

}  // namespace ambrelune::serveur
