/*
 * Checks what carriers are owed for their notes and how far each delivery has got towards its
 * return slip and its invoice. Notes come from short JSON texts through the `bon` helper, and go
 * either one by one into the functions that judge a single note or together into the two-month
 * summary. The current day and the lateness threshold are arguments, so the results depend on
 * nothing outside each case.
 */
#include "marketeur/transporteurs/chiffres_transporteurs.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;

// The tariff is in hundredths of a franc per litre: 40 000 × 114 235 / 100 = 45 694 000. Halves go
// up.
TEST(TransportDuBonAPayer, RoundsEachNoteToTheFranc) {
  EXPECT_EQ(transportDuBonAPayer(bon(R"({"quantite_litres":40000,"tarif_destination":114235})")), 45694000);
  EXPECT_EQ(transportDuBonAPayer(bon(R"({"quantite_litres":3,"tarif_destination":50})")), 2);  // 1,5 → 2
}

// The window is the current month and the one before it, across the change of year. Note 8 is one
// day too early, 10 is cancelled and 11 is dated after the given day. That leaves four notes and
// 30 000 + 40 000 + 3 + 3 = 70 006 litres.
TEST(SyntheseTransport, CountsTheTwoMonthsAndPaysTheCurrentOne) {
  const Json bons = Json::array({
      bon(R"({"numero":7,"date_bon":"2025-12-01","quantite_litres":30000,"tarif_destination":100000})"),
      bon(R"({"numero":8,"date_bon":"2025-11-30","quantite_litres":30000,"tarif_destination":100000})"),
      bon(R"({"numero":12,"date_bon":"2026-01-15","quantite_litres":40000,"tarif_destination":114235})"),
      bon(R"({"numero":9,"date_bon":"2026-01-02","quantite_litres":3,"tarif_destination":50})"),
      bon(R"({"date_bon":"2026-01-03","quantite_litres":3,"tarif_destination":50})"),
      bon(R"({"numero":10,"date_bon":"2026-01-04","quantite_litres":5000,"tarif_destination":100000,
              "annule_le":"2026-01-05T08:00:00Z"})"),
      bon(R"({"numero":11,"date_bon":"2026-01-16","quantite_litres":5000,"tarif_destination":100000})"),
  });
  const SyntheseTransport s = syntheseTransport(bons, "2026-01-15");
  EXPECT_EQ(s.mois, "décembre et janvier");
  EXPECT_EQ(s.bons, 4);
  EXPECT_EQ(s.litres, 70006);
  // Just January is paid here, so note 7 is absent. Rounding comes before the sum: the two small
  // notes cost 1,5 each and give 2 + 2, where rounding their total would give 3.
  EXPECT_EQ(s.transportDuMois, 45694000 + 2 + 2);
  // The note without a number counts in the totals above but cannot be listed.
  EXPECT_EQ(s.numerosDuMois, (std::vector<std::int64_t>{12, 9}));
}

