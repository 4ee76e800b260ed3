/*
 * Checks the arithmetic and wording of a transport invoice's totals, and the sentence shown once
 * it is recorded. Every case is built from the same note of 6 000 000 GNF, varied by its
 * contre-plein, by the VAT key and by the amount the carrier announced. The lines are compared as
 * text, so spaces, signs and order count as much as the sums.
 */
#include "marketeur/transporteurs/totaux_de_la_facture.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// 10 000 L at 600 GNF the litre: 6 000 000 of transport; 100 L of contre-plein at 11 600 GNF.
Json bon(const char* numero, std::int64_t contrePlein) {
  return {{"numeroComplet", numero}, {"quantite_litres", 10000}, {"tarif_destination", 60000},
          {"contre_plein_litres", contrePlein}, {"prix_contre_plein", 1160000}};
}

// Joins the three texts of each line so that one vector comparison covers label, small print,
// amount and order. get<std::string>() throws on a null, so petit has to be a string even when
// blank, as on the Total line.
std::vector<std::string> libelles(const Json& totaux) {
  std::vector<std::string> textes;
  for (const Json& l : totaux["lignes"]) {
    textes.push_back(l["libelle"].get<std::string>() + " | " + l["petit"].get<std::string>() + " | " + l["montant"].get<std::string>());
  }
  return textes;
}

TEST(TotauxDeLaFacture, WithTheKeyAddsTheVatTotalAndWithholdingThenDeductsTheContrePlein) {
  // Transport is 2 × 6 000 000 = 12 000 000. VAT at 18 % adds 2 160 000, and the 9 % withholding,
  // 1 080 000, is taken on the transport and not on the total. Less the contre-plein of 1 160 000,
  // the net is 11 920 000.
  const Json totaux = totauxDeLaFacture(Json::array({bon("KVR/26/030", 100), bon("KVR/26/031", 0)}), true, std::nullopt, std::nullopt);
  EXPECT_EQ(libelles(totaux), (std::vector<std::string>{
                                  "Transport, 2 bons de livraison | litres × tarif | 12\u202F000\u202F000",
                                  "TVA 18 % | avec la clé TVA | 2\u202F160\u202F000",
                                  "Total |  | 14\u202F160\u202F000",
                                  "Retenue de TVA 9 % | à reverser à l'État | \u22121\u202F080\u202F000",
                                  "Contre-plein déduit | bon de livraison KVR/26/030 · 100\u00A0L × 11\u202F600 | \u22121\u202F160\u202F000",
                              }));
  EXPECT_EQ(totaux["net"], "11\u202F920\u202F000");
  // No announced amount was given, so there is nothing to compare and the band is null.
  EXPECT_EQ(totaux["bande"], nullptr);
}

TEST(TotauxDeLaFacture, WithoutTheKeyHasNeitherVatNorWithholding) {
  const Json totaux = totauxDeLaFacture(Json::array({bon("KVR/26/031", 0)}), false, std::nullopt, std::nullopt);
  // The VAT and contre-plein lines remain at 0 with their reason, whereas the Total and
  // withholding lines disappear.
  EXPECT_EQ(libelles(totaux), (std::vector<std::string>{
                                  "Transport, 1 bon de livraison | litres × tarif | 6\u202F000\u202F000",
                                  "TVA | sans clé TVA : ni TVA ni retenue | 0",
                                  "Contre-plein déduit | aucun sur ces bons de livraison | 0",
                              }));
  EXPECT_EQ(totaux["net"], "6\u202F000\u202F000");
}

TEST(TotauxDeLaFacture, ComparesTheAnnouncedAmountInItsBand) {
  struct Cas {
    const char* nom;
    std::int64_t annonce;
    const char* etat;
    Json bande;
  };
  // The computed amount is 6 000 000 throughout. A gap of 1 000 either way is shown with its sign,
  // before the check as after it. When the amounts agree the state decides the text, and the badge
  // appears only for a_payer.
  const Cas cas[] = {
      {"more than computed", 6001000, "a_controler",
       {{"dit", "6\u202F001\u202F000"}, {"texte", "écart de +1\u202F000"}, {"ton", "al"}, {"badge", false}}},
      {"less than computed", 5999000, "a_payer",
       {{"dit", "5\u202F999\u202F000"}, {"texte", "écart de \u22121\u202F000"}, {"ton", "al"}, {"badge", false}}},
      {"equal before the check", 6000000, "a_controler",
       {{"dit", "6\u202F000\u202F000"}, {"texte", "même montant"}, {"ton", "neutre"}, {"badge", false}}},
      {"equal once checked", 6000000, "a_payer",
       {{"dit", "6\u202F000\u202F000"}, {"texte", "Conforme"}, {"ton", "ok"}, {"badge", true}}},
      {"equal while a return slip is awaited", 6000000, "bloquee",
       {{"dit", "6\u202F000\u202F000"}, {"texte", "en attente"}, {"ton", "al"}, {"badge", false}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(totauxDeLaFacture(Json::array({bon("KVR/26/031", 0)}), false, c.annonce, c.etat)["bande"], c.bande);
  }
}

TEST(FactureEnregistree, NamesTheNotesAndTheComputedNet) {
  // A single note is written "un bon de livraison" and several take a figure. The amount is the
  // net: the second sentence gives 11 920 000, after withholding and contre-plein.
  EXPECT_EQ(factureEnregistree("F-12", Json::array({bon("KVR/26/031", 0)}), false),
            "Facture F-12 enregistrée : un bon de livraison, 6\u202F000\u202F000\u00A0GNF au calcul. Contrôlez-la.");
  EXPECT_EQ(factureEnregistree("F-13", Json::array({bon("KVR/26/030", 100), bon("KVR/26/031", 0)}), true),
            "Facture F-13 enregistrée : 2 bons de livraison, 11\u202F920\u202F000\u00A0GNF au calcul. Contrôlez-la.");
}

}  // namespace
}  // namespace ambrelune::marketeur
