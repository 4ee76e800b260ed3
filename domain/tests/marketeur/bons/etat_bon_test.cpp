/*
 * Checks the state of a delivery note as its timestamps give it, along with the tab, the pill and
 * the two flags that follow from that state. No state is stored: the tests on the row run in a
 * fixed order and the first that holds decides. The pill also needs today's day and a threshold,
 * since a delivered note turns late while its row stays the same. Cancelling reads the same
 * columns and is refused once the note is delivered.
 */
#include "marketeur/bons/etat_bon.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;

TEST(EtatBon, TheFirstTestThatHoldsGivesStateTabAndPill) {
  struct Cas {
    const char* nom;
    const char* bon;
    EtatBon etat;
    OngletBon onglet;
    Pastille pastille;
    bool enCours;
    bool fini;
  };
  // Cancelled and taken over are tested before the return slip, then come the steps from last to
  // first. Earlier steps may be missing: the loaded note has no Douane tick and is still en route.
  // A cancelled note is neither in progress nor finished, while a taken-over one is finished and
  // shares the tab of received returns.
  const Cas cas[] = {
      {"saved, not printed",
       R"({"produit_id": "gasoil"})",
       EtatBon::en_preparation,
       OngletBon::en_preparation,
       {"À imprimer", TonPastille::al, IconePastille::horloge},
       true,
       false},
      {"printed",
       R"({"imprime_le": "2026-11-02T08:00:00Z"})",
       EtatBon::imprime_a_signer,
       OngletBon::en_preparation,
       {"Imprimé, à signer", TonPastille::pe, IconePastille::imprimante},
       true,
       false},
      {"edited and signed up to Liquidation",
       R"({"imprime_le": "x", "edite_signe_le": "x", "douane_le": "x", "liquidation_le": "x"})",
       EtatBon::en_circuit,
       OngletBon::en_preparation,
       {"En circuit", TonPastille::pe, IconePastille::imprimante},
       true,
       false},
      {"loaded",
       R"({"imprime_le": "x", "edite_signe_le": "x", "charge_le": "x"})",
       EtatBon::en_route,
       OngletBon::en_route,
       {"En route", TonPastille::pe, IconePastille::camion},
       true,
       false},
      {"delivered and signed",
       R"({"imprime_le": "x", "charge_le": "x", "livre_signe_le": "x"})",
       EtatBon::retour_attendu,
       OngletBon::retour_attendu,
       {"Retour attendu", TonPastille::al, IconePastille::horloge},
       true,
       false},
      {"return slip received",
       R"({"livre_signe_le": "x", "retour_recu_le": "2026-11-09T10:00:00Z"})",
       EtatBon::retour_recu,
       OngletBon::retour_recu,
       {"Retour reçu le 09/11", TonPastille::ok, IconePastille::coche},
       false,
       true},
      {"cancelled after its return slip",
       R"({"retour_recu_le": "x", "annule_le": "x"})",
       EtatBon::annule,
       OngletBon::annules,
       {"Annulé", TonPastille::er, IconePastille::croix},
       false,
       false},
      {"taken over with a return slip",
       R"({"retour_recu_le": "x", "repris_le": "x"})",
       EtatBon::repris,
       OngletBon::retour_recu,
       {"Repris", TonPastille::ok, IconePastille::coche},
       false,
       true},
      {"an empty text is no tick",
       R"({"imprime_le": "x", "charge_le": ""})",
       EtatBon::imprime_a_signer,
       OngletBon::en_preparation,
       {"Imprimé, à signer", TonPastille::pe, IconePastille::imprimante},
       true,
       false},
  };
  // The day is in the same year as the dated return, so that pill leaves the year out. The "x" of
  // the delivered note is a tick but no date, and it must not make the return late.
  const Retard retard{"2026-11-10", 7};
  for (const Cas& c : cas) {
    const Json b = bon(c.bon);
    EXPECT_EQ(etatBon(b), c.etat) << c.nom;
    EXPECT_EQ(ongletDuBon(b), c.onglet) << c.nom;
    EXPECT_EQ(pastilleDuBon(b, retard), c.pastille) << c.nom;
    EXPECT_EQ(estEnCours(b), c.enCours) << c.nom;
    EXPECT_EQ(estFini(b), c.fini) << c.nom;
  }
}

