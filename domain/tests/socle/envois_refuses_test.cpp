/*
 * Replays single writes on envois_refuses through rejouer with REGLES() and checks the verdict of
 * each. The reader holds two rows: uuid(1), still to be closed, and uuid(2), already closed at
 * CLOS_LE. Together the cases say that a device may only set corrige_le, and only on a row that
 * has none.
 */
#include "socle/envois_refuses.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

using namespace essai;

TEST(RegleEnvoiRefuse, ADeviceOnlyClosesARefusalOnce) {
  const char* const CLOS_LE = "2026-11-09T10:00:00Z";
  LecteurMemoire lecteur;
  lecteur.avec("envois_refuses", donneesCompletes("envois_refuses", {{"id", uuid(1)}, {"code", "nom_pris"}}));
  lecteur.avec("envois_refuses", donneesCompletes("envois_refuses", {{"id", uuid(2)}, {"corrige_le", CLOS_LE}}));
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    Json donnees;
    Attendu attendu;
  };
  // An empty Attendu expects no refusal. A column counts as changed only when its value differs,
  // so sending back "nom_pris" passes, while a new message is refused even alongside a valid
  // closure. Moments compare as instants: "2026-11-09 10:00:00+00" equals CLOS_LE and is no second
  // closure, but 11:00 is one.
  const Cas cas[] = {
      {"made on a device", "PUT", uuid(3), donneesCompletes("envois_refuses"),
       {"refus_du_serveur", "Un refus vient du serveur : il ne se crée pas depuis un appareil."}},
      {"its words changed", "PATCH", uuid(1), {{"code", "autre"}},
       {"refus_fige", "Un refus ne se modifie pas : il se corrige, puis il se clôt."}},
      {"closed and changed at once", "PATCH", uuid(1), {{"corrige_le", CLOS_LE}, {"message", "Autre."}},
       {"refus_fige"}},
      {"closed", "PATCH", uuid(1), {{"corrige_le", CLOS_LE}}, {}},
      {"closed with its words unchanged", "PATCH", uuid(1), {{"code", "nom_pris"}, {"corrige_le", CLOS_LE}}, {}},
      {"closed twice", "PATCH", uuid(2), {{"corrige_le", "2026-11-09T11:00:00Z"}},
       {"refus_deja_clos", "Ce refus est déjà clos."}},
      {"the same closure written otherwise", "PATCH", uuid(2), {{"corrige_le", "2026-11-09 10:00:00+00"}}, {}},
      {"deleted", "DELETE", uuid(1), nullptr, {"suppression_interdite"}},
  };
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({"envois_refuses", c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()),
                    c.attendu, c.nom);
  }
}

}  // namespace
}  // namespace ambrelune::socle
