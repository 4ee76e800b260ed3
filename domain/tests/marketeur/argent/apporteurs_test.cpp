/*
 * Checks the commissions owed on delivery notes, the rules guarding persons and their payments,
 * the lots that write them, and the monthly statement. The rule tests start from societe(), an
 * in-memory company, and replay writes against it; several of those writes come from the functions
 * that build the real lots, so lots and rules are tested against each other. The calculation tests
 * need no company and work on small JSON rows. Rates per litre are in hundredths of the unit of
 * the amounts, so a commission is litres times rate divided by 100.
 */
#include "marketeur/argent/apporteurs.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"
#include "marketeur/lignes_de_test.h"
#include "marketeur/argent/releve_apporteurs.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// Refusal texts that the cases below quote word for word; a wording changed in the rules has to be
// changed here too.
const char* const ANNULE = "Ce paiement est annulé : il ne se modifie plus.";
const char* const MOIS_INVALIDE = "Choisissez le mois du relevé payé.";
const char* const PERSONNE_REFUSEE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce paiement.";

// Ids from 400 up stay clear of the supply company's, which run from 10 to 73. The tests also use
// 401 and 412 for rows about to be created, and 409 for a person that is stored nowhere.
const std::string DIALLO = uuid(400);
const std::string PAIEMENT = uuid(410);
const std::string PAIEMENT_ANNULE = uuid(411);
const std::string STATION_KALOUM = uuid(420);
const std::string STATION_MATOTO = uuid(421);

// An active station without a bringer: the lot of CreerApporteur is what gives it one. It names
// client 430 and destination `conakry`, so societe() has to store both.
Json station(const std::string& id, const char* nom) {
  return {{"id", id},           {"abonne_id", SOCIETE}, {"client_id", uuid(430)}, {"nom", nom},
          {"destination_id", "conakry"}, {"remise_essence", 0}, {"remise_gasoil", 0}, {"actif", 1},
          {"cree_le", "2026-10-01T08:00:00Z"}};
}

// Built afresh on each call, so a test may add rows to its reader without disturbing the others.
// It holds one person, one live payment, one cancelled payment and two stations with the client
// and destination they refer to.
socle::LecteurMemoire societe() {
  socle::LecteurMemoire l = approvisionnement();
  l.avec("apporteurs", {{"id", DIALLO}, {"abonne_id", SOCIETE}, {"nom", "Alpha Diallo"}, {"actif", 1},
                        {"cree_le", "2026-10-01T08:00:00Z"}});
  const Json paiement = {{"id", PAIEMENT},   {"abonne_id", SOCIETE}, {"apporteur_id", DIALLO},
                         {"mois", "2026-10"}, {"date_paiement", "2026-11-02"}, {"mode", "especes"},
                         {"montant", 300000}, {"cree_le", "2026-11-02T09:00:00Z"}};
  l.avec("paiements_apporteur", paiement);
  // The cancelled payment is the live one with another id and the cancellation columns laid over
  // it; `avec` works on a copy, so the live row keeps its own values.
  l.avec("paiements_apporteur",
         avec(paiement, {{"id", PAIEMENT_ANNULE}, {"annule_le", "2026-11-03T09:00:00Z"}, {"annule_motif", "Doublon"}}));
  l.avec("clients", {{"id", uuid(430)}, {"abonne_id", SOCIETE}, {"nom", "Kaloum Services"}, {"actif", 1}});
  l.avec("destinations", {{"id", "conakry"}, {"nom", "Conakry"}, {"tarif", 0}});
  l.avec("stations_client", station(STATION_KALOUM, "Kaloum"));
  l.avec("stations_client", station(STATION_MATOTO, "Matoto"));
  return l;
}

// Having a commission and earning it are separate: a note with a bringer and a rate has one at
// once, but it is worth 0 until the delivery is signed. Then 40000 litres x 5000 / 100 = 2000000.
TEST(Commission, CountsOnceDeliveredAndSignedAndFallsWhenCancelled) {
  const char* const avant = R"({"apporteur_id":"p","apporteur_par_litre":5000,"quantite_litres":40000})";
  Json b = bon(avant);
  EXPECT_TRUE(aUneCommission(b));
  EXPECT_EQ(commissionDuBon(b), 0);
  b["livre_signe_le"] = "2026-11-04T10:00:00Z";
  EXPECT_EQ(commissionDuBon(b), 2000000);
  // The signature is still on the note here, so cancellation must win over delivery.
  b["annule_le"] = "2026-11-05T10:00:00Z";
  EXPECT_EQ(commissionDuBon(b), 0);
  // A rate of 0 counts as no commission, even with a bringer named.
  EXPECT_FALSE(aUneCommission(bon(R"({"apporteur_id":"p","apporteur_par_litre":0})")));
  EXPECT_EQ(montantDeCommission(40000, 5000), 2000000);
}

