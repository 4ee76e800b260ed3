/*
 * Checks the rules on trip allowances, their stages and the fuel stations, then the functions that
 * sort, value and total allowances. The first test replays proposed writes, one by one, against a
 * small in-memory company and compares each verdict with an expected code, message and field. The
 * later tests call the calculations directly on hand-made JSON rows, with no stored data behind
 * them. The rule cases depend on the exact rows of the shared fixture, so a change to one of those
 * rows can change the verdict of several cases.
 */
#include "transport/frais_de_voyage.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

// Fixed ids let a case point at a stored row or, with a number the fixture does not use, at a row
// that does not exist.
const std::string KINDIA = uuid(10);
const std::string FORFAIT_UNIQUE = uuid(20);
const std::string FORFAIT_KINDIA = uuid(21);
const std::string STATION = uuid(30);

// Holds just enough rows for the refusals to have something to collide with: one destination, an
// allowance for it, an allowance without destination, one stage and one fuel station.
LecteurMemoire fraisDeVoyage() {
  LecteurMemoire lecteur;
  lecteur.avec("destinations", nationale("destinations", {{"id", KINDIA}}));
  // A null destination_id makes this the single allowance, the one a second allowance without
  // destination must collide with.
  lecteur.avec("forfaits_voyage",
               donneesCompletes("forfaits_voyage",
                                {{"id", FORFAIT_UNIQUE}, {"destination_id", nullptr}, {"carburant_en", "bons"}}));
  lecteur.avec("forfaits_voyage",
               donneesCompletes("forfaits_voyage",
                                {{"id", FORFAIT_KINDIA}, {"destination_id", KINDIA}, {"carburant_en", "bons"}}));
  // Rank 1 is taken on Kindia's allowance only. The same rank on FORFAIT_UNIQUE is therefore free,
  // which shows that ranks are unique within an allowance and not across the table.
  lecteur.avec(
      "etapes_forfait",
      donneesCompletes("etapes_forfait",
                       {{"id", uuid(40)}, {"forfait_id", FORFAIT_KINDIA}, {"rang", 1}, {"libelle", "Au départ"}}));
  lecteur.avec("stations_carburant",
               donneesCompletes("stations_carburant", {{"id", STATION}, {"nom", "Station de Coyah"}}));
  return lecteur;
}

