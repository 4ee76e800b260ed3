/*
 * Checks the writes that set or clear a company's own destination tariffs and price structures,
 * and the two lists that show months and station prices. Each lot function returns writes without
 * applying them: a PUT under the supplied id when the company has no row yet, otherwise a PATCH of
 * the existing one. The tests compare those writes field by field, then replay them through the
 * rules to see that they are accepted. The two list functions are checked on literal rows, with no
 * reader involved.
 */
#include "marketeur/referentiels/gestes_referentiels.h"

#include <gtest/gtest.h>

#include "marketeur/referentiels/historique_des_mois.h"
#include "marketeur/referentiels/prix_des_stations.h"
#include "socle/formats.h"
#include "socle/lecteur_memoire.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle::essai;

const std::string CREE_LE = "2026-11-02T08:00:00Z";

// Kindia and Coyah in the grid, the company's override of Coyah; the essence and gasoil structures of
// November, the company's override of the gasoil one.
socle::LecteurMemoire referentiels() {
  // Overrides exist for d-coyah and gasoil-nov only, so d-kindia and essence-nov exercise creation
  // while the other two exercise a change. In an override row, null means that the national value
  // applies.
  return socle::LecteurMemoire(Json{
      {"destinations", {{{"id", "d-kindia"}, {"nom", "Kindia"}, {"tarif", 35000}},
                        {{"id", "d-coyah"}, {"nom", "Coyah"}, {"tarif", 18000}}}},
      {"destinations_abonne",
       {{{"id", uuid(2)}, {"abonne_id", SOCIETE}, {"destination_id", "d-coyah"}, {"tarif", 21000},
         {"nom", nullptr}, {"active", nullptr}, {"cree_le", CREE_LE}}}},
      {"structures_prix", {{{"id", "essence-nov"}, {"produit_id", "essence"}, {"prix_sortie_depot", 982000}},
                           {{"id", "gasoil-nov"}, {"produit_id", "gasoil"}, {"prix_sortie_depot", 987000}}}},
      {"structures_prix_abonne",
       {{{"id", uuid(3)}, {"abonne_id", SOCIETE}, {"structure_id", "gasoil-nov"}, {"marge_distributeur", 39000},
         {"cree_le", CREE_LE}}}},
  });
}

void acceptes(const socle::LecteurMemoire& lecteur, const std::vector<socle::Ecriture>& lot, const char* nom) {
  // The reader is const, so each write is judged against the starting rows and not against the
  // effect of the writes before it in the lot. The empty expected verdict stands for acceptance.
  for (const socle::Ecriture& e : lot) {
    verifierVerdict(socle::rejouer(e, lecteur, contexte(), socle::REGLES()), {}, nom);
  }
}

TEST(GestesReferentiels, ADestinationGetsOneRowPatchedOnceItExistsAndEmptiedToReturnToTheGrid) {
  const auto lecteur = referentiels();
  const Json surcharge = *lecteur.ligne("destinations_abonne", uuid(2));

  // A null override selects creation, and uuid(7) becomes the new row's id. The tariff of 0 must
  // survive as 0: treating it as absent would bring back the grid's 35,000.
  const auto nouvelle =
      lotModifierDestination("d-kindia", nullptr, {{"tarif", 0}, {"nom", nullptr}, {"active", false}}, contexte(), uuid(7));
  ASSERT_EQ(nouvelle.size(), 1u);
  EXPECT_EQ(nouvelle[0].operation, "PUT");
  EXPECT_EQ(nouvelle[0].id, uuid(7));
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces. The boolean is stored as 0 or 1.
  EXPECT_EQ(nouvelle[0].donnees, (Json{{"abonne_id", SOCIETE}, {"destination_id", "d-kindia"}, {"tarif", 0},
                                       {"nom", nullptr}, {"active", 0}, {"cree_le", contexte().maintenant}}));
  acceptes(lecteur, nouvelle, "a new override");

  const auto changee = lotModifierDestination("d-coyah", surcharge, {{"nom", "Coyah centre"}, {"active", true}, {"autre", 1}},
                                              contexte(), uuid(8));
  ASSERT_EQ(changee.size(), 1u);
  // The row already exists, so its own id is used and the supplied uuid(8) goes unused.
  EXPECT_EQ(changee[0].operation, "PATCH");
  EXPECT_EQ(changee[0].id, uuid(2));
  // The changes describe the whole override, not a difference from it: the tariff is not among
  // them, so null replaces the stored 21,000. The unknown field "autre" is dropped.
  EXPECT_EQ(changee[0].donnees, (Json{{"tarif", nullptr}, {"nom", "Coyah centre"}, {"active", 1}}));
  acceptes(lecteur, changee, "a change of the row");

  const auto retour = lotRevenirALaDestinationNationale(uuid(2));
  // Returning to the grid keeps the row and empties its three fields; it does not delete it.
  EXPECT_EQ(retour, (std::vector<socle::Ecriture>{{"destinations_abonne", "PATCH", uuid(2),
                                                   {{"tarif", nullptr}, {"nom", nullptr}, {"active", nullptr}}}}));
  acceptes(lecteur, retour, "back to the grid");
}

