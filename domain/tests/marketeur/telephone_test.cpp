/*
 * Checks the short texts, state pills and small summaries shown on a phone for notes, orders,
 * invoices, stock accounts and client balances. Rows are written as JSON text, which the shared
 * test helpers or the parser turn into the form the functions take. Tables of cases carry the
 * expected result beside the input, and the day is passed in as a fixed date. Each test stands
 * alone, with nothing carried from one to the next.
 */
#include "marketeur/telephone.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;

// Joins a number to its unit so that a line break cannot separate them. Both spaces look like
// ordinary ones when printed, hence the named constants in the expectations.
constexpr const char* NBSP = "\u00a0";
constexpr const char* FINE = "\u202f";  // between thousands

// The pill depends on which steps have a value, not on what it says, which is why "x" can stand
// for a timestamp here. Cancellation outranks printing, and a note taken over counts as finished
// though it was not printed. The customs step changes the label but keeps the tone and icon of a
// printed note.
TEST(TelephoneDuMarketeur, ANotesPillFollowsItsStateAndInCircuitNamesItsLastStep) {
  struct Cas {
    const char* nom;
    const char* bon;
    PastilleAuTelephone pastille;
  };
  const Cas cas[] = {
      {"not printed", R"({})", {"À imprimer", "al", "horloge"}},
      {"printed", R"({"imprime_le": "x"})", {"Imprimé, à signer", "pe", "imprimante"}},
      {"in circuit", R"({"imprime_le": "x", "edite_signe_le": "x", "douane_le": "x"})", {"Douane", "pe", "imprimante"}},
      {"loaded", R"({"imprime_le": "x", "edite_signe_le": "x", "charge_le": "x"})", {"En route", "pe", "camion-route"}},
      {"delivered", R"({"imprime_le": "x", "livre_signe_le": "x"})", {"Retour attendu", "al", "horloge"}},
      {"returned", R"({"imprime_le": "x", "livre_signe_le": "x", "retour_recu_le": "x"})", {"Retour reçu", "ok", "coche"}},
      {"taken over", R"({"repris_le": "x"})", {"Repris", "ok", "coche"}},
      {"cancelled", R"({"imprime_le": "x", "annule_le": "x"})", {"Annulé", "er", "croix"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(pastilleDuBonAuTelephone(bon(c.bon)), c.pastille) << c.nom;
}

// Days replace litres just while the return is awaited, so the first case ignores its 9000 litres
// and the last shows its 560 despite an old signature. Zero takes the singular, "0 jour", and the
// signature may be a bare date or a full timestamp.
TEST(TelephoneDuMarketeur, ANoteAwaitingItsReturnMeasuresItsDaysElseItsLitres) {
  struct Cas {
    const char* nom;
    const char* bon;
    std::string mesure;
  };
  const Cas cas[] = {
      {"signed 3 days ago", R"({"imprime_le": "x", "livre_signe_le": "2026-11-06T15:00:00Z", "quantite_litres": 9000})", "3 jours"},
      {"signed 1 day ago", R"({"imprime_le": "x", "livre_signe_le": "2026-11-08T15:00:00Z"})", "1 jour"},
      {"signed the same day", R"({"imprime_le": "x", "livre_signe_le": "2026-11-09T07:00:00Z"})", "0 jour"},
      {"on the road", R"({"imprime_le": "x", "charge_le": "x", "quantite_litres": 9000})", std::string("9") + FINE + "000" + NBSP + "L"},
      {"returned", R"({"imprime_le": "x", "livre_signe_le": "2026-11-01", "retour_recu_le": "x", "quantite_litres": 560})",
       std::string("560") + NBSP + "L"},
  };
  for (const Cas& c : cas) EXPECT_EQ(mesureDuBon(bon(c.bon), "2026-11-09"), c.mesure) << c.nom;
}

// A note is finished once its return is received or it has been taken over. October keeps 33 and
// 29, so 1000 + 2000 = 3000 litres for 2 notes. The numbers give the bounds of the group, not a
// list without gaps.
TEST(TelephoneDuMarketeur, FinishedNotesGroupByMonthLatestFirstWithTheirFirstAndLastNumbers) {
  const Json bons = essai::lignes("bons_livraison", R"([
    {"numero": 33, "date_bon": "2026-10-30", "quantite_litres": 1000, "retour_recu_le": "x"},
    {"numero": 29, "date_bon": "2026-10-02", "quantite_litres": 2000, "repris_le": "x"},
    {"numero": 31, "date_bon": "2026-10-10", "quantite_litres": 3000, "livre_signe_le": "x"},
    {"numero": 40, "date_bon": "2026-11-03", "quantite_litres": 500, "retour_recu_le": "x"}])");
  const auto groupes = bonsTerminesParMois(bons);
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0].mois, "novembre");
  EXPECT_EQ(groupes[0].numeros, "040");
  EXPECT_EQ(groupes[1].mois, "octobre");
  EXPECT_EQ(groupes[1].numeros, "029 à 033");  // the note 031 still awaits its return
  EXPECT_EQ(groupes[1].nombre, 2);
  EXPECT_EQ(groupes[1].litres, 3000);
  // Inside a month the notes run from the lowest number up, though 33 came first in the input; the
  // months themselves run the other way, latest first.
  EXPECT_EQ(entierDe(*groupes[1].bons[0], "numero"), 29);
}

