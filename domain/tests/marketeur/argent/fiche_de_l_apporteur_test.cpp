/*
 * Checks the card built for a person who brings in stations: the sentence at the top, the months
 * offered, the three figures, the month's statement and the deals. Each test builds a fresh
 * Fixture and goes through its fiche() method, which hands seven JSON inputs to ficheDeLApporteur
 * with a fixed day, so results never depend on the clock. The expected texts are compared exactly,
 * spaces included. Rates per litre are stored in centimes while payments are stored in whole GNF,
 * so changing an amount in the fixture means recomputing the figures by hand.
 */
#include "marketeur/argent/fiche_de_l_apporteur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

// Aminata brought an active station at 25 GNF and an inactive one. Her notes: September delivered, October
// one delivered and one still to deliver, July's not numbered. October was overpaid (and one cheque
// cancelled), September is half paid, August was paid in advance without any note. Today is 2026-11-01.
struct Fixture {
  // These members are initialised by the static helpers further down, which works because a class
  // body is complete when its default member initialisers are evaluated.
  Json apporteurs = Json::array({{{"id", "a1"}, {"nom", "Aminata Camara"}, {"telephone", "622000000"}, {"actif", 1}}});
  // The inactive station comes first on purpose: the deals test expects the opposite order, which
  // therefore cannot come from the input.
  Json stations = Json::array({
      {{"id", "s2"}, {"client_id", "c1"}, {"nom", "Boké"}, {"destination_id", "d1"}, {"apporteur_id", "a1"},
       {"apporteur_par_litre", 5000}, {"actif", 0}},
      {{"id", "s1"}, {"client_id", "c1"}, {"nom", "Kaloum"}, {"destination_id", "d1"}, {"apporteur_id", "a1"},
       {"apporteur_par_litre", 2500}, {"actif", 1}},
  });
  // Neither the ids, the months nor the dates are in order here, and the cancelled cheque p2
  // stands before p1, so the expected orders have to be produced by the code under test.
  Json paiements = Json::array({
      paiement("p4", "2026-09", "2026-10-02", "virement", 500000),
      paiement("p2", "2026-10", "2026-10-25", "cheque", 200000, "0012345", "2026-10-26T09:00:00.000Z"),
      paiement("p1", "2026-10", "2026-11-03", "especes", 1500000),
      paiement("p3", "2026-08", "2026-08-20", "especes", 300000),
  });
  Json clients = Json::array({{{"id", "c1"}, {"nom", "Total Kaloum"}}});
  Json destinations = Json::array({{{"id", "d1"}, {"nom", "Conakry centre"}}});
  // Only delivered notes earn: b1 gives 40 000 L × 25 GNF = 1 000 000 GNF for October, b3 gives 20
  // 000 L × 50 GNF = 1 000 000 GNF for September, and b2 gives nothing yet.
  Json bons = Json::array({
      bon("b1", 29, "2026-10-05", 2500, 40000, "2026-10-06T10:00:00Z"),
      bon("b2", 30, "2026-10-20", 5000, 10000, nullptr),
      bon("b3", 21, "2026-09-10", 5000, 20000, "2026-09-11T10:00:00Z"),
      bon("b4", nullptr, "2026-07-10", 5000, 20000, nullptr),
  });

  // Static so that a test can add a payment to its own fixture. The month paid for and the day of
  // payment are separate: p1 pays October on 3 November.
  static Json paiement(const char* id, const char* mois, const char* jour, const char* mode, int montant,
                       Json cheque = nullptr, Json annule = nullptr) {
    // The reason exists only when a cancellation instant is given, so a live payment has both
    // fields null.
    return {{"id", id},       {"apporteur_id", "a1"},     {"mois", mois},     {"date_paiement", jour},
            {"mode", mode},   {"cheque_numero", cheque},  {"montant", montant}, {"annule_le", annule},
            {"annule_motif", annule.is_null() ? Json() : Json("Erreur de montant")}};
  }
  // A null numero makes an unnumbered note and a null livre one still to deliver; parLitre is in
  // centimes, 2500 being 25 GNF.
  static Json bon(const char* id, Json numero, const char* jour, int parLitre, int litres, Json livre) {
    return {{"id", id},       {"prefixe", "KVR"},           {"annee", 2026},           {"numero", numero},
            {"date_bon", jour}, {"client_nom", "Total Kaloum"}, {"station_nom", "Kaloum"}, {"quantite_litres", litres},
            {"apporteur_id", "a1"}, {"apporteur_par_litre", parLitre}, {"livre_signe_le", livre},
            {"annule_le", nullptr}};
  }
  // The default empty month stands for no choice made.
  Json fiche(std::string_view mois = "", std::string_view id = "a1") const {
    return ficheDeLApporteur(apporteurs, stations, paiements, clients, destinations, bons,
                             Json{{"prefixe_bons", "KVR"}}, id, mois, "2026-11-01");
  }
};

