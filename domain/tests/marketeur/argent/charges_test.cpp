/*
 * Checks how a month's charges are gathered, ordered, put into words, offered again and written.
 * Charges come from three sources: commissions computed from delivery notes, invoices received,
 * and rows typed by hand; chargesDuResultat brings them to one shape with a month each. The other
 * functions work on lists of charges, except the last group, which builds the writes that record a
 * charge, cancel it or stop offering it.
 */
#include "marketeur/argent/charges.h"

#include <gtest/gtest.h>

#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

// A typed charge with each column present, null where unused, attached to a month and repeated
// monthly. `plus` overrides columns, so a case states only what sets it apart.
Json saisie(const char* id, const char* genre, const char* libelle, const Json& plus) {
  Json c = {{"id", id},           {"genre", genre},       {"libelle", libelle},  {"montant", 1000000},
            {"rattachement", "mois"}, {"bon_livraison_id", nullptr}, {"mois", nullptr}, {"sommier_id", nullptr},
            {"date_charge", "2026-10-01"}, {"chaque_mois", 1}, {"annule_le", nullptr}, {"annule_motif", nullptr}};
  c.update(plus);
  return c;
}

// An offer wraps the charge it is copied from in `derniere`, while other lists hold the charges
// themselves; the ids are read from either shape.
std::vector<std::string> ids(const Json& liste, const char* cle = "id") {
  std::vector<std::string> ids;
  for (const Json& c : liste) ids.push_back(c.contains("derniere") ? c["derniere"][cle] : c[cle]);
  return ids;
}

TEST(ChargesAProposer, OffersTheLastMonthlyChargeOfEachKindAndLabelForTheCurrentMonth) {
  const Json charges = {
      saisie("loyer-09", "frais", "Loyer", {{"mois", "2026-09"}, {"date_charge", "2026-09-01"}}),
      saisie("loyer-10", "frais", " loyer ", {{"mois", "2026-10"}}),
      saisie("salaires", "salaire", "Salaires", {{"mois", "2026-10"}}),
      saisie("gardien", "frais", "Gardien", {{"mois", "2026-10"}, {"chaque_mois", 0}}),
      saisie("eau-11", "frais", "Eau", {{"mois", "2026-11"}, {"date_charge", "2026-11-02"}}),
      saisie("eau-10", "frais", "Eau", {{"mois", "2026-10"}}),
      saisie("route", "frais", "Route", {{"rattachement", "livraison"}, {"date_charge", "2026-10-20"}}),
      saisie("annulee", "frais", "Électricité", {{"mois", "2026-10"}, {"annule_le", "2026-10-05T09:00:00Z"}}),
  };
  // Labels are compared without case or outer spaces, so both rents are one charge and October's,
  // the later, is offered. Eau already has its November row, Gardien is not monthly and
  // Électricité is cancelled, so none of them is offered. Route is offered although it was
  // attached to a delivery. The salary comes before the expenses, whatever the input order.
  const Json offres = chargesAProposer(charges, "2026-11-09");
  EXPECT_EQ(ids(offres), (std::vector<std::string>{"salaires", "loyer-10", "route"}));
  for (const Json& o : offres) EXPECT_EQ(o["mois"], "2026-11");
}

TEST(CommissionsEtFactures, BecomeChargesOfTheirMonth) {
  const Json bons = {
      {{"id", "b1"}, {"date_bon", "2026-10-30"}, {"apporteur_id", "a1"}, {"apporteur_par_litre", 5000},
       {"quantite_litres", 10000}, {"livre_signe_le", "2026-11-02T08:00:00Z"}},
      {{"id", "b2"}, {"date_bon", "2026-11-03"}, {"apporteur_id", "a1"}, {"apporteur_par_litre", 5000},
       {"quantite_litres", 10000}},  // not delivered yet: no commission
  };
  const Json factures = {
      {{"id", "f1"}, {"emetteur", " sonap "}, {"numero", "12"}, {"datee_du", "2026-10-02"}, {"montant", 5000000}},
      {{"id", "f2"}, {"emetteur", "sgp"}, {"numero", "30"}, {"objet", " Stockage "}, {"datee_du", "2026-10-28"},
       {"montant", 2000000}},
  };
  const Json typees = {saisie("route", "frais", "Route", {{"rattachement", "livraison"}, {"bon_livraison_id", "b1"},
                                                         {"date_charge", "2026-11-04"}})};
  // Two notes, two invoices and one typed charge give three views: b2 is not delivered and f1 does
  // not become a charge. A commission's id is built from its note's, and its label is the
  // bringer's name.
  const Json vues = chargesDuResultat(bons, Json::array({{{"id", "a1"}, {"nom", "Mamadou"}}}), factures, typees);
  ASSERT_EQ(vues.size(), 3U);
  EXPECT_EQ(ids(vues), (std::vector<std::string>{"commission:b1", "facture:f2", "route"}));
  EXPECT_EQ(vues[0]["libelle"], "Mamadou");
  // 10000 litres x 5000 / 100.
  EXPECT_EQ(vues[0]["montant"], 500000);
  // A commission is dated by the signature, here in November, yet counts in the month of its note,
  // October.
  EXPECT_EQ(vues[0]["date_charge"], "2026-11-02");
  EXPECT_EQ(vues[0]["moisDeLaCharge"], "2026-10");  // the month of its note
  EXPECT_EQ(vues[1]["libelle"], "SGP, Stockage");
  EXPECT_EQ(vues[1]["moisDeLaCharge"], "2026-10");
  // Typed in November but attached to b1, so it follows that note's month.
  EXPECT_EQ(vues[2]["moisDeLaCharge"], "2026-10");
  EXPECT_EQ((std::vector<bool>{vues[0]["saisie"], vues[1]["saisie"], vues[2]["saisie"]}),
            (std::vector<bool>{false, false, true}));
  // `vues` is const, where reading an absent key is not allowed: a typed charge must therefore
  // carry `facture` as an explicit null.
  EXPECT_TRUE(vues[0]["commission"].is_object() && vues[1]["facture"].is_object() && vues[2]["facture"].is_null());
}

