#include <gtest/gtest.h>

#include "pont/appel.h"

namespace ambrelune::pont {
namespace {

TEST(PontMarketeur, AnswersOneValuePerRowAndRefusalsAsData) {
  struct Cas {
    const char* nom;
    const char* fonction;
    const char* arguments;
    const char* reponse;
  };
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
  for (const Cas& c : cas) EXPECT_EQ(appelerEnTexte(c.fonction, c.arguments), c.reponse) << c.nom;
}

}  // namespace
}  // namespace ambrelune::pont
