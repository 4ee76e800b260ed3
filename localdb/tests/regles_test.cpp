// The engine with the product's own rules, through the C interface the worker uses.
#include <gtest/gtest.h>

#include <memory>

#include "base_essai.h"
#include "localdb/api.h"

namespace ambrelune::localdb {
namespace {

// The subscriber id is the one the rows below carry, and the clock is given by the caller, so
// results do not depend on the time of the run.
constexpr const char* CONTEXTE =
    R"({"abonneId":"5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a","utilisateurId":null,"appareilId":null,"emetteur":false,"maintenant":"2026-03-02T08:00:00.000Z"})";

class AvecLesRegles : public testing::Test {
 protected:
  // Unwraps the envelope around each reply. A write refused by a rule still has "ok" true, with
  // the refusal inside "valeur", so this serves for refusals as well.
  Json appel(const char* reponse) {
    const Json json = Json::parse(reponse);
    EXPECT_EQ(json["ok"], true) << reponse;
    return json["valeur"];
  }
  // The table name is joined into the query because SQL cannot bind one; the "[]" is the empty
  // list of parameters.
  std::int64_t compter(const char* table) {
    return appel(localdb_lire(b, (std::string("SELECT count(*) AS n FROM ") + table).c_str(), "[]"))[0]["n"];
  }

  // Closes the base when the test ends. unique_ptr does not call its deleter on null, so a failed
  // opening closes nothing, and each test checks b before using it.
  std::unique_ptr<localdb_base, decltype(&localdb_fermer)> base{localdb_ouvrir(essai::fichierDEssai().c_str()),
                                                                &localdb_fermer};
  // Must stay declared after base: members are initialised in order of declaration.
  localdb_base* b = base.get();
};

TEST_F(AvecLesRegles, ALotWhoseThirdWriteIsRefusedLeavesNoRowNoQueueEntryAndNoEntryTime) {
  ASSERT_NE(b, nullptr) << localdb_erreur_d_ouverture();
  // The first two writes pass alone; the third gives true where the column wants an integer. A
  // local write is not converted, unlike a downloaded row, where true becomes 1.
  const char* lot = R"([
    {"table":"clients","operation":"PUT","id":"6f1c2d3e-4b5a-4c6d-8e7f-0a1b2c3d4e5f","donnees":{
      "abonne_id":"5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a","nom":"Kaloum Pétrole","genre":"station","actif":1,"cree_le":"2026-03-02T08:00:00.000Z"}},
    {"table":"clients","operation":"PATCH","id":"6f1c2d3e-4b5a-4c6d-8e7f-0a1b2c3d4e5f","donnees":{"telephone":"622000000"}},
    {"table":"clients","operation":"PATCH","id":"6f1c2d3e-4b5a-4c6d-8e7f-0a1b2c3d4e5f","donnees":{"actif":true}}
  ])";
  EXPECT_EQ(appel(localdb_ecrire(b, lot, CONTEXTE)), Json::parse(R"({"refus":{
    "code":"type_invalide","message":"L'information « actif » doit être un nombre entier.","champ":"actif"}})"));
  EXPECT_EQ(compter("clients"), 0);
  EXPECT_EQ(compter("file_envois"), 0);
  EXPECT_EQ(compter("saisies_locales"), 0);
  // The undone lot must not announce a changed table either.
  EXPECT_EQ(appel(localdb_tables_changees(b)), Json::array());
}

TEST_F(AvecLesRegles, ARefusalCameDownIsClosedOnceAsAnyWrite) {
  ASSERT_NE(b, nullptr) << localdb_erreur_d_ouverture();
  const Json refus = Json::parse(R"({"abonne_id":"5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a","table_cible":"clients",
    "ligne_id":"c","operation":"PUT","code":"x","message":"Refusé.","refuse_le":"2026-03-02 07:00:00+00","corrige_le":null})");
  // One JSON value per line, the row first and then the point that closes the batch.
  const std::string flux = Json{{"type", "ligne"},
                                {"table", "envois_refuses"},
                                {"id", "0b8e3f4a-1c2d-4e5f-9a6b-7c8d9e0f1a2b"},
                                {"version", 7},
                                {"ligne", refus}}
                               .dump() +
                           "\n"
                           R"({"type":"point","position":"7","dernierLotDecide":0})"
                           "\n";
  appel(localdb_commencer_descente(b));
  ASSERT_EQ(appel(localdb_recevoir(b, flux.data(), flux.size(), "2026-03-02T08:00:00.000Z"))["points"], 1);

  // One column is misspelt, corige_le, beside a correct one. The whole write is refused, so the
  // row stays open, as the closing that follows shows.
  const char* avecUneColonneInconnue =
      R"([{"table":"envois_refuses","operation":"PATCH","id":"0b8e3f4a-1c2d-4e5f-9a6b-7c8d9e0f1a2b",
                           "donnees":{"corige_le":null,"corrige_le":"2026-03-02T08:05:00.000Z"}}])";
  const Json inconnue = appel(localdb_ecrire(b, avecUneColonneInconnue, CONTEXTE));
  EXPECT_EQ(inconnue["refus"]["code"], "colonne_inconnue");

  const char* cloture = R"([{"table":"envois_refuses","operation":"PATCH","id":"0b8e3f4a-1c2d-4e5f-9a6b-7c8d9e0f1a2b",
                             "donnees":{"corrige_le":"2026-03-02T08:05:00.000Z"}}])";
  // The lot is number 1: neither the downloaded row nor the refused write used up a number.
  EXPECT_EQ(appel(localdb_ecrire(b, cloture, CONTEXTE)), Json::parse(R"({"alertes":[],"lot":"1"})"));
  // A later date makes this a real change, not a repeat, and it is still refused because the row
  // already has a closing date.
  const char* encore = R"([{"table":"envois_refuses","operation":"PATCH","id":"0b8e3f4a-1c2d-4e5f-9a6b-7c8d9e0f1a2b",
                           "donnees":{"corrige_le":"2026-03-02T09:00:00.000Z"}}])";
  EXPECT_EQ(appel(localdb_ecrire(b, encore, CONTEXTE)),
            Json::parse(R"({"refus":{"code":"refus_deja_clos","message":"Ce refus est déjà clos."}})"));
  EXPECT_EQ(compter("file_envois"), 1);
}

}  // namespace
}  // namespace ambrelune::localdb
