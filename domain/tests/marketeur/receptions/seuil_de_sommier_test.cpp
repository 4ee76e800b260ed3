/*
 * Checks when the open stock of a product falls under its threshold, and which step a supply file
 * still waits for. The sommiers are plain JSON rows that already carry their balance, so nothing
 * is computed from notes here.
 */
#include "marketeur/receptions/seuil_de_sommier.h"

#include <gtest/gtest.h>

#include "marketeur/receptions/dossiers_en_attente.h"

namespace ambrelune::marketeur {
namespace {

Json sommier(const char* produit, std::int64_t solde, Json fermeLe = nullptr) {
  return {{"id", "s"}, {"code", "0412"}, {"produit_id", produit}, {"solde", solde}, {"ferme_le", fermeLe}};
}

TEST(EtatDuSeuilDeSommier, SumsTheOpenSommiersThatHoldFuelAgainstTheThreshold) {
  struct Cas {
    const char* nom;
    Json sommiers;
    std::int64_t seuil;
    EtatDuSeuil attendu;
  };
  // The expected state holds the litres counted, whether there were none, and whether they are
  // below: 10,000 + 5,000 = 15,000 is below 20,000, but 20,000 itself is not. With nothing counted
  // the second flag is set and the third stays false, although 0 is under the threshold.
  const Cas cas[] = {
      {"below",
       {sommier("essence", 10000), sommier("essence", 5000), sommier("gasoil", 90000)},
       20000,
       {15000, false, true}},
      {"exactly the threshold", {sommier("essence", 20000)}, 20000, {20000, false, false}},
      {"closed and empty ones left out",
       {sommier("essence", 30000, "2026-11-01"), sommier("essence", 0)},
       20000,
       {0, true, false}},
      {"none", Json::array(), 20000, {0, true, false}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(etatDuSeuilDeSommier(c.sommiers, "essence", c.seuil), c.attendu) << c.nom;
  }
}

TEST(AttenteDuDossier, SaysWhatTheNextSupplyWaitsFor) {
  EXPECT_EQ(attenteDuDossier(nullptr), std::nullopt);
  // With both fields null the validation is named first; the proforma matters once the tonnes are
  // validated.
  EXPECT_EQ(attenteDuDossier({{"validee_tonnes", nullptr}, {"proforma_montant", nullptr}}),
            AttenteDuDossier::validation);
  EXPECT_EQ(attenteDuDossier({{"validee_tonnes", 40.25}, {"proforma_montant", nullptr}}), AttenteDuDossier::proforma);
  EXPECT_EQ(attenteDuDossier({{"validee_tonnes", 40.25}, {"proforma_montant", 900000000}}), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::marketeur
