/*
 * Calls the exported functions for replaying writes and checking rights the way an outside caller
 * does: a function name plus one JSON text holding the array of arguments, answered by one JSON
 * text. Replies in the table are compared as whole strings, so key order and the French wording
 * are part of what is checked. A write refused by the rules still answers `ok` true with `accepte`
 * false and a `refus`, while an argument of the wrong shape answers `ok` false with an `erreur`.
 */
#include <gtest/gtest.h>

#include "pont/appel.h"

namespace ambrelune::pont {
namespace {

// A company's refused profile change, reproduced as a shell would: the write, the context and the rows.
constexpr const char* CONTEXTE =
    R"({"abonneId":"a0000000-0000-4000-8000-000000000001","utilisateurId":"00000000-0000-4000-8000-000000000002",)"
    R"("appareilId":null,"emetteur":false,"maintenant":"2026-11-09T10:52:00Z"})";
// Zones and gestures are JSON text inside the JSON, hence the escaped quotes. The one user holds
// the one profile, which may write clients and has no gestures: a write to `clients` gets past the
// rights, a write to `profils` does not.
constexpr const char* LIGNES =
    R"({"profils":[{"id":"00000000-0000-4000-8000-000000000001","abonne_id":"a0000000-0000-4000-8000-000000000001",)"
    R"("nom":"Clients","zones":"{\"clients\":\"saisie\"}","gestes":"[]"}],)"
    R"("utilisateurs":[{"id":"00000000-0000-4000-8000-000000000002","profil_id":"00000000-0000-4000-8000-000000000001"}]})";

// Joins the pieces as text, so the write must already be one complete JSON value.
std::string appel(const std::string& ecriture) {
  return "[" + ecriture + "," + CONTEXTE + "," + LIGNES + "]";
}

TEST(PontDroits, ReplaysAWriteAgainstTheRowsGiven) {
  struct Cas {
    const char* nom;
    const char* fonction;
    std::string arguments;
    const char* reponse;
  };
  // The rows hold no `clients` table, so the first PATCH finds no row to change. Argument numbers
  // in the errors count from 1.
  const Cas cas[] = {
      {"a refusal", "rejouer",
       appel(R"({"table":"clients","operation":"PATCH","id":"00000000-0000-4000-8000-000000000009","donnees":{"nom":"B"}})"),
       R"({"ok":true,"valeur":{"accepte":false,"refus":{"code":"ligne_absente","message":"Cette saisie modifie quelque chose que le serveur n'a pas : sa création a peut-être été refusée.","aFaire":"Corrigez d'abord la saisie refusée dont celle-ci dépend."}}})"},
      {"a rights refusal", "rejouer",
       appel(R"({"table":"profils","operation":"PATCH","id":"00000000-0000-4000-8000-000000000001","donnees":{"nom":"B"}})"),
       R"({"ok":true,"valeur":{"accepte":false,"refus":{"code":"geste_hors_des_droits","message":"Votre profil ne permet pas de gérer les comptes et les profils.","aFaire":"Voyez avec la personne qui gère les comptes de votre société."}}})"},
      {"a write of another shape", "rejouer", appel(R"({"table":"clients"})"),
       R"({"ok":false,"erreur":"rejouer : argument 1 : {table, operation, id, donnees} attendu"})"},
      {"a context of another shape", "rejouer",
       R"([{"table":"clients","operation":"PUT","id":"x","donnees":null},{"abonneId":1}])",
       R"({"ok":false,"erreur":"rejouer : argument 2 : {abonneId, utilisateurId, appareilId, emetteur, maintenant} attendu"})"},
      {"the rights check alone", "verifierLesDroits",
       R"([{"table":"charges","operation":"PUT","id":"x","donnees":{}},null,)" + std::string(LIGNES) +
           R"(,"00000000-0000-4000-8000-000000000002"])",
       R"({"ok":true,"valeur":{"code":"hors_des_droits","message":"Votre profil ne permet pas cette saisie.","aFaire":"Voyez avec la personne qui gère les comptes de votre société."}})"},
      {"the gesture of a write", "gesteDeLEcriture",
       R"([{"table":"clients","operation":"DELETE","id":"x","donnees":null},null])", R"({"ok":true,"valeur":"fiches"})"},
      {"changed columns", "colonnesChangees", R"([{"id":"x","nom":"A"},{"nom":"A","ville":"Coyah"}])",
       R"({"ok":true,"valeur":["ville"]})"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
  }
  // Only transport is switched on, which gives direction, bureau and terrain. The size is asserted
  // first because index 1 is read below.
  const Json fournis = Json::parse(appelerEnTexte("profilsFournis", R"([{"transport":true}])"))["valeur"];
  ASSERT_EQ(fournis.size(), 3u);
  EXPECT_EQ(fournis[1]["nom"], "Bureau");
  EXPECT_EQ(fournis[1]["droits"]["gestes"].dump(), R"(["annuler","fiches"])");
}

}  // namespace
}  // namespace ambrelune::pont
