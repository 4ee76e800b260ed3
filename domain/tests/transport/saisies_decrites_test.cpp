/*
 * Checks how a set of writes is turned into the description a user reads: icon, title, nature,
 * details, amount and the addresses to open or correct it. saisieDecriteTransport() takes the
 * writes and the rows already read on the device, and combines both, for instance when a new row
 * is known only from its write. The fixtures build the rows read; the tests then compare the whole
 * description, or just its nature or amount. An extra line or trip in a fixture shifts counts and
 * sums that are expected as fixed numbers.
 */
#include "transport/saisies_decrites.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "socle/phrases.h"
#include "socle/saisies_decrites_de_test.h"

namespace ambrelune::transport {
namespace {

using essais::adresse;
using essais::ecriture;
using essais::texteDuChamp;
using Cas = essais::CasDeSaisie;
void verifier(const std::vector<Cas>& cas) { essais::verifierLesSaisies(saisieDecriteTransport, cas); }

// Also sent whole as the data of a creation, where the null annule_le must not read as a
// cancellation, nor the bon_signe of 0 as a signature.
const Json VOYAGE = {{"id", "v1"},          {"numero_bon", "KVR/26/036"},   {"produit_id", "essence"},
                     {"litres_bon", 30000}, {"station_id", "s1"},           {"camion_id", "c1"},
                     {"chauffeur_id", "ch1"}, {"bon_signe", 0},              {"annule_le", nullptr}};
// Names are read apart from the row, which holds only ids. The expected detail says "Coyah
// Carrefour": the leading "Station de" is dropped there.
const Json NOMS_DU_VOYAGE = {
    {"station", "Station de Coyah Carrefour"}, {"camion", "RC 4521 AE"}, {"chauffeur", "Mamadou Bah"}};
const Json SUR_L_APPAREIL = {{"ligne", VOYAGE}, {"noms", NOMS_DU_VOYAGE}};

Json voyageFacture(const char* id, Json colonnes = Json::object()) {
  // Each trip brings 10 000 x 1500 / 100 = 150 000 GNF. Its 10 L of contre-plein at 1200000, which
  // is 12 000 GNF per litre, take off 120 000.
  Json v = {{"id", id}, {"litres_bon", 10000}, {"tarif_destination", 1500}, {"contre_plein_litres", 10},
            {"contre_plein_regle_sur_place", 0}};
  v.update(colonnes);
  return v;
}

const Json FACTURE = {{"id", "f1"},           {"numero", "FT-2026-004"},  {"marketeur_client_id", "m1"},
                      {"datee_du", "2026-11-01"}, {"remise_le", "2026-11-01"}, {"annule_le", nullptr}};
// l3 is taken off, so two notes count out of three. With it, the amount would be 210 000 instead
// of 180 000.
const Json LIGNES_STOCKEES = {{{"id", "l1"}, {"facture_id", "f1"}, {"voyage_id", "v1"}, {"retiree_le", nullptr}},
                              {{"id", "l2"}, {"facture_id", "f1"}, {"voyage_id", "v2"}, {"retiree_le", nullptr}},
                              {{"id", "l3"}, {"facture_id", "f1"}, {"voyage_id", "v3"}, {"retiree_le", "2026-11-02"}}};
// v2 has no contre-plein and loses nothing, so v1 and v2 together come to 300 000 - 120 000 = 180
// 000, the amount expected of the invoice by default.
const Json VOYAGES_FACTURES = {voyageFacture("v1"), voyageFacture("v2", {{"contre_plein_litres", nullptr}}),
                               voyageFacture("v3")};

Json facture(Json autres = Json::object()) {
  Json lues = {{"ligne", FACTURE},
               {"noms", {{"marketeur", "Total Guinée"}}},
               {"marketeur", {{"id", "m1"}, {"prix_contre_plein", nullptr}}},
               {"lignes", LIGNES_STOCKEES},
               {"voyages", VOYAGES_FACTURES},
               {"reglages", {{"cle_tva", 0}}},
               {"prixDuReseau", 1200000}};
  // update() replaces a top-level key whole and does not merge inside it: a case that gives its
  // own ligne loses the date and marketer of FACTURE, and one that gives marketeur loses its id.
  lues.update(autres);
  return lues;
}

const std::string L = " L";  // litres are written with a plain space
// Thousands are grouped with a narrow no-break space, so an expected text typed with a plain space
// there would not match.
const std::string MILLE = "\u202F";

// A case gives, in order, its name, the writes, what was read, the icon, the title, the nature,
// the detail, the line under it, the amount, the address to open and the address to correct. The
// closing true is found on the invoice and station cases, whose wording is feminine.
TEST(SaisiesDecritesTransport, ChaqueTableDitSaSaisie) {
  // The first step is a PATCH without voyage_id, so its trip comes from etape. For the new
  // invoice, ligne has neither number nor date: the title stays bare and the date comes from the
  // write. A driver's settlement shows verse, 2 100 000, not the salary, and a stored amount of 0
  // shows no amount. Allowances and steps are counted by table, and the destination is named only
  // when the allowance itself is written.
  verifier({
      {"des étapes seules sont le forfait du voyage de la première étape",
       {ecriture("etapes_voyage", "PATCH", "e1", {{"litres", 220}}), ecriture("etapes_voyage", "PUT", "e2",
                                                                             {{"voyage_id", "v1"}, {"litres", 40}})},
       {{"etape", {{"id", "e1"}, {"voyage_id", "v1"}}}, {"ligne", VOYAGE}, {"noms", NOMS_DU_VOYAGE}},
       "camion", "Voyage · KVR/26/036", "Forfait corrigé", "Coyah Carrefour, 30" + MILLE + "000 L d'essence",
       "RC 4521 AE · Mamadou Bah", nullptr, adresse("voyage", "v1"), adresse("voyage", "v1")},
      {"une facture créée compte ses lignes et son montant à recevoir",
       {ecriture("factures_transport", "PUT", "f1",
                 {{"marketeur_client_id", "m1"}, {"datee_du", "2026-11-01"}, {"remise_le", "2026-11-01"}}),
        ecriture("lignes_facture_transport", "PUT", "l1", {{"facture_id", "f1"}, {"voyage_id", "v1"}}),
        ecriture("lignes_facture_transport", "PUT", "l2", {{"facture_id", "f1"}, {"voyage_id", "v2"}})},
       facture({{"ligne", {{"id", "f1"}, {"numero", nullptr}}}}), "facture", "Facture",
       "Facture remise au marketeur", "Total Guinée, 2 bons de livraison", "Datée du 01/11/2026", 180000,
       adresse("facture", "f1"), adresse("facture", "f1"), true},
      {"une facture annulée est au féminin et compte ses lignes stockées non retirées",
       {ecriture("factures_transport", "PATCH", "f1", {{"annule_le", "2026-11-03T09:00:00Z"}, {"annule_motif", "x"}})},
       facture(), "facture", "Facture · FT-2026-004", "Facture annulée", "Total Guinée, 2 bons de livraison",
       "Datée du 01/11/2026", 180000, adresse("facture", "f1"), adresse("facture", "f1"), true},
      {"un règlement en carburant dit son marketeur, son mode et ses litres",
       {ecriture("reglements_transport", "PUT", "r1",
                 {{"facture_id", "f1"}, {"mode", "carburant"}, {"montant", 900000}, {"carburant_litres", 75},
                  {"date_reglement", "2026-11-04"}})},
       {{"ligne", nullptr}, {"facture", FACTURE}, {"noms", {{"marketeur", "Total Guinée"}}}}, "reglement",
       "Facture · FT-2026-004", "Règlement reçu", "Total Guinée · Carburant, 75 L", "Le 04/11/2026", 900000,
       adresse("facture", "f1"), adresse("facture", "f1")},
      {"un relevé du compteur est un kilométrage saisi",
       {ecriture("camions", "PATCH", "c1", {{"kilometrage", 152300}, {"kilometrage_releve_le", "2026-11-05"}})},
       {{"ligne", {{"id", "c1"}, {"immatriculation", "RC 4521 AE"}, {"capacite_litres", 30000}}}}, "citerne",
       "Camion · RC 4521 AE", "Kilométrage saisi", "152" + MILLE + "300 km, relevé le 05/11/2026", "", nullptr,
       adresse("camion", "c1"), adresse("camion", "c1")},
      {"un camion créé dit sa citerne et ses papiers",
       {ecriture("camions", "PUT", "c2", {{"immatriculation", "RC 7001 AB"}, {"capacite_litres", 33000}}),
        ecriture("compartiments_camion", "PUT", "k1", {{"camion_id", "c2"}}),
        ecriture("documents_camion", "PUT", "d1", {{"camion_id", "c2"}}),
        ecriture("documents_camion", "PUT", "d2", {{"camion_id", "c2"}})},
       {{"ligne", nullptr}}, "citerne", "Camion · RC 7001 AB", "Nouveau camion",
       "Citerne de 33" + MILLE + "000 L · 2 papiers", "", nullptr, adresse("camion", "c2"), adresse("camion", "c2")},
      {"un papier qui en renouvelle un autre",
       {ecriture("documents_camion", "PUT", "d3",
                 {{"camion_id", "c1"}, {"genre", "visite_technique"}, {"valable_jusquau", "2027-05-31"},
                  {"remplace_id", "d1"}})},
       {{"noms", {{"camion", "RC 4521 AE"}}}}, "document", "Camion · RC 4521 AE", "Papier renouvelé",
       "Visite technique, valable jusqu'au 31/05/2027", "", nullptr, adresse("camion", "c1"), adresse("camion", "c1")},
      {"un chauffeur sans camion habituel dit son permis",
       {ecriture("chauffeurs", "PUT", "ch2", {{"nom", "Alpha Camara"}, {"permis", "GN-88412"}})}, Json::object(),
       "personne", "Chauffeur · Alpha Camara", "Nouveau chauffeur", "Permis GN-88412", "", nullptr,
       adresse("chauffeur", "ch2"), adresse("chauffeur", "ch2")},
      {"un marketeur modifié dit son bureau",
       {ecriture("marketeurs_clients", "PATCH", "m1", {{"bureau", "Kaloum"}})},
       {{"ligne", {{"id", "m1"}, {"nom", "Total Guinée"}, {"bureau", "Kaloum"}}}}, "clients",
       "Marketeur · Total Guinée", "Fiche modifiée", "Kaloum", "", nullptr, adresse("clientFiche", "m1"),
       adresse("clientFiche", "m1")},
      {"une station livrée se corrige sur la fiche de son marketeur",
       {ecriture("stations_livrees", "PUT", "s2",
                 {{"nom", "Station de Kindia"}, {"localite", "Kindia"}, {"marketeur_client_id", "m1"}})},
       {{"noms", {{"marketeur", "Total Guinée"}}}}, "station", "Station · Station de Kindia", "Nouvelle station",
       "Kindia, chez Total Guinée", "", nullptr, adresse("clientFiche", "m1"), adresse("clientFiche", "m1"), true},
      {"une station des bons carburant",
       {ecriture("stations_carburant", "PATCH", "sc1", {{"localite", "Mamou"}})},
       {{"ligne", {{"id", "sc1"}, {"nom", "Shell Mamou"}, {"localite", "Mamou"}}}}, "station",
       "Station des bons carburant · Shell Mamou", "Fiche modifiée", "Mamou", "", nullptr, adresse("frais"),
       adresse("frais"), true},
      {"un décompte réglé de deux voyages avec le salaire",
       {ecriture("reglements_chauffeur", "PUT", "rc1",
                 {{"chauffeur_id", "ch1"}, {"date_reglement", "2026-11-30"}, {"salaire_mois", "2026-11"},
                  {"salaire_montant", 1500000}, {"verse", 2100000}}),
        ecriture("lignes_reglement_chauffeur", "PUT", "lr1", {{"voyage_id", "v1"}}),
        ecriture("lignes_reglement_chauffeur", "PUT", "lr2", {{"voyage_id", "v2"}})},
       {{"noms", {{"chauffeur", "Mamadou Bah"}}}}, "reglement", "Règlement du chauffeur", "Décompte réglé",
       "Mamadou Bah, 2 voyages réglés", "Le 30/11/2026, salaire compris", 2100000, adresse("chauffeur", "ch1"),
       adresse("chauffeur", "ch1")},
      {"un paiement de station annulé n'a pas de montant nul",
       {ecriture("paiements_stations_carburant", "PATCH", "p1", {{"annule_le", "2026-11-06T08:00:00Z"}})},
       {{"ligne", {{"id", "p1"}, {"date_paiement", "2026-11-02"}, {"montant", 0}}},
        {"noms", {{"stationCarburant", "Shell Mamou"}}}},
       "reglement", "Station des bons carburant · Shell Mamou", "Paiement annulé", "Le 02/11/2026", "", nullptr,
       adresse("frais"), adresse("frais")},
      {"un forfait et ses étapes sous le nom de sa destination",
       {ecriture("forfaits_voyage", "PATCH", "fv1", {{"frais_route", 300000}}),
        ecriture("etapes_forfait", "PATCH", "ef1", {{"litres", 100}}),
        ecriture("etapes_forfait", "PUT", "ef2", {{"litres", 50}})},
       {{"noms", {{"destination", "Labé"}}}}, "frais", "Frais de voyage · Labé", "Forfaits modifiés",
       "1 forfait · 2 étapes", "", nullptr, adresse("frais"), adresse("frais")},
      {"des étapes de forfait seules n'ont pas de destination",
       {ecriture("etapes_forfait", "PATCH", "ef1", {{"litres", 100}})}, {{"noms", {{"destination", "Labé"}}}},
       "frais", "Frais de voyage", "Forfaits modifiés", "0 forfait · 1 étape", "", nullptr, adresse("frais"),
       adresse("frais")},
  });
}

// One write can touch the columns of several actions, and these cases fix which one wins:
// cancellation over allowance, loading over road expenses, return over signature.
TEST(SaisiesDecritesTransport, LaNatureDuVoyageSuitSonDernierGeste) {
  struct CasDeNature {
    const char* nom;
    Json ecritures;
    const char* nature;
  };
  // Json::array keeps a single write as a list of one, the form the function takes.
  const auto patch = [](Json donnees) { return Json::array({ecriture("voyages", "PATCH", "v1", std::move(donnees))}); };
  // The value counts as much as the column: with bon_signe at 1 an unloading becomes a signed
  // note, at 0 it does not, and a retour_remis_le set to null is a plain modification, not a
  // return.
  const std::vector<CasDeNature> cas = {
      {"l'annulation passe avant tout", patch({{"annule_le", "2026-11-02T10:00:00Z"}, {"forfait_litres", 10}}),
       "Voyage annulé"},
      {"une création", {ecriture("voyages", "PUT", "v1", VOYAGE), ecriture("etapes_voyage", "PUT", "e1")},
       "Voyage créé"},
      {"le forfait corrigé", patch({{"forfait_frais_route", 400000}, {"carburant_en", "argent"}}), "Forfait corrigé"},
      {"le chargement avec les frais remis", patch({{"frais_route_remis_le", "2026-11-02"}, {"charge_litres", 30000}}),
       "Chargement noté"},
      {"les frais de route seuls", patch({{"frais_route_remis_le", "2026-11-02"}}), "Frais de route remis"},
      {"un dépotage sans signature", patch({{"depote_litres", 29900}, {"bon_signe", 0}}), "Dépotage noté"},
      {"un dépotage signé", patch({{"depote_litres", 29900}, {"bon_signe", 1}}), "Bon de livraison signé par le gérant"},
      {"le bon de retour", patch({{"bon_signe", 1}, {"retour_remis_le", "2026-11-04"}}), "Bon de retour remis"},
      {"le retour remis en attente", patch({{"retour_remis_le", nullptr}, {"km_retour", nullptr}}), "Voyage modifié"},
      {"la paie corrigée", patch({{"prime", 50000}}), "Voyage modifié"},
  };
  // The stored trip is the same each time, so a difference in nature can only come from the
  // writes.
  for (const CasDeNature& c : cas)
    EXPECT_EQ(saisieDecriteTransport(c.ecritures, SUR_L_APPAREIL).at("nature"), c.nature) << c.nom;
}

TEST(SaisiesDecritesTransport, UneCreationRefuseeQueLAppareilNaPlusSeCorrigeSurUnNouveauVoyage) {
  // ligne is null, so number, litres and product come from the write. No names were read either,
  // which leaves the station out of the detail and gives no sousDetail.
  const Json d = saisieDecriteTransport(Json::array({ecriture("voyages", "PUT", "v9", VOYAGE)}), {{"ligne", nullptr}});
  EXPECT_EQ(socle::texteDe(socle::phraseDepuisJson(d.at("titre"))), "Voyage · KVR/26/036");
  EXPECT_EQ(socle::texteDe(socle::phraseDepuisJson(d.at("detail"))), "30" + MILLE + "000 L d'essence");
  // With no stored trip to open, vers is absent, and correcting leads to the form of a new trip.
  EXPECT_FALSE(d.contains("vers"));
  EXPECT_FALSE(d.contains("sousDetail"));
  EXPECT_EQ(d.at("corriger"), adresse("voyageNouveau"));
}

TEST(SaisiesDecritesTransport, LeMontantDeLaFactureEnAttente) {
  struct CasDeMontant {
    const char* nom;
    Json ecritures;
    Json lues;
    Json montant;
  };
  // Sets remise_le to null, hence the nature "Facture à remettre" expected of each case.
  const Json annulation = {ecriture("factures_transport", "PATCH", "f1", {{"remise_le", nullptr}})};
  // Transport is 300 000. The marketer's own price, 10 000 GNF per litre, takes off 100 000 and
  // comes before the network's, which takes off 120 000. With cle_tva at 1 the amount is 27 000
  // higher, 9 % of the transport. The written line of v3 counts alone, 150 000 - 120 000 = 30 000;
  // added to the stored ones it would give 210 000.
  const std::vector<CasDeMontant> cas = {
      {"au prix du contre-plein du marketeur", annulation,
       facture({{"marketeur", {{"prix_contre_plein", 1000000}}}}), 200000},
      {"au prix du réseau sans prix du marketeur", annulation, facture(), 180000},
      {"sans prix du tout, le manquant ne coûte rien", annulation,
       facture({{"prixDuReseau", nullptr}}), 300000},
      {"avec la clé TVA, la retenue est déduite", annulation, facture({{"reglages", {{"cle_tva", 1}}}}), 207000},
      {"les lignes écrites passent avant les lignes stockées",
       {ecriture("factures_transport", "PATCH", "f1", {{"remise_le", nullptr}}),
        ecriture("lignes_facture_transport", "PUT", "l9", {{"facture_id", "f1"}, {"voyage_id", "v3"}})},
       facture(), 30000},
      {"sans voyage, pas de montant", annulation, facture({{"lignes", Json::array()}}), nullptr},
  };
  for (const CasDeMontant& c : cas) {
    const Json d = saisieDecriteTransport(c.ecritures, c.lues);
    // The null default makes a missing montant equal to the nullptr of the last case, where at()
    // would throw.
    EXPECT_EQ(d.value("montant", Json()), c.montant) << c.nom;
    EXPECT_EQ(d.at("nature"), "Facture à remettre") << c.nom;
  }
}

TEST(SaisiesDecritesTransport, LeVoyageDUneSaisieDEtapes) {
  const Json etape = ecriture("etapes_voyage", "PATCH", "e1", {{"litres", 10}});
  // The write has no voyage_id, so the stored step passed as second argument gives the trip.
  EXPECT_EQ(voyageDeLaSaisie(Json::array({etape}), {{"voyage_id", "v1"}}), "v1");
  // A new step names its trip itself, and the null second argument must be tolerated.
  EXPECT_EQ(voyageDeLaSaisie(Json::array({ecriture("etapes_voyage", "PUT", "e1", {{"voyage_id", "v2"}})}), Json()), "v2");
  // With neither source the trip is unknown, and the result is empty rather than an error.
  EXPECT_EQ(voyageDeLaSaisie(Json::array({etape}), Json()), std::nullopt);
  // For a write on the trip itself, the id of the write is the answer.
  EXPECT_EQ(voyageDeLaSaisie(Json::array({ecriture("voyages", "PATCH", "v3")}), Json()), "v3");
  EXPECT_EQ(voyageDeLaSaisie(Json::array({ecriture("camions", "PATCH", "c1")}), Json()), std::nullopt);
}

TEST(SaisiesDecritesTransport, UneTableInconnueOuUneValeurInattendueNeFaitPasErreur) {
  // null means there is nothing to describe; an empty list of writes gets the same answer as a
  // table that is not handled.
  EXPECT_TRUE(saisieDecriteTransport(Json::array({ecriture("bons_livraison", "PUT", "b1")}), Json::object()).is_null());
  EXPECT_TRUE(saisieDecriteTransport(Json::array(), Json::object()).is_null());
  // The types are swapped, text for a quantity and a number for a text, and a plain get<>() would
  // throw on them. The description must still come out, with the number simply left off the title.
  const Json bizarre = saisieDecriteTransport(
      Json::array({ecriture("voyages", "PATCH", "v1", {{"litres_bon", "beaucoup"}, {"numero_bon", 36}})}),
      Json::object());
  EXPECT_EQ(bizarre.at("nature"), "Voyage modifié");
  EXPECT_EQ(socle::texteDe(socle::phraseDepuisJson(bizarre.at("titre"))), "Voyage");
}

}  // namespace
}  // namespace ambrelune::transport
