/*
 * Runs the rule of dossiers_reception through a table of writes, covering quantities, days, the
 * product and the order of the steps. A row either alters the valid body of nouveauDossier or
 * patches a stored file, and states the code, message and field of the refusal it expects, or
 * nothing when the write should pass.
 */
#include "marketeur/receptions/dossiers_reception.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// Tonnes go down to three decimals: 40.25 is 40 250 kg and passes, 40.2505 would be 40 250.5 kg
// and is refused.
const char* const PRETENTION = "La quantité demandée est un nombre de tonnes plus grand que zéro, au kilo près.";
const char* const VALIDEE = "La quantité validée est un nombre de tonnes plus grand que zéro, au kilo près.";
const char* const ILLISIBLE = "Écrivez la date comme 06/11/2026.";

// The body is tied to request uuid(19); the row for a file created by its ship has to set
// demande_id to null.
Json nouveauDossier(const Json& plus) {
  return avec({{"abonne_id", SOCIETE},
               {"produit_id", "essence"},
               {"demande_id", uuid(19)},
               {"pretention_tonnes", 40.25},
               {"pretention_le", "2026-11-05"},
               {"cree_le", "2026-11-05T08:00:00Z"}},
              plus);
}

TEST(RegleDossierReception, ChecksTonnesDaysProductAndTheOrderOfItsSteps) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  // A write with several faults gets one refusal: -1 t with a 30 February is reported on the
  // tonnes, so the quantity is checked before its day. A day without tonnes is reported on the
  // tonnes too. A validation without claim is refused in the row that has a request, but accepted
  // on DOSSIER_BATEAU, whose claim may also come afterwards. The last row has neither request nor
  // claim and passes.
  const CasDeRegle cas[] = {
      {"a request's file", "PUT", uuid(90), nouveauDossier({}), {}},
      {"a claim more precise than a kilo", "PUT", uuid(90), nouveauDossier({{"pretention_tonnes", 40.2505}}),
       {"quantite_invalide", PRETENTION, "pretention_tonnes"}},
      {"a claim of 0 t", "PUT", uuid(90), nouveauDossier({{"pretention_tonnes", 0}}),
       {"quantite_invalide", PRETENTION, "pretention_tonnes"}},
      {"the claim before its day", "PUT", uuid(90),
       nouveauDossier({{"pretention_tonnes", -1}, {"pretention_le", "2026-02-30"}}),
       {"quantite_invalide", PRETENTION, "pretention_tonnes"}},
      {"a validated quantity more precise than a kilo", "PATCH", DOSSIER_GASOIL, {{"validee_tonnes", 30.0001}},
       {"quantite_invalide", VALIDEE, "validee_tonnes"}},
      {"a claim day without claim", "PUT", uuid(90), nouveauDossier({{"pretention_tonnes", nullptr}}),
       {"quantite_invalide", PRETENTION, "pretention_tonnes"}},
      {"a claim day that does not exist", "PUT", uuid(90), nouveauDossier({{"pretention_le", "2026-02-30"}}),
       {"date_invalide", ILLISIBLE, "pretention_le"}},
      {"a validation day written the French way", "PATCH", DOSSIER_GASOIL,
       {{"validee_tonnes", 30}, {"validee_le", "05/11/2026"}}, {"date_invalide", ILLISIBLE, "validee_le"}},
      {"a product not found", "PUT", uuid(90), nouveauDossier({{"produit_id", "kerosene"}}),
       {"reference_absente", "Le produit de ce dossier n'existe pas.", "produit_id"}},
      {"the product changed", "PATCH", DOSSIER_GASOIL, {{"produit_id", "essence"}},
       {"produit_fige", "Le produit d'un dossier ne change pas.", "produit_id"}},
      {"a validation without claim", "PUT", uuid(90),
       nouveauDossier({{"pretention_tonnes", nullptr}, {"pretention_le", nullptr}, {"validee_tonnes", 30}}),
       {"etape_pas_ouverte", "La quantité validée vient après la prétention envoyée à la SONAP.", "validee_tonnes"}},
      {"a validation", "PATCH", DOSSIER_GASOIL, {{"validee_tonnes", 30}, {"validee_le", "2026-11-08"}}, {}},
      {"a file started by its ship: a validation without claim", "PATCH", DOSSIER_BATEAU, {{"validee_tonnes", 40}},
       {}},
      {"a file started by its ship: its claim completed later", "PATCH", DOSSIER_BATEAU,
       {{"pretention_tonnes", 40}, {"pretention_le", "2026-10-01"}}, {}},
      {"a file started by its ship, created", "PUT", uuid(90),
       nouveauDossier({{"demande_id", nullptr}, {"pretention_tonnes", nullptr}, {"pretention_le", nullptr}}), {}},
  };
  verifierLesCas(lecteur, "dossiers_reception", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
