/*
 * Calls the engine through its C functions, with JSON text going in and coming out, and compares
 * the parsed answers with the expected ones. A success is `{"ok":true,"valeur":...}`, and a
 * refusal by the rules is such a success too; a failure is `{"ok":false,"erreur":"..."}`. The
 * first test is one long scenario on a single database, the second asks about deletions on four
 * prepared records, and the third fails to open a file. The rules are played by
 * `rejouerPourEssai`, so the alerts and refusals expected here come from it.
 */
#include "localdb/api.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

// The instant given here comes back later as the `saisiLe` of the lot written with this context.
const char* const CONTEXTE =
    R"({"abonneId":"a1","utilisateurId":"u1","appareilId":null,"emetteur":true,"maintenant":"2026-03-02T08:00:00.000Z"})";

// With `localdb_fermer` as deleter, the database is closed even when an ASSERT leaves the test
// early. A failed open gives a null pointer, for which unique_ptr does not call the deleter.
std::unique_ptr<localdb_base, decltype(&localdb_fermer)> ouvrirPourEssai() {
  return {ouvrirAvec(essai::fichierDEssai(), essai::rejouerPourEssai), &localdb_fermer};
}

// The steps share one database and run in order, each relying on what the earlier ones left, so
// moving or removing one changes the answers expected further down.
TEST(InterfaceC, AnswersEveryCallInJsonWithRefusalsAsValuesAndFailuresAsErrors) {
  const auto base = ouvrirPourEssai();
  ASSERT_NE(base, nullptr);
  localdb_base* b = base.get();
  // Two lines, each ended by a newline: one row change and one point, which is why receiving them
  // must count 1 and 1. The string is declared before the steps because a lambda reads its bytes
  // by reference.
  const std::string flux = R"({"type":"ligne","table":"clients","id":"c9","version":3,"ligne":{"nom":"Boké"}})"
                           "\n"
                           R"({"type":"point","position":"p1","dernierLotDecide":0})"
                           "\n";
  // The call is wrapped in a function so that it runs when the loop reaches its step, not while
  // the table is being built.
  struct Etape {
    const char* nom;
    std::function<const char*()> appel;
    const char* attendu;  // null: an error answer
  };
  // Lot 1 is the thread of the scenario: written first, it is read back from the queue, survives
  // the answer `{}`, which decides nothing, and leaves with the accepted result. Completing it
  // afterwards therefore gives false, and the final state counts 0 pending lots. The stream then
  // stores position p1, which the next stream starts from. The lot number of 20 digits is larger
  // than a signed 64-bit integer can hold.
  const Etape etapes[] = {
      {"a lot written",
       [&] {
         // The replay raises one alert `vu` with the id of each write it accepts, hence `c1` in
         // the answer.
         return localdb_ecrire(b, R"([{"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}}])",
                               CONTEXTE);
       },
       R"({"alertes":[{"code":"vu","message":"c1"}],"lot":"1"})"},
      {"a refused lot",
       [&] {
         // The row c1 exists since the step before, so this PATCH gets past the missing-row check
         // and is refused for its name.
         return localdb_ecrire(b, R"([{"table":"clients","operation":"PATCH","id":"c1","donnees":{"nom":"REFUSÉ"}}])",
                               CONTEXTE);
       },
       R"({"refus":{"code":"nom_refuse","message":"Refusé pour l'essai.","champ":"nom"}})"},
      {"a lot checked",
       [&] {
         // A check runs the same rules as a write but is given no lot number, hence the null. The
         // read two steps below shows that c2 was not kept.
         return localdb_verifier(b, R"([{"table":"clients","operation":"PUT","id":"c2","donnees":{"nom":"Boké"}}])",
                                 CONTEXTE);
       },
       R"({"alertes":[{"code":"vu","message":"c2"}],"lot":null})"},
      {"a refused lot checked",
       [&] {
         // The expected text equals that of the refused write: checking and writing must give the
         // same refusal.
         return localdb_verifier(b, R"([{"table":"clients","operation":"PATCH","id":"c1","donnees":{"nom":"REFUSÉ"}}])",
                                 CONTEXTE);
       },
       R"({"refus":{"code":"nom_refuse","message":"Refusé pour l'essai.","champ":"nom"}})"},
      {"nothing of a checked lot stays", [&] { return localdb_lire(b, "SELECT id FROM clients WHERE id = 'c2'", "[]"); },
       "[]"},
      {"unreadable writes", [&] { return localdb_ecrire(b, R"([{"table":"clients"}])", CONTEXTE); }, nullptr},
      {"writes that are not JSON", [&] { return localdb_ecrire(b, "[{", CONTEXTE); }, nullptr},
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
  // EXPECT lets the loop go on after a failed step, so one early failure can bring others with it;
  // the first step named in the output is the one to look at.
  for (const Etape& etape : etapes) {
    // The answer is parsed at once, before the next call, so the test does not depend on how long
    // the returned text stays valid.
    const Json reponse = Json::parse(etape.appel());
    if (etape.attendu) {
      // Both sides are compared as parsed JSON, so the line breaks and spaces inside the longer
      // expected texts do not count.
      EXPECT_EQ(reponse, (Json{{"ok", true}, {"valeur", Json::parse(etape.attendu)}})) << etape.nom;
    } else {
      // The wording of the message is left open: it must be there and be a string, whatever it
      // says.
      EXPECT_EQ(reponse["ok"], false) << etape.nom;
      EXPECT_TRUE(reponse["erreur"].is_string()) << etape.nom;
    }
  }
}

// Both deletion calls are asked about the same records, so that the reason given by one and the
// plan given by the other can be seen to agree.
TEST(InterfaceC, AnswersWhetherARecordMayGoFromTheRowsOfTheDatabase) {
  const auto base = ouvrirPourEssai();
  ASSERT_NE(base, nullptr);
  localdb_base* b = base.get();
  // A client cited by a note; another whose only station is its own.
  ASSERT_EQ(Json::parse(localdb_ecrire(b, R"([
      {"table":"clients","operation":"PUT","id":"c1","donnees":{"nom":"Kaloum"}},
      {"table":"bons_livraison","operation":"PUT","id":"b1","donnees":{"client_id":"c1"}},
      {"table":"clients","operation":"PUT","id":"c2","donnees":{"nom":"Boké"}},
      {"table":"stations_client","operation":"PUT","id":"s2","donnees":{"client_id":"c2"}}])",
                                       CONTEXTE))["ok"],
            true);
  // The two functions under test have the same signature, so a plain function pointer is enough to
  // choose between them for each case.
  struct Cas {
    const char* nom;
    const char* (*appel)(localdb_base*, const char*, const char*);
    const char* table;
    const char* id;
    const char* valeur;  // JSON; null: an error answer
  };
  // The note b1 cites c1, so the count in the message is 1 and the plan holds the same sentence
  // under `bloque`. Nothing but its own station s2 refers to c2, so its plan deletes s2 and then
  // c2; the list is compared in order, and swapping the two would fail. The last three cases pass
  // an unknown table name, a null table and an empty id, which must come back as error answers.
  const Cas cas[] = {
      {"a cited record stays", localdb_pourquoi_ne_pas_supprimer, "clients", "c1",
       R"("Ce client porte 1 bon de livraison : désactivez-le.")"},
      {"its plan says why", localdb_plan_de_suppression, "clients", "c1",
       R"({"bloque":"Ce client porte 1 bon de livraison : désactivez-le."})"},
      {"a free record may go", localdb_pourquoi_ne_pas_supprimer, "clients", "c2", "null"},
      {"with what it owns, first", localdb_plan_de_suppression, "clients", "c2",
       R"({"ecritures":[{"table":"stations_client","operation":"DELETE","id":"s2","donnees":null},
                        {"table":"clients","operation":"DELETE","id":"c2","donnees":null}]})"},
      {"a table outside the catalogue", localdb_plan_de_suppression, "clients; DROP TABLE clients", "c1", nullptr},
      {"no table", localdb_pourquoi_ne_pas_supprimer, nullptr, "c1", nullptr},
      {"an empty id", localdb_plan_de_suppression, "clients", "", nullptr},
  };
  for (const Cas& c : cas) {
    const Json reponse = Json::parse(c.appel(b, c.table, c.id));
    if (c.valeur) {
      EXPECT_EQ(reponse, (Json{{"ok", true}, {"valeur", Json::parse(c.valeur)}})) << c.nom;
    } else {
      EXPECT_EQ(reponse["ok"], false) << c.nom;
    }
  }
}

TEST(InterfaceC, SaysWhyAFileCannotBeOpened) {
  // Files cannot be created under /proc, even by root, so this open fails whatever rights the test
  // runs with.
  EXPECT_EQ(ouvrirAvec("/proc/ambrelune/impossible.db", essai::rejouerPourEssai), nullptr);
  // A failed open leaves no handle to ask, so the reason is read from a function that takes none.
  EXPECT_NE(std::string(localdb_erreur_d_ouverture()), "");
}

}  // namespace
}  // namespace ambrelune::localdb
