/*
 * Checks that ecrire handles a list of changes as one lot: the rows, their entries in file_envois
 * and the entry time in saisies_locales are stored together or not at all. The replay function
 * given to Base returns a verdict for each write, and the failure test replaces it to break a lot
 * halfway. terminerLot takes a finished lot out of the queue, which several tests need before they
 * look at the next one.
 */
#include "localdb/ecrire.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

using essai::compter;
using essai::patch;
using essai::put;
using essai::suppression;

// Opens a new database with the usual replay function and a fixed context. Tests that loop over
// cases open their own `base`, which hides the member.
class Ecrire : public testing::Test {
 protected:
  // The queue as (lot, change) pairs in entry order.
  Json file() {
    // The change is stored as text, so it is parsed to compare content and not spacing.
    Json file = Json::array();
    for (const Json& ligne : base.lire("SELECT lot, changement FROM file_envois ORDER BY entree", nullptr)) {
      file.push_back({ligne["lot"], Json::parse(ligne["changement"].get<std::string>())});
    }
    return file;
  }

  Base base{essai::fichierDEssai(), essai::rejouerPourEssai};
  const socle::ContexteEcriture contexte = essai::contexteDEssai();
};

// The three writes share lot 1, and the last one patches a row created by the first, so each write
// must see the effect of those before it.
TEST_F(Ecrire, StoresALotAsOneQueueTransactionWithItsEntryTimeAndItsAlertsInOrder) {
  const auto resultat = base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}, {"actif", 1}}),
                                     put("stations_client", "s1", {{"client_id", "c1"}, {"nom", "Madina"}}),
                                     patch("clients", "c1", {{"telephone", "622"}})},
                                    contexte);

  EXPECT_FALSE(resultat.refus);
  EXPECT_EQ(resultat.lot, 1);
  // One alert per accepted write, in order; c1 appears twice because it was written twice.
  EXPECT_EQ(resultat.alertes, (std::vector<socle::Alerte>{{"vu", "c1"}, {"vu", "s1"}, {"vu", "c1"}}));
  EXPECT_EQ(base.lire("SELECT nom, telephone, actif FROM clients", nullptr),
            Json::parse(R"([{"nom": "Kaloum", "telephone": "622", "actif": 1}])"));
  EXPECT_EQ(file(), Json::parse(R"([
    [1, {"op": "PUT", "type": "clients", "id": "c1", "data": {"nom": "Kaloum", "actif": 1}}],
    [1, {"op": "PUT", "type": "stations_client", "id": "s1", "data": {"client_id": "c1", "nom": "Madina"}}],
    [1, {"op": "PATCH", "type": "clients", "id": "c1", "data": {"telephone": "622"}}]
  ])"));
  // The lot number is read back as text from this table, but as an integer from file_envois.
  EXPECT_EQ(base.lire("SELECT lot, saisi_le FROM saisies_locales", nullptr),
            Json::parse(R"([{"lot": "1", "saisi_le": "2026-03-02T08:00:00.000Z"}])"));
}

// The first two writes are acceptable on their own, so empty tables here prove that they were
// undone with the third.
TEST_F(Ecrire, ALotWhoseThirdWriteIsRefusedStoresAndQueuesNothing) {
  const auto resultat =
      base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}}),
                   patch("clients", "c1", {{"nom", "REFUSÉ"}})},
                  contexte);

  // Stops the test when no refusal came back, since the next lines read through it.
  ASSERT_TRUE(resultat.refus);
  EXPECT_EQ(resultat.refus->code, "nom_refuse");
  EXPECT_EQ(resultat.refus->champ, "nom");
  EXPECT_TRUE(resultat.alertes.empty());
  EXPECT_FALSE(resultat.lot);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM clients"), 0);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM file_envois"), 0);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM saisies_locales"), 0);
  // Undone writes must not make the screens reload.
  EXPECT_EQ(base.tablesChangees(), std::set<std::string>{});
}

