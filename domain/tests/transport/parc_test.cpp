/*
 * Checks the truck list and the batches of writes behind the truck forms, with the day fixed at
 * 2026-11-09. One group builds trucks, papers and trips as Json, sends them through parcDe() to
 * parc() and reads the order of the trucks, their deadlines and their totals. Another starts from
 * saisie(), a filled-in form, and compares the writes made by creating or editing a truck, whose
 * order and ids matter. The last tests cover the writes for papers and odometer readings, and the
 * sentences shown in the truck's windows.
 */
#include <gtest/gtest.h>

#include "socle/societe_de_test.h"
#include "transport/fenetres_camion.h"
#include "transport/gestes_camions.h"
#include "transport/parc.h"

namespace ambrelune::transport {
namespace {
// Apart from the other tests of the folder, built with them in one unit.
namespace essai_du_parc {

using namespace socle;
using namespace socle::essai;

const std::string CAMION_A = uuid(1), CAMION_B = uuid(2), CAMION_C = uuid(3), CAMION_D = uuid(4);
const std::string MAMADOU = uuid(10), BINTA = uuid(11);
const std::string C1 = uuid(20), C2 = uuid(21);
constexpr std::string_view AUJOURDHUI = "2026-11-09";

Json camion(const std::string& id, const char* immatriculation, const Json& plus = Json::object()) {
  Json c = {{"id", id}, {"transporteur_id", nullptr}, {"immatriculation", immatriculation}, {"chauffeur_habituel_id", nullptr},
            {"kilometrage", nullptr}, {"derniere_vidange_km", nullptr}, {"vidange_tous_les_km", nullptr}, {"actif", 1}};
  c.update(plus);
  return c;
}

Json papier(const char* id, const std::string& camionId, const char* genre, const char* fin) {
  return {{"id", id}, {"camion_id", camionId}, {"genre", genre}, {"valable_jusquau", fin}, {"remplace_id", nullptr}};
}

// A trip as the list reads it: loaded and unloaded unless `plus` says otherwise, leaving 1 000 000.
Json voyage(const char* numero, const std::string& camionId, const Json& plus = Json::object()) {
  // 10000 L at a tariff of 10000 in hundredths give 10000 × 10000 / 100 = 1000000, and bonus and
  // mission costs of 0 take nothing off.
  Json v = {{"id", std::string("v-") + numero}, {"numero_bon", numero}, {"date_bon", "2026-11-02"}, {"camion_id", camionId},
            {"litres_bon", 10000}, {"tarif_destination", 10000}, {"prime", 0}, {"frais_mission", 0}, {"frais_au", "forfait"},
            {"charge_litres", 10000}, {"charge_le", "2026-11-02"}, {"depote_litres", 10000}, {"depote_le", "2026-11-03"},
            {"forfait_compte", false}};
  v.update(plus);
  return v;
}
// Null loading and unloading fields are what make a trip still to load; with only the unloading
// null it is on the road.
const Json A_CHARGER = {{"charge_litres", nullptr}, {"charge_le", nullptr}, {"depote_litres", nullptr}, {"depote_le", nullptr}};
const Json EN_ROUTE = {{"depote_litres", nullptr}, {"depote_le", nullptr}};

Json parcDe(const Json& camions, const Json& papiers, const Json& voyages = Json::array(),
            const Json& reglages = Json::array({{{"alerte_papier_jours", 30}, {"alerte_vidange_km", 2000}}})) {
  const Json chauffeurs = Json::array({{{"id", MAMADOU}, {"nom", "Mamadou Diallo"}}});
  // C2 is listed before C1 on purpose: the compartments must come out by `rang`, not in the order
  // they were read.
  const Json compartiments = Json::array({{{"id", C2}, {"camion_id", CAMION_A}, {"rang", 2}, {"nom", "C2"}, {"capacite_litres", 15000}},
                                          {{"id", C1}, {"camion_id", CAMION_A}, {"rang", 1}, {"nom", "C1"}, {"capacite_litres", 18000}}});
  const Json lignes = Json::array({{{"camion_id", CAMION_A}, {"compartiment_id", C1}, {"hauteur_cm", 10}, {"litres", 900}}});
  // The seven lists go in by position and are all Json, so two of them swapped would still
  // compile.
  return parc({camions, papiers, chauffeurs, voyages, compartiments, lignes, reglages}, AUJOURDHUI);
}

std::vector<std::string> immatriculations(const Json& p) {
  std::vector<std::string> liste;
  for (const Json& fiche : p["camions"]) liste.push_back(fiche["immatriculation"]);
  return liste;
}

TEST(Parc, PapersToSettleFirstThenAnOilChangeDueThenTheRestEachByRegistration) {
  // The next change is last change plus interval: 110000 + 10000 = 120000, which leaves 1500 km at
  // 118500, within the 2000 km alert. The other truck has 10000 km left and stays "ok".
  const Json vidangeProche = {{"kilometrage", 118500}, {"derniere_vidange_km", 110000}, {"vidange_tous_les_km", 10000}};
  const Json vidangeLoin = {{"kilometrage", 100000}, {"derniere_vidange_km", 100000}, {"vidange_tous_les_km", 10000}};
  // D's insurance ends in 11 days, within the 30-day alert, and C's inspection has expired, so
  // both come first, by registration. B has only its oil change due, and A's paper runs for
  // another 233 days. D is listed although it is inactive.
  const Json p = parcDe(Json::array({camion(CAMION_A, "RC 1000 AA", vidangeLoin), camion(CAMION_B, "RC 2000 BB", vidangeProche),
                                     camion(CAMION_C, "RC 3000 CC", vidangeProche), camion(CAMION_D, "RC 4000 DD", {{"actif", 0}})}),
                        Json::array({papier("p1", CAMION_D, "assurance_camion", "2026-11-20"),
                                     papier("p2", CAMION_C, "visite_technique", "2026-10-01"),
                                     papier("p3", CAMION_A, "baremage", "2027-06-30")}));
  EXPECT_EQ(immatriculations(p), (std::vector<std::string>{"RC 3000 CC", "RC 4000 DD", "RC 2000 BB", "RC 1000 AA"}));
  // C also has an oil change due, but only its paper is counted here.
  EXPECT_EQ(p["camions"][0]["aRegler"], 1);
  EXPECT_EQ(p["camions"][2]["vidange"], Json({{"prochaineKm", 120000}, {"resteKm", 1500}, {"etat", "al"}}));
  EXPECT_EQ(p["camions"][3]["vidange"]["etat"], "ok");
  EXPECT_EQ(p["camions"][3]["baremageValableJusquau"], "2027-06-30");
  EXPECT_EQ(p["camions"][3]["suivis"][0]["echeance"], Json({{"etat", "valable"}, {"jours", 233}}));
  EXPECT_EQ(p["camions"][1]["baremageValableJusquau"], nullptr);
  EXPECT_TRUE(p["pret"]);
}

TEST(Parc, EachTruckHasItsDriverTripsTankAndWhatItsTripsLeave) {
  // Of these seven trips five stay with truck A: the cancelled KVR/26/037 and truck B's KVR/26/034
  // drop out. Two are on the road and two are still to load, so the test also settles which one is
  // picked: the first in list order.
  const Json p = parcDe(Json::array({camion(CAMION_A, "RC 1000 AA", {{"chauffeur_habituel_id", MAMADOU}})}), Json::array(),
                        Json::array({voyage("KVR/26/040", CAMION_A, EN_ROUTE), voyage("KVR/26/039", CAMION_A, EN_ROUTE),
                                     voyage("KVR/26/038", CAMION_A, A_CHARGER),
                                     voyage("KVR/26/037", CAMION_A, {{"annule_le", "2026-11-03T08:00:00Z"}}),
                                     voyage("KVR/26/036", CAMION_A, A_CHARGER), voyage("KVR/26/035", CAMION_A),
                                     voyage("KVR/26/034", CAMION_B, A_CHARGER)}));
  const Json& a = p["camions"][0];
  EXPECT_EQ(a["chauffeur"]["nom"], "Mamadou Diallo");
  ASSERT_EQ(a["voyages"].size(), 5u);
  EXPECT_EQ(a["enRoute"]["numero_bon"], "KVR/26/040");
  // Equal note days keep the trips' order.
  EXPECT_EQ(a["prochain"]["numero_bon"], "KVR/26/038");
  // Five trips at 1000000 each. Only KVR/26/035 is unloaded and counts as done; the other four
  // make up the 4000000 still expected.
  EXPECT_EQ(a["reste"], 5000000);
  EXPECT_EQ(a["resteFait"], 1000000);
  EXPECT_EQ(a["restePrevu"]["montant"], 4000000);
  EXPECT_EQ(a["restePrevu"]["voyages"].size(), 4u);
  EXPECT_EQ(a["citerne"]["capacite"], 33000);
  EXPECT_EQ(a["citerne"]["compartiments"][0]["nom"], "C1");
  EXPECT_EQ(a["citerne"]["compartiments"][0]["baremage"].size(), 1u);

  // The lighter page loses the trip lists but keeps the trip on the road, which therefore has to
  // be worked out before they are removed.
  const Json page = parcSansVoyages(p);
  EXPECT_FALSE(page["camions"][0].contains("voyages"));
  EXPECT_EQ(page["camions"][0]["enRoute"]["numero_bon"], "KVR/26/040");
}

TEST(Parc, WithoutSettingsRowTheDelaysAreTheDefaultsAndItIsNotReady) {
  const Json p = parcDe(Json::array(), Json::array(), Json::array(), Json::array());
  // The whole object is compared, so a key added to the result of parc() makes this fail too.
  EXPECT_EQ(p, Json({{"camions", Json::array()}, {"pret", false}, {"delaiAlerteJours", 30}, {"seuilVidangeKm", 2000}}));
}

Json saisie(const Json& plus = Json::object()) {
  // The registration is untidy on purpose, to be written as "RC 4521 AE". The single compartment
  // has no id, so it counts as new and adds one write to each batch.
  Json s = {{"immatriculation", " rc 4521  ae "}, {"chauffeur_habituel_id", nullptr}, {"kilometrage", nullptr},
            {"citerne", Json::array({{{"nom", "C2"}, {"capacite", 15000}}})}, {"baremage", Json::array()},
            {"papiers", Json::array()}, {"vidange_tous_les_km", 10000}, {"derniere_vidange_km", nullptr},
            {"pneus_changes_le", nullptr}, {"pneus_prochain_le", nullptr}, {"pneus_prochain_km", nullptr},
            {"entretien_general_le", nullptr}, {"entretien_prochain_le", nullptr}, {"entretien_prochain_km", nullptr}};
  s.update(plus);
  return s;
}
// Ids are taken in order as rows are created: on creation the truck gets the first, then its
// compartments, gauge lines and papers. On an edit the truck already exists, so the first goes to
// a new compartment.
const std::vector<std::string> IDS = {uuid(50), uuid(51), uuid(52), uuid(53), uuid(54)};

TEST(CompartimentsDeLaSaisie, AnEmptyRowIsLeftOutAndAnUnnamedOneTakesItsPosition) {
  // The first row has no name, capacity or id and is dropped, but it still counts for position:
  // the second becomes C2, not C1. The third is just as empty, yet its id marks a saved
  // compartment, so it is kept as C3.
  const Json lignes = Json::array({{{"nom", " "}, {"capacite", nullptr}}, {{"nom", ""}, {"capacite", 15000}},
                                   {{"id", C1}, {"nom", ""}, {"capacite", nullptr}}, {{"nom", " avant "}, {"capacite", nullptr}}});
  EXPECT_EQ(compartimentsDeLaSaisie(lignes), Json::parse(R"([{"nom":"C2","capacite":15000},
    {"nom":"C3","capacite":null,"id":")" + C1 + R"("},{"nom":"avant","capacite":null}])"));
}

TEST(LotCreerCamion, WritesTheTruckItsTankGaugeAndPapersThenNamesItsDriver) {
  // The truck is written before the rows that refer to it, and the driver comes last because he is
  // made to point to it. The gauge line names "C2" while the compartment was typed " c 2 ": they
  // must match despite case and spaces, although the name is stored as "c 2".
  const auto [refus, lot] = lotCreerCamion(
      saisie({{"chauffeur_habituel_id", MAMADOU}, {"kilometrage", 120000},
              {"citerne", Json::array({{{"nom", "C1"}, {"capacite", 18000}}, {{"nom", " c 2 "}, {"capacite", 15000}}})},
              {"baremage", Json::array({{{"compartiment", "C2"}, {"hauteur", 10}, {"litres", 900}}})},
              {"papiers", Json::array({{{"genre", "visite_technique"}, {"valable_jusquau", "2027-01-31"}}})}}),
      contexte(), IDS);
  ASSERT_FALSE(refus);
  ASSERT_EQ(lot.size(), 6u);
  const std::string& camionId = IDS[0];
  EXPECT_EQ(lot[0].table, "camions");
  EXPECT_EQ(lot[0].id, camionId);
  EXPECT_EQ(lot[0].donnees["immatriculation"], "RC 4521 AE");
  EXPECT_EQ(lot[0].donnees["compartiments"], 2);
  EXPECT_EQ(lot[0].donnees["capacite_litres"], 33000);
  EXPECT_EQ(lot[0].donnees["kilometrage"], 120000);
  EXPECT_EQ(lot[0].donnees["kilometrage_releve_le"], "2026-11-09");
  EXPECT_EQ(lot[0].donnees["transporteur_id"], nullptr);
  EXPECT_EQ(lot[0].donnees["actif"], 1);
  EXPECT_EQ(lot[0].donnees["vidange_tous_les_km"], 10000);
  EXPECT_EQ(lot[2].table, "compartiments_camion");
  EXPECT_EQ(lot[2].donnees, Json::parse(R"({"abonne_id":")" + std::string(SOCIETE) + R"(","camion_id":")" + camionId +
                                        R"(","rang":2,"nom":"c 2","capacite_litres":15000,"cree_le":"2026-11-09T10:52:00Z"})"));
  EXPECT_EQ(lot[3].table, "lignes_baremage");
  EXPECT_EQ(lot[3].donnees["compartiment_id"], IDS[2]);
  EXPECT_EQ(lot[3].donnees["hauteur_cm"], 10);
  EXPECT_EQ(lot[4].table, "documents_camion");
  EXPECT_EQ(lot[4].donnees["genre"], "visite_technique");
  EXPECT_EQ(lot[4].donnees["delivre_le"], nullptr);
  EXPECT_EQ(lot[5], (Ecriture{"chauffeurs", "PATCH", MAMADOU, {{"camion_habituel_id", camionId}}}));

