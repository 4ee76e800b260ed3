/*
 * Checks who counts as management and which writes to corrections_sommier are accepted. The first
 * test calls estDeLaDirection with a role and a profile; the second replays a write and its author
 * against in-memory supply data, then compares the verdict with the expected code, message and
 * field. New corrections start from one valid row, so a refusal comes from the column or the
 * author that the case changes.
 */
#include "marketeur/corrections_sommier.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::essai::Attendu;
using socle::essai::verifierVerdict;

TEST(EstDeLaDirection, IsTheSuppliedProfileWhateverItsNameElseTheRole) {
  const Json direction = {{"nom", "Patronne"}, {"fourni", "direction"}};
  // Named "Direction" but with a null "fourni", this profile gives no rights. Because a profile is
  // present, the role "Directeur" does not make up for it.
  const Json propre = {{"nom", "Direction"}, {"fourni", nullptr}};
  EXPECT_TRUE(estDeLaDirection("Agent", direction));
  EXPECT_FALSE(estDeLaDirection("Directeur", propre));
  EXPECT_TRUE(estDeLaDirection("Direction", nullptr));
  EXPECT_TRUE(estDeLaDirection("Directeur", nullptr));
  EXPECT_FALSE(estDeLaDirection("Directrice adjointe", nullptr));
}

TEST(RegleCorrectionSommier, IsTheManagementsAndNeverChanges) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  // Lays the case's columns over a valid row, so a case with 0 litres differs from an accepted
  // correction by its litres alone.
  const auto correction = [](const Json& plus) {
    Json donnees = {{"abonne_id", SOCIETE},      {"sommier_id", SOMMIER_4417}, {"litres", -500},
                    {"motif", "Jaugeage"},        {"corrige_le", "2026-11-09"}, {"cree_le", "2026-11-09T10:00:00Z"}};
    for (const auto& [colonne, valeur] : plus.items()) donnees[colonne] = valeur;
    return donnees;
  };
  const char* const RESERVE = "Corriger le solde d'un sommier est réservé à la direction.";
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    Json donnees;
    // std::nullopt is a write with no known author, while uuid(79) is an author who is given but
    // not found. Both end in the reserved refusal.
    std::optional<std::string> utilisateur;
    Attendu attendu;
  };
  // New rows are a PUT on uuid(90), changes a PATCH on uuid(55). The agent's change gives
  // correction_figee, so the freeze is judged before the rights. Sending -1200 L again passes as
  // no change, while -1000 L is refused. A correction of 2026-11-09 passes and one of 2026-11-10
  // is in the future, so these cases depend on the day the replay takes as today.
  const Cas cas[] = {
      {"by the management's profile", "PUT", uuid(90), correction({{"corrige_par", DIRECTRICE}}), DIRECTRICE, {}},
      {"by a director without profile", "PUT", uuid(90), correction({}), DIRECTEUR_SANS_PROFIL, {}},
      {"by another profile", "PUT", uuid(90), correction({}), AGENT, {"reserve_a_la_direction", RESERVE}},
      {"by an accountant without profile", "PUT", uuid(90), correction({}), COMPTABLE_SANS_PROFIL,
       {"reserve_a_la_direction", RESERVE}},
      {"by nobody known", "PUT", uuid(90), correction({}), std::nullopt, {"reserve_a_la_direction", RESERVE}},
      {"by a person not found", "PUT", uuid(90), correction({}), uuid(79), {"reserve_a_la_direction", RESERVE}},
      {"a change", "PATCH", uuid(55), {{"litres", -1000}}, DIRECTRICE,
       {"correction_figee", "Une correction ne change plus : notez-en une autre, dans l'autre sens."}},
      {"a change wins over the rights", "PATCH", uuid(55), {{"motif", "Autre"}}, AGENT, {"correction_figee"}},
      {"written again as it was", "PATCH", uuid(55), {{"litres", -1200}}, DIRECTRICE, {}},
      {"of 0 L", "PUT", uuid(90), correction({{"litres", 0}}), DIRECTRICE,
       {"litres_invalides", "La correction est un nombre de litres, en plus ou en moins, différent de zéro.",
        "litres"}},
      {"without reason", "PUT", uuid(90), correction({{"motif", " "}}), DIRECTRICE,
       {"motif_manquant", "Dites pourquoi le solde est corrigé.", "motif"}},
      {"dated the French way", "PUT", uuid(90), correction({{"corrige_le", "09/11/2026"}}), DIRECTRICE,
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "corrige_le"}},
      {"dated tomorrow", "PUT", uuid(90), correction({{"corrige_le", "2026-11-10"}}), DIRECTRICE,
       {"date_future", "Une correction ne se date pas d'un jour à venir.", "corrige_le"}},
      {"of a sommier refused before", "PUT", uuid(90), correction({{"sommier_id", uuid(49)}}), DIRECTRICE,
       {"reference_absente", "Le sommier de cette correction n'est pas arrivé au serveur.", "sommier_id"}},
  };
  for (const Cas& c : cas) {
    verifierVerdict(rejouerSur(lecteur, "corrections_sommier", c.operation, c.id, c.donnees, c.utilisateur),
                    c.attendu, c.nom);
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
