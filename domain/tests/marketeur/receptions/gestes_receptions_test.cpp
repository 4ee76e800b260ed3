/*
 * Checks the batches of writes built for requests, papers and ship arrivals; nothing is executed
 * against a database. Each function returns ordered writes, where PUT creates a row and PATCH
 * carries the corrected fields. Ids for new rows are passed in, so results can be compared
 * exactly. An arrival is compared with the stored values first, and a refused one yields no write
 * at all.
 */
#include "marketeur/receptions/gestes_receptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

const socle::ContexteEcriture CONTEXTE{"abonne", "u", "app", false, "2026-11-05T09:00:00Z"};

std::vector<std::string> tablesEtOperations(const std::vector<socle::Ecriture>& lot) {
  std::vector<std::string> vues;
  for (const auto& e : lot) vues.push_back(e.operation + " " + e.table);
  return vues;
}

TEST(LotCreerDemande, CreatesOneFilePerProductUnderOneRequest) {
  // Both files carry the request id R, while d1 and d2 go to the products by position.
  const auto lot = lotCreerDemande({{"essence", 1200.5}, {"gasoil", 800}}, "2026-11-05", CONTEXTE, {"d1", "d2"}, "R");
  ASSERT_EQ(tablesEtOperations(lot), (std::vector<std::string>{"PUT dossiers_reception", "PUT dossiers_reception"}));
  EXPECT_EQ(lot[0].id, "d1");
  EXPECT_EQ(lot[0].donnees, (Json{{"abonne_id", "abonne"}, {"produit_id", "essence"}, {"demande_id", "R"},
                                  {"pretention_tonnes", 1200.5}, {"pretention_le", "2026-11-05"},
                                  {"cree_le", "2026-11-05T09:00:00Z"}}));
  EXPECT_EQ(lot[1].donnees.at("produit_id"), "gasoil");
  EXPECT_EQ(lot[1].donnees.at("demande_id"), "R");
  // One product and no id for it: the call throws instead of returning a partial batch.
  EXPECT_THROW(lotCreerDemande({{"essence", 1}}, std::nullopt, CONTEXTE, {}, "R"), std::invalid_argument);
}

TEST(LotsDesPieces, AttachANewPieceToTheFileOrItsRequestAndCorrectAStoredOne) {
  const SaisieProforma proforma{"PF-1", "2026-11-06", 900};
  struct Cas {
    CibleDePiece cible;
    std::string operation;
    Json dossier;
    Json demande;
  };
  // The paper goes to the request when there is one and the last field is true, otherwise to the
  // file. The other reference is written as null, so a new paper has a single owner.
  for (const Cas& c : std::vector<Cas>{
           {{std::nullopt, "d", "R", true}, "PUT", nullptr, "R"},
           {{std::nullopt, "d", std::nullopt, true}, "PUT", "d", nullptr},
           {{std::nullopt, "d", "R", false}, "PUT", "d", nullptr},
       }) {
    const auto lot = lotEnregistrerProforma(c.cible, proforma, CONTEXTE, "neuve");
    ASSERT_EQ(lot.size(), 1u);
    EXPECT_EQ(lot[0].operation, c.operation);
    EXPECT_EQ(lot[0].donnees.at("dossier_id"), c.dossier);
    EXPECT_EQ(lot[0].donnees.at("demande_id"), c.demande);
    const auto garantie = lotObtenirGarantie(c.cible, {500, std::nullopt, "2026-11-07"}, CONTEXTE, "g");
    EXPECT_EQ(garantie[0].donnees.at("dossier_id"), c.dossier);
    // Obtaining a guarantee does not hand it over, so the handover date starts as null.
    EXPECT_TRUE(garantie[0].donnees.at("remise_le").is_null());
  }
  // A target with a paper id makes this a PATCH of P. The spare id neuve is ignored, and the links
  // to file and request are not in the patch, so they stay as stored.
  const auto correction = lotEnregistrerProforma({"P", "d", "R", true}, proforma, CONTEXTE, "neuve");
  EXPECT_EQ(correction[0].operation, "PATCH");
  EXPECT_EQ(correction[0].id, "P");
  EXPECT_EQ(correction[0].donnees, (Json{{"numero", "PF-1"}, {"proforma_le", "2026-11-06"}, {"montant", 900}}));
}

Json saisieArrivee(const Json& receptionId, const Json& blocs) {
  return {{"bateau", " Sea Star "}, {"arriveeLe", "2026-11-02"}, {"depotId", "sgp-conakry"},
          {"receptionId", receptionId}, {"blocs", blocs}, {"codesDejaPris", Json::array()}};
}