TEST(GestesReferentiels, StructuresWriteOnlyWhatDiffersOrHasARow) {
  const auto lecteur = referentiels();
  const Json surcharge = *lecteur.ligne("structures_prix_abonne", uuid(3));
  const Json aucunMontant = Json::object();

  // Each entry holds the structure id, the company's row or null, the amounts that differ, and the
  // id to use if a row must be created.
  const auto rien = lotModifierStructures({{"essence-nov", nullptr, aucunMontant, uuid(7)}}, contexte());
  EXPECT_TRUE(rien.empty()) << "no row and nothing differing";

  const auto lot = lotModifierStructures({{"essence-nov", nullptr, {{"prix_sortie_depot", 990000}}, uuid(7)},
                                          {"gasoil-nov", surcharge, aucunMontant, uuid(8)}},
                                         contexte());
  ASSERT_EQ(lot.size(), 2u);
  EXPECT_EQ(lot[0].operation, "PUT");
  EXPECT_EQ(lot[0].id, uuid(7));
  EXPECT_EQ(lot[0].donnees["structure_id"], "essence-nov");
  EXPECT_EQ(lot[0].donnees["prix_sortie_depot"], 990000);
  // On creation, an amount that was not given is written as null.
  EXPECT_TRUE(lot[0].donnees["marge_detail"].is_null());
  EXPECT_EQ(lot[0].donnees["cree_le"], contexte().maintenant);
  EXPECT_EQ(lot[1].operation, "PATCH") << "a row is patched even when every amount follows the national one";
  EXPECT_EQ(lot[1].id, uuid(3));
  // The patch names all eleven fields although no amount was given, so nothing previously stored
  // can linger.
  EXPECT_EQ(lot[1].donnees.size(), 11u);
  acceptes(lecteur, lot, "the structures");

  const auto retour = lotRevenirAuxStructuresNationales({uuid(3)});
  ASSERT_EQ(retour.size(), 1u);
  // The return function receives only the id, so this equality also shows that the stored margin
  // of 39,000 is not carried into the patch above.
  EXPECT_EQ(retour[0].donnees, lot[1].donnees);
  acceptes(lecteur, retour, "back to the national amounts");
}

