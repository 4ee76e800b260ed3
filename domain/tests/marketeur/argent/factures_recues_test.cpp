/*
 * Checks how a received invoice moves from its date and delay to a due date, then to a state, then
 * to the words shown. The money side feeds that path: payments not cancelled are added up, and
 * what is left decides between paid, late, near and to pay. Today and the number of reminder days
 * are arguments, so each limit can be tested to the day.
 */
#include "marketeur/argent/factures_recues.h"

#include <gtest/gtest.h>

#include "socle/json.h"

namespace ambrelune::marketeur {
namespace {

TEST(Echeance, IsTheInvoiceDayPlusTheDelayAcrossMonthsAndYears) {
  EXPECT_EQ(echeance("2026-11-01", 7), "2026-11-08");
  // 11 days lead to 31 December and the other 19 into January.
  EXPECT_EQ(echeance("2026-12-20", 30), "2027-01-19");
  EXPECT_EQ(echeance("2026-11-01", 0), "2026-11-01");
  EXPECT_EQ(echeance("pas un jour", 7), std::nullopt);
}

// What is left is looked at first: an invoice with nothing left is paid however old it is. Then a
// due date before today is late, and one within the reminder days, limits included, is near. With
// 7 reminder days, due on the 16th is near and due on the 17th is not. A day that can't be read
// falls back to "to pay".
TEST(EtatFactureRecue, PlacesAnInvoiceByItsDueDayAndWhatIsLeft) {
  struct Cas {
    const char* nom;
    const char* jour;
    std::int64_t delai;
    std::int64_t reste;
    std::int64_t rappel;
    EtatFactureRecue attendu;
  };
  const Cas cas[] = {
      {"nothing left, even late", "2026-01-01", 0, 0, 7, EtatFactureRecue::payee},
      {"overpaid", "2026-11-09", 0, -5, 7, EtatFactureRecue::payee},
      {"due yesterday", "2026-11-01", 7, 500000, 7, EtatFactureRecue::en_retard},
      {"due today, no reminder days", "2026-11-09", 0, 1, 0, EtatFactureRecue::echeance_proche},
      {"due at the last reminder day", "2026-11-09", 7, 1, 7, EtatFactureRecue::echeance_proche},
      {"due a day after the reminder", "2026-11-09", 8, 1, 7, EtatFactureRecue::a_payer},
      {"an unreadable day", "09/11/2026", 8, 1, 7, EtatFactureRecue::a_payer},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(etatFactureRecue(c.jour, c.delai, c.reste, "2026-11-09", c.rappel), c.attendu) << c.nom;
  }
}

// An invoice of 5 000 000 dated 2026-11-09 at 60 days, so due on 2027-01-08, with these payments.
Json facture(Json paiements, std::int64_t montant = 5000000) {
  return {{"id", "f"},        {"emetteur", "SONAP"},    {"numero", "12"},         {"datee_du", "2026-11-09"},
          {"montant", montant}, {"delai_jours", 60},    {"paiements", std::move(paiements)}};
}

// Valid unless a cancellation time is given; the creation time follows the payment day, at 09:00.
Json cheque(std::int64_t montant, const char* le = "2026-11-20", const Json& annule = nullptr) {
  return {{"mode", "cheque"},         {"cheque_numero", "0041"}, {"montant", montant},
          {"date_paiement", le},      {"cree_le", std::string(le) + "T09:00:00Z"}, {"annule_le", annule}};
}

TEST(ArgentDeLaFactureRecue, CountsThePaymentsNotCancelledAndNeverLeavesLessThanNothing) {
  const Json f = facture({cheque(1000000), cheque(3000000, "2026-11-21", "2026-11-22T08:00:00Z")});
  const ArgentDeLaFactureRecue argent = argentDeLaFactureRecue(f);
  EXPECT_EQ(argent.paye, 1000000);
  EXPECT_EQ(argent.reste, 4000000);
  ASSERT_NE(argent.dernier, nullptr);
  // The cancelled cheque is the later of the two, so the last payment has to be the one of the
  // 20th.
  EXPECT_EQ((*argent.dernier)["date_paiement"], "2026-11-20");
  // 6 000 000 paid on 5 000 000 leaves 0, not -1 000 000.
  EXPECT_EQ(argentDeLaFactureRecue(facture({cheque(6000000)})).reste, 0);
  EXPECT_EQ(pourLEcheance(f), Json({{"datee_du", "2026-11-09"}, {"delai_jours", 60}, {"reste", 4000000}}));
}

TEST(EtatAffiche, ReadsTheDueDateThePartPaidAndHowItWasPaid) {
  // The fuel's price is in hundredths, so 1 160 000 is shown as 11 600 a litre.
  const Json carburant = {{"mode", "carburant"}, {"carburant_litres", 2000}, {"carburant_prix_litre", 1160000},
                          {"carburant_bon_id", "b1"}, {"montant", 5000000}, {"date_paiement", "2026-12-02"},
                          {"cree_le", "2026-12-02T09:00:00Z"}};
  struct Cas {
    const char* nom;
    Json facture;
    const char* jour;
    const char* etat;
    const char* ton;
    const char* icone;
    const char* libelle;
    Json court;
    Json moyen;
    Json reste;
  };
  // Days are counted from the due date, 2027-01-08. The remainder is filled only when the invoice
  // is partly paid. That also changes the label far from the due date, "Payée en partie", while
  // the state stays a_payer; a late invoice keeps its late label. The short and middle texts
  // belong to paid invoices, and the middle one stays null when no payment exists to describe.
  const Cas cas[] = {
      {"a day after its due date", facture(Json::array()), "2027-01-09", "en_retard", "er", "attention",
       "En retard d'1 jour", nullptr, nullptr, nullptr},
      {"three days after, partly paid", facture({cheque(1000000)}), "2027-01-11", "en_retard", "er", "attention",
       "En retard de 3 jours", nullptr, nullptr, 4000000},
      {"on its due date", facture(Json::array()), "2027-01-08", "echeance_proche", "al", "horloge", "Aujourd'hui",
       nullptr, nullptr, nullptr},
      {"the day before", facture(Json::array()), "2027-01-07", "echeance_proche", "al", "horloge", "Dans 1 jour",
       nullptr, nullptr, nullptr},
      {"seven days before", facture(Json::array()), "2027-01-01", "echeance_proche", "al", "horloge", "Dans 7 jours",
       nullptr, nullptr, nullptr},
      {"far from it", facture(Json::array()), "2026-12-01", "a_payer", "at", "horloge", "À payer", nullptr, nullptr,
       nullptr},
      {"far from it, partly paid", facture({cheque(1000000)}), "2026-12-01", "a_payer", "at", "horloge",
       "Payée en partie", nullptr, nullptr, 4000000},
      {"paid by cheque, a cancelled one aside", facture({cheque(5000000), cheque(5000000, "2026-11-25", "2026-11-25")}),
       "2027-02-01", "payee", "ok", "coche", "Payée le 20/11, chèque n° 0041", "Payée le 20/11", "chèque n° 0041",
       nullptr},
      {"paid in fuel", facture({carburant}), "2026-12-03", "payee", "ok", "coche",
       "Payée le 02/12, en carburant, 2\u202F000\u00A0L à 11\u202F600, bon de livraison KVR/26/037", "Payée le 02/12",
       "en carburant, 2\u202F000\u00A0L à 11\u202F600, bon de livraison KVR/26/037", nullptr},
      {"nothing to pay, nothing paid", facture(Json::array(), 0), "2026-12-01", "payee", "ok", "coche", "Payée",
       "Payée", nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    // The map turns the fuel payment's note id, b1, into the number printed in the label.
    const Json affiche = enJson(etatAffiche(c.facture, c.jour, 7, {{"b1", "KVR/26/037"}}));
    const Json attendu = {{"etat", c.etat},   {"ton", c.ton},     {"icone", c.icone}, {"libelle", c.libelle},
                          {"court", c.court}, {"moyen", c.moyen}, {"reste", c.reste}};
    EXPECT_EQ(affiche, attendu) << c.nom;
  }
}

TEST(EcheanceCalculee, ShowsTheDueDateOnceTheDateAndDelayRead) {
  // Joins the due date and its formula into one text, with "rien" when no value comes back.
  const auto texte = [](const Json& date, const Json& delai) {
    const auto e = echeanceCalculee(date, delai);
    return e ? e->echeance + " = " + e->formule : std::string("rien");
  };
  EXPECT_EQ(texte("2026-11-09", 60), "2027-01-08 = 09/11/2026 + 60 jours");
  EXPECT_EQ(texte("2026-11-09", 1), "2026-11-10 = 09/11/2026 + 1 jour");
  // French keeps the singular for 0 as well as for 1.
  EXPECT_EQ(texte("2026-11-09", 0), "2026-11-09 = 09/11/2026 + 0 jour");
  // A delay must be a whole number from 0 up: negative, fractional or missing, it gives no due
  // date at all.
  EXPECT_EQ(texte("2026-11-09", -1), "rien");
  EXPECT_EQ(texte("2026-11-09", 2.5), "rien");
  EXPECT_EQ(texte("2026-11-09", nullptr), "rien");
  EXPECT_EQ(texte("09/11/2026", 60), "rien");
}

}  // namespace
}  // namespace ambrelune::marketeur