// Collects one text field from each row so a whole column is compared at once, order included. A
// JSON null becomes "null", which keeps it apart from an empty string; the key must exist in each
// row, and another type than string makes get throw.
std::vector<std::string> valeurs(const Json& lignes, const char* cle) {
  std::vector<std::string> v;
  for (const Json& l : lignes) v.push_back(l[cle].is_null() ? "null" : l[cle].get<std::string>());
  return v;
}

TEST(FicheDeLApporteur, OpensOnThePreviousMonthAndOffersTheMonthsOfNotesAndPaymentsLatestFirst) {
  const Json f = Fixture().fiche();
  // Today is 1 November, so the month before it is October.
  EXPECT_EQ(f["mois"], "2026-10");
  // The phone groups are joined by U+00A0, while thousands in amounts use the narrower U+202F; an
  // ordinary space in either place would fail the comparison.
  EXPECT_EQ(f["phrase"], "Ses affaires, son relevé d'octobre 2026 et ce qui lui a été payé · 622\u00A000\u00A000\u00A000.");
  // November is offered although it has neither note nor payment, being the current month; July is
  // left out because its single note b4 has no number.
  EXPECT_EQ(valeurs(f["moisOfferts"], "valeur"), (std::vector<std::string>{"2026-11", "2026-10", "2026-09", "2026-08"}));
  EXPECT_EQ(f["moisOfferts"][2]["libelle"], "Septembre 2026");
  // What the payment's amount takes when its month is chosen: the remainder, or nothing.
  EXPECT_EQ(valeurs(f["moisOfferts"], "reste"), (std::vector<std::string>{"", "", "500\u202F000", ""}));
  // A month not offered falls back on the previous one; an unknown person has no card.
  EXPECT_EQ(Fixture().fiche("2026-07")["mois"], "2026-10");
  EXPECT_TRUE(Fixture().fiche("", "inconnu").is_null());
}