TEST(HistoriqueDesMois, SaysWhereEachMonthStandsAgainstTheDay) {
  // Newest month first. November has two rows, only one of them with a publication date, and they
  // must merge into one line, so five rows give four.
  const Json structures = Json::parse(R"([
    {"en_vigueur_le": "2026-12-01", "publiee_le": "2026-11-26"},
    {"en_vigueur_le": "2026-11-01", "publiee_le": "2026-10-27"}, {"en_vigueur_le": "2026-11-01", "publiee_le": null},
    {"en_vigueur_le": "2026-10-01", "publiee_le": null},
    {"en_vigueur_le": "2026-09-01", "publiee_le": "2026-08-27"}
  ])");
  struct Cas {
    const char* jour;
    std::vector<std::string> details;
  };
  // On 9 November, November is in force and shows its publication date, while October shows that
  // same date as the day it was replaced. On 15 October, October is in force but has no
  // publication date, so its first day is used instead, both for itself and for September's
  // replacement. Months still to come show only their start, whether published or not.
  const Cas cas[] = {
      {"2026-11-09", {"En vigueur le 01/12/2026", "Publiée le 27/10/2026", "Remplacée le 27/10/2026", "Ancienne structure"}},
      {"2026-10-15", {"En vigueur le 01/12/2026", "En vigueur le 01/11/2026", "Depuis le 01/10/2026", "Remplacée le 01/10/2026"}},
      {"2026-08-01", {"En vigueur le 01/12/2026", "En vigueur le 01/11/2026", "En vigueur le 01/10/2026", "En vigueur le 01/09/2026"}},
  };
  for (const Cas& c : cas) {
    const auto lignes = historiqueDesMois(structures, c.jour);
    ASSERT_EQ(lignes.size(), 4u) << c.jour;
    for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].detail, c.details[i]) << c.jour << " " << i;
  }
  const auto lignes = historiqueDesMois(structures, "2026-11-09");
  EXPECT_EQ(lignes[0].titre, "Décembre 2026");
  EXPECT_EQ(lignes[1].mois, "2026-11-01");
  EXPECT_TRUE(lignes[1].enVigueur);
  EXPECT_FALSE(lignes[0].enVigueur);
}

TEST(PrixDesStations, ListsTheActiveClientsStationsByShortNameWithTheirDiscounts) {
  const Json clients = Json::parse(R"([
    {"id": "c-k", "nom": "Station de Kaloum", "genre": "station", "actif": 1},
    {"id": "c-b", "nom": "Bauxite SA", "genre": "industriel", "actif": 1},
    {"id": "c-z", "nom": "Ancien client", "genre": "station", "actif": 0}
  ])");
  // Two rows must drop out: s-k3 is itself inactive, and s-z is active but belongs to an inactive
  // client. Kaloum port is listed before Station de Kaloum so that the sorting shows.
  const Json stations = Json::parse(R"([
    {"id": "s-k2", "client_id": "c-k", "nom": "Kaloum port", "destination_id": "d-coyah", "remise_essence": 5000,
     "remise_gasoil": 5000, "actif": 1, "cree_le": "2026-10-02T08:00:00Z"},
    {"id": "s-k1", "client_id": "c-k", "nom": "Station de Kaloum", "destination_id": "d-conakry", "remise_essence": 0,
     "remise_gasoil": 2000, "actif": 1, "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "s-k3", "client_id": "c-k", "nom": "Fermée", "destination_id": "d-conakry", "remise_essence": 0,
     "remise_gasoil": 0, "actif": 0, "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "s-b", "client_id": "c-b", "nom": "Bauxite SA", "destination_id": "d-ailleurs", "remise_essence": 0,
     "remise_gasoil": 0, "actif": 1, "cree_le": "2026-10-01T08:00:00Z"},
    {"id": "s-z", "client_id": "c-z", "nom": "Ancien client", "destination_id": "d-conakry", "remise_essence": 0,
     "remise_gasoil": 0, "actif": 1, "cree_le": "2026-10-01T08:00:00Z"}
  ])");
  // d-ailleurs has no name here on purpose: the list then falls back to the id.
  const Json noms = {{"d-coyah", "Coyah"}, {"d-conakry", "Conakry"}};
  const auto lignes = prixDesStations(clients, stations, noms, 1125000);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].stationId, "s-b") << "Bauxite before Kaloum, the short name of Station de Kaloum";
  EXPECT_EQ(lignes[0].detail, "d-ailleurs, industriel · le même prix");
  EXPECT_EQ(lignes[1].stationId, "s-k1");
  // The petrol discount is 0, hence the same price. The gasoil discount differs, so its price is
  // added: 1,125,000 - 2,000 = 1,123,000.
  EXPECT_EQ(lignes[1].detail, "Conakry · le même prix · gasoil " + socle::formaterParLitre(1123000));
  EXPECT_EQ(lignes[1].prix, socle::formaterParLitre(1125000));
  // Both discounts are 5,000, so one mention covers them and no separate gasoil price appears.
  EXPECT_EQ(lignes[2].detail, "Kaloum, Coyah · " + socle::formaterParLitre(5000) + " de moins");
  EXPECT_EQ(lignes[2].prix, socle::formaterParLitre(1120000));
}

}  // namespace
}  // namespace ambrelune::marketeur
