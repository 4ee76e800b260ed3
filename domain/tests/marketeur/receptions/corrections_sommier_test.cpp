/*
 * Checks who may correct the balance of a sommier and what a correction must hold.
 * estDeLaDirection answers from a role and a profile; the rule of corrections_sommier is then run
 * through a table of writes against one in-memory reader. Each row gives the write, the refusal
 * expected, if any, and the person writing, if any.
 */
#include "marketeur/receptions/corrections_sommier.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// A profile, once given, settles the question: "Patronne" passes through its fourni although the
// role is Agent, and a profile with fourni null fails although it is named Direction and the role
// is Directeur. The role is read only with a null profile, and "Directrice adjointe" shows that a
// similar beginning is not enough.
TEST(EstDeLaDirection, IsTheSuppliedProfileWhateverItsNameElseTheRole) {
  const Json direction = {{"nom", "Patronne"}, {"fourni", "direction"}};
  const Json propre = {{"nom", "Direction"}, {"fourni", nullptr}};
  EXPECT_TRUE(estDeLaDirection("Agent", direction));
  EXPECT_FALSE(estDeLaDirection("Directeur", propre));
  EXPECT_TRUE(estDeLaDirection("Direction", nullptr));
  EXPECT_TRUE(estDeLaDirection("Directeur", nullptr));
  EXPECT_FALSE(estDeLaDirection("Directrice adjointe", nullptr));
}

TEST(RegleCorrectionSommier, IsTheManagementsAndNeverChanges) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  // This body is accepted as it stands when the management writes it, so a row changes only the
  // field it tests.
  const auto correction = [](const Json& plus) {
    return avec({{"abonne_id", SOCIETE},
                 {"sommier_id", SOMMIER_4417},
                 {"litres", -500},
                 {"motif", "Jaugeage"},
                 {"corrige_le", "2026-11-09"},
                 {"cree_le", "2026-11-09T10:00:00Z"}},
                plus);
  };
  const char* const RESERVE = "Corriger le solde d'un sommier est réservé à la direction.";
  // A change is refused before the rights are looked at: the agent's PATCH gets correction_figee,
  // not reserve_a_la_direction. Sending -1200 again passes, so a change is judged by its values
  // and not by the PATCH itself. A writer who is absent or not found is refused like one without
  // the right.
  const CasDeRegle cas[] = {
      {"by the management's profile", "PUT", uuid(90), correction({{"corrige_par", DIRECTRICE}}), {}, DIRECTRICE},
      {"by a director without profile", "PUT", uuid(90), correction({}), {}, DIRECTEUR_SANS_PROFIL},
      {"by another profile", "PUT", uuid(90), correction({}), {"reserve_a_la_direction", RESERVE}, AGENT},
      {"by an accountant without profile", "PUT", uuid(90), correction({}), {"reserve_a_la_direction", RESERVE},
       COMPTABLE_SANS_PROFIL},
      {"by nobody known", "PUT", uuid(90), correction({}), {"reserve_a_la_direction", RESERVE}},
      {"by a person not found", "PUT", uuid(90), correction({}), {"reserve_a_la_direction", RESERVE}, uuid(79)},
      {"a change", "PATCH", uuid(55), {{"litres", -1000}},
       {"correction_figee", "Une correction ne change plus : notez-en une autre, dans l'autre sens."}, DIRECTRICE},
      {"a change wins over the rights", "PATCH", uuid(55), {{"motif", "Autre"}}, {"correction_figee"}, AGENT},
      {"written again as it was", "PATCH", uuid(55), {{"litres", -1200}}, {}, DIRECTRICE},
      {"of 0 L", "PUT", uuid(90), correction({{"litres", 0}}),
       {"litres_invalides", "La correction est un nombre de litres, en plus ou en moins, différent de zéro.", "litres"},
       DIRECTRICE},
      {"without reason", "PUT", uuid(90), correction({{"motif", " "}}),
       {"motif_manquant", "Dites pourquoi le solde est corrigé.", "motif"}, DIRECTRICE},
      {"dated the French way", "PUT", uuid(90), correction({{"corrige_le", "09/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "corrige_le"}, DIRECTRICE},
      {"dated tomorrow", "PUT", uuid(90), correction({{"corrige_le", "2026-11-10"}}),
       {"date_future", "Une correction ne se date pas d'un jour à venir.", "corrige_le"}, DIRECTRICE},
      {"of a sommier refused before", "PUT", uuid(90), correction({{"sommier_id", uuid(49)}}),
       {"reference_absente", "Le sommier de cette correction n'est pas arrivé au serveur.", "sommier_id"},
       DIRECTRICE},
  };
  verifierLesCas(lecteur, "corrections_sommier", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