TEST(PastilleDuBon, WritesTheYearOfAReturnFromAnotherYear) {
  const Json b = bon(R"({"livre_signe_le": "x", "retour_recu_le": "2025-11-09 10:00:00+00"})");
  // The year appears only when it differs from today's: the same return of 9 November 2025 is
  // written with it in January 2026 and without it in December 2025. The instant uses a space and
  // a short offset, which must be read too.
  EXPECT_EQ(pastilleDuBon(b, Retard{"2026-01-04"}).libelle, "Retour reçu le 09/11/2025");
  EXPECT_EQ(pastilleDuBon(b, Retard{"2025-12-04"}).libelle, "Retour reçu le 09/11");
}

TEST(RetourEnRetard, CountsWholeUtcDaysFromDeliveryUpToTheThreshold) {
  struct Cas {
    const char* nom;
    const char* bon;
    const char* aujourdhui;
    std::int64_t seuil;
    bool enRetard;
  };
  // Days are counted between dates, not in hours: 2 November at 23:30 to 9 November is 7 days, and
  // 7 reaches the threshold. With a +02:00 offset, 01:00 on 3 November is 23:00 UTC on the 2nd, so
  // that note is late as well.
  const Cas cas[] = {
      {"7 days: late at the threshold", R"({"livre_signe_le": "2026-11-02T23:30:00Z"})", "2026-11-09", 7, true},
      {"6 days: not yet", R"({"livre_signe_le": "2026-11-03T00:10:00Z"})", "2026-11-09", 7, false},
      {"the UTC day of an offset instant", R"({"livre_signe_le": "2026-11-03T01:00:00+02:00"})", "2026-11-09", 7, true},
      {"the company's own threshold", R"({"livre_signe_le": "2026-11-06T10:00:00Z"})", "2026-11-09", 3, true},
      {"return received", R"({"livre_signe_le": "2026-10-01T10:00:00Z", "retour_recu_le": "x"})", "2026-11-09", 7,
       false},
      {"cancelled", R"({"livre_signe_le": "2026-10-01T10:00:00Z", "annule_le": "x"})", "2026-11-09", 7, false},
      {"not delivered", R"({"charge_le": "2026-10-01T10:00:00Z"})", "2026-11-09", 7, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(retourEnRetard(bon(c.bon), c.aujourdhui, c.seuil), c.enRetard) << c.nom;
    const Pastille pastille = pastilleDuBon(bon(c.bon), Retard{c.aujourdhui, c.seuil});
    // The pill must turn late exactly when retourEnRetard does, so the list and the rule cannot
    // drift apart.
    EXPECT_EQ(pastille.libelle == "Retour en retard", c.enRetard) << c.nom;
  }
  // This note is late on 9 November, but with no Retard given the pill stays at the plain waiting
  // label.
  EXPECT_EQ(pastilleDuBon(bon(cas[0].bon)), (Pastille{"Retour attendu", TonPastille::al, IconePastille::horloge}));
}

TEST(AnnulerBon, IsPossibleAtAnyStepBeforeDelivery) {
  struct Cas {
    const char* nom;
    const char* bon;
    const char* code;  // "" when accepted
    const char* message;
  };
  // The third note is both cancelled and delivered, and gets the cancelled refusal, so that test
  // comes first. Being loaded does not prevent cancelling; only the signed delivery does.
  const Cas cas[] = {
      {"not printed", R"({})", "", ""},
      {"loaded", R"({"imprime_le": "x", "charge_le": "x"})", "", ""},
      {"already cancelled", R"({"annule_le": "x", "livre_signe_le": "x"})", "bon_deja_annule",
       "Ce bon de livraison est déjà annulé."},
      {"delivered and signed", R"({"charge_le": "x", "livre_signe_le": "x"})", "bon_livre",
       "Livré et signé : le bon de livraison ne s'annule plus."},
  };
  for (const Cas& c : cas) {
    const auto resultat = annulerBon(bon(c.bon));
    EXPECT_EQ(resultat.ok(), !*c.code) << c.nom;
    // refus() is read only when there is a refusal, as the accepted cases have none to compare.
    if (!resultat.ok()) {
      EXPECT_EQ(resultat.refus().code, c.code) << c.nom;
      EXPECT_EQ(resultat.refus().message, c.message) << c.nom;
    }
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