// Cancellation hides everything else, even a delivery old enough to be late. From one day after
// delivery the clock gives way to the alert icon, while the tone stays `al` until the threshold is
// reached; with a threshold of 3, the third day is already late.
TEST(RetourDuBon, SaysWhereTheReturnSlipStands) {
  struct Cas {
    const char* nom;
    const char* bon;
    std::int64_t seuil;
    const char* libelle;
    TonPastille ton;
    const char* icone;
    // A value of 0 in the note is treated like a missing one, so a figure appears just when there
    // are litres to show.
    std::optional<std::int64_t> contrePlein;
  };
  const Cas cas[] = {
      {"delivered today", R"({"livre_signe_le":"2026-11-09T08:00:00Z"})", 7, "Retour attendu", TonPastille::al,
       "horloge", std::nullopt},
      {"delivered 3 days ago", R"({"livre_signe_le":"2026-11-06T18:00:00Z","contre_plein_litres":0})", 7,
       "Retour attendu \u00B7 3 jours", TonPastille::al, "alerte", std::nullopt},
      {"delivered 1 day ago", R"({"livre_signe_le":"2026-11-08T18:00:00Z"})", 7, "Retour attendu \u00B7 1 jour",
       TonPastille::al, "alerte", std::nullopt},
      {"delivered 7 days ago", R"({"livre_signe_le":"2026-11-02T08:00:00Z","contre_plein_litres":120})", 7,
       "Retour en retard \u00B7 7 jours", TonPastille::er, "alerte", 120},
      {"delivered 3 days ago, the company's threshold 3", R"({"livre_signe_le":"2026-11-06T08:00:00Z"})", 3,
       "Retour en retard \u00B7 3 jours", TonPastille::er, "alerte", std::nullopt},
      {"returned", R"({"livre_signe_le":"2026-10-20T08:00:00Z","retour_recu_le":"2026-10-30T08:00:00Z"})", 7,
       "Retour reçu le 30/10", TonPastille::ok, "coche", std::nullopt},
      {"loaded", R"({"charge_le":"2026-11-08T08:00:00Z"})", 7, "En route", TonPastille::pe, "camion-route",
       std::nullopt},
      {"cancelled after delivery", R"({"livre_signe_le":"2026-11-02T08:00:00Z","annule_le":"2026-11-03T08:00:00Z"})",
       7, "Annulé", TonPastille::er, "croix", std::nullopt},
      {"printed", R"({"imprime_le":"2026-11-08T08:00:00Z"})", 7, "Imprimé, à signer", TonPastille::pe, "imprimante",
       std::nullopt},
  };
  for (const Cas& c : cas) {
    const RetourDuBon r = retourDuBon(bon(c.bon), "2026-11-09", c.seuil);
    EXPECT_EQ(r.libelle, c.libelle) << c.nom;
    EXPECT_EQ(r.ton, c.ton) << c.nom;
    EXPECT_EQ(r.icone, c.icone) << c.nom;
    EXPECT_EQ(r.contrePlein, c.contrePlein) << c.nom;
  }
}

// No threshold applies here: ten days after delivery the text still says "attendu". Without a
// delivery date it is empty.
TEST(RetardDuRetour, CountsTheDaysSinceDelivery) {
  EXPECT_EQ(retardDuRetour(std::nullopt, "2026-11-09"), "");
  EXPECT_EQ(retardDuRetour("2026-11-09T08:00:00Z", "2026-11-09"), "retour attendu");
  EXPECT_EQ(retardDuRetour("2026-11-08T08:00:00Z", "2026-11-09"), "retour attendu depuis 1 jour");
  EXPECT_EQ(retardDuRetour("2026-10-30T08:00:00Z", "2026-11-09"), "retour attendu depuis 10 jours");
}

// No reason means the note can be invoiced. An existing invoice is checked first, so its number is
// given even though the note is delivered.
TEST(RaisonDeNePasFacturer, NamesTheInvoiceThenCancellationThenDelivery) {
  using Raison = RaisonDeNePasFacturer::Raison;
  const Json livre = bon(R"({"livre_signe_le":"2026-11-02T08:00:00Z"})");
  EXPECT_EQ(raisonDeNePasFacturer(livre, std::nullopt), std::nullopt);
  // Comparing the whole object also checks that no other key, such as `charge`, is written for
  // this reason.
  EXPECT_EQ(enJson(*raisonDeNePasFacturer(livre, "F-12")), (Json{{"raison", "deja"}, {"numero", "F-12"}}));
  EXPECT_EQ(raisonDeNePasFacturer(bon(R"({"annule_le":"2026-11-02T08:00:00Z"})"), std::nullopt)->raison, Raison::annule);
  const auto charge = raisonDeNePasFacturer(bon(R"({"charge_le":"2026-11-02T08:00:00Z"})"), std::nullopt);
  EXPECT_EQ(charge->raison, Raison::pas_livre);
  // `charge` tells apart two undelivered notes: one already loaded and one that has not reached
  // that step.
  EXPECT_TRUE(charge->charge);
  EXPECT_FALSE(raisonDeNePasFacturer(bon("{}"), std::nullopt)->charge);
}

}  // namespace
}  // namespace ambrelune::marketeur
