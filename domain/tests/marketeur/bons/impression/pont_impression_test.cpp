/*
 * Checks the text entry point of the printing functions: a function name and a JSON array of
 * arguments go in, and one JSON text comes out. A success carries ok true with valeur, a failure
 * carries ok false with erreur. One loop runs the table, so each row is a full call with its exact
 * answer.
 */
#include <gtest/gtest.h>

#include "pont/appel.h"

namespace ambrelune::pont {
namespace {

TEST(PontImpression, AnswersBytesAsIntegersAndABadArgumentAsAnError) {
  struct Cas {
    const char* nom;
    const char* fonction;
    const char* arguments;
    const char* reponse;
  };
  const Cas cas[] = {
      {"bytes of a text", "encoder", R"(["Dé\u001b", "ascii"])", R"({"ok":true,"valeur":[68,101,63]})"},
      {"a one-line note, offsets left out", "bonVersEscP",
       R"([{"numero":"A1"},{"pas":10,"caracteres":"ascii","doubleFrappe":false,
           "elements":[{"modele":"{numero}","x":127,"y":0}]}])",
       R"({"ok":true,"valeur":[27,64,27,67,0,12,27,80,27,36,30,0,65,49,13,12]})"},
      {"lines with the offsets", "lignesAImprimer",
       R"([{"client":"BAH"},{"elements":[{"modele":"{client}","x":10,"y":20}]},{"horizontal":-5,"vertical":7}])",
       R"({"ok":true,"valeur":[{"x":5,"y":27,"texte":"BAH"}]})"},
      {"the mentions of a note", "mentionsDuBon",
       R"([{"numeroComplet":"numéro à venir","date_bon":"2026-11-09","client_nom":"bah","station_nom":null,
           "quantite_litres":1200,"regime_nom":"réseau","regime_code":null}])",
       R"({"ok":true,"valeur":{"numero":"numéro à venir","date":"09/11/2026","client":"BAH","station":"",)"
       R"("destination":"","depot":"","transporteur":"","immatriculation":"","chauffeur":"","telephone":"",)"
       R"("produit":"","quantite":"1)"
       "\u202F"
       R"(200","regime":"RÉSEAU","regime_code":"RÉSEAU"}})"},
      {"offsets of no settings row", "decalagesDe", "[null]", R"({"ok":true,"valeur":{"horizontal":0,"vertical":0}})"},
      {"a stored template that cannot be read", "gabaritDe", R"([{"gabarit":"{\"elements\":[]}"}])",
       R"({"ok":false,"erreur":"gabaritDe : Le gabarit d'impression n'est pas lisible."})"},
      {"a template argument that cannot be read", "essaiVersEscP", R"([{"pas":0,"elements":[]}])",
       R"({"ok":false,"erreur":"essaiVersEscP : argument 1 : gabarit illisible"})"},
      {"a character mode that does not exist", "encoder", R"(["a","utf8"])",
       R"({"ok":false,"erreur":"encoder : argument 2 : « pc850 » ou « ascii » attendu"})"},
      {"a note without its litres", "mentionsDuBon", R"([{"client_nom":"BAH"}])",
       R"({"ok":false,"erreur":"mentionsDuBon : argument 1 : « quantite_litres » : entier attendu"})"},
      {"a pitch of 0", "largeurImprimee", R"(["abc",0])",
       R"({"ok":false,"erreur":"largeurImprimee : argument 2 : entier positif attendu"})"},
  };
  for (const Cas& c : cas) {
    // The whole answer is compared as text, so the order of the keys counts as well.
    EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::pont