// All problems come back together, not just the first, and their order is part of the contract.
// Each value breaks its own check: there is no month 13, the day lacks its leading zero, `troc` is
// not an accepted mode, and an amount of 0 is too small while 1 passes.
TEST(ProblemesDuPaiement, ListsEveryProblemInFieldOrder) {
  const auto codes = [](const Json& p) {
    std::vector<std::string> c;
    for (const socle::Refus& r : problemesDuPaiement(p)) c.push_back(r.code);
    return c;
  };
  EXPECT_EQ(codes({{"mois", "2026-13"}, {"date_paiement", "2026-11-9"}, {"mode", "troc"}, {"montant", 0}}),
            (std::vector<std::string>{"mois_invalide", "date_invalide", "mode_invalide", "montant_invalide"}));
  EXPECT_EQ(codes({{"mois", "2026-10"}, {"date_paiement", "2026-11-09"}, {"mode", "virement"}, {"montant", 1}}),
            std::vector<std::string>{});
  // A missing month gives the same message as an impossible one, and it comes first.
  EXPECT_EQ(problemesDuPaiement(Json::object()).front().message, MOIS_INVALIDE);
}

TEST(RegleApporteur, WantsANameAndNineDigits) {
  const socle::LecteurMemoire lecteur = societe();
  // The name is typed with spaces around it and no station is chosen, so the lot's first write is
  // the person alone.
  const auto lot = creerApporteur({" Binta Camara ", "620123456", {}}, socle::essai::contexte(), uuid(401));
  // An empty expected answer stands for an accepted write. A name made only of spaces counts as
  // missing, and a telephone may be cleared with null, but if present it needs nine digits.
  const CasDeRegle cas[] = {
      {"the lot's person", "PUT", uuid(401), lot.front().donnees, {}},
      {"nameless", "PATCH", DIALLO, {{"nom", " "}}, {"nom_manquant", "Donnez le prénom et le nom de la personne.", "nom"}},
      {"eight digits", "PATCH", DIALLO, {{"telephone", "62012345"}}, {"telephone_invalide", nullptr, "telephone"}},
      {"no telephone", "PATCH", DIALLO, {{"telephone", nullptr}}, {}},
  };
  verifierLesCas(lecteur, "apporteurs", cas);
}

// Once noted, a payment can only be cancelled, with a reason and with nothing else changed in the
// same write; once cancelled, it accepts no change at all, not even removing the cancellation.
TEST(ReglePaiementApporteur, NeverChangesAPaymentButCancelsIt) {
  const socle::LecteurMemoire lecteur = societe();
  const socle::ContexteEcriture contexte = socle::essai::contexte();
  // A valid row that the refused creations below alter in one column each, so the refusal can only
  // come from that column.
  const Json nouveau =
      noterPaiement({DIALLO, "2026-10", "2026-11-09", "cheque", std::nullopt, 500000}, contexte, uuid(412)).front().donnees;
  // Cases don't build on each other: each is replayed against the same unchanged reader. That is
  // why id 412 can be created several times and PAIEMENT is still live after the case that cancels
  // it.
  const CasDeRegle cas[] = {
      {"the lot that notes one", "PUT", uuid(412), nouveau, {}},
      {"the lot that cancels one", "PATCH", PAIEMENT, annulerPaiement(PAIEMENT, " Erreur ", contexte).front().donnees, {}},
      {"created cancelled", "PUT", uuid(412), avec(nouveau, {{"annule_le", "2026-11-09T09:00:00Z"}}),
       {"annulation_a_la_creation", nullptr, "annule_le"}},
      {"month 13", "PUT", uuid(412), avec(nouveau, {{"mois", "2026-13"}}), {"mois_invalide", MOIS_INVALIDE, "mois"}},
      {"of a person refused before", "PUT", uuid(412), avec(nouveau, {{"apporteur_id", uuid(409)}}),
       {"reference_absente", nullptr, "apporteur_id", PERSONNE_REFUSEE}},
      {"a cancelled one revived", "PATCH", PAIEMENT_ANNULE, {{"annule_le", nullptr}}, {"paiement_annule", ANNULE}},
      {"its creation moved", "PATCH", PAIEMENT, {{"cree_le", "2026-11-01T09:00:00Z"}}, {"cree_le_fige"}},
      {"cancelled with a new amount", "PATCH", PAIEMENT,
       {{"annule_le", "2026-11-09T09:00:00Z"}, {"annule_motif", "x"}, {"montant", 1}},
       {"annulation_seule", nullptr, "annule_le"}},
      {"cancelled without reason", "PATCH", PAIEMENT, {{"annule_le", "2026-11-09T09:00:00Z"}},
       {"motif_manquant", nullptr, "annule_motif"}},
      {"its amount changed", "PATCH", PAIEMENT, {{"montant", 1}}, {"paiement_fige"}},
  };
  verifierLesCas(lecteur, "paiements_apporteur", cas);
}

