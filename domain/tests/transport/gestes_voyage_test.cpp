/*
 * Checks the lists of writes that each step of a trip produces: creation, correction of the
 * allowance or pay, loading, unloading, signature, return slip, actual costs and cancellation.
 * Some tests compare the lots column by column. Others replay them through the rules on an
 * in-memory company, where each accepted write is stored before the next is judged, so the steps
 * run in the order of a real trip. Trip, truck and delivery note have to stay in step: a lot
 * starts with the trip's own row, then may carry stages, the truck's meter or the note.
 */
#include "transport/gestes_voyage.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

const std::string MARKETEUR = uuid(1), STATION = uuid(2), CAMION = uuid(3), CHAUFFEUR = uuid(4);
const std::string STATION_CARBURANT = uuid(5), BON = uuid(6), VOYAGE = uuid(7);
// Expected timestamps are compared with this value while the lots are built with new contexte()
// calls, so contexte() has to give the same instant each time.
const std::string MAINTENANT = contexte().maintenant;

// The rows a trip refers to, so that the rules can find them on replay. The truck's meter, 100000
// read on 2026-11-01, lies below the readings used later, which therefore move it forward.
LecteurMemoire societe() {
  LecteurMemoire l;
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", MARKETEUR}}));
  l.avec("stations_livrees",
         donneesCompletes("stations_livrees", {{"id", STATION}, {"marketeur_client_id", MARKETEUR}}));
  l.avec("depots", nationale("depots", {{"id", "d1"}}));
  l.avec("destinations", nationale("destinations", {{"id", "siguiri"}, {"depot_id", "d1"}, {"tarif", 25000}}));
  l.avec("produits", nationale("produits", {{"id", "gasoil"}}));
  l.avec("camions", donneesCompletes("camions", {{"id", CAMION},
                                                 {"immatriculation", "RC 4521 AE"},
                                                 {"compartiments", 2},
                                                 {"capacite_litres", 36000},
                                                 {"kilometrage", 100000},
                                                 {"kilometrage_releve_le", "2026-11-01"}}));
  l.avec("chauffeurs", donneesCompletes("chauffeurs", {{"id", CHAUFFEUR}}));
  l.avec("stations_carburant", donneesCompletes("stations_carburant", {{"id", STATION_CARBURANT}}));
  return l;
}

// A null id means a stage still to be created; with an id it stands for one that already exists.
Json etape(const Json& id, int rang, const char* libelle, int litres) {
  return {{"id", id},
          {"rang", rang},
          {"libelle", libelle},
          {"lieu", nullptr},
          {"station_carburant_id", STATION_CARBURANT},
          {"litres", litres}};
}

// A note of the marketer, to Siguiri, with two stages of vouchers.
Json saisieVoyage() {
  // Allowance and pay are nested with keys of their own, which the creation maps to columns:
  // "litres" under "forfait" ends up in forfait_litres. The 300 litres are the sum of the two
  // stages, 200 and 100.
  return {{"marketeur_client_id", MARKETEUR},
          {"numero_bon", "KVR/26/050"},
          {"date_bon", "2026-11-02"},
          {"station_id", STATION},
          {"destination_id", "siguiri"},
          {"depot_id", "d1"},
          {"produit_id", "gasoil"},
          {"litres_bon", 30000},
          {"camion_id", CAMION},
          {"chauffeur_id", CHAUFFEUR},
          {"depart_prevu_le", nullptr},
          {"trajet_id", nullptr},
          {"tarif_destination", 25000},
          {"forfait",
           {{"litres", 300},
            {"prixLitre", 1200000},
            {"fraisRoute", 400000},
            {"carburantEn", "bons"},
            {"etapes", Json::array({etape(nullptr, 1, "Au départ", 200), etape(nullptr, 2, "Mamou", 100)})}}},
          {"paie", {{"prime", 150000}, {"fraisMission", 50000}, {"fraisAu", "forfait"}, {"avance", 0}}}};
}

// The trip as stored once created, then `plus`.
Json voyage(const Json& plus = Json::object()) {
  // Built through lotCreerVoyage, so the stored trip follows whatever the creation writes. It
  // needs three ids, one for the trip and two for its stages, though only the first write is kept.
  Json v = lotCreerVoyage(saisieVoyage(), contexte(), {VOYAGE, uuid(8), uuid(9)})[0].donnees;
  // A write carries its id beside its data, but a stored row has it among its columns, so it is
  // added here.
  v["id"] = VOYAGE;
  v.update(plus);
  return v;
}

