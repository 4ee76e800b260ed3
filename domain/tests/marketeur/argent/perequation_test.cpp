/*
 * Checks the running account with the State: monthly columns and a yearly total, the sentences
 * drawn from them, and the rule protecting recorded settlements. Dated operations and settlements
 * go into cumulDeLaPerequation, whose result noteDuCumul then puts into words together with the
 * same settlements. The last test builds its writes with the functions that note and cancel a
 * settlement, then submits them and altered copies to the rule.
 */
#include "marketeur/argent/perequation.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// due and transport are fixed at 100 and 40 whatever the perequation, so the three sums can be
// told apart in a column. The perequation is given, not derived from the other two.
OperationDatee operation(const char* jour, std::int64_t perequation, std::int64_t litres = 1000) {
  OperationArgent o;
  o.litres = litres;
  o.due = 100;
  o.transport = 40;
  o.perequation = perequation;
  return {jour, o};
}

// sens gives the sign of the settlement: "recu" adds to the settled amount and "verse" subtracts
// from it.
PaiementDeLEtat paiement(const char* jour, std::int64_t montant, const char* sens = "recu",
                         std::optional<std::string> objet = std::nullopt, bool annule = false) {
  return {jour, montant, std::move(objet), sens, annule};
}

TEST(CumulDeLaPerequation, AddsTheMonthsAndTheYearSettlementsBeforeTheFirstNoteBalancingThemselves) {
  // The note of December 2025 must stay out of the year 2026.
  const std::vector<OperationDatee> operations = {operation("2026-04-02", 3000000), operation("2026-04-20", -500000),
                                                  operation("2026-05-03", 1000000), operation("2025-12-30", 700000)};
  const std::vector<PaiementDeLEtat> paiements = {
      paiement("2026-03-15", 1000000),
      paiement("2026-04-10", 1000000, "verse"),
      paiement("2026-04-11", 9000000, "recu", std::nullopt, true),
      paiement("2026-05-02", 2000000),
  };
  const CumulDeLaPerequation cumul = cumulDeLaPerequation(operations, paiements, {"2026-05", "2026-04", "2026-03"}, "2026");
  ASSERT_EQ(cumul.colonnes.size(), 3U);
  // Each column ends with balance, settled amount and what is left. May: 1 000 000 - 2 000 000 =
  // -1 000 000.
  EXPECT_EQ(cumul.colonnes[0], (ColonneDuCumul{"2026-05", "Mai", 1, 1000, 100, 40, 1000000, 2000000, -1000000}));
  // April adds 3 000 000 and -500 000. The 1 000 000 paid to the State counts as -1 000 000
  // settled, so 3 500 000 is left; the cancelled 9 000 000 is ignored.
  EXPECT_EQ(cumul.colonnes[1], (ColonneDuCumul{"2026-04", "Avril", 2, 2000, 200, 80, 2500000, -1000000, 3500000}));
  EXPECT_EQ(cumul.colonnes[2], (ColonneDuCumul{"2026-03", "Mars", 0, 0, 0, 0, 0, 1000000, -1000000}));
  // The March settlement adds to the balance and to the settled amount alike.
  EXPECT_EQ(cumul.annee, (AnneeDuCumul{"2026", 3500000 + 1000000, 2000000, 2500000}));
  // Dropping the March settlement changes nothing in what is left. Asking for May alone does not
  // matter either: the year is summed from the operations and settlements, not from the columns
  // requested.
  const CumulDeLaPerequation sansMars =
      cumulDeLaPerequation(operations, {paiements[1], paiements[3]}, {"2026-05"}, "2026");
  EXPECT_EQ(sansMars.annee.reste, cumul.annee.reste);

  // With no note at all, every settlement precedes the first one, so the balance equals the
  // settled amount.
  const CumulDeLaPerequation sansBon = cumulDeLaPerequation({}, paiements, {"2026-03"}, "2026");
  EXPECT_EQ(sansBon.annee.solde, sansBon.annee.regle);
  EXPECT_EQ(sansBon.annee.reste, 0);
}

TEST(SensDuReste, SaysWhoOwesWhom) {
  EXPECT_EQ(sensDuReste(500).phrase, "L'État vous doit");
  EXPECT_EQ(sensDuReste(500).ton, "ok");
  EXPECT_EQ(sensDuReste(-500).phrase, "Vous devez à l'État");
  // The phrase carries the direction, so the amount is given without its sign.
  EXPECT_EQ(sensDuReste(-500).montant, 500);
  EXPECT_EQ(sensDuReste(0).ton, std::nullopt);
}

