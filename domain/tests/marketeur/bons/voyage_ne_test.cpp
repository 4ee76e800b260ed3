#include "marketeur/bons/voyage_ne.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

const std::string PROPRE = uuid(1);           // the company's own carrier
const std::string AUTRE_TRANSPORTEUR = uuid(2);
const std::string MARKETEUR = uuid(3);        // the company's own marketer record
const std::string CAMION = uuid(4), CAMION_LOUE = uuid(5), CHAUFFEUR = uuid(6);
const std::string STATION = uuid(7), AUTRE_STATION = uuid(8);  // client stations
const std::string LIVREE = uuid(9);           // the delivered station of AUTRE_STATION
const std::string BON = uuid(10), AUTRE_BON = uuid(11);
const std::string FORFAIT_KINDIA = uuid(20), FORFAIT_UNIQUE = uuid(21);
const std::vector<std::string> IDS = {uuid(100), uuid(101), uuid(102), uuid(103)};

// Printed for the own carrier: truck and driver of the own fleet, to Kindia from depot d1.
Json bon(const std::string& id, const Json& plus = Json::object()) {
  Json b = donneesCompletes("bons_livraison", {{"id", id}, {"date_bon", "2026-11-09"}, {"client_nom", "Total"},
                                               {"station_nom", "Kaloum Nord"}, {"destination_id", "kindia"},
                                               {"depot_id", "d1"}, {"produit_id", "gasoil"},
                                               {"quantite_litres", 30000}, {"tarif_destination", 15000},
                                               {"transporteur_id", PROPRE}, {"camion_id", CAMION},
                                               {"chauffeur_id", CHAUFFEUR}});
  b.update(plus);
  return b;
}

Json reglages(const char* fraisAu, const char* forfaitPar = "destination") {
  return donneesCompletes("reglages_transport", {{"id", SOCIETE}, {"frais_au", fraisAu}, {"forfait_par", forfaitPar},
                                                 {"prix_litre_bons_carburant", 1200000}});
}

LecteurMemoire societe() {
  LecteurMemoire l;
  l.avec("depots", nationale("depots", {{"id", "d1"}}));
  l.avec("destinations", nationale("destinations", {{"id", "kindia"}, {"depot_id", "d1"}, {"tarif", 15000}}));
  l.avec("produits", nationale("produits", {{"id", "gasoil"}}));
  l.avec("transporteurs", donneesCompletes("transporteurs", {{"id", PROPRE}, {"propre", 1}}));
  l.avec("transporteurs", donneesCompletes("transporteurs", {{"id", AUTRE_TRANSPORTEUR}}));
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", MARKETEUR}, {"propre", 1}}));
  l.avec("camions", donneesCompletes("camions", {{"id", CAMION}, {"actif", 1}}));
  l.avec("camions", donneesCompletes("camions", {{"id", CAMION_LOUE}, {"transporteur_id", AUTRE_TRANSPORTEUR}}));
  l.avec("chauffeurs", donneesCompletes("chauffeurs", {{"id", CHAUFFEUR}, {"mode_paie", "prime"}, {"actif", 1}}));
  l.avec("stations_livrees", donneesCompletes("stations_livrees", {{"id", LIVREE}, {"marketeur_client_id", MARKETEUR},
                                                                   {"station_client_id", AUTRE_STATION}}));
  return l;
}

// What the gesture reads of the local database for that note.
Json sources(const LecteurMemoire& l, const Json& leBon, const Json& station, const Json& lesReglages) {
  const auto ligne = [&](const char* table, const Json& id) -> Json {
    const auto trouvee = id.is_string() ? l.ligne(table, id.get<std::string>()) : std::nullopt;
    return trouvee ? *trouvee : Json();
  };
  return {{"bon", leBon},
          {"stationDeLaCommande", station},
          {"transporteur", ligne("transporteurs", leBon["transporteur_id"])},
          {"voyagesDuBon", l.lignes("voyages", "bon_livraison_id", leBon["id"])},
          {"marketeurPropre", ligne("marketeurs_clients", MARKETEUR)},
          {"camion", ligne("camions", leBon["camion_id"])},
          {"chauffeur", ligne("chauffeurs", leBon["chauffeur_id"])},
          {"stationsLivrees", l.lignes("stations_livrees", "abonne_id", SOCIETE)},
          {"reglages", lesReglages},
          {"forfaits",
           Json::array({donneesCompletes("forfaits_voyage", {{"id", FORFAIT_KINDIA}, {"destination_id", "kindia"},
                                                             {"frais_route", 300000}, {"carburant_en", "argent"},
                                                             {"prime", 150000}, {"frais_mission", 90000}}),
                        donneesCompletes("forfaits_voyage", {{"id", FORFAIT_UNIQUE}, {"destination_id", nullptr},
                                                             {"frais_route", 100000}, {"carburant_en", "bons"},
                                                             {"prime", 50000}})})},
          {"etapesForfait",
           Json::array({donneesCompletes("etapes_forfait", {{"forfait_id", FORFAIT_UNIQUE}, {"rang", 2},
                                                            {"libelle", "Mamou"}, {"litres", 80}}),
                        donneesCompletes("etapes_forfait", {{"forfait_id", FORFAIT_UNIQUE}, {"rang", 1},
                                                            {"libelle", "Au départ"}, {"litres", 120}})})}};
}

