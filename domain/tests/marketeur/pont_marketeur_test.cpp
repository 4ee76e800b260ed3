/*
 * Calls domain functions through the bridge by name, with JSON text in and JSON text out, and
 * compares the whole answer. Three outcomes must stay apart. A plain result has "ok" true with its
 * value; a business refusal also has "ok" true and travels inside the value, as data; a malformed
 * call has "ok" false and an "erreur" that starts with the function's name. The four tests group
 * the functions by subject and share the Cas table shape and the same loop.
 */
#include <gtest/gtest.h>

#include "pont/appel.h"

namespace ambrelune::pont {
namespace {

// One call of a bridged function and its answer, as JSON text.
struct Cas {
  const char* nom;
  const char* fonction;
  // A JSON array of the positional arguments. Functions that answer per row take a list as their
  // first argument, hence the double brackets.
  const char* arguments;
  // Compared as a string, so key order, spacing and the way numbers are written are part of what
  // is checked.
  const char* reponse;
};

TEST(PontMarketeur, AnswersOneValuePerRowAndRefusalsAsData) {
  // "enleve" subtracts just the loaded note: 40000 - 2000 = 38000, leaving the 8000 L out. In the
  // plan, g could cover 30000 with its 50000 but is listed as in gap, so the remainder stays 30000
  // and g appears under suffitEnEcart. Prices are in hundredths: 30000 L × 1170000 / 100 =
  // 351000000, transport is 30000 × 30000 / 100 = 9000000, and equalisation uses the difference,
  // 30000 × (55000 - 30000) / 100 = 7500000.
  const Cas cas[] = {
      {"note numbers", "formaterNumeroBon", R"([[{"prefixe":"KVR","annee":2026,"numero":37},{"prefixe":"KVR"}]])",
       R"({"ok":true,"valeur":["KVR/26/037","numéro à venir"]})"},
      {"states", "etatBon", R"([[{"imprime_le":"2026-11-02T08:00:00Z"},{"annule_le":"x"}]])",
       R"({"ok":true,"valeur":["imprime_a_signer","annule"]})"},
      {"pills with the delay", "pastilleDuBon",
       R"([[{"livre_signe_le":"2026-11-02T08:00:00Z"}],{"aujourdhui":"2026-11-09","seuil":7}])",
       R"({"ok":true,"valeur":[{"libelle":"Retour en retard","ton":"er","icone":"horloge"}]})"},
      {"next step", "etapeSuivante", R"([[{"produit_id":"gasoil","imprime_le":"x"}]])",
       R"({"ok":true,"valeur":[{"rang":1,"cle":"edite_signe","colonne":"edite_signe_le","nom":"Édité et signé","aCocher":"édité et signé"}]})"},
      {"a refused tick", "cocherEtape",
       R"([{"produit_id":"gasoil","imprime_le":"x","annule_le":"x"},"edite_signe_le"])",
       R"({"ok":true,"valeur":{"ok":false,"refus":{"code":"bon_annule","message":"Ce bon de livraison est annulé : il n'avance plus."}}})"},
      {"an accepted cancellation", "annulerBon", R"([{}])", R"({"ok":true,"valeur":{"ok":true,"valeur":true}})"},
      {"order states", "etatCommande",
       R"([[{"commande":{"quantite_litres":30000},"bons":[{"quantite_litres":20000}]}]])",
       R"({"ok":true,"valeur":["en_partie_servie"]})"},
      {"order numbers", "numeroDeCommande", R"([[119,null],true])",
       R"({"ok":true,"valeur":["N° 119","Numéro à venir"]})"},
      {"balances, removed only", "soldeSommier",
       R"([[{"id":"s1","quantite_litres":40000}],[{"sommier_id":"s1","quantite_litres":8000},{"sommier_id":"s1","quantite_litres":2000,"charge_le":"x"}],null,"enleve"])",
       R"({"ok":true,"valeur":[38000]})"},
      {"a plan with a sommier in gap", "planDeService",
       R"([30000,[{"id":"g","produit_id":"gasoil","ouvert_le":"2026-10-01","solde":50000}],"gasoil",["g"]])",
       R"({"ok":true,"valeur":{"reste":30000,"sommiers":[{"id":"g","produit_id":"gasoil","ouvert_le":"2026-10-01","solde":50000}],"unSeulBonSuffit":false,"plusGrandSolde":50000,"totalDisponible":50000,"exemple":null,"suffitEnEcart":{"id":"g","produit_id":"gasoil","ouvert_le":"2026-10-01","solde":50000}}})"},
      {"figures", "chiffresDuBon",
       R"([[{"litres":30000,"prix":{"prixVente":1170000,"tarifDestination":30000,"perequation":55000}}]])",
       R"({"ok":true,"valeur":[{"montantClient":351000000,"transportAPayer":9000000,"perequation":7500000,"bonneZone":true}]})"},
      {"a missing price is a caller's mistake", "chiffresDuBon", R"([[{"litres":30000,"prix":{"prixVente":1}}]])",
       R"({"ok":false,"erreur":"chiffresDuBon : « tarifDestination » attendu dans chaque élément"})"},
      {"a mistyped column is a caller's mistake", "litresEnBons", R"([[{"quantite_litres":"20000"}]])",
       R"({"ok":false,"erreur":"litresEnBons : colonne quantite_litres : entier attendu"})"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the case's name
  // tells which call differed.
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

TEST(PontMarketeur, CarriesTheSupplyFilesFiguresAndArrivalChecks) {
  // JSON has no NaN, so unreadable tonnes cross as the text "NaN", while an empty entry crosses as
  // null; a caller must tell the two apart. Litres are tonnes times density: 50 × 1325 = 66250.
  // The piece has no dossier_id and is found through the shared demande_id "R". Block and line
  // positions in a refused arrival start at 0, and are absent when the problem concerns the
  // arrival itself.
  const Cas cas[] = {
      {"tonnes read", "lireTonnes", R"(["40,25"])", R"({"ok":true,"valeur":40.25})"},
      {"NaN crosses as a text", "lireTonnes", R"(["abc"])", R"({"ok":true,"valeur":"NaN"})"},
      {"nothing typed", "lireTonnes", R"([""])", R"({"ok":true,"valeur":null})"},
      {"null tonnes are not valid", "tonnesValides", R"([null])", R"({"ok":true,"valeur":false})"},
      {"litres of tonnes", "litresDesTonnes", R"([50,1325])", R"({"ok":true,"valeur":66250})"},
      {"steps per file", "etapesDuDossier",
       R"([[{"pretention_tonnes":50,"validee_tonnes":null,"proforma":null,"garantie":null,"aDesSommiers":false}]])",
       R"({"ok":true,"valeur":[["faite","a_saisir","a_venir","a_venir","a_venir","a_venir"]]})"},
      {"names per file", "nomDuDossier",
       R"([[{"dossier":{"pretention_le":"2026-11-05"},"produit":"Essence","bateaux":[]}]])",
       R"({"ok":true,"valeur":["Demande du 05/11 · essence"]})"},
      {"the piece of a file", "pieceDuDossier",
       R"([{"id":"D1","demande_id":"R"},[{"id":"P","dossier_id":null,"demande_id":"R","cree_le":"x"}]])",
       R"({"ok":true,"valeur":{"id":"P","dossier_id":null,"demande_id":"R","cree_le":"x"}})"},
      {"an arrival refused at its line", "controlerArrivee",
       R"(["Sea Star","2026-11-02",[{"dossierId":"D","produitId":"essence","lignes":[{"code":"441","litres":1}]}],[]])",
       R"({"ok":true,"valeur":{"code":"code_invalide","message":"Le numéro SGP a quatre chiffres.","champ":"code","bloc":0,"ligne":0}})"},
      {"an arrival without its day", "controlerArrivee", R"(["Sea Star",null,[],[]])",
       R"({"ok":true,"valeur":{"code":"date_invalide","message":"Écrivez la date comme 06/11/2026.","champ":"arrivee_le"}})"},
      {"a closing refused", "verifierFermetureDuSommier",
       R"([{"ouvert_le":"2026-11-02","ferme_le":null},{"ferme_le":"2026-11-10","ferme_motif":null},1200,"2026-11-09"])",
       R"({"ok":true,"valeur":{"code":"fermeture_future","message":"Un sommier ne se ferme pas à une date à venir.","champ":"ferme_le"}})"},
      {"the management without profile", "estDeLaDirection", R"(["Directeur",null])", R"({"ok":true,"valeur":true})"},
  };
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

TEST(PontMarketeur, CarriesThePositionComparisonAndTheSommierZonesLots) {
  // The 16220 L note carries no date, so it takes nothing from the balance at that day. A
  // difference of 100 - 49 = 51 exceeds the tolerance of 50 and becomes a gap. In the closing lot
  // the blank reason becomes null, a remainder of 0 is kept as 0, and the closing day is the date
  // part of "maintenant".
  const Cas cas[] = {
      {"balances at a day", "soldeALaDate",
       R"([[{"id":"s1","quantite_litres":40000}],[{"sommier_id":"s1","quantite_litres":16220}],"2026-11-09",null])",
       R"({"ok":true,"valeur":[40000]})"},
      {"comparisons", "comparerLigne", R"([[{"soldeLocal":100,"soldeSgp":49}],50])",
       R"({"ok":true,"valeur":[{"ecart":51,"etat":"ecart"}]})"},
      {"a pill", "pastilleDuSommier", R"(["epuise","2026-11-02",37])",
       R"({"ok":true,"valeur":{"ton":"at","icone":"coche","libelle":"Épuisé par le bon de livraison 037"}})"},
      {"an unknown state is a caller's mistake", "pastilleDuSommier", R"(["vide","2026-11-02",null])",
       R"({"ok":false,"erreur":"pastilleDuSommier : argument 1 : un état de sommier attendu"})"},
      {"a closing lot", "lotFermerSommier",
       R"(["s1",0,"  ",{"abonneId":"a","utilisateurId":null,"appareilId":null,"maintenant":"2026-11-09T10:52:00Z"}])",
       R"({"ok":true,"valeur":[{"table":"sommiers","operation":"PATCH","id":"s1","donnees":{"ferme_le":"2026-11-09","ferme_motif":null,"ferme_reste_litres":0}}]})"},
  };
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

TEST(PontMarketeur, CarriesServingAnOrderAndTheNoteSheet) {
  // A balance of zero or below counts as run dry. Remarks keep one slot per sommier, null when
  // there is nothing to say, so answers still line up with the rows; the note's number is a
  // separate object inside the sentence. One sommier of 20000 covers 10000, hence no sentence.
  // Typing "0" litres is a refusal returned as data, whereas the text "30" among integers is a
  // caller's mistake.
  const Cas cas[] = {
      {"balances run dry, per row", "estEpuise", R"([[0,-1,5]])", R"({"ok":true,"valeur":[true,true,false]})"},
      {"a remark per sommier, or null", "remarqueSurLeSommier",
       R"([[{"id":"s","solde":0},{"id":"t","solde":5,"ouvert_le":"2026-11-01"}],[{"id":"b","numeroComplet":"KVR/26/029","bon_commande_id":"c","sommier_id":"s","date_bon":"2026-11-06"}],{"id":"c","recu_le_client":"2026-11-05"},"2026-11-09"])",
       R"({"ok":true,"valeur":[["épuisé par le bon de livraison ",{"numero":"KVR/26/029"}],null]})"},
      {"no sentence when one note suffices", "phrasePlusieursBons",
       R"([10000,[{"id":"s","code":"1234","produit_id":"gasoil","solde":20000}],{"produitId":"gasoil"},1])",
       R"({"ok":true,"valeur":null})"},
      {"a strong part, then the rest", "phrasePlusieursBons", R"([30000,[],{"produitId":"huile","nom":"Huile"},1])",
       R"({"ok":true,"valeur":{"fort":["Aucun sommier d'huile n'a de solde."],"suite":[" Le reste attendra un nouveau sommier."]}})"},
      {"litres refused as data", "litresDuBon", R"(["0",{"code":"1234","solde":20000},30000])",
       R"({"ok":true,"valeur":{"ok":false,"refus":{"code":"quantite_invalide","message":"La quantité du bon de livraison doit être plus grande que zéro.","champ":"quantite_litres"}}})"},
      {"an unknown kind of next step is a caller's mistake", "phraseEnsuite",
       R"([{"genre":"autre"},{"produitId":"gasoil"}])",
       R"({"ok":false,"erreur":"phraseEnsuite : genre d'ensuite inconnu : autre"})"},
      {"a number of a run must be an integer", "suiteDesNumeros", R"([[29,"30"]])",
       R"({"ok":false,"erreur":"suiteDesNumeros : un entier attendu dans la liste"})"},
  };
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

TEST(PontMarketeur, CarriesTheClientsAndTheStationFields) {
  // The short name is also found behind a typographic apostrophe. Against a network price of
  // 1170000 hundredths, typing "11 700" changes nothing and gives no help, while "100" is taken as
  // a reduction: 11700 - 100 = 11600. A missing client list gives empty results, but an object in
  // its place is a caller's mistake.
  const Cas cas[] = {
      {"a short name", "nomCourt", R"(["Station d’Anta"])", R"({"ok":true,"valeur":"Anta"})"},
      {"an incomplete station crosses as null", "stationComplete", R"([{"destination_id":null}])",
       R"({"ok":true,"valeur":null})"},
      {"no help at the network price", "aideDeLaRemise", R"(["11 700",1170000,980000])", R"({"ok":true,"valeur":null})"},
      {"a help without warning", "aideDeLaRemise", R"(["100",1170000,null])",
       R"({"ok":true,"valeur":{"prix":"Prix du jour : 11 600 · réseau − 100","sousLaSortie":null}})"},
      {"no client", "clientsVus", R"([{}])", R"({"ok":true,"valeur":{"clients":[],"credits":[]}})"},
      {"clients that are no list are a caller's mistake", "clientsVus", R"([{"clients":{}}])",
       R"({"ok":false,"erreur":"clientsVus : « clients » est une liste"})"},
  };
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

}  // namespace
}  // namespace ambrelune::pont