Json ligne(const Json& id, const std::string& code, std::int64_t litres) {
  return {{"id", id}, {"code", code}, {"reference", ""}, {"litres", litres}, {"ouvertLe", nullptr}};
}

TEST(LotEnregistrerArrivee, WritesOnlyWhatChangedOfAnArrivalReadAgain) {
  // The entry gives no opening day while 2026-11-02, the arrival day, is stored, and that does not
  // count as a change. Nor do the spaces around the ship's name.
  const Json avant = {{"s1", {{"code", "4101"}, {"reference_sgp", nullptr}, {"quantite_litres", 1000}, {"ouvert_le", "2026-11-02"}}},
                      {"s2", {{"code", "4102"}, {"reference_sgp", nullptr}, {"quantite_litres", 2000}, {"ouvert_le", "2026-11-02"}}}};
  const Json bateau = {{"bateau", "Sea Star"}, {"arrivee_le", "2026-11-02"}, {"depot_id", "sgp-conakry"}};
  Json blocs = Json::array({{{"dossierId", "d"}, {"produitId", "essence"}, {"creerDossier", false},
                             {"lignes", {ligne("s1", "4101", 1000), ligne("s2", "4102", 2000)}}}});
  const auto inchangee = lotEnregistrerArrivee(saisieArrivee("r", blocs), avant, bateau, CONTEXTE, {});
  EXPECT_FALSE(inchangee.refus);
  EXPECT_TRUE(inchangee.lot.empty());
  EXPECT_EQ(inchangee.receptionId, "r");

  blocs[0]["lignes"][1]["litres"] = 2500;
  const auto changee = lotEnregistrerArrivee(saisieArrivee("r", blocs), avant, bateau, CONTEXTE, {});
  ASSERT_EQ(changee.lot.size(), 1u);
  EXPECT_EQ(changee.lot[0].operation, "PATCH");
  EXPECT_EQ(changee.lot[0].id, "s2");
  // Just the litres of s2 moved, from 2000 to 2500, so its other fields and the whole of s1 stay
  // out.
  EXPECT_EQ(changee.lot[0].donnees, (Json{{"quantite_litres", 2500}}));
}

TEST(LotEnregistrerArrivee, CreatesTheShipTheFileAndTheSommiersInOrder) {
  const Json blocs = Json::array({{{"dossierId", "nouveau"}, {"produitId", "gasoil"}, {"creerDossier", true},
                                   {"lignes", {ligne(nullptr, " 5001 ", 3000)}}}});
  // r goes to the ship and s to the sommier; the new file already has its id from the entry. The
  // sommier refers to both ship and file, so they are written before it.
  const auto arrivee = lotEnregistrerArrivee(saisieArrivee(nullptr, blocs), Json::object(), nullptr, CONTEXTE, {"r", "s"});
  ASSERT_EQ(tablesEtOperations(arrivee.lot),
            (std::vector<std::string>{"PUT receptions", "PUT dossiers_reception", "PUT sommiers"}));
  EXPECT_EQ(arrivee.lot[0].donnees.at("bateau"), "Sea Star");
  // A file started by its ship belongs to no request.
  EXPECT_TRUE(arrivee.lot[1].donnees.at("demande_id").is_null());
  EXPECT_EQ(arrivee.lot[2].donnees.at("code"), "5001");
  EXPECT_EQ(arrivee.lot[2].donnees.at("reception_id"), "r");
  EXPECT_EQ(arrivee.lot[2].donnees.at("dossier_id"), "nouveau");
  EXPECT_EQ(arrivee.receptionId, "r");
  EXPECT_EQ(arrivee.crees, (std::vector<std::string>{"s"}));
}

TEST(LotEnregistrerArrivee, BuildsNothingForARefusedEntry) {
  Json saisie = saisieArrivee(nullptr, Json::array({{{"dossierId", "d"}, {"produitId", "essence"}, {"creerDossier", false},
                                                     {"lignes", {ligne(nullptr, "4101", 1000)}}}}));
  // A blank ship name refuses the whole entry, so even the filled-in sommier line produces no
  // write.
  saisie["bateau"] = " ";
  const auto arrivee = lotEnregistrerArrivee(saisie, Json::object(), nullptr, CONTEXTE, {"r", "s"});
  ASSERT_TRUE(arrivee.refus);
  EXPECT_TRUE(arrivee.lot.empty());
}

}  // namespace
}  // namespace ambrelune::marketeur