// The marketer's note of the company's own transport, printed, its steps ticked up to the loading.
Json bon(const Json& plus = Json::object()) {
  // The steps are ticked in order up to charge_le, and neither arrival nor delivery is set. That
  // is the state in which an unloading may write on the note; the cases below change one column at
  // a time to leave it.
  Json b = donneesCompletes("bons_livraison", {{"id", BON},
                                               {"date_bon", "2026-11-02"},
                                               {"destination_id", "siguiri"},
                                               {"depot_id", "d1"},
                                               {"produit_id", "gasoil"},
                                               {"quantite_litres", 30000},
                                               {"prix_vente", 1250000},
                                               {"imprime_le", "2026-11-02T08:00:00Z"},
                                               {"edite_signe_le", "2026-11-02T08:10:00Z"},
                                               {"douane_le", "2026-11-02T08:20:00Z"},
                                               {"declaration_sgp_le", "2026-11-02T08:30:00Z"},
                                               {"liquidation_le", "2026-11-02T08:40:00Z"},
                                               {"sortie_ecor_le", "2026-11-02T08:50:00Z"},
                                               {"charge_le", "2026-11-03T07:00:00Z"}});
  b.update(plus);
  return b;
}

// Takes the row by value, so an expected object such as "arrivee" can be extended for one case
// without changing it for the others.
Json plus(Json ligne, const Json& autres) {
  ligne.update(autres);
  return ligne;
}

Json camion(const Json& kilometrage) { return {{"id", CAMION}, {"kilometrage", kilometrage}}; }

// Reduces a lot to its table names in order, which shows in one comparison both how many writes
// there are and what comes first.
std::vector<std::string> tables(const std::vector<Ecriture>& lot) {
  std::vector<std::string> noms;
  for (const Ecriture& e : lot) noms.push_back(e.table);
  return noms;
}

// Replays the lot as the local database does: each accepted write is seen by the next ones.
void rejouerLeLot(LecteurMemoire& l, const std::vector<Ecriture>& lot, const std::string& nom) {
  for (const Ecriture& e : lot) {
    const Verdict verdict = rejouer(e, l, contexte(), REGLES());
    // A failed ASSERT leaves only this helper, not the test that called it, so later lots still
    // run on whatever was stored up to then. The name in the message tells which lot was refused.
    ASSERT_TRUE(verdict.accepte) << nom << ", " << e.table << " : " << (verdict.refus ? verdict.refus->message : "");
    // A PATCH brings only the changed columns, so it is laid over the stored row. Storing the
    // verdict's data alone would lose the other columns; a new row starts from an empty object.
    Json ligne = l.ligne(e.table, e.id).value_or(Json::object());
    ligne.update(verdict.donnees);
    ligne["id"] = e.id;
    l.avec(e.table, ligne);
  }
}

TEST(GestesDuVoyage, ALoadingWritesTheTruckMeterOnlyWhenItDoesNotGoBack) {
  struct Cas {
    const char* nom;
    Json camion;
    Json km;
    bool camionEcrit;
  };
  // The truck is written when the typed value is at least the stored meter, equality included, or
  // when the truck has no meter yet. 99000 against 100000 would turn it back and is left out.
  const Cas cas[] = {
      {"below the stored meter", camion(100000), 99000, false},
      {"above it", camion(100000), 101000, true},
      {"equal to it", camion(100000), 100000, true},
      {"a truck without meter", camion(nullptr), 5000, true},
      {"no value typed", camion(100000), nullptr, false},
      {"no truck", nullptr, 101000, false},
  };
  for (const Cas& c : cas) {
    // The circumstance belongs to the meter reading: it must reach the truck's row and stay out of
    // the trip's.
    const Json saisie = {
        {"charge_litres", 30000},       {"charge_le", "2026-11-03"},       {"km_depart", c.km},
        {"bons_carburant_remis", true}, {"frais_route_remis_le", nullptr}, {"circonstance", "au départ pour Siguiri"}};
    const auto lot = lotChargement(VOYAGE, saisie, c.camion);
    // The size is asserted before lot[1] is read, as that write is there in only some of the
    // cases.
    ASSERT_EQ(lot.size(), c.camionEcrit ? 2u : 1u) << c.nom;
    // The trip keeps the typed km_depart even when it is below the truck's meter; only the truck
    // is spared. The boolean true is stored as 1.
    EXPECT_EQ(lot[0].donnees, Json({{"charge_litres", 30000},
                                    {"charge_le", "2026-11-03"},
                                    {"km_depart", c.km},
                                    {"bons_carburant_remis", 1},
                                    {"frais_route_remis_le", nullptr}}))
        << c.nom;
    if (!c.camionEcrit) continue;
    EXPECT_EQ(lot[1].table, "camions") << c.nom;
    EXPECT_EQ(lot[1].id, CAMION) << c.nom;
    // The reading is dated with the day of loading and not with the current instant.
    EXPECT_EQ(lot[1].donnees, Json({{"kilometrage", c.km},
                                    {"kilometrage_releve_le", "2026-11-03"},
                                    {"kilometrage_circonstance", "au départ pour Siguiri"}}))
        << c.nom;
  }
}

