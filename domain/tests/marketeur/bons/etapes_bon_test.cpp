/*
 * Checks the eight steps a delivery note goes through and the rule that they are ticked in order.
 * Each step is a timestamp column on the note, so the next step, the last one ticked and the
 * progress are all read from the row. One step has no object for diesel and is skipped there,
 * which is why most cases name their product. cocherEtape builds on the same reading and returns
 * either the accepted column or a refusal with its code and texts.
 */
#include "marketeur/bons/etapes_bon.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;

// A note printed and ticked up to "Liquidation".
constexpr const char* LIQUIDE = R"("imprime_le": "2026-11-02T08:00:00Z", "edite_signe_le": "2026-11-02T09:00:00Z",
  "douane_le": "2026-11-02T10:00:00Z", "declaration_sgp_le": "2026-11-02T11:00:00Z",
  "liquidation_le": "2026-11-02T12:00:00Z")";

std::string avec(const char* produit, const char* colonnes) {
  // The comma is written only when columns follow, since a trailing one would make the JSON
  // invalid.
  return std::string("{\"produit_id\": \"") + produit + "\"" + (*colonnes ? ", " : "") + colonnes + "}";
}

TEST(EtapesBon, AreTheEightStepsInCircuitOrder) {
  ASSERT_EQ(ETAPES_BON.size(), 8u);
  // Ranks start at 1 while the array starts at 0, so the step at index 4 has rank 5.
  for (int i = 0; i < NOMBRE_ETAPES; ++i) EXPECT_EQ(ETAPES_BON[i].rang, i + 1);
  EXPECT_EQ(ETAPES_BON[4].colonne, "sortie_ecor_le");
  EXPECT_EQ(ETAPES_BON[7].nom, "Bon de retour reçu");
  EXPECT_TRUE(etapeSansObjet(ETAPES_BON[4], "gasoil"));
  EXPECT_FALSE(etapeSansObjet(ETAPES_BON[4], "essence"));
  EXPECT_FALSE(etapeSansObjet(ETAPES_BON[3], "gasoil"));
}

TEST(Avancement, CountsPassedStepsWithTheStepWithoutObjectAsPassed) {
  struct Cas {
    const char* nom;
    std::string bon;
    const char* suivante;  // "" for none
    const char* derniere;
    int avancement;
  };
  const std::string toutes = std::string(LIQUIDE) +
                             R"(, "sortie_ecor_le": "2026-11-03T08:00:00Z", "charge_le": "2026-11-03T09:00:00Z",
      "livre_signe_le": "2026-11-04T08:00:00Z", "retour_recu_le": "2026-11-05T08:00:00Z")";
  // Four ticks give 4 on petrol but 5 on diesel, where Sortie ECOR counts as passed. Before
  // printing, diesel stays at 0; printing alone brings it to 1. In the gap case the tick on Douane
  // adds nothing to the progress, yet derniereEtape still returns it.
  const Cas cas[] = {
      {"not printed", avec("gasoil", ""), "edite_signe", "", 0},
      {"printed, awaiting its signature", avec("gasoil", R"("imprime_le": "2026-11-02T08:00:00Z")"), "edite_signe", "",
       1},
      {"diesel at Liquidation skips Sortie ECOR", avec("gasoil", LIQUIDE), "charge", "liquidation", 5},
      {"petrol at Liquidation goes through Sortie ECOR", avec("essence", LIQUIDE), "sortie_ecor", "liquidation", 4},
      {"every step ticked", avec("essence", toutes.c_str()), "", "retour_recu", 8},
      {"a gap: the first empty step is next", avec("gasoil", R"("imprime_le": "x", "douane_le": "x")"), "edite_signe",
       "douane", 1},
  };
  for (const Cas& c : cas) {
    const Json b = bon(c.bon.c_str());
    const Etape* suivante = etapeSuivante(b);
    const Etape* derniere = derniereEtape(b);
    // Both functions return null when there is no such step, and the empty text stands for that in
    // the table.
    EXPECT_EQ(suivante ? suivante->cle : "", std::string_view(c.suivante)) << c.nom;
    EXPECT_EQ(derniere ? derniere->cle : "", std::string_view(c.derniere)) << c.nom;
    EXPECT_EQ(avancement(b), c.avancement) << c.nom;
  }
}

TEST(CocherEtape, AcceptsOnlyTheNextStepAndSaysWhyOtherwise) {
  struct Cas {
    const char* nom;
    std::string bon;
    const char* colonne;
    const char* code;  // "" when accepted
    const char* message;
    const char* aFaire;
  };
  // Sortie ECOR is left empty on purpose: a diesel note is complete without it.
  const std::string toutes =
      std::string(LIQUIDE) + R"(, "charge_le": "x", "livre_signe_le": "x", "retour_recu_le": "x")";
  // Several rows meet more than one refusal and so fix their order. The cancelled note asks for
  // its true next step and is still refused. The finished note asks for a ticked step but is told
  // that all are passed. A ticked step is reported as such before the order is looked at.
  const Cas cas[] = {
      {"the next step", avec("gasoil", LIQUIDE), "charge_le", "", "", ""},
      {"cancelled first", avec("gasoil", (std::string(LIQUIDE) + R"(, "annule_le": "x")").c_str()), "charge_le",
       "bon_annule", "Ce bon de livraison est annulé : il n'avance plus.", ""},
      {"not printed", avec("essence", ""), "edite_signe_le", "bon_non_imprime",
       "Ce bon de livraison n'est pas encore imprimé : imprimez-le avant de cocher ses étapes.", ""},
      {"nothing left", avec("gasoil", toutes.c_str()), "retour_recu_le", "etapes_toutes_franchies",
       "Les 8 étapes de ce bon de livraison sont déjà franchies.", ""},
      {"a step already ticked", avec("gasoil", LIQUIDE), "douane_le", "etape_deja_cochee",
       "L'étape « Douane » est déjà cochée.", ""},
      {"Sortie ECOR on diesel is out of order", avec("gasoil", LIQUIDE), "sortie_ecor_le", "etape_hors_ordre",
       "Les étapes se cochent dans l'ordre : la prochaine est « Chargé ».", "Cochez d'abord « Chargé »."},
      {"a later step", avec("essence", LIQUIDE), "livre_signe_le", "etape_hors_ordre",
       "Les étapes se cochent dans l'ordre : la prochaine est « Sortie ECOR ».", "Cochez d'abord « Sortie ECOR »."},
      {"a column that is no step", avec("essence", LIQUIDE), "imprime_le", "etape_hors_ordre",
       "Les étapes se cochent dans l'ordre : la prochaine est « Sortie ECOR ».", "Cochez d'abord « Sortie ECOR »."},
  };
  for (const Cas& c : cas) {
    const auto resultat = cocherEtape(bon(c.bon.c_str()), c.colonne);
    if (!*c.code) {
      // ASSERT leaves the test on failure, so valeur() is not read from a refusal; the one below
      // guards refus() in the same way.
      ASSERT_TRUE(resultat.ok()) << c.nom;
      EXPECT_EQ(resultat.valeur().colonne, c.colonne) << c.nom;
      continue;
    }
    ASSERT_FALSE(resultat.ok()) << c.nom;
    EXPECT_EQ(resultat.refus().code, c.code) << c.nom;
    EXPECT_EQ(resultat.refus().message, c.message) << c.nom;
    // A refusal without advice has no aFaire, which the table writes as an empty text.
    EXPECT_EQ(resultat.refus().aFaire.value_or(""), c.aFaire) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