// The queue holds the real difference, not what was asked. Setting plafond_credit from 10 to 20
// with an unchanged nom queues the credit alone. Numbers are compared by value: 10.0 over 10, or
// 1500 in a real column, is no change.
TEST_F(Ecrire, QueuesWhatEachAcceptedWriteChanged) {
  struct Cas {
    const char* nom;
    socle::Ecriture avant;  // written and uploaded first
    socle::Ecriture ecriture;
    const char* ligneApres;  // the row's columns of `avant`, read back; null when gone
    const char* changement;  // the queued change; null when nothing was queued
  };
  const Json kaloum = {{"nom", "Kaloum"}, {"telephone", "622"}, {"plafond_credit", 10}};
  const Cas cas[] = {
      {"a PUT on an existing row writes its columns only and queues a PATCH of those that changed",
       put("clients", "c1", kaloum), put("clients", "c1", {{"nom", "Kaloum"}, {"plafond_credit", 20}}),
       R"({"nom": "Kaloum", "telephone": "622", "plafond_credit": 20})",
       R"({"op": "PATCH", "type": "clients", "id": "c1", "data": {"plafond_credit": 20}})"},
      {"a column set to null is a change", put("clients", "c1", kaloum),
       patch("clients", "c1", {{"telephone", nullptr}}),
       R"({"nom": "Kaloum", "telephone": null, "plafond_credit": 10})",
       R"({"op": "PATCH", "type": "clients", "id": "c1", "data": {"telephone": null}})"},
      {"an update that changes nothing queues nothing", put("clients", "c1", kaloum),
       patch("clients", "c1", {{"nom", "Kaloum"}, {"plafond_credit", 10.0}}),
       R"({"nom": "Kaloum", "telephone": "622", "plafond_credit": 10})", nullptr},
      {"a real column given the integer it holds is unchanged",
       put("dossiers_reception", "d1", {{"pretention_tonnes", 1500.5}, {"validee_tonnes", 1500}}),
       patch("dossiers_reception", "d1", {{"validee_tonnes", 1500}, {"pretention_tonnes", 1500.25}}),
       R"({"pretention_tonnes": 1500.25, "validee_tonnes": 1500.0})",
       R"({"op": "PATCH", "type": "dossiers_reception", "id": "d1", "data": {"pretention_tonnes": 1500.25}})"},
      {"a deletion of an existing row is queued", put("clients", "c1", kaloum), suppression("clients", "c1"), nullptr,
       R"({"op": "DELETE", "type": "clients", "id": "c1"})"},
      {"a deletion of a missing row queues nothing", put("clients", "c1", kaloum), suppression("clients", "c9"),
       R"({"nom": "Kaloum", "telephone": "622", "plafond_credit": 10})", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), essai::rejouerPourEssai);
    const auto premier = base.ecrire({c.avant}, contexte);
    ASSERT_TRUE(premier.lot);
    // Takes the setup lot out of the queue, so what is found there afterwards comes from the write
    // under test.
    ASSERT_TRUE(base.terminerLot(*premier.lot));

    const auto resultat = base.ecrire({c.ecriture}, contexte);
    ASSERT_FALSE(resultat.refus);

    // Reads back the columns that `avant` wrote, so a case's expected row must list exactly those.
    std::string colonnes;
    for (const auto& [nom, valeur] : c.avant.donnees.items()) colonnes += (colonnes.empty() ? "" : ", ") + nom;
    const Json lignes = base.lire("SELECT " + colonnes + " FROM " + c.avant.table + " WHERE id = ?", {c.avant.id});
    EXPECT_EQ(lignes, c.ligneApres ? Json::array({Json::parse(c.ligneApres)}) : Json::array());
    const Json file = base.lire("SELECT changement FROM file_envois", nullptr);
    // The queue holds text, so the expected JSON is parsed and dumped again to remove the spacing
    // of the literal.
    EXPECT_EQ(file, c.changement ? Json::array({{{"changement", Json::parse(c.changement).dump()}}}) : Json::array());
    // A write that changes nothing is accepted but gets no lot, so an empty number does not mean a
    // refusal.
    EXPECT_EQ(resultat.lot.has_value(), c.changement != nullptr);
    EXPECT_EQ(compter(base, "SELECT count(*) FROM saisies_locales"), c.changement ? 1 : 0);
  }
}

// The queue is empty once lot 1 is finished, so the next number cannot come from the highest one
// still queued. The patch that changes nothing uses up no number either: the next real change gets
// 2.
TEST_F(Ecrire, NeverReusesATransactionNumber) {
  const auto premier = base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}})}, contexte);
  ASSERT_EQ(premier.lot, 1);
  ASSERT_TRUE(base.terminerLot(1));
  EXPECT_FALSE(base.ecrire({patch("clients", "c1", {{"nom", "Kaloum"}})}, contexte).lot);

  const auto second =
      base.ecrire({patch("clients", "c1", {{"nom", "Matoto"}})}, essai::contexteDEssai("2026-03-02T09:00:00.000Z"));
  EXPECT_EQ(second.lot, 2);
  EXPECT_EQ(base.lire("SELECT lot, saisi_le FROM saisies_locales", nullptr),
            Json::parse(R"([{"lot": "2", "saisi_le": "2026-03-02T09:00:00.000Z"}])"));
}

// Each replay function fails on c2 after c1 has gone through, so c1 must be undone when the
// exception leaves ecrire.
TEST_F(Ecrire, AFailureInsideTheLotThrowsAndStoresNothing) {
  struct Cas {
    const char* nom;
    Rejoueur rejouer;
    const char* message;
  };
  const Cas cas[] = {
      {"a verdict naming a column outside the catalogue",
       [](const socle::Ecriture& e, const socle::Lecteur& l, const socle::ContexteEcriture& c) {
         auto verdict = essai::rejouerPourEssai(e, l, c);
         // Column names end up in the SQL text, where they cannot be bound as values, so one with
         // a quote must be refused by name.
         if (e.id == "c2") verdict.donnees = {{"nom\" = 'x' --", 1}};
         return verdict;
       },
       "Nom invalide : nom\" = 'x' --"},
      {"a replay whose reading fails",
       [](const socle::Ecriture& e, const socle::Lecteur& l, const socle::ContexteEcriture& c) {
         // The exception starts in the reader, inside the replay function, and has to come out of
         // ecrire with its message unchanged.
         if (e.id == "c2") l.ligne("clients; DROP TABLE clients", e.id);
         return essai::rejouerPourEssai(e, l, c);
       },
       "Nom invalide : clients; DROP TABLE clients"},
      {"a creation accepted without its columns",
       [](const socle::Ecriture& e, const socle::Lecteur& l, const socle::ContexteEcriture& c) {
         auto verdict = essai::rejouerPourEssai(e, l, c);
         if (e.id == "c2") verdict.donnees = nullptr;
         return verdict;
       },
       "les colonnes d'un verdict forment un objet"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), c.rejouer);
    // Catches by hand because the message is compared as well as the type.
    try {
      base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}})}, contexte);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(compter(base, "SELECT count(*) FROM clients"), 0);
    EXPECT_EQ(compter(base, "SELECT count(*) FROM file_envois"), 0);
    // The database still accepts writes after the failure, and the failed lot used no number, so
    // this one gets 1.
    EXPECT_EQ(base.ecrire({put("clients", "c3", {{"nom", "Kipé"}})}, contexte).lot, 1);
  }
}

}  // namespace
}  // namespace ambrelune::localdb