// Quantity and wording are returned apart, so they can be styled separately. The product name
// decides between "d'" and "de", and the last argument adds the mention of several notes.
TEST(TelephoneDuMarketeur, AnOrdersRemainderNamesItsProductAndWhetherSeveralNotesAreNeeded) {
  const PhraseDeLaCommande une = phraseDeLaCommande(12000, "essence", std::nullopt, false);
  EXPECT_EQ(une.litres, std::string("12") + FINE + "000" + NBSP + "L");
  EXPECT_EQ(une.suite, "d'essence");
  EXPECT_EQ(phraseDeLaCommande(50000, "gasoil", std::nullopt, true).suite, "de gasoil, plusieurs bons de livraison");
}

// An invoice is late from the day after its due date. FA-1 was due on 31 October, so it is 9 days
// late; FA-2 was due on 7 November and still lacks 3000 − 1000 = 2000. FA-3 falls due on the day
// itself and FA-4 is fully paid, so neither counts: 1000 + 2000 = 3000.
TEST(TelephoneDuMarketeur, LateInvoicesSumWhatTheyLeaveAndNameTheOldest) {
  const Json factures = Json::parse(R"([
    {"id": "f1", "numero": "FA-1", "montant": 1000, "datee_du": "2026-10-01", "delai_jours": 30, "paiements": []},
    {"id": "f2", "numero": "FA-2", "montant": 3000, "datee_du": "2026-10-01", "delai_jours": 37,
     "paiements": [{"montant": 1000, "date_paiement": "2026-10-20", "annule_le": null}]},
    {"id": "f3", "numero": "FA-3", "montant": 500, "datee_du": "2026-11-01", "delai_jours": 8, "paiements": []},
    {"id": "f4", "numero": "FA-4", "montant": 700, "datee_du": "2026-09-01", "delai_jours": 0,
     "paiements": [{"montant": 700, "date_paiement": "2026-09-02", "annule_le": null}]}])");
  const RetardDesFactures retard = retardDesFactures(factures, "2026-11-09");
  EXPECT_EQ(retard.montant, 3000);
  EXPECT_EQ(retard.nombre, 2);
  // Guards the two reads below, which dereference the optional.
  ASSERT_TRUE(retard.laPlusAncienne);
  EXPECT_EQ(retard.laPlusAncienne->numero, "FA-1");
  EXPECT_EQ(retard.laPlusAncienne->jours, 9);

  struct Cas {
    RetardDesFactures retard;
    std::optional<std::string> phrase;
  };
  // The count includes the invoice named, so the phrase announces one fewer: 3 late invoices read
  // "et 2 autres". With none late there is no phrase, which differs from an empty one.
  const Cas cas[] = {
      {{0, 0, std::nullopt}, std::nullopt},
      {{10, 1, {{"FA-1", 1}}}, "FA-1 en retard d'1 jour"},
      {{10, 2, {{"FA-1", 4}}}, "FA-1 en retard de 4 jours, et 1 autre"},
      {{10, 3, {{"FA-1", 4}}}, "FA-1 en retard de 4 jours, et 2 autres"},
  };
  for (const Cas& c : cas) EXPECT_EQ(phraseDuRetard(c.retard), c.phrase);
}