TEST(GestesDuVoyage, OnlyTheFirstUnloadingCarriesTheDeviceThatEnteredIt) {
  const Json saisie = {{"depote_litres", 29700},
                       {"depote_le", "2026-11-04"},
                       {"contre_plein_litres", 300},
                       {"contre_plein_regle_sur_place", true},
                       {"bon_signe", false}};
  // No unloaded litres are stored on this trip, so this counts as the first entry and is stamped
  // with the instant and the device.
  const auto premier = lotDepotage(voyage({{"charge_litres", 30000}}), saisie, nullptr, "poste", contexte());
  ASSERT_EQ(tables(premier), std::vector<std::string>{"voyages"});
  EXPECT_EQ(premier[0].donnees, Json({{"depote_litres", 29700},
                                      {"depote_le", "2026-11-04"},
                                      {"contre_plein_litres", 300},
                                      {"contre_plein_regle_sur_place", 1},
                                      {"bon_signe", 0},
                                      {"depote_saisi_le", MAINTENANT},
                                      {"depote_saisi_sur", "poste"}}));
  // A stored 0 already counts as an unloading: only a missing value makes it the first. The
  // correction from the telephone must leave the earlier stamp alone, so neither column may appear
  // in its data.
  const auto correction =
      lotDepotage(voyage({{"charge_litres", 30000}, {"depote_litres", 0}}), saisie, nullptr, "telephone", contexte());
  EXPECT_FALSE(correction[0].donnees.contains("depote_saisi_le"));
  EXPECT_FALSE(correction[0].donnees.contains("depote_saisi_sur"));
}