TEST(NoteDuCumul, SaysWhatWasSettledWhatIsLeftAndWhereTransportCostsMore) {
  const std::vector<OperationDatee> operations = {operation("2026-11-02", -300), operation("2026-10-02", 200),
                                                  operation("2026-09-02", 100)};
  // Both spellings of September must merge into one mention. A settlement without object is named
  // by its date, and the cancelled one and that of 2025 are left out.
  const std::vector<PaiementDeLEtat> paiements = {
      paiement("2026-10-01", 100, "recu", "septembre 2026"),
      paiement("2026-09-15", 50, "recu", "Septembre 2026"),
      paiement("2026-08-15", 50, "recu", std::nullopt),
      paiement("2026-10-20", 50, "recu", "Juillet", true),
      paiement("2025-10-20", 50, "recu", "Octobre 2025"),
  };
  const CumulDeLaPerequation cumul =
      cumulDeLaPerequation(operations, paiements, {"2026-11", "2026-10", "2026-09", "2026-08"}, "2026");
  // October is not called unsettled although its column holds 100 settled against 200. November is
  // the month with a negative balance, hence the sentence on transport.
  EXPECT_EQ(noteDuCumul(cumul, paiements, {"Boké", "Labé"}),
            "Réglé sur l'année : le 15/08/2026 et septembre. Novembre n'est pas encore réglé. En novembre, le "
            "transport vers Boké et Labé pèse plus que la péréquation.");
  // The months are read out oldest first though the columns run newest first. September has a note
  // but no column here, so it is not mentioned. Without destinations the transport sentence
  // disappears, even with November still negative.
  const CumulDeLaPerequation rien = cumulDeLaPerequation(operations, {}, {"2026-11", "2026-10"}, "2026");
  EXPECT_EQ(noteDuCumul(rien, {}, {}),
            "Rien n'a encore été réglé avec l'État sur l'année. Octobre et novembre ne sont pas encore réglés.");
}

const char* const ANNULE = "Ce règlement est annulé : il ne se modifie plus.";
const char* const FIGE = "Un règlement de l'État ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";

const std::string REGLEMENT = uuid(300);
const std::string REGLEMENT_ANNULE = uuid(301);

socle::LecteurMemoire avecReglements() {
  socle::LecteurMemoire l = approvisionnement();
  const Json reglement = {{"id", REGLEMENT}, {"abonne_id", SOCIETE}, {"date_paiement", "2026-10-15"}, {"sens", "recu"},
                          {"montant", 1000000}, {"cree_le", "2026-10-15T09:00:00Z"}};
  l.avec("paiements_perequation", reglement);
  // The cancelled settlement is a copy under its own id, so the cases can address either state.
  l.avec("paiements_perequation", avec(reglement, {{"id", REGLEMENT_ANNULE}, {"annule_le", "2026-10-16T09:00:00Z"},
                                                   {"annule_motif", "Doublon"}}));
  return l;
}

TEST(ReglePaiementPerequation, NeverChangesASettlementButCancelsIt) {
  const socle::LecteurMemoire lecteur = avecReglements();
  const socle::ContexteEcriture contexte = socle::essai::contexte();
  // The spaces around the object and the reason are trimmed by these functions. The data is copied
  // out of the temporary lot before the lot goes away.
  const Json nouveau = noterReglementDeLEtat({"verse", "2026-11-09", 500000, "  Octobre 2026 "}, contexte, uuid(302))
                           .front()
                           .donnees;
  EXPECT_EQ(nouveau["objet"], "Octobre 2026");
  const Json annulation = annulerReglementDeLEtat(REGLEMENT, " Doublon ", contexte).front().donnees;
  // The first two cases tie the functions to the rule: what they produce must be accepted as it
  // is. A date must exist in the calendar, so 30 February is refused. Changing the amount, or
  // giving a reason without a cancellation date, meets the frozen refusal, while rewriting the
  // same value passes, even on a cancelled settlement.
  const CasDeRegle cas[] = {
      {"the lot that notes one", "PUT", uuid(302), nouveau, {}},
      {"the lot that cancels one", "PATCH", REGLEMENT, annulation, {}},
      {"created cancelled", "PUT", uuid(302), avec(nouveau, {{"annule_le", "2026-11-09T09:00:00Z"}}),
       {"annulation_a_la_creation", nullptr, "annule_le"}},
      {"neither received nor paid", "PUT", uuid(302), avec(nouveau, {{"sens", "don"}}), {"sens_invalide", nullptr, "sens"}},
      {"an amount of 0", "PUT", uuid(302), avec(nouveau, {{"montant", 0}}), {"montant_invalide", nullptr, "montant"}},
      {"a day that does not exist", "PUT", uuid(302), avec(nouveau, {{"date_paiement", "2026-02-30"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_paiement"}},
      {"its amount changed", "PATCH", REGLEMENT, {{"montant", 2}}, {"reglement_fige", FIGE, "montant"}},
      {"its reason without cancelling", "PATCH", REGLEMENT, {{"annule_motif", "x"}}, {"reglement_fige", FIGE}},
      {"cancelled without reason", "PATCH", REGLEMENT, {{"annule_le", "2026-11-09T10:00:00Z"}},
       {"motif_manquant", nullptr, "annule_motif"}},
      {"cancelled on no day", "PATCH", REGLEMENT, {{"annule_le", "hier"}, {"annule_motif", "x"}},
       {"annulation_invalide", nullptr, "annule_le"}},
      {"written again unchanged", "PATCH", REGLEMENT, {{"montant", 1000000}}, {}},
      {"a cancelled one revived", "PATCH", REGLEMENT_ANNULE, {{"annule_le", nullptr}}, {"reglement_annule", ANNULE}},
      {"a cancelled one written again unchanged", "PATCH", REGLEMENT_ANNULE, {{"annule_motif", "Doublon"}}, {}},
  };
  verifierLesCas(lecteur, "paiements_perequation", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