// The leading word goes only if a connector follows it and something remains after that.
// "Transports Diallo" has no connector and "Société de " would leave nothing, so both stay whole,
// as does "Transporteurs", which is not a recognised word. Capitals, accents and the curly
// apostrophe do not prevent a match.
TEST(TelephoneDuMarketeur, ShortNamesDropTheLeadingWordAndItsConnectorOnly) {
  struct Cas {
    const char* nom;
    const char* court;
  };
  const Cas transporteurs[] = {
      {"Transports de la Basse Côte", "Basse Côte"},
      {"Transports", "Transports"},
      {"ETS du Fouta", "Fouta"},
      {"Transport de l'Estuaire", "Estuaire"},
      {"Citernes d\u2019Or", "Or"},
      {"ÉTABLISSEMENTS des Rivières", "Rivières"},
      {"Société de ", "Société de "},
      {"Transporteurs du Nord", "Transporteurs du Nord"},
      {"Transports Diallo", "Transports Diallo"},
  };
  for (const Cas& c : transporteurs) EXPECT_EQ(nomCourtDuTransporteur(c.nom), c.court) << c.nom;

  // The destination is preferred when the shortened client name starts with it, ignoring case, and
  // is returned as it was typed. An empty destination must be ruled out first, since any text
  // starts with an empty one.
  EXPECT_EQ(lieuDuBon("Station de Kaloum", "Conakry"), "Kaloum");
  EXPECT_EQ(lieuDuBon("Station de Kindia Centre", "kindia"), "kindia");
  EXPECT_EQ(lieuDuBon("Station de Kindia Centre", ""), "Kindia Centre");
  EXPECT_EQ(lieuDuBon("Total Énergie Boké", "ÉNERGIE"), "Total Énergie Boké");
}

// An empty list still yields a usable sentence, in general terms. One number takes the singular,
// several the plural, each padded to three digits.
TEST(TelephoneDuMarketeur, ABlockedInvoiceNamesTheNotesWithoutReturn) {
  EXPECT_EQ(phraseDeLaFactureBloquee({}), "bon de retour manquant");
  EXPECT_EQ(phraseDeLaFactureBloquee({36}), "bon de livraison 036 sans retour");
  EXPECT_EQ(phraseDeLaFactureBloquee({36, 38, 40}), "bons de livraison 036, 038 et 040 sans retour");
}

// Without a recorded position there is no result at all, which is different from a position with
// zero gaps. Gaps keep their sign, so a shortage of 50 stays −50.
TEST(TelephoneDuMarketeur, TheSituationsGapsNeedAPosition) {
  EXPECT_FALSE(ecartsDeLaSituation(Json(), Json::array()));
  const auto ecarts = ecartsDeLaSituation(Json::parse(R"({"date_situation": "2026-11-09"})"),
                                          Json::parse(R"([{"code": "E12", "ecart": -50}, {"code": "G3", "ecart": 100}])"));
  ASSERT_TRUE(ecarts);
  EXPECT_EQ(ecarts->du, "09/11");
  EXPECT_EQ(ecarts->nombre, 2);
  EXPECT_EQ(ecarts->sommiers[0].code, "E12");
  EXPECT_EQ(ecarts->sommiers[0].ecart, -50);
}

// A credit does not reduce what others owe: 500 + 900 = 1400, with the −200 of Boké ignored and
// the zero balance dropped. A client without an id is kept, with an empty optional.
TEST(TelephoneDuMarketeur, DuesKeepOnlyWhatIsOwedLargestFirst) {
  const SoldesDus soldes = soldesDusParLesClients(Json::parse(R"([
    {"id": "c1", "nom": "Kaloum", "solde": 500}, {"nom": "Boké", "solde": -200},
    {"id": "c3", "nom": "Doko", "solde": 0}, {"nom": "Kindia", "solde": 900}])"));
  EXPECT_EQ(soldes.total, 1400);
  ASSERT_EQ(soldes.clients.size(), 2u);
  EXPECT_EQ(soldes.clients[0].nom, "Kindia");
  EXPECT_FALSE(soldes.clients[0].id);
  EXPECT_EQ(soldes.clients[1].id, "c1");
}

// The state arrives as plain text. "ancien" has no pill of its own here and reads as open.
TEST(TelephoneDuMarketeur, ASommiersPillFollowsItsState) {
  const std::pair<const char*, PastilleAuTelephone> cas[] = {
      {"ferme", {"Fermé", "at", "coche"}},   {"ecart", {"Écart", "er", "alerte"}}, {"bas", {"Bas", "al", "alerte"}},
      {"epuise", {"Épuisé", "at", "coche"}}, {"ancien", {"Ouvert", "pe", "sommiers"}},
  };
  for (const auto& [etat, pastille] : cas) EXPECT_EQ(pastilleDuSommierAuTelephone(etat), pastille) << etat;
}

}  // namespace
}  // namespace ambrelune::marketeur
