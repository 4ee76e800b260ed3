/*
 * Checks the screen that lists the people who bring in stations, with their deals, commissions and
 * monthly statements. ecranDesApporteurs computes the whole screen from the stored rows and a
 * given day; listeDesApporteurs then filters that result by a search text, so searching needs no
 * new reading of the data. Months run from the current one, at index 0, to the previous one, at
 * index 1, and people follow the same order in the rows and in the statements. The last test
 * covers the wording helper used before a person's name.
 */
#include "marketeur/argent/liste_des_apporteurs.h"

#include <gtest/gtest.h>

#include "socle/phrases.h"

namespace ambrelune::marketeur {
namespace {

// Two active persons, one inactive; Aminata brought two stations (50 and 25 GNF), Mamadou an industrial
// client's station. Today is 2026-11-09.
struct Fixture {
  // Mamadou precedes Aminata here, while the screen is expected to sort by name.
  Json apporteurs = Json::array({
      {{"id", "a1"}, {"nom", "Mamadou Bah"}, {"actif", 1}},
      {{"id", "a2"}, {"nom", "Aminata Camara"}, {"actif", 1}},
      {{"id", "a3"}, {"nom", "Ibrahima Sow"}, {"actif", 0}},
  });
  Json stations = Json::array({
      {{"id", "s1"}, {"client_id", "c1"}, {"nom", "École Kaloum"}, {"destination_id", "d1"}, {"apporteur_id", "a2"},
       {"apporteur_par_litre", 5000}, {"actif", 1}},
      {{"id", "s2"}, {"client_id", "c1"}, {"nom", "Station Matoto"}, {"destination_id", "d1"}, {"apporteur_id", "a2"},
       {"apporteur_par_litre", 2500}, {"actif", 1}},
      {{"id", "s3"}, {"client_id", "c2"}, {"nom", "Usine Dubréka"}, {"destination_id", "d1"}, {"apporteur_id", "a1"},
       {"apporteur_par_litre", 5000}, {"actif", 1}},
  });
  // Equals October's commission for a2 exactly, 40 000 L × 50 GNF, which makes that month paid in
  // full.
  Json paiements = Json::array({{{"id", "p1"}, {"apporteur_id", "a2"}, {"mois", "2026-10"}, {"date_paiement", "2026-11-03"},
                                 {"mode", "especes"}, {"montant", 2000000}, {"annule_le", nullptr}}});
  Json clients = Json::array({{{"id", "c1"}, {"nom", "Kaloum Services"}, {"genre", "station"}},
                              {{"id", "c2"}, {"nom", "Ciments de Guinée"}, {"genre", "industriel"}}});
  Json destinations = Json::array({{{"id", "d1"}, {"nom", "Conakry"}}});
  Json produits = Json::array({{{"id", "gasoil"}, {"nom", "Gasoil"}}});
  // October has one delivered note for each active person; November has a single note, not
  // delivered.
  Json bons = Json::array({
      bon("b1", 29, "2026-10-05", "a2", 5000, 40000, "2026-10-06T10:00:00Z", "École Kaloum"),
      bon("b2", 30, "2026-10-20", "a1", 5000, 20000, "2026-10-21T10:00:00Z", "Usine Dubréka"),
      bon("b3", 41, "2026-11-04", "a2", 2500, 10000, nullptr, "Station Matoto"),
  });
  Json reglages = {{"prefixe_bons", "KVR"}};

