#include "localdb/api.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

TEST(InterfaceC, AnswersEveryCallInJsonWithRefusalsAsValuesAndFailuresAsErrors) {
  std::unique_ptr<localdb_base, decltype(&localdb_fermer)> base(
      ouvrirAvec(essai::fichierDEssai(), essai::rejouerPourEssai), &localdb_fermer);
  ASSERT_NE(base, nullptr);
  localdb_base* b = base.get();
  const char* contexte =
      R"({"abonneId":"a1","utilisateurId":"u1","appareilId":null,"emetteur":true,"maintenant":"2026-03-02T08:00:00.000Z"})";
  const std::string flux = R"({"type":"ligne","table":"clients","id":"c9","version":3,"ligne":{"nom":"Boké"}})"
                           "\n"
                           R"({"type":"point","position":"p1","dernierLotDecide":0})"
                           "\n";
  struct Etape {
    const char* nom;
    std::function<const char*()> appel;
    const char* attendu;  // null: an error answer
  };
  const Etape etapes[] = {
      {"a lot written",
       [&] {
         return localdb_ecrire(b, R"([{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}])",
                               contexte);
       },
       R"({"alertes":[{"code":"vu","message":"c1"}],"lot":"1"})"},
      {"a refused lot",
       [&] {
         return localdb_ecrire(b, R"([{"table":"clients","operation":"PATCH","id":"c1","donnees":{"nom":"REFUSÉ"}}])",
                               contexte);
       },
       R"({"refus":{"code":"nom_refuse","message":"Refusé pour l'essai.","champ":"nom"}})"},
      {"unreadable writes", [&] { return localdb_ecrire(b, R"([{"table":"clients"}])", contexte); }, nullptr},
      {"writes that are not JSON", [&] { return localdb_ecrire(b, "[{", contexte); }, nullptr},
      {"a context without its instant", [&] { return localdb_ecrire(b, "[]", R"({"abonneId":"a1"})"); }, nullptr},
      {"a read", [&] { return localdb_lire(b, "SELECT id, nom FROM clients WHERE nom = ?", R"(["Kaloum"])"); },
       R"([{"id":"c1","nom":"Kaloum"}])"},
      {"a read that writes", [&] { return localdb_lire(b, "DELETE FROM clients", "[]"); }, nullptr},
      {"the tables of a query",
       [&] { return localdb_tables_lues(b, "SELECT * FROM clients JOIN stations_client s ON 1"); },
       R"(["clients","stations_client"])"},
      {"the tables changed", [&] { return localdb_tables_changees(b); },
       R"(["clients","copies_serveur","file_envois","moteur","saisies_locales"])"},
      {"the next lot", [&] { return localdb_prochain_lot(b); },
       R"({"lot":"1","ecritures":[{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}],"saisiLe":"2026-03-02T08:00:00.000Z"})"},
      {"the pending lots", [&] { return localdb_lots_en_attente(b); },
       R"([{"lot":"1","ecritures":[{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}],"saisiLe":"2026-03-02T08:00:00.000Z"}])"},
      {"the tables of the pending lots", [&] { return localdb_tables_des_envois(b); },
       R"(["file_envois","saisies_locales"])"},
      {"dernierBon of another device", [&] { return localdb_dernier_bon(b, 0); }, "null"},
      {"the next upload", [&] { return localdb_prochaine_remontee(b, 1); },
       R"({"lot":{"lot":"1","ecritures":[{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}],"saisiLe":"2026-03-02T08:00:00.000Z"},
           "corps":{"lots":[{"id":"1","ecritures":[{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}]}],"dernierBon":null}})"},
      {"an answer that is not a decision", [&] { return localdb_remontee_repondue(b, "1", "{}"); }, "null"},
      {"a lot named by something else than digits", [&] { return localdb_remontee_repondue(b, "1 OR 1", "{}"); },
       nullptr},
      {"the decision", [&] { return localdb_remontee_repondue(b, "1", R"({"resultats":[{"accepte":true}]})"); },
       R"({"accepte":true})"},
      {"completing a lot already gone", [&] { return localdb_terminer_lot(b, "1"); }, "false"},
      {"a lot number too long", [&] { return localdb_terminer_lot(b, "12345678901234567890"); }, nullptr},
      {"a stream begins", [&] { return localdb_commencer_descente(b); }, R"({"depuis":null})"},
      {"its bytes", [&] { return localdb_recevoir(b, flux.data(), flux.size(), "2026-03-02T10:00:00.000Z"); },
       R"({"changements":1,"points":1,"erreur":null})"},
      {"the next stream resumes", [&] { return localdb_commencer_descente(b); }, R"({"depuis":"p1"})"},
      {"a broken line", [&] { return localdb_recevoir(b, "x\n", 2, "2026-03-02T10:00:00.000Z"); },
       R"({"changements":0,"points":0,"erreur":"ligne du flux malformée : pas un objet JSON"})"},
      {"the state", [&] { return localdb_etat(b); },
       R"({"premiereDescenteFaite":true,"aJourLe":"2026-03-02T10:00:00.000Z","position":"p1","dernierLotDecide":0,"lotsEnAttente":0})"},
      {"a closed base", [&] { return localdb_etat(nullptr); }, nullptr},
  };
  for (const Etape& etape : etapes) {
    const Json reponse = Json::parse(etape.appel());
    if (etape.attendu) {
      EXPECT_EQ(reponse, (Json{{"ok", true}, {"valeur", Json::parse(etape.attendu)}})) << etape.nom;
    } else {
      EXPECT_EQ(reponse["ok"], false) << etape.nom;
      EXPECT_TRUE(reponse["erreur"].is_string()) << etape.nom;
    }
  }
}

TEST(InterfaceC, SaysWhyAFileCannotBeOpened) {
  EXPECT_EQ(ouvrirAvec("/proc/ambrelune/impossible.db", essai::rejouerPourEssai), nullptr);
  EXPECT_NE(std::string(localdb_erreur_d_ouverture()), "");
}

}  // namespace
}  // namespace ambrelune::localdb