TEST(RegleFraisDeVoyage, AllowancesStagesAndFuelStationsInOrder) {
  // One proposed write and the verdict it must get. An empty Attendu marks a write that must be
  // accepted.
  struct Cas {
    const char* nom;
    const char* table;
    const char* operation;
    std::string id;
    // PUT cases pass a full row through donneesCompletes, while PATCH cases give only the columns
    // that change, so a rule must also judge a partial write.
    Json donnees;
    Attendu attendu;
  };
  // uuid(22), uuid(32) and uuid(41) are new rows, while uuid(11), uuid(29) and uuid(31) are
  // references that lead nowhere. The cases that rewrite a stage at its own rank or a station in
  // another case check that a row is not taken for its own duplicate. "STATION DE CÔYAH" must
  // collide with "Station de Coyah", so names are compared without accents or case.
  const Cas cas[] = {
      {"a second single allowance",
       "forfaits_voyage",
       "PUT",
       uuid(22),
       donneesCompletes("forfaits_voyage", {{"carburant_en", "bons"}}),
       {"forfait_deja_regle", "Le forfait unique est déjà réglé.", "destination_id"}},
      {"a second allowance for Kindia",
       "forfaits_voyage",
       "PUT",
       uuid(22),
       donneesCompletes("forfaits_voyage", {{"destination_id", KINDIA}, {"carburant_en", "argent"}}),
       {"forfait_deja_regle", "Cette destination a déjà son forfait.", "destination_id"}},
      {"an allowance for an unknown destination",
       "forfaits_voyage",
       "PUT",
       uuid(22),
       donneesCompletes("forfaits_voyage", {{"destination_id", uuid(11)}, {"carburant_en", "bons"}}),
       {"destination_introuvable", "Choisissez une destination de la grille.", "destination_id"}},
      {"negative road expenses",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_KINDIA,
       {{"frais_route", -1}},
       {"frais_invalides", "Les frais de route sont un montant en francs, zéro ou plus.", "frais_route"}},
      {"a negative bonus",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_KINDIA,
       {{"prime", -1}},
       {"prime_invalide", "La prime est un montant en francs, zéro ou plus.", "prime"}},
      {"negative mission expenses",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_KINDIA,
       {{"frais_mission", -5}},
       {"frais_mission_invalides", "Les frais de mission sont un montant en francs, zéro ou plus.", "frais_mission"}},
      {"fuel in kind",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_KINDIA,
       {{"carburant_en", "nature"}},
       {"carburant_invalide", "Le carburant du forfait se donne en bons ou en argent.", "carburant_en"}},
      {"the allowance moved to another destination",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_UNIQUE,
       {{"destination_id", KINDIA}},
       {"destination_figee", "Le forfait est celui de sa destination : elle ne change plus.", "destination_id"}},
      {"the allowance's amounts changed",
       "forfaits_voyage",
       "PATCH",
       FORFAIT_KINDIA,
       {{"frais_route", 300000}, {"prime", 150000}},
       {}},

      {"a stage of rank 2",
       "etapes_forfait",
       "PUT",
       uuid(41),
       donneesCompletes("etapes_forfait",
                        {{"forfait_id", FORFAIT_KINDIA}, {"rang", 2}, {"station_carburant_id", STATION}}),
       {}},
      {"a second stage of rank 1",
       "etapes_forfait",
       "PUT",
       uuid(41),
       donneesCompletes("etapes_forfait", {{"forfait_id", FORFAIT_KINDIA}, {"rang", 1}}),
       {"rang_deja_pris", "Une autre étape de ce forfait a déjà ce rang.", "rang"}},
      {"rank 1 on another allowance",
       "etapes_forfait",
       "PUT",
       uuid(41),
       donneesCompletes("etapes_forfait", {{"forfait_id", FORFAIT_UNIQUE}, {"rang", 1}}),
       {}},
      {"the stage rewritten at its own rank", "etapes_forfait", "PATCH", uuid(40), {{"rang", 1}, {"litres", 120}}, {}},
      {"a stage of no allowance",
       "etapes_forfait",
       "PUT",
       uuid(41),
       donneesCompletes("etapes_forfait", {{"forfait_id", uuid(29)}, {"rang", 1}}),
       {"forfait_introuvable", "Ce forfait n'existe pas.", "forfait_id"}},
      {"a stage moved to another allowance",
       "etapes_forfait",
       "PATCH",
       uuid(40),
       {{"forfait_id", FORFAIT_UNIQUE}},
       {"etape_figee", "L'étape reste dans son forfait.", "forfait_id"}},
      {"rank 0",
       "etapes_forfait",
       "PATCH",
       uuid(40),
       {{"rang", 0}},
       {"rang_invalide", "Le rang d'une étape est un nombre à partir de 1.", "rang"}},
      {"a stage without name",
       "etapes_forfait",
       "PATCH",
       uuid(40),
       {{"libelle", " "}},
       {"etape_sans_libelle", "Nommez l'étape : « Au départ », « À Kindia ».", "libelle"}},
      {"negative litres",
       "etapes_forfait",
       "PATCH",
       uuid(40),
       {{"litres", -1}},
       {"litres_invalides", "Les litres d'une étape sont un nombre entier, zéro ou plus.", "litres"}},
      {"an unknown fuel station",
       "etapes_forfait",
       "PATCH",
       uuid(40),
       {{"station_carburant_id", uuid(31)}},
       {"station_introuvable", "Cette station n'est pas dans vos stations des bons carburant.",
        "station_carburant_id"}},

      {"a fuel station named like another but for accents and case",
       "stations_carburant",
       "PUT",
       uuid(32),
       donneesCompletes("stations_carburant", {{"nom", "STATION DE CÔYAH"}}),
       {"station_deja_connue", "Cette station est déjà dans la liste.", "nom"}},
      {"the station renamed in its own case",
       "stations_carburant",
       "PATCH",
       STATION,
       {{"nom", "Station de COYAH"}},
       {}},
      {"a fuel station without name",
       "stations_carburant",
       "PUT",
       uuid(32),
       donneesCompletes("stations_carburant", {{"nom", ""}}),
       {"nom_absent", "Écrivez le nom de la station.", "nom"}},
      {"a fuel station with a short phone",
       "stations_carburant",
       "PUT",
       uuid(32),
       donneesCompletes("stations_carburant", {{"nom", "Station de Kindia"}, {"telephone", "6551"}}),
       {"telephone_invalide", nullptr, "telephone"}},
      {"another fuel station",
       "stations_carburant",
       "PUT",
       uuid(32),
       donneesCompletes("stations_carburant", {{"nom", "Station de Kindia"}, {"telephone", "655102030"}}),
       {}},
  };
  // The reader is const and no accepted write is put back into it, so every case is judged against
  // the same rows and the order of the cases does not matter.
  const LecteurMemoire lecteur = fraisDeVoyage();
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({c.table, c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()), c.attendu, c.nom);
  }
}

// The total sits under "forfait", where the ordering functions look for it, and not beside the
// name.
Json ligne(const char* nom, std::int64_t total) { return {{"nom", nom}, {"forfait", {{"total", total}}}}; }