TEST(GestesDuVoyage, TickTheOwnTransportNoteOnlyWhileItIsLoadedAndNotYetDelivered) {
  const Json depotage = {{"depote_litres", 29700},
                         {"depote_le", "2026-11-04"},
                         {"contre_plein_litres", 300},
                         {"contre_plein_regle_sur_place", false},
                         {"bon_signe", false}};
  Json signe = depotage;
  signe["bon_signe"] = true;
  Json surPlace = depotage;
  surPlace["contre_plein_regle_sur_place"] = true;
  // With nothing unloaded the whole load is missing, which is how the case below reaches the upper
  // limit of the shortage.
  Json rienDepote = depotage;
  rienDepote["depote_litres"] = 0;
  // bon_livraison_id ties the trip to the note. Without it, the note is left alone even when one
  // is passed in, as the first case shows.
  const Json propre = voyage({{"bon_livraison_id", BON}, {"charge_litres", 30000}});
  const Json arrive = bon({{"arrivee_saisie_le", "2026-11-04T09:00:00Z"}});
  // The shortage is the loading minus the unloading, 30000 - 29700 = 300. This is what the note
  // gets when nothing is signed or settled on the spot.
  const Json arrivee = {{"manquant_litres", 300},
                        {"contre_plein_litres", 300},
                        {"contre_plein_regle_sur_place", 0},
                        {"arrivee_saisie_le", MAINTENANT}};
  const Json retour = {{"retour_remis_le", "2026-11-06"},
                       {"retour_recu_par", nullptr},
                       {"km_retour", nullptr},
                       {"circonstance", "au retour de Siguiri"}};
  struct Cas {
    const char* nom;
    // Each lot is computed while the table is built, so the loop further down only compares.
    std::vector<Ecriture> lot;
    Json bonEcrit;  // null: no write on the note
  };
  // Settled on the spot, the shortage stays at 300 but the note's contre_plein_litres falls to 0.
  // With 31000 loaded and 0 unloaded, 31000 is capped at the note's 30000. Without a loading on
  // the trip, the note's 30100 gives 400, and contre_plein_litres is 400 too although 300 was
  // typed: it follows the shortage. A signature or a return slip marks the note as delivered only
  // once its arrival is recorded.
  const Cas cas[] = {
      {"a trip without note", lotDepotage(voyage({{"charge_litres", 30000}}), depotage, bon(), "poste", contexte()),
       nullptr},
      {"the note missing", lotDepotage(propre, depotage, nullptr, "poste", contexte()), nullptr},
      {"the note cancelled",
       lotDepotage(propre, depotage, bon({{"annule_le", "2026-11-03T09:00:00Z"}}), "poste", contexte()), nullptr},
      {"the note not loaded", lotDepotage(propre, depotage, bon({{"charge_le", nullptr}}), "poste", contexte()),
       nullptr},
      {"the note delivered and signed",
       lotDepotage(propre, signe, bon({{"livre_signe_le", "2026-11-05T09:00:00Z"}}), "poste", contexte()), nullptr},
      {"an unloading: its arrival", lotDepotage(propre, depotage, bon(), "poste", contexte()), arrivee},
      {"an unloading signed: delivered too", lotDepotage(propre, signe, bon(), "poste", contexte()),
       plus(arrivee, {{"livre_signe_le", MAINTENANT}})},
      {"the shortage paid on the spot", lotDepotage(propre, surPlace, bon(), "poste", contexte()),
       plus(arrivee, {{"contre_plein_litres", 0}, {"contre_plein_regle_sur_place", 1}})},
      {"the shortage at most the note's loaded litres",
       lotDepotage(voyage({{"bon_livraison_id", BON}, {"charge_litres", 31000}}), rienDepote,
                   bon({{"charge_litres", 30000}}), "poste", contexte()),
       plus(arrivee, {{"manquant_litres", 30000}, {"contre_plein_litres", 30000}})},
      {"the note's quantity when the trip has no loading",
       lotDepotage(voyage({{"bon_livraison_id", BON}}), depotage, bon({{"quantite_litres", 30100}}), "poste",
                   contexte()),
       plus(arrivee, {{"manquant_litres", 400}, {"contre_plein_litres", 400}})},
      {"the signature alone without arrival", lotBonSigne(propre, bon(), contexte()), nullptr},
      {"the signature alone after the arrival",
       lotBonSigne(propre, arrive, contexte()),
       {{"livre_signe_le", MAINTENANT}}},
      {"the return slip after the arrival",
       lotRetourRemis(propre, retour, arrive, nullptr, contexte()),
       {{"livre_signe_le", MAINTENANT}}},
  };
  for (const Cas& c : cas) {
    // The trip is written in each case; what varies is whether a second write, on the note,
    // follows it.
    ASSERT_EQ(c.lot.size(), c.bonEcrit.is_null() ? 1u : 2u) << c.nom;
    EXPECT_EQ(c.lot[0].table, "voyages") << c.nom;
    if (c.bonEcrit.is_null()) continue;
    EXPECT_EQ(c.lot[1].table, "bons_livraison") << c.nom;
    EXPECT_EQ(c.lot[1].id, BON) << c.nom;
    EXPECT_EQ(c.lot[1].donnees, c.bonEcrit) << c.nom;
  }
}

TEST(GestesDuVoyage, WriteOnlyTheStagesThatChangedAndNeverDropOne) {
  // The stored stage uuid(22) has no counterpart among the typed ones, and uuid(23) is typed but
  // not stored, so both kinds of mismatch are covered.
  const Json avant = Json::array(
      {etape(uuid(20), 1, "Au départ", 100), etape(uuid(21), 2, "Mamou", 80), etape(uuid(22), 3, "Kankan", 60)});
  const Json saisies = Json::array({etape(uuid(20), 1, "Au départ", 100), etape(uuid(21), 2, "Mamou", 120),
                                    etape(nullptr, 3, "Kouroussa", 40), etape(uuid(23), 4, "Siguiri", 10)});
  const auto lot = ecrituresDesEtapes(avant, saisies, VOYAGE, contexte(), {uuid(30)});
  // Three writes for four typed stages: uuid(20) is unchanged and skipped. Nothing is written for
  // the stored uuid(22) either, so leaving a stage out of the form does not remove it.
  ASSERT_EQ(lot.size(), 3u);
  EXPECT_EQ(lot[0].operation, "PATCH");
  EXPECT_EQ(lot[0].id, uuid(21));
  // Only the litres changed, 80 to 120, but the PATCH carries all five columns of the stage.
  EXPECT_EQ(lot[0].donnees, Json({{"rang", 2},
                                  {"libelle", "Mamou"},
                                  {"lieu", nullptr},
                                  {"station_carburant_id", STATION_CARBURANT},
                                  {"litres", 120}}));
  EXPECT_EQ(lot[1].operation, "PUT");
  EXPECT_EQ(lot[1].id, uuid(30));
  // A created stage gets its link to the trip and its creation instant here, as neither comes from
  // the form.
  EXPECT_EQ(lot[1].donnees["voyage_id"], VOYAGE);
  EXPECT_EQ(lot[1].donnees["cree_le"], MAINTENANT);
  EXPECT_EQ(lot[2].operation, "PATCH") << "a stage with an id but nothing stored";
  EXPECT_EQ(lot[2].id, uuid(23));
  // The stage without id needs one from the caller; an empty list must throw instead of writing a
  // row without id.
  EXPECT_THROW(ecrituresDesEtapes(avant, saisies, VOYAGE, contexte(), {}), std::invalid_argument);
}