ContexteEcriture duBureau() { return {SOCIETE, std::nullopt, uuid(900), true, "2026-11-09T10:52:00Z"}; }

// Replays the lot as the local database does: each accepted write is seen by the next ones.
void rejouerLeLot(LecteurMemoire& l, const std::vector<Ecriture>& lot) {
  for (const Ecriture& e : lot) {
    const Verdict verdict = rejouer(e, l, duBureau(), REGLES());
    ASSERT_TRUE(verdict.accepte) << e.table << " : " << (verdict.refus ? verdict.refus->message : "");
    Json ligne = verdict.donnees;
    ligne["id"] = e.id;
    l.avec(e.table, ligne);
  }
}

std::vector<std::string> tables(const std::vector<Ecriture>& lot) {
  std::vector<std::string> noms;
  for (const Ecriture& e : lot) noms.push_back(e.table);
  return noms;
}

TEST(EcrituresDuVoyageNe, BuildATripTheTripRulesAccept) {
  struct Cas {
    const char* nom;
    Json reglages;
    std::vector<std::string> tables;
    Json voyage;  // some of its columns
    Json etapes;  // {rang, libelle, litres} of each stage
  };
  const Cas cas[] = {
      {"at real costs: no stage, no allowance",
       reglages("frais_reels"),
       {"voyages"},
       {{"frais_au", "frais_reels"}, {"forfait_litres", 0}, {"forfait_frais_route", 0}, {"prime", 150000},
        {"carburant_en", "argent"}, {"forfait_prix_litre", 1200000}},
       Json::array()},
      {"by the destination's allowance without stage: one stage at the start",
       reglages("forfait"),
       {"voyages", "etapes_voyage"},
       {{"frais_au", "forfait"}, {"forfait_litres", 0}, {"forfait_frais_route", 300000}, {"prime", 150000},
        {"frais_mission", 0}},
       Json::parse(R"([{"rang":1,"libelle":"Au départ","litres":0}])")},
      {"by the single allowance: its stages in order",
       reglages("forfait", "unique"),
       {"voyages", "etapes_voyage", "etapes_voyage"},
       {{"forfait_litres", 200}, {"forfait_frais_route", 100000}, {"carburant_en", "bons"}, {"prime", 50000}},
       Json::parse(R"([{"rang":1,"libelle":"Au départ","litres":120},{"rang":2,"libelle":"Mamou","litres":80}])")},
      {"without transport settings: by allowance at no fuel price",
       nullptr,
       {"voyages", "etapes_voyage"},
       {{"frais_au", "forfait"}, {"forfait_prix_litre", 0}, {"forfait_frais_route", 300000}},
       Json::parse(R"([{"rang":1,"libelle":"Au départ","litres":0}])")},
  };
  for (const Cas& c : cas) {
    LecteurMemoire l = societe();
    const Json leBon = bon(BON);
    l.avec("bons_livraison", leBon);
    const auto lot = ecrituresDuVoyageNe(sources(l, leBon, AUTRE_STATION, c.reglages), "KVR/26/037", duBureau(), IDS);
    EXPECT_EQ(tables(lot), c.tables) << c.nom;
    if (lot.empty()) continue;
    const Json& voyage = lot[0].donnees;
    EXPECT_EQ(voyage["station_id"], LIVREE) << c.nom;
    EXPECT_EQ(voyage["numero_bon"], "KVR/26/037") << c.nom;
    EXPECT_EQ(voyage["bon_livraison_id"], BON) << c.nom;
    EXPECT_EQ(voyage["depart_prevu_le"], "2026-11-09") << c.nom;
    for (const auto& [colonne, valeur] : c.voyage.items()) EXPECT_EQ(voyage[colonne], valeur) << c.nom << " " << colonne;
    Json etapes = Json::array();
    for (std::size_t i = 1; i < lot.size(); ++i) {
      EXPECT_EQ(lot[i].donnees["voyage_id"], lot[0].id) << c.nom;
      etapes.push_back({{"rang", lot[i].donnees["rang"]}, {"libelle", lot[i].donnees["libelle"]},
                        {"litres", lot[i].donnees["litres"]}});
    }
    EXPECT_EQ(etapes, c.etapes) << c.nom;
    rejouerLeLot(l, lot);
  }
}