TEST(FraisDeVoyage, OrderAndHighestOfTheAllowances) {
  // Three rows tie at 500 and are given out of order, so the expected list can only come from
  // sorting by total downwards and then by name. "Édéa" must land between Coyah and Kindia; a
  // plain byte comparison would put its accented letter after K.
  const Json lignes = {ligne("Kindia", 500), ligne("Boké", 900), ligne("Coyah", 500), ligne("Édéa", 500)};
  std::vector<std::string> noms;
  for (const Json& l : ordreDesForfaits(lignes)) noms.push_back(l["nom"]);
  EXPECT_EQ(noms, (std::vector<std::string>{"Boké", "Coyah", "Édéa", "Kindia"}));
  EXPECT_EQ(forfaitLePlusEleve(lignes)["nom"], "Boké");
  // On a tie the first row given wins: Kindia is kept although Coyah comes first by name.
  EXPECT_EQ(forfaitLePlusEleve(Json{ligne("Kindia", 500), ligne("Coyah", 500)})["nom"], "Kindia");
  // When no total is above zero there is no highest allowance, and the result is null instead of
  // an arbitrary row.
  EXPECT_TRUE(forfaitLePlusEleve(Json{ligne("Kindia", 0), ligne("Coyah", 0)}).is_null());

  // Only a null allowance counts as not set. The next call passes an allowance with a single
  // column and no stages, and that is enough for it to count as set.
  const LigneDeForfait pasRegle = ligneDeForfait(KINDIA, nullptr, Json::array(), 1200000);
  EXPECT_TRUE(pasRegle.pasRegle);
  const LigneDeForfait regle = ligneDeForfait(KINDIA, {{"frais_route", 1}}, Json::array(), 1200000);
  EXPECT_FALSE(regle.pasRegle);
  // 120 litres at 1200000 give 1440000 and not 144000000, so the price is carried at a hundred
  // times the unit of the amount.
  EXPECT_EQ(valeurDeLEtape(120, 1200000), 1440000);
}

TEST(FraisDeVoyage, AllowancesHandedOutCountOncePerRun) {
  // The first trip counts 100 × 1200000 / 100 + 300000 = 1500000, as a missing forfait_compte
  // still counts. The second is left out by forfait_compte false, the third by its cancellation.
  // The last has no litres and adds only its 50000 of road costs.
  const Json voyages = Json::parse(R"([
      {"forfait_litres": 100, "forfait_prix_litre": 1200000, "forfait_frais_route": 300000},
      {"forfait_litres": 100, "forfait_prix_litre": 1200000, "forfait_frais_route": 300000, "forfait_compte": false},
      {"forfait_litres": 100, "forfait_prix_litre": 1200000, "forfait_frais_route": 300000,
       "annule_le": "2026-11-02T08:00:00Z"},
      {"forfait_litres": 0, "forfait_prix_litre": 1200000, "forfait_frais_route": 50000, "forfait_compte": true}])");
  EXPECT_EQ(forfaitsRemis(voyages), 1500000 + 50000);
}

TEST(FraisDeVoyage, TheFormOffersTheDestinationsOfTheDepotsServedWithoutALineByName) {
  const Json destinations = Json::parse(R"([
      {"id": "kindia", "depot_id": "conakry", "nom": "Kindia"},
      {"id": "boke", "depot_id": "conakry", "nom": "Boké"},
      {"id": "coyah", "depot_id": "conakry", "nom": "Coyah"},
      {"id": "siguiri", "depot_id": "kankan", "nom": "Siguiri"},
      {"id": "mandiana", "depot_id": "kankan", "nom": "Mandiana"},
      {"id": "labe", "depot_id": "mamou", "nom": "Labé"}])");
  std::vector<std::string> ids;
  // The null depot_id must be passed over without matching anything. The depots served are thus
  // conakry, through the marketer, and kankan, through the station delivered at Siguiri.
  const Json marketeurs = Json::parse(R"([{"depot_id": "conakry"}, {"depot_id": null}])");
  const Json stations = Json::parse(R"([{"destination_id": "siguiri"}])");
  // Mandiana is offered although no station is there, because Siguiri's depot makes the whole of
  // kankan served. Coyah is left out as it already has a line, and Labé because nobody is served
  // from mamou.
  for (const Json& d : destinationsAAjouter(destinations, marketeurs, stations, Json{"coyah"})) ids.push_back(d["id"]);
  // The order follows the names Boké, Kindia, Mandiana, Siguiri and not the order of the input,
  // where kindia came first.
  EXPECT_EQ(ids, (std::vector<std::string>{"boke", "kindia", "mandiana", "siguiri"}));
  // With neither marketers nor stations no depot is served, so nothing is offered even though
  // destinations exist.
  EXPECT_TRUE(destinationsAAjouter(destinations, Json::array(), Json::array(), Json::array()).empty());
}

}  // namespace
}  // namespace ambrelune::transport
