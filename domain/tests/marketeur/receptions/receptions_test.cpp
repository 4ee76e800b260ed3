/*
 * Puts writes to the receptions table through its rule, against an in-memory supply, and compares
 * each verdict with the expected one. Creations are judged on the ship's name, the day and the
 * depot; changes to stored receptions turn on whether a note draws on their sommiers. The reader
 * is const, so no case sees the write of another.
 */
#include "marketeur/receptions/receptions.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

const char* const ARRIVEE_FIGEE =
    "Des bons de livraison puisent déjà dans les sommiers de ce bateau : sa date d'arrivée ne change plus.";

TEST(RegleReception, NamesItsShipAndFixesItsDayOnceANoteDrawsOnItsSommiers) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  const Json nouveau = {{"abonne_id", SOCIETE},   {"bateau", "Atlantic Star"}, {"arrivee_le", "2026-11-08"},
                        {"depot_id", "conakry"}, {"cree_le", "2026-11-09T10:00:00Z"}};
  // An empty expectation means the write is accepted; the others name the code, the message and
  // the field at fault. A cancelled note on OCEAN_PRIDE freezes the day just as a live one does on
  // SEA_STAR, whose 2026-11-02 written again counts as no change.
  const CasDeRegle cas[] = {
      {"a ship that arrives", "PUT", uuid(90), nouveau, {}},
      {"a ship not yet arrived, without depot", "PUT", uuid(90), avec(nouveau, {{"arrivee_le", nullptr}, {"depot_id", nullptr}}),
       {}},
      {"a name of blanks", "PUT", uuid(90), avec(nouveau, {{"bateau", " \u202F"}}),
       {"bateau_manquant", "Donnez le nom du bateau.", "bateau"}},
      {"a day that does not exist", "PUT", uuid(90), avec(nouveau, {{"arrivee_le", "2026-02-30"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "arrivee_le"}},
      {"a depot the SGP does not have", "PUT", uuid(90), avec(nouveau, {{"depot_id", "kamsar"}}),
       {"depot_inconnu", "Ce dépôt n'est pas dans la liste de la SGP.", "depot_id"}},
      {"its day changed while a note draws on its sommier", "PATCH", SEA_STAR, {{"arrivee_le", "2026-11-03"}},
       {"arrivee_figee", ARRIVEE_FIGEE, "arrivee_le"}},
      {"its day changed while only a cancelled note draws on its sommier", "PATCH", OCEAN_PRIDE,
       {{"arrivee_le", "2026-11-03"}}, {"arrivee_figee", ARRIVEE_FIGEE, "arrivee_le"}},
      {"its day written as it was", "PATCH", SEA_STAR, {{"arrivee_le", "2026-11-02"}}, {}},
      {"its name corrected", "PATCH", SEA_STAR, {{"bateau", "Sea Star II"}}, {}},
      {"its day changed while no note draws on its sommiers", "PATCH", SANS_BON, {{"arrivee_le", "2026-11-03"}}, {}},
  };
  verifierLesCas(lecteur, "receptions", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