TEST(EcrituresDuVoyageNe, GiveNothingWhenTheCompanyDoesNotCarryTheNoteOrAlreadyHasItsTrip) {
  struct Cas {
    const char* nom;
    Json bon;
    bool dejaUnVoyage = false;
  };
  const Cas cas[] = {
      {"an outside carrier's truck", bon(BON, {{"camion_id", CAMION_LOUE}})},
      {"an outside carrier", bon(BON, {{"transporteur_id", AUTRE_TRANSPORTEUR}})},
      {"a cancelled note", bon(BON, {{"annule_le", "2026-11-09T11:00:00Z"}})},
      {"no driver yet", bon(BON, {{"chauffeur_id", nullptr}, {"chauffeur_nom", nullptr}})},
      {"a reprint: the note's trip exists", bon(BON), true},
  };
  for (const Cas& c : cas) {
    LecteurMemoire l = societe();
    Json s = sources(l, c.bon, STATION, reglages("forfait"));
    if (c.dejaUnVoyage) s["voyagesDuBon"] = Json::array({{{"id", uuid(50)}, {"bon_livraison_id", BON}}});
    EXPECT_TRUE(ecrituresDuVoyageNe(s, "KVR/26/037", duBureau(), IDS).empty()) << c.nom;
  }
}

TEST(EcrituresDuVoyageNe, TwoNotesToOneClientStationMakeOneDeliveredStation) {
  LecteurMemoire l = societe();
  const Json premier = bon(BON);
  l.avec("bons_livraison", premier);
  const auto lot = ecrituresDuVoyageNe(sources(l, premier, STATION, reglages("frais_reels")), "KVR/26/037", duBureau(), IDS);
  ASSERT_EQ(tables(lot), (std::vector<std::string>{"stations_livrees", "voyages"}));
  EXPECT_EQ(lot[0].donnees["nom"], "Kaloum Nord");
  EXPECT_EQ(lot[0].donnees["station_client_id"], STATION);
  EXPECT_EQ(lot[0].donnees["marketeur_client_id"], MARKETEUR);
  EXPECT_EQ(lot[1].donnees["station_id"], lot[0].id);
  rejouerLeLot(l, lot);

  const Json second = bon(AUTRE_BON);
  l.avec("bons_livraison", second);
  const std::vector<std::string> autresIds = {uuid(110), uuid(111)};
  const auto suivant = ecrituresDuVoyageNe(sources(l, second, STATION, reglages("frais_reels")), "KVR/26/038", duBureau(), autresIds);
  ASSERT_EQ(tables(suivant), std::vector<std::string>{"voyages"});
  EXPECT_EQ(suivant[0].donnees["station_id"], lot[0].id);
  rejouerLeLot(l, suivant);
}

TEST(EcrituresDuVoyageNe, ANoteWithoutOrderStationIsDeliveredUnderItsName) {
  LecteurMemoire l = societe();
  l.avec("stations_livrees", donneesCompletes("stations_livrees", {{"id", uuid(30)}, {"marketeur_client_id", MARKETEUR},
                                                                   {"nom", "Total"}}));
  const Json sansStation = bon(BON, {{"station_nom", nullptr}});
  const auto lot = ecrituresDuVoyageNe(sources(l, sansStation, nullptr, reglages("frais_reels")), "KVR/26/037", duBureau(), IDS);
  ASSERT_EQ(tables(lot), std::vector<std::string>{"voyages"});
  EXPECT_EQ(lot[0].donnees["station_id"], uuid(30));
}

}  // namespace
}  // namespace ambrelune::marketeur