TEST(FicheDeLApporteur, AnOverpaidMonthIsAllPaidWithNothingLeftAndItsCancelledPaymentStruckAfterTheOthers) {
  const Json f = Fixture().fiche("2026-10");
  EXPECT_EQ(f["chiffres"][0]["libelle"], "Commission d'octobre");
  // Note b1 alone: 40 000 L × 2500 centimes = 100 000 000 centimes, or 1 000 000 GNF.
  EXPECT_EQ(f["chiffres"][0]["valeur"], "1\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(f["chiffres"][0]["detail"], "1 bon de livraison livré, 40\u202F000\u00A0L, 1 à livrer");
  // The cancelled cheque of 25 October is not counted, so p1 is the month's single payment.
  EXPECT_EQ(f["chiffres"][1]["detail"], "Le 03/11, espèces");
  // 1 000 000 owed less 1 500 000 paid would be negative; the remainder stops at zero.
  EXPECT_EQ(f["chiffres"][2]["valeur"], "0\u00A0GNF");
  EXPECT_EQ(f["chiffres"][2]["detail"], "Tout est payé");
  EXPECT_EQ(f["chiffres"][2]["ton"], "ok");
  const Json& releve = f["releve"];
  EXPECT_EQ(releve["titre"], "Relevé d'octobre 2026");
  EXPECT_EQ(releve["phrase"], "Les bons de livraison du mois, du 01/10 au 31/10/2026");
  EXPECT_EQ(valeurs(releve["lignes"], "numero"), (std::vector<std::string>{"KVR/26/029", "KVR/26/030"}));
  // The note still to deliver keeps its row, with a null commission rather than a zero.
  EXPECT_EQ(valeurs(releve["lignes"], "commission"), (std::vector<std::string>{"1\u202F000\u202F000", "null"}));
  EXPECT_EQ(releve["lignes"][0]["parLitre"], "25");
  EXPECT_EQ(releve["sousTotal"]["litres"], "40\u202F000\u00A0L");
  // By date the cheque would come first; being cancelled, it goes after the live payment.
  EXPECT_EQ(valeurs(releve["paiements"], "libelle"),
            (std::vector<std::string>{"Payé le 03/11/2026 · Espèces", "Payé le 25/10/2026 · Chèque n° 0012345"}));
  EXPECT_EQ(valeurs(releve["paiements"], "annule"),
            (std::vector<std::string>{"null", "Annulé le 26/10/2026 : Erreur de montant"}));
  // A payment is shown as a deduction, with the typographic minus U+2212 and not a hyphen.
  EXPECT_EQ(releve["paiements"][0]["montant"], "\u22121\u202F500\u202F000");
  EXPECT_EQ(releve["paiements"][0]["annulation"], "Annuler le paiement du 03/11/2026 ?");
  EXPECT_EQ(releve["reste"], "0");
  EXPECT_EQ(releve["note"],
            "La commission d'un bon de livraison compte une fois le bon livré et signé ; un bon annulé n'en donne pas.");
}

TEST(FicheDeLApporteur, FiguresSayWhatRemainsOrThatNothingWasOwed) {
  struct Cas {
    const char* mois;
    const char* paye;
    const char* reste;
    const char* detail;
    const char* ton;
  };
  // September owes 1 000 000 and has 500 000 paid, hence 500 000 left. August has a payment but no
  // commission, so it reads "Rien à payer", unlike October, where something was owed and then
  // settled.
  for (const Cas& c : {Cas{"2026-09", "Le 02/10, virement", "500\u202F000\u00A0GNF", "Pour le relevé de septembre", "al"},
                       Cas{"2026-08", "Le 20/08, espèces", "0\u00A0GNF", "Rien à payer", "ok"},
                       Cas{"2026-11", "Rien de payé pour ce mois", "0\u00A0GNF", "Rien à payer", "ok"}}) {
    const Json f = Fixture().fiche(c.mois);
    EXPECT_EQ(f["chiffres"][1]["detail"], c.paye) << c.mois;
    EXPECT_EQ(f["chiffres"][2]["valeur"], c.reste) << c.mois;
    EXPECT_EQ(f["chiffres"][2]["detail"], c.detail) << c.mois;
    EXPECT_EQ(f["chiffres"][2]["ton"], c.ton) << c.mois;
  }
  // The advance alone: no note, the payment, nothing left.
  const Json aout = Fixture().fiche("2026-08")["releve"];
  EXPECT_TRUE(aout["lignes"].empty());
  EXPECT_EQ(aout["paiements"].size(), 1u);
  EXPECT_EQ(aout["reste"], "0");
  EXPECT_TRUE(aout["note"].is_null());
}

TEST(FicheDeLApporteur, DealsListTheActiveStationsFirstWithTheirClientDestinationAndAmount) {
  const Json affaires = Fixture().fiche()["affaires"];
  // Alphabetical order would put Boké first; the active flag outranks it.
  EXPECT_EQ(valeurs(affaires, "station"), (std::vector<std::string>{"Kaloum", "Boké"}));
  EXPECT_EQ(affaires[0]["client"], "Total Kaloum");
  EXPECT_EQ(affaires[0]["destination"], "Conakry centre");
  EXPECT_EQ(affaires[0]["parLitre"], "25 GNF");
  EXPECT_FALSE(affaires[1]["actif"].get<bool>());
}

TEST(FicheDeLApporteur, SeveralPaymentsOfAMonthNameTheLastOne) {
  Fixture fixture;
  // Joins p4 of 2 October on the same month; the later date decides which day and mode are named.
  fixture.paiements.push_back(Fixture::paiement("p5", "2026-09", "2026-10-12", "cheque", 100000));
  EXPECT_EQ(fixture.fiche("2026-09")["chiffres"][1]["detail"], "2 paiements, le dernier 12/10, chèque");
}

}  // namespace
}  // namespace ambrelune::marketeur