// The person must come first in the lot, because the station writes that follow refer to the new
// id.
TEST(CreerApporteur, WritesThePersonThenEachChosenStationInOneLotTheReplayAccepts) {
  socle::LecteurMemoire lecteur = societe();
  const auto lot = creerApporteur({"Binta Camara", std::nullopt, {{STATION_KALOUM, 5000}, {STATION_MATOTO, 2500}}},
                                  socle::essai::contexte(), uuid(401));
  // Stops the test here on a wrong size, since the next lines index the lot directly.
  ASSERT_EQ(lot.size(), 3U);
  EXPECT_EQ(lot[1].table, "stations_client");
  EXPECT_EQ(lot[1].operation, "PATCH");
  // The comparison is exact: the patch holds the two bringer columns and nothing else, so the
  // station's other columns are left alone.
  EXPECT_EQ(lot[1].donnees, (Json{{"apporteur_id", uuid(401)}, {"apporteur_par_litre", 5000}}));
  EXPECT_EQ(lot[2].id, STATION_MATOTO);
  for (const socle::Ecriture& e : lot) {
    const auto verdict = rejouerSur(lecteur, e.table.c_str(), e.operation.c_str(), e.id, e.donnees);
    EXPECT_TRUE(verdict.accepte) << e.table << (verdict.refus ? " " + verdict.refus->code : "");
    // The replay doesn't store what it accepts, so the test does it: without this, the two station
    // patches would name person 401 before the reader knows them. The id is laid over the columns
    // because the write carries it separately.
    if (e.operation == "PUT") lecteur.avec(e.table, avec(e.donnees, {{"id", e.id}}));
  }
  const auto modifie = modifierApporteur(DIALLO, " Alpha Oumar Diallo ", "620123456");
  EXPECT_EQ(modifie.front().donnees["nom"], "Alpha Oumar Diallo");
  EXPECT_TRUE(rejouerSur(lecteur, "apporteurs", "PATCH", DIALLO, modifie.front().donnees).accepte);
}