TEST(GestesDuVoyage, EachLotPassesTheRulesInTurn) {
  LecteurMemoire l = societe();
  // The ids go to the trip first, then to the stages in order, so the stages are uuid(8) and
  // uuid(9). The correction below relies on this to find the first one again.
  const auto creation = lotCreerVoyage(saisieVoyage(), contexte(), {VOYAGE, uuid(8), uuid(9)});
  ASSERT_EQ(tables(creation), (std::vector<std::string>{"voyages", "etapes_voyage", "etapes_voyage"}));
  rejouerLeLot(l, creation, "creation with stages");
  const Json& cree = creation[0].donnees;
  // The trip starts with no actual costs, null and not 0, while the signature starts at 0, meaning
  // not signed.
  EXPECT_EQ(cree["frais_reels"], nullptr);
  EXPECT_EQ(cree["bon_signe"], 0);
  EXPECT_EQ(cree["forfait_litres"], 300);
  EXPECT_EQ(cree["frais_mission"], 50000);
  EXPECT_EQ(cree["cree_le"], MAINTENANT);

  // Stage uuid(9) is missing from the corrected list but stays stored at rank 2, so the new stage
  // takes rank 3 and the id uuid(10). The 320 litres match what is then stored: 220 + 100 + 0.
  const auto forfait = lotCorrigerForfait(
      VOYAGE,
      {{"litres", 320},
       {"prixLitre", 1200000},
       {"fraisRoute", 400000},
       {"carburantEn", "argent"},
       {"etapes", Json::array({etape(uuid(8), 1, "Au départ", 220), etape(nullptr, 3, "Kankan", 0)})}},
      l.lignes("etapes_voyage", "voyage_id", VOYAGE), 175000, std::nullopt, contexte(), {uuid(10)});
  ASSERT_EQ(tables(forfait), (std::vector<std::string>{"voyages", "etapes_voyage", "etapes_voyage"}));
  // The exact comparison shows that the argument passed as std::nullopt adds no column: the bonus
  // is the only pay value in the PATCH.
  EXPECT_EQ(forfait[0].donnees, Json({{"forfait_litres", 320},
                                      {"forfait_prix_litre", 1200000},
                                      {"forfait_frais_route", 400000},
                                      {"carburant_en", "argent"},
                                      {"prime", 175000}}));
  rejouerLeLot(l, forfait, "allowance corrected");

  const Json chargement = {{"charge_litres", 30000},
                           {"charge_le", "2026-11-03"},
                           {"km_depart", 101000},
                           {"bons_carburant_remis", false},
                           {"frais_route_remis_le", "2026-11-03"},
                           {"circonstance", "au départ pour Siguiri"}};
  // The truck is read back from the company, which must hold it since the result is dereferenced
  // at once. Its meter of 100000 is below 101000, so a second write is expected.
  const auto charge = lotChargement(VOYAGE, chargement, *l.ligne("camions", CAMION));
  ASSERT_EQ(tables(charge), (std::vector<std::string>{"voyages", "camions"}));
  rejouerLeLot(l, charge, "loading");

  const Json depotage = {{"depote_litres", 29700},
                         {"depote_le", "2026-11-04"},
                         {"contre_plein_litres", 300},
                         {"contre_plein_regle_sur_place", false},
                         {"bon_signe", false}};
  // The trip is read again before each step because the previous lot changed it; a copy kept from
  // the creation would lack the loading. This trip has no delivery note, hence the null.
  rejouerLeLot(l, lotDepotage(*l.ligne("voyages", VOYAGE), depotage, nullptr, "telephone", contexte()), "unloading");
  rejouerLeLot(l, lotBonSigne(*l.ligne("voyages", VOYAGE), nullptr, contexte()), "signed");
  const Json retour = {{"retour_remis_le", "2026-11-06"},
                       {"retour_recu_par", "Awa"},
                       {"km_retour", 102400},
                       {"circonstance", "au retour de Siguiri"}};
  const auto remis =
      lotRetourRemis(*l.ligne("voyages", VOYAGE), retour, nullptr, *l.ligne("camions", CAMION), contexte());
  // 102400 is above the 101000 stored by the loading, so the return moves the truck's meter once
  // more.
  ASSERT_EQ(tables(remis), (std::vector<std::string>{"voyages", "camions"}));
  rejouerLeLot(l, remis, "return slip");
  EXPECT_EQ((*l.ligne("camions", CAMION))["kilometrage"], 102400);
  // The remaining steps run after the return slip, which checks that the rules still let a slip be
  // put back to waiting, the pay be corrected and the road money be recorded.
  rejouerLeLot(l, lotRetourEnAttente(VOYAGE), "waiting again");
  rejouerLeLot(l, lotCorrigerPaie(VOYAGE, 160000, 50000, 20000), "pay corrected");
  rejouerLeLot(l, lotFraisRemis(VOYAGE, "2026-11-04"), "road money handed");
}