TEST(PhraseDesCharges, NamesTheMonthsCharges) {
  EXPECT_EQ(phraseDesCharges(Json::array()), "Aucune charge pour le moment");
  const Json charges = {
      {{"genre", "commission"}}, {{"genre", "commission"}}, {{"genre", "facture"}},
      {{"genre", "salaire"}, {"libelle", "Salaires d'octobre"}}, {{"genre", "frais"}, {"libelle", "Frais de route"}},
      {{"genre", "frais"}, {"libelle", "Loyer"}}, {{"genre", "frais"}, {"libelle", " loyer"}},
      {{"genre", "frais"}, {"libelle", "Fraiseuse"}},
      {{"genre", "frais"}, {"libelle", "Gardien"}, {"annule_le", "2026-11-03T09:00:00Z"}},
  };
  // Commissions and invoices are counted, while typed charges are named by their label. Only a
  // label starting with the whole word "Frais" gets "des", so Fraiseuse stays bare. The two
  // spellings of Loyer merge, and the cancelled Gardien is left out.
  EXPECT_EQ(phraseDesCharges(charges),
            "2 commissions, une facture reçue, les salaires d'octobre, des frais de route, loyer, fraiseuse");
  // The capital belongs to the start of the sentence; further in, the same words are in lower
  // case.
  EXPECT_EQ(phraseDesCharges(Json::array({{{"genre", "commission"}}})), "Une commission");
}

TEST(OrdreDesCharges, PutsKindsInScreenOrderAndTheBestPaidBringerFirst) {
  const Json charges = {
      {{"id", "loyer"}, {"genre", "frais"}, {"montant", 100}, {"date_charge", "2026-11-01"}},
      {{"id", "route"}, {"genre", "frais"}, {"montant", 200}, {"date_charge", "2026-11-01"}},
      {{"id", "eau"}, {"genre", "frais"}, {"montant", 50}, {"date_charge", "2026-11-05"}},
      {{"id", "salaire"}, {"genre", "salaire"}, {"montant", 50}, {"date_charge", "2026-11-01"}},
      {{"id", "bah-1"}, {"genre", "commission"}, {"libelle", "Bah"}, {"apporteur_id", "a2"}, {"montant", 100},
       {"date_charge", "2026-11-01"}},
      {{"id", "diallo"}, {"genre", "commission"}, {"libelle", "Diallo"}, {"apporteur_id", "a1"}, {"montant", 150},
       {"date_charge", "2026-11-01"}},
      {{"id", "bah-2"}, {"genre", "commission"}, {"libelle", "Bah"}, {"apporteur_id", "a2"}, {"montant", 100},
       {"date_charge", "2026-11-04"}},
      {{"id", "facture"}, {"genre", "facture"}, {"montant", 10}, {"date_charge", "2026-11-01"}},
  };
  // Bringers rank by their total, not by their largest charge: Bah's 100 + 100 beats Diallo's 150,
  // and both Bah rows stay together, the latest first. Among expenses the later date wins, then
  // the larger amount, so eau at 50 precedes route at 200, and route precedes loyer of the same
  // day.
  EXPECT_EQ(ids(ordreDesCharges(charges)),
            (std::vector<std::string>{"bah-2", "bah-1", "diallo", "facture", "salaire", "eau", "route", "loyer"}));
  EXPECT_EQ(jourDeLaCharge("2026-11-06"), "06/11");
}

TEST(GestesDesCharges, WriteTheChargeCancelItOrStopOfferingIt) {
  const socle::ContexteEcriture contexte = socle::essai::contexte("comptable");
  // The label is trimmed, the monthly flag is stored as 1, and the attachments not chosen are
  // written as nulls, as is the cancellation date.
  const auto lot = enregistrerCharge({"frais", " Loyer ", 3000000, "mois", std::nullopt, "2026-11", std::nullopt,
                                      "2026-11-09", true},
                                     contexte, "c1");
  const Json& d = lot.at(0).donnees;
  EXPECT_EQ(lot[0].table, "charges");
  EXPECT_EQ(d["libelle"], "Loyer");
  EXPECT_EQ(d["chaque_mois"], 1);
  EXPECT_EQ(d["mois"], "2026-11");
  EXPECT_TRUE(d["bon_livraison_id"].is_null() && d["sommier_id"].is_null() && d["annule_le"].is_null());
  EXPECT_EQ(d["abonne_id"], contexte.abonneId);
  // Exact comparison: cancelling writes the time, the trimmed reason and the user from the
  // context, and leaves the amount and label as they were.
  EXPECT_EQ(annulerCharge("c1", " Doublon ", contexte).at(0).donnees,
            (Json{{"annule_le", contexte.maintenant}, {"annule_motif", "Doublon"}, {"annule_par", "comptable"}}));
  // Only the flag changes, so the charge itself still counts; it is just no longer proposed for
  // later months.
  EXPECT_EQ(neplusProposer("c1").at(0).donnees, (Json{{"chaque_mois", 0}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
