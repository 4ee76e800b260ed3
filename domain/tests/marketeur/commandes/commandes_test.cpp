/*
 * Checks the rules that give an order its litres in notes, its remainder, its state and its
 * number. The first three are computed from the order's row and its delivery notes together, so
 * one table feeds the same pair of rows to litresEnBons, resteALivrer and etatCommande. The
 * numbering tests cover how a number is written, how orders are sorted by it and how the next one
 * is found for a company.
 */
#include "marketeur/commandes/commandes.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::marketeur {
namespace {

using essai::ligne;
using essai::lignes;

TEST(Commande, RemainderAndStateFollowTheNotesThatAreNotCancelled) {
  struct Cas {
    const char* nom;
    const char* commande;
    const char* bons;
    std::int64_t enBons;
    std::int64_t reste;
    EtatCommande etat;
  };
  const char* servieEnPartie = R"([{"quantite_litres": 20000},
                                   {"quantite_litres": 10000, "annule_le": "2026-11-03T08:00:00Z"}])";
  // With 30000 L ordered, notes of 20000 and a cancelled 10000 leave 10000 to deliver. Closing the
  // same order brings the remainder to 0 and the state to servie although 10000 L were not
  // delivered, and cancelling it also gives 0, not 30000. A note of 33000 keeps its full figure in
  // litresEnBons while the remainder stops at 0.
  const Cas cas[] = {
      {"no note", R"({"quantite_litres": 30000})", "[]", 0, 30000, EtatCommande::a_traiter},
      {"a cancelled note does not count", R"({"quantite_litres": 30000})", servieEnPartie, 20000, 10000,
       EtatCommande::en_partie_servie},
      {"remainder closed", R"({"quantite_litres": 30000, "clos_le": "2026-11-04T08:00:00Z"})", servieEnPartie, 20000, 0,
       EtatCommande::servie},
      {"only cancelled notes: to process again", R"({"quantite_litres": 30000})",
       R"([{"quantite_litres": 30000, "annule_le": "x"}])", 0, 30000, EtatCommande::a_traiter},
      {"all litres in notes", R"({"quantite_litres": 30000})",
       R"([{"quantite_litres": 18000}, {"quantite_litres": 12000}])", 30000, 0, EtatCommande::servie},
      {"more than ordered: never below zero", R"({"quantite_litres": 30000})", R"([{"quantite_litres": 33000}])", 33000,
       0, EtatCommande::servie},
      {"cancelled", R"({"quantite_litres": 30000, "annule_le": "x"})", "[]", 0, 0, EtatCommande::annulee},
  };
  for (const Cas& c : cas) {
    const Json commande = ligne("bons_commande", c.commande);
    const Json bons = lignes("bons_livraison", c.bons);
    EXPECT_EQ(litresEnBons(bons), c.enBons) << c.nom;
    EXPECT_EQ(resteALivrer(commande, bons), c.reste) << c.nom;
    EXPECT_EQ(etatCommande(commande, bons), c.etat) << c.nom;
  }
  // The labels are masculine, unlike the enumerators, because they agree with "bon de commande".
  EXPECT_EQ(libelleEtatCommande(EtatCommande::en_partie_servie), "En partie servi");
  EXPECT_EQ(libelleEtatCommande(EtatCommande::annulee), "Annulé");
}

TEST(NumeroDeCommande, WritesTheNumberOrThatItIsToCome) {
  EXPECT_EQ(numeroDeCommande(119), "n° 119");
  EXPECT_EQ(numeroDeCommande(119, true), "N° 119");
  EXPECT_EQ(numeroDeCommande(std::nullopt), "numéro à venir");
  EXPECT_EQ(numeroDeCommande(std::nullopt, true), "Numéro à venir");
}

TEST(ParNumeroDeCommande, PutsOrdersWithoutNumberLast) {
  struct Cas {
    const char* nom;
    const char* a;
    const char* b;
    int signe;
  };
  const Cas cas[] = {
      {"smaller first", R"({"numero": 7})", R"({"numero": 119})", -1},
      {"larger after", R"({"numero": 120})", R"({"numero": 119})", 1},
      {"equal", R"({"numero": 119})", R"({"numero": 119})", 0},
      {"without number after", R"({})", R"({"numero": 119})", 1},
      {"numbered before", R"({"numero": 1})", R"({})", -1},
      {"two without number", R"({})", R"({})", 0},
  };
  for (const Cas& c : cas) {
    const int ordre = parNumeroDeCommande(ligne("bons_commande", c.a), ligne("bons_commande", c.b));
    // Reduced to -1, 0 or 1, so the comparison may return a difference of any size as long as its
    // sign is right.
    EXPECT_EQ((ordre > 0) - (ordre < 0), c.signe) << c.nom;
  }
}

TEST(NumeroCommandeSuivant, IsTheCompanysHighestPlusOne) {
  // The vector type is spelled out because numeroCommandeSuivant also has a form that takes a
  // reader and a company id.
  EXPECT_EQ(numeroCommandeSuivant(std::vector<std::int64_t>{}), 1);
  EXPECT_EQ(numeroCommandeSuivant(std::vector<std::int64_t>{3, 118, 7}), 119);

  socle::LecteurMemoire lecteur;
  EXPECT_EQ(numeroCommandeSuivant(lecteur, "a1"), 1);
  // Company a1 ends with 118, a cancelled 119 and an order without number, so the next is 120: the
  // null is passed over and the 500 of company a2 does not count. Reusing 119 would give two
  // orders the same number.
  lecteur.avec("bons_commande", {{"id", "c1"}, {"abonne_id", "a1"}, {"numero", 118}})
      .avec("bons_commande",
            {{"id", "c2"}, {"abonne_id", "a1"}, {"numero", 119}, {"annule_le", "2026-11-02T08:00:00Z"}})
      .avec("bons_commande", {{"id", "c3"}, {"abonne_id", "a1"}, {"numero", nullptr}})
      .avec("bons_commande", {{"id", "c4"}, {"abonne_id", "a2"}, {"numero", 500}});
  EXPECT_EQ(numeroCommandeSuivant(lecteur, "a1"), 120) << "a cancelled order keeps its number";
}

}  // namespace
}  // namespace ambrelune::marketeur