TEST(GestesDuVoyage, AnOwnTransportUnloadingPassesTheNoteRuleToo) {
  LecteurMemoire l = societe();
  l.avec("clients", donneesCompletes("clients", {{"id", uuid(40)}}));
  // The note is itself judged by the rules here, so it needs a real client and an order whose
  // product, destination and quantity agree with its own.
  l.avec("bons_commande", donneesCompletes("bons_commande", {{"id", uuid(41)},
                                                             {"client_id", uuid(40)},
                                                             {"produit_id", "gasoil"},
                                                             {"destination_id", "siguiri"},
                                                             {"quantite_litres", 30000}}));
  l.avec("bons_livraison", bon({{"client_id", uuid(40)}, {"bon_commande_id", uuid(41)}}));
  // The trip is stored as already loaded, with the same 30000 litres as the note, so the unloading
  // can come directly after it.
  l.avec("voyages", voyage({{"bon_livraison_id", BON}, {"charge_litres", 30000}, {"charge_le", "2026-11-03"}}));
  const Json depotage = {{"depote_litres", 29700},
                         {"depote_le", "2026-11-04"},
                         {"contre_plein_litres", 300},
                         {"contre_plein_regle_sur_place", false},
                         {"bon_signe", true}};
  const auto lot =
      lotDepotage(*l.ligne("voyages", VOYAGE), depotage, *l.ligne("bons_livraison", BON), "poste", contexte());
  // The trip has to precede the note, and both writes must be accepted in that order.
  ASSERT_EQ(tables(lot), (std::vector<std::string>{"voyages", "bons_livraison"}));
  rejouerLeLot(l, lot, "own-transport unloading");
  const Json note = *l.ligne("bons_livraison", BON);
  // 30000 loaded minus 29700 unloaded; since bon_signe is true, the same write also marks the note
  // as delivered.
  EXPECT_EQ(note["manquant_litres"], 300);
  EXPECT_EQ(note["livre_signe_le"], MAINTENANT);
}

TEST(GestesDuVoyage, ATripAtActualCostsTakesItsCostsThenIsCancelled) {
  LecteurMemoire l = societe();
  // The form creates trips paid by allowance, so the column is overridden to let the actual costs
  // be entered.
  l.avec("voyages", voyage({{"frais_au", "frais_reels"}}));
  rejouerLeLot(l, lotFraisReels(VOYAGE, 380000), "actual costs");
  // Cancelling comes after the costs are stored, so the rule judges a trip that already has them.
  // The row stays and receives the instant of the cancellation.
  rejouerLeLot(l, lotAnnulerVoyage(VOYAGE, contexte()), "cancelled");
  EXPECT_EQ((*l.ligne("voyages", VOYAGE))["annule_le"], MAINTENANT);
}

}  // namespace
}  // namespace ambrelune::transport
