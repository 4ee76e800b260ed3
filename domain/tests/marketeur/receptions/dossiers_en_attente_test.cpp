/*
 * Checks which reception files still wait for a sommier and which proforma amount each of them
 * shows.
 */
#include "marketeur/receptions/dossiers_en_attente.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

TEST(DossiersEnAttente, AreTheFilesNoSommierNamesWithTheirOwnOrTheirRequestsProforma) {
  const Json dossiers = lignes("dossiers_reception", R"([
    {"id": "d-servi", "produit_id": "essence", "demande_id": "dm1", "cree_le": "2026-09-01T08:00:00Z"},
    {"id": "d-propre", "produit_id": "essence", "demande_id": "dm1", "validee_tonnes": 4000,
     "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "d-demande", "produit_id": "gasoil", "demande_id": "dm1", "validee_tonnes": 2000,
     "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "d-rien", "produit_id": "gasoil", "cree_le": "2026-10-02T08:00:00Z"}
  ])");
  const Json sommiers = lignes("sommiers", R"([{"dossier_id": "d-servi"}])");
  // The first proforma belongs to one file, the second to the whole request dm1. d-propre has both
  // within reach and takes its own 900; d-demande has none of its own and falls back on 2500.
  const Json proformas = lignes("proformas", R"([
    {"dossier_id": "d-propre", "montant": 900, "cree_le": "2026-10-03T08:00:00Z"},
    {"demande_id": "dm1", "montant": 2500, "cree_le": "2026-10-03T08:00:00Z"}
  ])");
  // d-servi is gone because a sommier names it. Whole rows are compared, so a key added to the
  // result breaks this test. A missing quantity or amount is an explicit null, and the order is
  // that of the input.
  const Json attendu = Json::parse(R"([
    {"id": "d-propre", "produit_id": "essence", "validee_tonnes": 4000, "proforma_montant": 900,
     "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "d-demande", "produit_id": "gasoil", "validee_tonnes": 2000, "proforma_montant": 2500,
     "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "d-rien", "produit_id": "gasoil", "validee_tonnes": null, "proforma_montant": null,
     "cree_le": "2026-10-02T08:00:00Z"}
  ])");
  EXPECT_EQ(dossiersEnAttente(dossiers, sommiers, proformas), attendu);
}

}  // namespace
}  // namespace ambrelune::marketeur