  // Without a reading there is no reading day either, and without a driver no driver write: only
  // the truck and its compartment remain.
  const auto sansCompteur = lotCreerCamion(saisie(), contexte(), IDS);
  ASSERT_EQ(sansCompteur.lot.size(), 2u);
  EXPECT_EQ(sansCompteur.lot[0].donnees["kilometrage_releve_le"], nullptr);
}

TEST(LotCreerCamion, ATankTheCheckRefusesWritesNothing) {
  // "C1" and "c 1" count as the same name. The refusal leaves the batch empty, so no truck is
  // written without its tank.
  const auto [refus, lot] = lotCreerCamion(
      saisie({{"citerne", Json::array({{{"nom", "C1"}, {"capacite", 18000}}, {{"nom", "c 1"}, {"capacite", 15000}}})}}),
      contexte(), IDS);
  ASSERT_TRUE(refus);
  EXPECT_EQ(refus->code, "compartiment_double");
  EXPECT_EQ(refus->champ, "compartiments");
  EXPECT_TRUE(lot.empty());
}

TEST(LotModifierCamion, PatchesSavedCompartmentsAddsNewOnesAndMovesTheDriverOnlyWhereHeStillNamesIt) {
  const Json citerne = Json::array({{{"id", C1}, {"nom", "C1"}, {"capacite", 18000}}, {{"nom", "C2"}, {"capacite", 15000}}});
  const auto [refus, lot] = lotModifierCamion(CAMION_A, saisie({{"citerne", citerne}}), nullptr, contexte(), IDS);
  ASSERT_FALSE(refus);
  ASSERT_EQ(lot.size(), 3u);
  EXPECT_EQ(lot[0].operation, "PATCH");
  EXPECT_EQ(lot[0].donnees["capacite_litres"], 33000);
  // The form's null kilometrage must not reach the patch, or an edit would erase the last reading.
  EXPECT_FALSE(lot[0].donnees.contains("kilometrage"));
  EXPECT_EQ(lot[1], (Ecriture{"compartiments_camion", "PATCH", C1, {{"rang", 1}, {"nom", "C1"}, {"capacite_litres", 18000}}}));
  EXPECT_EQ(lot[2].operation, "PUT");
  EXPECT_EQ(lot[2].id, IDS[0]);
  EXPECT_EQ(lot[2].donnees["rang"], 2);

  struct Cas {
    const char* nom;
    Json chauffeurAvant;
    Json nouveau;
    std::vector<std::pair<std::string, Json>> chauffeurs;  // driver id → his usual truck written
  };
  const Json mamadouSurA = {{"id", MAMADOU}, {"camion_habituel_id", CAMION_A}};
  const Json mamadouSurB = {{"id", MAMADOU}, {"camion_habituel_id", CAMION_B}};
  // The former driver is released only if his row still names this truck: Mamadou, already moved
  // to B, keeps B. A release comes before the new assignment, and an unchanged driver causes no
  // write.
  for (const Cas& cas : {
           Cas{"Mamadou à Binta", mamadouSurA, BINTA, {{MAMADOU, nullptr}, {BINTA, CAMION_A}}},
           Cas{"Mamadou, passé sur B, à Binta", mamadouSurB, BINTA, {{BINTA, CAMION_A}}},
           Cas{"Mamadou à aucun", mamadouSurA, nullptr, {{MAMADOU, nullptr}}},
           Cas{"aucun à Binta", nullptr, BINTA, {{BINTA, CAMION_A}}},
           Cas{"inchangé", mamadouSurA, MAMADOU, {}},
       }) {
    const auto modifie = lotModifierCamion(CAMION_A, saisie({{"chauffeur_habituel_id", cas.nouveau}}), cas.chauffeurAvant, contexte(), IDS);
    // The 2 stands for the truck's patch and the form's one new compartment, so driver writes
    // start at index 2.
    ASSERT_EQ(modifie.lot.size(), cas.chauffeurs.size() + 2) << cas.nom;
    for (std::size_t i = 0; i < cas.chauffeurs.size(); ++i) {
      EXPECT_EQ(modifie.lot[i + 2], (Ecriture{"chauffeurs", "PATCH", cas.chauffeurs[i].first,
                                              {{"camion_habituel_id", cas.chauffeurs[i].second}}}))
          << cas.nom;
    }
  }
  // A refused tank stops an edit as it does a creation: not even the truck's own patch is left in
  // the batch.
  const auto sansNom = lotModifierCamion(CAMION_A, saisie({{"citerne", Json::array({{{"nom", ""}, {"capacite", 1}}})}}), nullptr,
                                         contexte(), IDS);
  ASSERT_TRUE(sansNom.refus);
  EXPECT_TRUE(sansNom.lot.empty());
}

TEST(LotsDesPapiers, AddMarkInRenewalAndRenewKeepingTheOldPaper) {
  const auto ajoute = lotPapier(CAMION_A, {{"genre", " accès  au PORT "}, {"delivre_le", nullptr}, {"valable_jusquau", "2027-01-31"}},
                                contexte(), "p9");
  ASSERT_EQ(ajoute.size(), 1u);
  // A known kind is recognised despite accents, case, spaces and the small word "au", and becomes
  // its code. An unknown one such as "Carte  grise" is kept as typed, with only its spaces tidied.
  EXPECT_EQ(ajoute[0].donnees["genre"], "acces_port");
  EXPECT_EQ(ajoute[0].donnees["remplace_id"], nullptr);
  EXPECT_EQ(lotPapier(CAMION_A, {{"genre", "Carte  grise"}, {"valable_jusquau", "2027-01-31"}}, contexte(), "p9")[0].donnees["genre"],
            "Carte grise");
  EXPECT_EQ(lotRenouvellementEnCours("p1", contexte())[0],
            (Ecriture{"documents_camion", "PATCH", "p1", {{"renouvellement_en_cours_le", "2026-11-09T10:52:00Z"}}}));
  // Renewing adds a row that points back to the old paper through remplace_id and takes over its
  // kind, so the earlier end date is not overwritten.
  const auto renouvele = lotRenouvelerPapier({{"id", "p1"}, {"camion_id", CAMION_A}, {"genre", "assurance_camion"}},
                                             "2026-11-09", "2027-11-08", contexte(), "p2");
  EXPECT_EQ(renouvele[0].operation, "PUT");
  EXPECT_EQ(renouvele[0].id, "p2");
  EXPECT_EQ(renouvele[0].donnees["remplace_id"], "p1");
  EXPECT_EQ(renouvele[0].donnees["genre"], "assurance_camion");
  EXPECT_EQ(renouvele[0].donnees["valable_jusquau"], "2027-11-08");
  EXPECT_EQ(lotKilometrage(CAMION_A, 121000, "2026-11-09")[0].donnees,
            Json({{"kilometrage", 121000}, {"kilometrage_releve_le", "2026-11-09"}, {"kilometrage_circonstance", nullptr}}));
}

TEST(FenetresDuCamion, TheLastReadingWithItsDayWhenKnownAndTheRenewedPapersEnd) {
  struct Cas {
    const char* nom;
    Json camion;
    const char* phrase;
  };
  // A reading of 0 is still a reading and gets its sentence; only null means none. Thousands are
  // set apart by U+202F, a narrow no-break space, so an ordinary space in the expected text would
  // fail. The escape takes exactly four hex digits, which leaves the following 000 as text.
  for (const Cas& cas : {
           Cas{"daté", {{"kilometrage", 120000}, {"kilometrage_releve_le", "2026-11-09"}},
               "Le dernier relevé : 120\u202F000 km, le 09/11/2026. Le compteur ne recule pas."},
           Cas{"sans jour", {{"kilometrage", 0}, {"kilometrage_releve_le", nullptr}}, "Le dernier relevé : 0 km. Le compteur ne recule pas."},
           Cas{"sans relevé", {{"kilometrage", nullptr}}, "Aucun relevé encore sur ce camion."},
       }) {
    EXPECT_EQ(explicationDuReleve(cas.camion), cas.phrase) << cas.nom;
  }
  EXPECT_EQ(explicationDuRenouvellement("RC 4521 AE", "2026-11-30"),
            "RC 4521 AE · l'ancien finit le 30/11/2026 ; sa date reste sur la fiche du camion.");
}

}  // namespace essai_du_parc
}  // namespace
}  // namespace ambrelune::transport