// Notes belong to the month of `date_bon`, whatever the day of signature: b2, dated the 31st and
// signed in November, counts, while b5, dated November 1, doesn't. Payments belong to the month in
// `mois`, whatever the day they were made. For person b, (40000 + 10000) x 5000 / 100 = 2500000,
// less 2000000 paid, leaves 500000.
TEST(ReleveDuMois, CountsTheDeliveredNotesAndNeverLetsAnAdvanceOffsetAnotherDebt) {
  const Json personnes = Json::parse(R"([{"id":"a","nom":"A"},{"id":"b","nom":"B"}])");
  const Json bons = lignes("bons_livraison", R"([
      {"id":"b2","apporteur_id":"b","apporteur_par_litre":5000,"quantite_litres":10000,"date_bon":"2026-10-31",
       "livre_signe_le":"2026-11-02T10:00:00Z"},
      {"id":"b1","apporteur_id":"b","apporteur_par_litre":5000,"quantite_litres":40000,"date_bon":"2026-10-05",
       "livre_signe_le":"2026-10-06T10:00:00Z"},
      {"id":"b3","apporteur_id":"b","apporteur_par_litre":5000,"quantite_litres":5000,"date_bon":"2026-10-20"},
      {"id":"b4","apporteur_id":"b","apporteur_par_litre":5000,"quantite_litres":5000,"date_bon":"2026-10-21",
       "annule_le":"2026-10-22T10:00:00Z"},
      {"id":"b5","apporteur_id":"b","apporteur_par_litre":5000,"quantite_litres":5000,"date_bon":"2026-11-01",
       "livre_signe_le":"2026-11-02T10:00:00Z"}])");
  const Json paiements = Json::parse(R"([
      {"apporteur_id":"a","mois":"2026-10","date_paiement":"2026-09-30","montant":300000,"annule_le":null},
      {"apporteur_id":"b","mois":"2026-10","date_paiement":"2026-11-05","montant":2000000,"annule_le":null},
      {"apporteur_id":"b","mois":"2026-10","date_paiement":"2026-11-04","montant":9,"annule_le":"2026-11-05T09:00:00Z"},
      {"apporteur_id":"b","mois":"2026-09","date_paiement":"2026-10-02","montant":7,"annule_le":null}])");
  const Json r = releveDuMois(personnes, bons, "2026-10-01", "2026-10-31", paiements);
  const Json& a = r["personnes"][0];
  const Json& b = r["personnes"][1];
  // Nothing earned and 300000 paid: an advance shows as a negative balance on the person's own
  // line.
  EXPECT_EQ(a["reste"], -300000);
  EXPECT_EQ(b["montant"], 2500000);
  EXPECT_EQ(b["litres"], 50000);
  // b3 is not signed yet: it keeps a line worth 0 and is counted as still to deliver. The
  // cancelled b4 gets no line.
  EXPECT_EQ(b["aLivrer"], 1);
  EXPECT_EQ(b["paye"], 2000000);
  EXPECT_EQ(b["reste"], 500000);
  ASSERT_EQ(b["lignes"].size(), 3U);
  // Lines follow the note's date, not the input order: b1, b3, then b2.
  EXPECT_EQ(b["lignes"][0]["bon"]["id"], "b1");
  EXPECT_EQ(b["lignes"][1]["montant"], 0);
  EXPECT_EQ(b["lignes"][2]["livre"], true);
  // The total adds up only what is still owed. Adding the advance of a would give 200000 and hide
  // part of the debt to b. The total paid does include it: 300000 + 2000000.
  EXPECT_EQ(r["reste"], 500000);
  EXPECT_EQ(r["bons"], 2);
  EXPECT_EQ(r["paye"], 2300000);
}

// The second argument is today. A month that is over ends on its last day, even when today is in
// the next year; the current month ends today, and its sentence then gives one date instead of a
// range.
TEST(MoisDeReleve, RunsToTheMonthsLastDayOrToToday) {
  const MoisDeReleve decembre = moisDeReleve("2026-12", "2027-01-05");
  EXPECT_EQ(decembre.fin, "2026-12-31");
  EXPECT_FALSE(decembre.enCours);
  const MoisDesReleves m = moisDesReleves("2026-11-09");
  EXPECT_EQ(m.courant.debut, "2026-11-01");
  EXPECT_EQ(m.courant.fin, "2026-11-09");
  EXPECT_EQ(m.precedent.fin, "2026-10-31");
  EXPECT_EQ(m.precedent.nomAvecAnnee, "octobre 2026");
  EXPECT_EQ(phraseDuReleve(m.precedent), "Les bons de livraison du mois, du 01/10 au 31/10/2026");
  EXPECT_EQ(phraseDuReleve(m.courant), "Les bons de livraison du mois, au 09/11/2026");
}

// Almamya is inactive and so comes last despite its A. Éléphant precedes Matoto, which a plain
// byte comparison would reverse because of the accent. Dixinn belongs to someone else and is left
// out.
TEST(AffairesDeLaPersonne, PutsActiveStationsFirstThenByName) {
  const Json stations = lignes("stations_client", R"([
      {"nom":"Matoto","apporteur_id":"p","apporteur_par_litre":5000,"actif":1},
      {"nom":"Éléphant","apporteur_id":"p","apporteur_par_litre":null,"actif":1},
      {"nom":"Almamya","apporteur_id":"p","apporteur_par_litre":2500,"actif":0},
      {"nom":"Dixinn","apporteur_id":"q","apporteur_par_litre":5000,"actif":1}])");
  const Json affaires = affairesDeLaPersonne("p", stations);
  ASSERT_EQ(affaires.size(), 3U);
  EXPECT_EQ(affaires[0]["station"]["nom"], "Éléphant");
  // A null rate reads as 0.
  EXPECT_EQ(affaires[0]["parLitre"], 0);
  EXPECT_EQ(affaires[1]["station"]["nom"], "Matoto");
  EXPECT_EQ(affaires[2]["station"]["nom"], "Almamya");
}

}  // namespace
}  // namespace ambrelune::marketeur
