/*
 * Checks what the phone shows of the sommiers: a card per product with its open sommiers, and a
 * tile on the SGP position. The rows pass through vueDesSommiers first, so the tests cover the
 * path from that view to sommiersAuTelephone rather than a view written by hand. The helpers build
 * the rows, the position and the view; the second argument of sommiersAuTelephone keeps one
 * product, or all when it is empty.
 */
#include "marketeur/receptions/sommiers_au_telephone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketeur/receptions/vue_des_sommiers.h"

namespace ambrelune::marketeur {
namespace {

// The no-break space is part of the expected text, so the figure and its unit stay on one line.
const std::string LITRES_AU_TELEPHONE = "\u00a0L";

// A sommier as sommiersVus gives it.
Json sommierAuTelephone(const char* id, const char* code, const char* reception, const char* bateau, const char* arrivee, const char* produit,
             std::int64_t quantite, std::int64_t solde) {
  return {{"id", id},           {"code", code},       {"reception_id", reception}, {"dossier_id", std::string("d-") + id},
          {"produit_id", produit}, {"reference_sgp", nullptr}, {"ouvert_le", arrivee}, {"quantite_litres", quantite},
          {"ferme_le", nullptr}, {"ferme_motif", nullptr}, {"ferme_reste_litres", nullptr}, {"solde", solde},
          {"bateau", bateau},   {"arrivee_le", arrivee}};
}

// Sea Star (petrol exhausted, diesel), Ocean (two petrol) and Kaloum (diesel) of October.
Json quatreSommiersAuTelephone() {
  // Five rows, of which s1 is at 0 and so must not be listed, leaving two for each product. Petrol
  // comes to 15,000 + 5,000 = 20,000 L and diesel to 12,000 + 10,000 = 22,000 L, the totals found
  // in the card titles.
  return Json::array({sommierAuTelephone("s1", "4101", "r1", "Sea Star", "2026-11-02", "essence", 40000, 0),
                      sommierAuTelephone("s2", "4102", "r1", "Sea Star", "2026-11-02", "gasoil", 30000, 12000),
                      sommierAuTelephone("s3", "4103", "r2", "Ocean", "2026-11-05", "essence", 20000, 15000),
                      sommierAuTelephone("s5", "4104", "r2", "Ocean", "2026-11-05", "essence", 25000, 5000),
                      sommierAuTelephone("s4", "3990", "r3", "Kaloum", "2026-10-10", "gasoil", 10000, 10000)});
}

Json ligneSgpAuTelephone(const char* id, const char* sommierId, std::int64_t local, std::int64_t sgp, const char* expliquee = nullptr) {
  // An omitted expliquee is a null pointer, which must become a JSON null: a JSON string cannot be
  // built from it.
  return {{"id", id},        {"sommier_id", sommierId}, {"code_sommier", nullptr}, {"solde_local_litres", local},
          {"solde_sgp_litres", sgp}, {"explication", nullptr}, {"expliquee_le", expliquee ? Json(expliquee) : Json()}};
}

Json vueAuTelephone(const Json& sommiers, const Json& lignes = nullptr) {
  const Json produits = Json::array({{{"id", "essence"}, {"nom", "Essence"}, {"ordre", 1}}, {{"id", "gasoil"}, {"nom", "Gasoil"}, {"ordre", 2}}});
  // Null lines mean that no position exists at all, which differs from a position with an empty
  // list. The settings are null too, so the gaps are judged against the default threshold.
  const Json situation = lignes.is_null() ? Json() : Json{{"situation", {{"id", "p1"}, {"date_situation", "2026-11-08"}}}, {"lignes", lignes}};
  return vueDesSommiers({{"sommiers", sommiers}, {"bons", Json::array()}, {"reglages", nullptr}, {"situation", situation},
                         {"produits", produits}, {"aujourdhui", "2026-11-09"}});
}

std::vector<std::string> textesAuTelephone(const Json& liste, const char* cle) {
  std::vector<std::string> t;
  // at() throws when the key is absent, so a renamed field fails the test instead of comparing an
  // empty text.
  for (const Json& e : liste) t.push_back(e.at(cle).get<std::string>());
  return t;
}

TEST(SommiersAuTelephone, ACardPerProductWithItsOpenSommiersThoseInGapFirstThenByShip) {
  // 4103 has 15,000 - 14,000 = 1,000 L of gap and moves to the top of its card, while 4102 agrees
  // and gets no such priority.
  const Json lignes = Json::array({ligneSgpAuTelephone("l1", "s3", 15000, 14000), ligneSgpAuTelephone("l2", "s2", 12000, 12000)});
  const Json liste = sommiersAuTelephone(vueAuTelephone(quatreSommiersAuTelephone(), lignes), "");
  EXPECT_EQ(textesAuTelephone(liste["cartes"], "titre"), (std::vector<std::string>{"Essence · 20\u202f000" + LITRES_AU_TELEPHONE, "Gasoil · 22\u202f000" + LITRES_AU_TELEPHONE}));
  const Json& essence = liste["cartes"][0];
  EXPECT_EQ(essence["nombre"], 2);
  // 4103 is in gap with the SGP: first; the exhausted 4101 is not listed.
  EXPECT_EQ(textesAuTelephone(essence["sommiers"], "titre"), (std::vector<std::string>{"4103 · Ocean", "4104 · Ocean"}));
  EXPECT_EQ(textesAuTelephone(essence["sommiers"], "sous"), (std::vector<std::string>{"15\u202f000" + LITRES_AU_TELEPHONE, "5\u202f000" + LITRES_AU_TELEPHONE}));
  EXPECT_EQ(essence["sommiers"][0]["pastille"]["libelle"], "Écart");
  // No gap here, so the ships decide: Sea Star of 2 November stands before Kaloum of 10 October,
  // an order that neither the names nor the codes would give.
  EXPECT_EQ(textesAuTelephone(liste["cartes"][1]["sommiers"], "titre"), (std::vector<std::string>{"4102 · Sea Star", "3990 · Kaloum"}));

  // The filter drops the other product's card altogether.
  const Json gasoil = sommiersAuTelephone(vueAuTelephone(quatreSommiersAuTelephone(), lignes), "gasoil");
  EXPECT_EQ(textesAuTelephone(gasoil["cartes"], "produit"), std::vector<std::string>{"gasoil"});
  // A product without open sommier has no card.
  const Json sansGasoil = sommiersAuTelephone(vueAuTelephone(Json::array({sommierAuTelephone("s1", "4101", "r1", "Sea Star", "2026-11-02", "essence", 100, 100)})), "");
  EXPECT_EQ(textesAuTelephone(sansGasoil["cartes"], "produit"), std::vector<std::string>{"essence"});
}

TEST(SommiersAuTelephone, TheSgpTileSaysEachGapNotExplainedSignedOrThatThereIsNone) {
  struct Cas {
    const char* nom;
    Json lignes;
    Json alerte;
    Json phrase;
  };
  // The alert and the phrase exclude each other: one is null whenever the other has text. Signs
  // read from the user's side, local minus SGP: 12,000 - 12,500 = -500. The 1,000 L gap of 3990 is
  // already explained, so it is neither counted nor named, and 15,000 - 14,990 = 10 is within the
  // threshold.
  const Cas cas[] = {
      {"no position, no tile", nullptr, nullptr, nullptr},
      {"one gap", Json::array({ligneSgpAuTelephone("l1", "s3", 15000, 14000)}), "1 écart : 4103, +1\u202f000" + LITRES_AU_TELEPHONE + " chez vous", nullptr},
      {"two gaps, an explained one left aside",
       Json::array({ligneSgpAuTelephone("l1", "s3", 15000, 14000), ligneSgpAuTelephone("l2", "s2", 12000, 12500), ligneSgpAuTelephone("l3", "s4", 10000, 9000, "2026-11-09")}),
       "2 écarts : 4103, +1\u202f000" + LITRES_AU_TELEPHONE + " ; 4102, \u2212500" + LITRES_AU_TELEPHONE + " chez vous", nullptr},
      {"none beyond the threshold", Json::array({ligneSgpAuTelephone("l1", "s3", 15000, 14990)}), nullptr, "Aucun écart avec la SGP"},
  };
  for (const Cas& c : cas) {
    const Json sgp = sommiersAuTelephone(vueAuTelephone(quatreSommiersAuTelephone(), c.lignes), "")["sgp"];
    // Without a position the whole tile is null, so there is no title, alert or phrase to read and
    // the case ends here.
    if (c.lignes.is_null()) {
      EXPECT_TRUE(sgp.is_null()) << c.nom;
      continue;
    }
    EXPECT_EQ(sgp["titre"], "Situation de la SGP du 08/11") << c.nom;
    EXPECT_EQ(sgp["alerte"], c.alerte) << c.nom;
    EXPECT_EQ(sgp["phrase"], c.phrase) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