  // The client name is a constant that no expected text contains: the names shown come from the
  // clients list through the station.
  static Json bon(const char* id, int numero, const char* jour, const char* apporteur, int parLitre, int litres,
                  Json livre, const char* station) {
    return {{"id", id},          {"prefixe", "KVR"},        {"annee", 2026},          {"numero", numero},
            {"date_bon", jour},  {"client_nom", "Client"},  {"station_nom", station}, {"produit_id", "gasoil"},
            {"quantite_litres", litres}, {"apporteur_id", apporteur}, {"apporteur_par_litre", parLitre},
            {"livre_signe_le", livre},   {"annule_le", nullptr}};
  }
  Json ecran() const {
    return ecranDesApporteurs(apporteurs, stations, paiements, clients, destinations, produits, bons, reglages, "2026-11-09");
  }
};

TEST(ListeDesApporteurs, RowsGiveTheDealsTheirDistinctAmountsAscendingAndEachMonthsCommission) {
  const Json e = Fixture().ecran();
  // The inactive person is not among the rows; stopping here on a wrong size protects the indexing
  // below.
  ASSERT_EQ(e["personnes"].size(), 2u);
  const Json& aminata = e["personnes"][0];
  EXPECT_EQ(aminata["nom"], "Aminata Camara");
  // The stations give 50 then 25, so the ascending order is the code's own.
  EXPECT_EQ(aminata["parLitre"], "25 et 50 GNF");
  EXPECT_EQ(aminata["affaires"][0]["station"], "École Kaloum");
  EXPECT_EQ(aminata["affaires"][0]["detail"], "Kaloum Services, Conakry");
  // The kind of client is added for an industrial one and left unsaid for a station.
  EXPECT_EQ(e["personnes"][1]["affaires"][0]["detail"], "Ciments de Guinée, Conakry, industriel");
  EXPECT_EQ(aminata["mois"][0]["detail"], "bon de livraison 041, à livrer");
  EXPECT_EQ(aminata["mois"][1]["commission"], "2\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(aminata["mois"][1]["detail"], "40\u202F000\u00A0L · bon de livraison 029");
  // Only the running month says up to which day it is counted.
  EXPECT_EQ(e["mois"], Json::array({"Novembre, au 09/11", "Octobre"}));
  EXPECT_EQ(e["chiffres"][2]["detail"], "Elles vous ont amené 3 stations");
  // The 10 000 L of the undelivered note stay out of the litres; the note is only counted as still
  // to deliver.
  EXPECT_EQ(e["chiffres"][0]["detail"], "0 bon de livraison livré, 0\u00A0L, 1 à livrer");
  // An inactive person is reduced to id and name, and an exact comparison keeps further fields
  // out.
  EXPECT_EQ(e["desactivees"], Json::array({{{"id", "a3"}, {"nom", "Ibrahima Sow"}}}));
}

TEST(ListeDesApporteurs, StatementsSayWhatIsPaidOwedAndToDeliver) {
  const Json e = Fixture().ecran();
  const Json& novembre = e["releves"][0];
  const Json& octobre = e["releves"][1];
  EXPECT_EQ(novembre["titre"], "Relevé de novembre 2026");
  EXPECT_EQ(octobre["titre"], "Relevé d'octobre 2026");
  // Paid in full for October, the other one owed; the running month never says it.
  EXPECT_EQ(octobre["groupes"][0]["suite"], " · payé le 03/11");
  // Mamadou's 20 000 L × 50 GNF, with no payment recorded for him.
  EXPECT_EQ(octobre["groupes"][1]["suite"], " · 1\u202F000\u202F000\u00A0GNF à payer");
  EXPECT_EQ(novembre["groupes"][0]["suite"], "");
  // A person without a note that month still has a group, filled by one line that says so.
  EXPECT_EQ(novembre["groupes"][1]["lignes"][0]["numero"], "Aucun bon de livraison ce mois-ci");
  EXPECT_TRUE(novembre["groupes"][0]["lignes"][0]["commission"].is_null());
  // The sentence ends with a space because the link text is appended straight after it.
  EXPECT_EQ(novembre["note"]["avant"],
            "La commission du bon de livraison KVR/26/041 comptera à sa livraison, une fois signé ; elle ira alors dans les ");
  EXPECT_EQ(novembre["note"]["lien"], "charges de novembre");
  // Both October notes are delivered, so there is nothing to announce.
  EXPECT_TRUE(octobre["note"].is_null());
  // 2 000 000 + 1 000 000: the foot adds up commissions and does not deduct what was paid.
  EXPECT_EQ(octobre["pied"]["commission"], "3\u202F000\u202F000");
}

TEST(ListeDesApporteurs, SearchIgnoresAccentsAndReadsStationsAndClients) {
  const Json e = Fixture().ecran();
  struct Cas {
    const char* recherche;
    std::vector<std::string> noms;
  };
  // "ecole" matches through a station and "ciments" through a client, neither being part of a
  // person's name. "sow" finds nobody because that person is inactive, and an empty search keeps
  // everyone.
  for (const Cas& c : {Cas{"ecole", {"Aminata Camara"}}, Cas{"ciments", {"Mamadou Bah"}}, Cas{"", {"Aminata Camara", "Mamadou Bah"}},
                       Cas{"sow", {}}}) {
    const Json l = listeDesApporteurs(e, c.recherche);
    std::vector<std::string> noms;
    for (const Json& p : l["personnes"]) {
      noms.push_back(p["nom"]);
      // The filtered rows must not carry the "textes" key on to the display.
      EXPECT_FALSE(p.contains("textes"));
    }
    EXPECT_EQ(noms, c.noms) << c.recherche;
  }
  // The message quotes the search without its outer blanks.
  EXPECT_EQ(listeDesApporteurs(e, " sow ")["vide"], "Aucune personne ne correspond à « sow ».");
  // An empty list with no search gets its own message, not the one for a search without result.
  EXPECT_EQ(listeDesApporteurs(Json{{"personnes", Json::array()}}, "")["vide"], "Aucune personne ne rapporte encore d'affaire.");
}

TEST(ListeDesApporteurs, ATotalElidesBeforeAPersonsNameOnlyAfterItsVowelsAndH) {
  // H elides like a vowel, while Y is treated as a consonant.
  for (const auto& [nom, attendu] : {std::pair{"Aminata", "d'Aminata"}, std::pair{"élodie", "d'élodie"},
                                     std::pair{"Hawa", "d'Hawa"}, std::pair{"Yaya", "de Yaya"}, std::pair{"Ôdile", "de Ôdile"},
                                     std::pair{"Mamadou", "de Mamadou"}}) {
    EXPECT_EQ(socle::deLaPersonne(nom), attendu);
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
