/*
 * Checks the client settlement functions that turn a typed form into writes, read typed amounts
 * and dates, and prepare what the screens show. The first tests look at the single write each
 * action returns: a full PUT for a new settlement or a refund, a PATCH for a later change. The
 * rest feed small hand-made values to the credit ceiling, invoice filters, totals, sorting and
 * orders in progress. None of them needs a stored state; the time and the user come from one
 * shared context.
 */
#include "marketeur/argent/reglements_clients.h"

#include <gtest/gtest.h>

#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

// Supplies the instant and the user id that the writes copy into cree_le, annule_le and
// annule_par, so those can be compared exactly.
const socle::ContexteEcriture CONTEXTE = socle::essai::contexte("utilisatrice");

// Fills in the cheque number, bank, certified flag and due day whatever the kind, with stray
// spaces around two of them. The test can then see that each kind keeps only its own fields and
// that the texts are trimmed.
SaisieReglement saisie(const char* genre, bool dejaEncaisse = false) {
  return {genre, "client", "facture", std::nullopt, 500000, "2026-11-06", " 0042 ", " BICIGUI ", true,
          std::string("2026-12-06"), dejaEncaisse};
}

// Transfers and cash are cashed on their own day. A cheque is only handed over that day unless it
// is marked as already cashed, and a credit sale has no cashing day at all.
TEST(EnregistrerReglement, WritesTheCashingDayAsEachKindHasIt) {
  struct Cas {
    const char* genre;
    bool dejaEncaisse;
    // Expected values are Json so that a field the kind does not use can be required to be null
    // rather than just absent or empty.
    Json cheque, banque, certifie, echeance, remis, encaisse;
  };
  const Cas cas[] = {
      {"virement", false, nullptr, "BICIGUI", 0, nullptr, nullptr, "2026-11-06"},
      {"especes", false, nullptr, nullptr, 0, nullptr, nullptr, "2026-11-06"},
      {"cheque", false, "0042", "BICIGUI", 1, nullptr, "2026-11-06", nullptr},
      {"cheque", true, "0042", "BICIGUI", 1, nullptr, "2026-11-06", "2026-11-06"},
      {"credit", false, nullptr, nullptr, 0, "2026-12-06", nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    const auto lot = enregistrerReglement(saisie(c.genre, c.dejaEncaisse), CONTEXTE, "r1");
    // Must stop the test on failure, since lot[0] is read straight after.
    ASSERT_EQ(lot.size(), 1U);
    const Json& d = lot[0].donnees;
    EXPECT_EQ(lot[0].operation, "PUT");
    EXPECT_EQ(lot[0].id, "r1");
    EXPECT_EQ(d["sens"], "recu") << c.genre;
    EXPECT_EQ(d["cheque_numero"], c.cheque) << c.genre;
    EXPECT_EQ(d["banque"], c.banque) << c.genre;
    EXPECT_EQ(d["certifie"], c.certifie) << c.genre;
    EXPECT_EQ(d["echeance_le"], c.echeance) << c.genre;
    EXPECT_EQ(d["remis_le"], c.remis) << c.genre;
    EXPECT_EQ(d["encaisse_le"], c.encaisse) << c.genre;
    EXPECT_EQ(d["cree_le"], CONTEXTE.maintenant);
    // A new settlement carries its cancellation fields explicitly as nulls.
    EXPECT_TRUE(d["annule_le"].is_null() && d["annule_motif"].is_null() && d["annule_par"].is_null());
  }
}

// A refund counts as cashed on its own day even by cheque, unlike a cheque received, which waits.
// The bank left empty is written as null, not as an empty text.
TEST(RendreAuClient, WritesWhatIsGivenBackCashedOnItsDayWithoutInvoice) {
  const auto lot = rendreAuClient({"client", "cheque", 200000, "2026-11-07", "0099", ""}, CONTEXTE, "r2");
  const Json& d = lot.at(0).donnees;
  EXPECT_EQ(d["sens"], "rendu");
  EXPECT_TRUE(d["facture_id"].is_null() && d["bon_commande_id"].is_null() && d["remis_le"].is_null());
  EXPECT_EQ(d["encaisse_le"], "2026-11-07");
  EXPECT_EQ(d["cheque_numero"], "0099");
  EXPECT_TRUE(d["banque"].is_null());
  EXPECT_EQ(d["certifie"], 0);
}

// Only the first fault is reported, and the amount comes before the date: "12,5" with the date "x"
// gives the message about the amount.
TEST(LireLeRendu, ChecksTheAmountThenWhatCanBeGivenBackThenTheDate) {
  // attendu holds either the parsed amount and day, or the faulty field and its message; the same
  // Json result serves for both.
  struct Cas {
    const char* nom;
    const char* montant;
    const char* date;
    Json attendu;
  } const cas[] = {
      {"a whole amount and a date", "1 000 000", "02/11/2026", {{"montant", 1000000}, {"jour", "2026-11-02"}}},
      {"a day and month in the current year", "500", "2/11", {{"montant", 500}, {"jour", "2026-11-02"}}},
      {"zero", "0", "02/11/2026", {{"champ", "montant"}, {"message", "Le montant s'écrit en francs, plus grand que zéro."}}},
      {"centimes", "12,5", "x", {{"champ", "montant"}, {"message", "Le montant s'écrit en francs, plus grand que zéro."}}},
      {"more than its advance, before the date", "1000001", "x",
       {{"champ", "montant"}, {"message", "On ne rend pas plus que 1\u202F000\u202F000\u00A0GNF."}}},
      {"an unreadable date", "1000", "31/02/2026", {{"champ", "date"}, {"message", "Écrivez la date comme 06/11/2026."}}},
  };
  // The second argument is the most that can be given back: 1 000 000 passes and 1 000 001 does
  // not. The last one is the year used when none is typed, so "2/11" becomes 2026-11-02.
  for (const Cas& c : cas) EXPECT_EQ(lireLeRendu(c.montant, 1000000, c.date, 2026), c.attendu) << c.nom;
}

TEST(GestesDuReglement, CashPutBackAndCancel) {
  // The exact comparison matters: the PATCH must hold this key and nothing else, because the
  // settlement rules refuse a cashing mixed with other changes.
  EXPECT_EQ(noterEncaissement("r1", "2026-11-08").at(0).donnees, (Json{{"encaisse_le", "2026-11-08"}}));
  // The null has to be sent explicitly, as it is what clears the stored day.
  EXPECT_EQ(remettreAEncaisser("r1").at(0).donnees, (Json{{"encaisse_le", nullptr}}));
  const auto annulation = annulerReglement("r1", " Chèque sans provision ", CONTEXTE);
  EXPECT_EQ(annulation.at(0).operation, "PATCH");
  EXPECT_EQ(annulation.at(0).donnees, (Json{{"annule_le", CONTEXTE.maintenant},
                                            {"annule_motif", "Chèque sans provision"},
                                            {"annule_par", "utilisatrice"}}));
}

// The new sale is added to the credit already running: 8 000 000 + 3 000 000 passes a ceiling of
// 10 000 000, while 8 000 000 + 2 000 000 only reaches it and gives no warning. A ceiling of zero
// or none means no limit.
TEST(PlafondDepasse, WarnsOnlyBeyondACeilingAboveZero) {
  EXPECT_EQ(plafondDepasse(10000000, 8000000, 3000000),
            "Avec cette vente, ses ventes à crédit montent à 11\u202F000\u202F000\u00A0GNF : son plafond est de "
            "10\u202F000\u202F000\u00A0GNF.");
  EXPECT_EQ(plafondDepasse(10000000, 8000000, 2000000), std::nullopt);
  EXPECT_EQ(plafondDepasse(0, 8000000, 3000000), std::nullopt);
  EXPECT_EQ(plafondDepasse(std::nullopt, 8000000, 3000000), std::nullopt);
}

// An invoice covered by a cheque still to cash is neither left to pay nor paid: it shows only
// under a_encaisser and toutes.
TEST(FactureCorrespondAuFiltre, KeepsWhatEachFilterAsks) {
  FactureDuCompte payee, aEncaisser, enPartie;
  payee.etat = EtatFactureClient::payee;
  aEncaisser.etat = EtatFactureClient::cheque_a_encaisser;
  aEncaisser.chequesAEncaisser.push_back({{"id", "c"}});
  enPartie.etat = EtatFactureClient::payee_en_partie;
  enPartie.reste = 1000;
  // The three booleans follow the order payee, aEncaisser, enPartie, the same order in which the
  // results are collected below.
  const std::pair<const char*, std::vector<bool>> cas[] = {{"toutes", {true, true, true}},
                                                           {"a_payer", {false, false, true}},
                                                           {"a_encaisser", {false, true, false}},
                                                           {"payees", {true, false, false}}};
  for (const auto& [filtre, attendu] : cas) {
    EXPECT_EQ((std::vector<bool>{factureCorrespondAuFiltre(payee, filtre), factureCorrespondAuFiltre(aEncaisser, filtre),
                                 factureCorrespondAuFiltre(enPartie, filtre)}),
              attendu)
        << filtre;
  }
  // The ranks put what needs attention first, from overdue credit at 0 to paid invoices at 5.
  const Json rangs = rangsDesEtats();
  for (const auto& [etat, rang] : {std::pair("credit_echu", 0), std::pair("a_payer", 1), std::pair("payee_en_partie", 2),
                                   std::pair("a_credit", 3), std::pair("cheque_a_encaisser", 4), std::pair("payee", 5)}) {
    EXPECT_EQ(rangs[etat], rang) << etat;
  }
}

// The invoices here carry no date, so the oldest-first order can only come from reversing the
// account's list. The account must therefore hold its invoices with the latest first. The one with
// nothing left is dropped.
TEST(FacturesAPayer, GivesTheInvoicesLeftToPayTheOldestFirst) {
  CompteDuClient compte;
  for (const auto& [id, reste] : {std::pair("recente", 100), std::pair("payee", 0), std::pair("ancienne", 300)}) {
    FactureDuCompte f;
    f.facture = {{"id", id}};
    f.reste = reste;
    compte.factures.push_back(f);
  }
  std::vector<std::string> ids;
  for (const FactureDuCompte& f : facturesAPayer(compte)) ids.push_back(f.facture["id"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"ancienne", "recente"}));
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

// One share of money placed on an invoice. depuis names the settlement it came from, which is how
// the summary finds its kind and cashing day.
Json imputation(const char* depuis, std::int64_t montant, const char* source = "reglement") {
  return {{"source", source}, {"montant", montant}, {"date", "2026-11-05"}, {"depuis", depuis}};
}

// A settlement split over several invoices adds up its shares but counts once in the phrase.
TEST(ResumeDesFacturesClients, SumsTheMoneyBySettlementAndWhatIsLeft) {
  // ch1 is cashed and ch2 is not. The transfer and the cash have no cashing day here, yet they
  // count as cashed.
  const Json reglements = {
      {"ch1", {{"genre", "cheque"}, {"cheque_numero", "0042"}, {"encaisse_le", "2026-11-06"}}},
      {"ch2", {{"genre", "cheque"}, {"cheque_numero", " 0043 "}}},
      {"v1", {{"genre", "virement"}}},
      {"e1", {{"genre", "especes"}}},
  };
  const Json noms = {{"kaloum", "Station Kaloum"}, {"total", "Total"}};
  const Json factures = {
      {{"client_id", "kaloum"}, {"montant", 500}, {"regle", 400}, {"reste", 100},
       {"imputations", {imputation("ch1", 100), imputation("v1", 200), imputation("ch2", 100)}}},
      {{"client_id", "kaloum"}, {"montant", 300}, {"regle", 300}, {"reste", 0},
       {"imputations", {imputation("ch1", 50), imputation("e1", 200), imputation("v0", 50, "avance")}}},
  };
  // Cashed: 100 + 200 from the first invoice and 50 + 200 from the second make 550, with ch1
  // counted as one cheque. The 100 of ch2 waits. The 50 taken from an advance is in neither
  // figure, but it is in regle: 550 + 100 + 50 = 700.
  EXPECT_EQ(resumeDesFacturesClients(factures, reglements, noms),
            (Json{{"encaisse", {{"montant", 550}, {"phrase", "1 chèque, 1 virement et 1 en espèces"}}},
                  {"enAttente", {{"montant", 100}, {"phrase", "Chèque n° 0043"}}},
                  {"du", {{"montant", 100}, {"phrase", "Station Kaloum, 1 facture"}}},
                  {"factures", 2},
                  {"facture", 800},
                  {"regle", 700}}));

  // With money due from a second client, the phrase gives the number of clients instead of a name.
  Json deuxClients = factures;
  deuxClients[1]["client_id"] = "total";
  deuxClients[1]["reste"] = 50;
  EXPECT_EQ(resumeDesFacturesClients(deuxClients, reglements, noms)["du"]["phrase"], "2 clients, 2 factures");
  // With no invoice, each phrase becomes a sentence of its own rather than a count of zero.
  const Json rien = resumeDesFacturesClients(Json::array(), reglements, noms);
  EXPECT_EQ(rien["encaisse"]["phrase"], "Rien encaissé pour le moment");
  EXPECT_EQ(rien["enAttente"]["phrase"], "Aucun chèque en attente");
  EXPECT_EQ(rien["du"]["phrase"], "Aucune facture à payer");
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

// Reads ids from both shapes used below: invoices keep theirs inside a nested facture object,
// orders at the top level.
std::vector<std::string> idsDe(const std::vector<const Json*>& elements, bool dansLaFacture) {
  std::vector<std::string> ids;
  for (const Json* e : elements) ids.emplace_back(dansLaFacture ? (*e)["facture"]["id"] : (*e)["id"]);
  return ids;
}

// Day comes first, latest on top. Within 2026-11-02 the unnumbered invoice precedes 5, and 5
// precedes 4.
TEST(OrdreDesFacturesClients, PutsTheLatestFirstThenTheUnnumberedThenTheHigherNumber) {
  const Json factures = {
      {{"facture", {{"id", "f4"}, {"datee_du", "2026-11-02"}, {"numero", 4}}}},
      {{"facture", {{"id", "f9"}, {"datee_du", "2026-11-05"}, {"numero", 9}}}},
      {{"facture", {{"id", "f5"}, {"datee_du", "2026-11-02"}, {"numero", 5}}}},
      {{"facture", {{"id", "sans"}, {"datee_du", "2026-11-02"}, {"numero", nullptr}}}},
  };
  std::vector<const Json*> elements;
  // The reference is essential: the pointers aim into factures, which must outlive elements, and a
  // loop by value would leave them dangling.
  for (const Json& f : factures) elements.push_back(&f);
  EXPECT_EQ(idsDe(ordreDesFacturesClients(elements), true), (std::vector<std::string>{"f9", "sans", "f5", "f4"}));
}

// An order leaves the list once it is cancelled, or once nothing is left to deliver and its notes
// are all on paid invoices.
TEST(CommandesEnCours, KeepOrdersToDeliverOrWhoseNotesAreNotPaid) {
  const auto commande = [](const char* id, std::int64_t litres, const Json& plus = Json::object()) {
    Json c = {{"id", id}, {"quantite_litres", litres}, {"annule_le", nullptr}, {"clos_le", nullptr}};
    c.update(plus);
    return c;
  };
  const auto bon = [](const char* id, const char* commande, const Json& plus = Json::object()) {
    Json b = {{"id", id}, {"bon_commande_id", commande}, {"quantite_litres", 10000}, {"annule_le", nullptr}};
    b.update(plus);
    return b;
  };
  // a_livrer has 20 000 L ordered and 10 000 L delivered, so it stays although its note b1 is
  // paid. bon_annule has no valid delivery left but is closed, which is enough to drop it.
  const Json commandes = {commande("a_livrer", 20000), commande("payee", 10000), commande("due", 10000),
                          commande("sans_facture", 10000), commande("annulee", 20000, {{"annule_le", "2026-11-01T09:00:00Z"}}),
                          commande("bon_annule", 10000, {{"clos_le", "2026-11-03T09:00:00Z"}})};
  const Json bons = {bon("b1", "a_livrer"), bon("b2", "payee"), bon("b3", "due"), bon("b4", "sans_facture"),
                     bon("b5", "bon_annule", {{"annule_le", "2026-11-02T09:00:00Z"}})};
  // b4 is on no invoice, so its order counts as unpaid and stays. b2 is on an invoice with nothing
  // left, and its order, fully delivered, goes.
  const Json factures = {{{"facture", {{"bons", {{{"id", "b1"}}, {{"id", "b2"}}}}}}, {"reste", 0}},
                         {{"facture", {{"bons", {{{"id", "b3"}}}}}}, {"reste", 500}}};
  EXPECT_EQ(idsDe(commandesEnCours(commandes, bons, factures), false),
            (std::vector<std::string>{"a_livrer", "due", "sans_facture"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
