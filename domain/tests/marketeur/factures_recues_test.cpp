/*
 * Checks the due day of a received invoice and the state drawn from it. Both depend on the invoice
 * day plus a delay in days; the state also weighs what is left, today's date and the reminder
 * days.
 */
#include "marketeur/factures_recues.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(Echeance, IsTheInvoiceDayPlusTheDelayAcrossMonthsAndYears) {
  EXPECT_EQ(echeance("2026-11-01", 7), "2026-11-08");
  // Eleven days reach 31 December, and the other nineteen end on 19 January.
  EXPECT_EQ(echeance("2026-12-20", 30), "2027-01-19");
  EXPECT_EQ(echeance("2026-11-01", 0), "2026-11-01");
  EXPECT_EQ(echeance("pas un jour", 7), std::nullopt);
}

TEST(EtatFactureRecue, PlacesAnInvoiceByItsDueDayAndWhatIsLeft) {
  struct Cas {
    const char* nom;
    const char* jour;
    std::int64_t delai;
    std::int64_t reste;
    std::int64_t rappel;
    EtatFactureRecue attendu;
  };
  // What is left is judged first, so zero or less is paid even when late. Today and the last
  // reminder day (9 + 7 = 16 November) both count as near; the 17th does not.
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

}  // namespace
}  // namespace ambrelune::marketeur
