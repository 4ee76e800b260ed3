/*
 * Checks the two lists of the telephone view: the orders still to serve, with a mention when one
 * delivery note cannot cover them, and the finished notes, grouped by month and cut into pages.
 * Small builders produce the JSON rows, and textesDesBonsAuTelephone pulls one field out of the
 * resulting lines so that a whole column is compared at once, order included.
 */
#include "marketeur/bons/bons_au_telephone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

const std::string LITRES_DES_BONS = "\u00a0L";

// at() throws when an element lacks the key, so a missing field stops the test instead of passing
// as an empty text.
std::vector<std::string> textesDesBonsAuTelephone(const Json& liste, const char* cle) {
  std::vector<std::string> t;
  for (const Json& e : liste) t.push_back(e.at(cle).get<std::string>());
  return t;
}

Json commandeATraiter(const char* id, Json numero, const char* client, const char* produit, std::int64_t reste) {
  return {{"id", id}, {"numero", std::move(numero)}, {"client_id", client}, {"produit_id", produit}, {"reste", reste}, {"etat", "a_traiter"}};
}

// The sommier is open, its closing day being null, and its id doubles as its code.
Json sommierDesCommandes(const char* id, const char* produit, std::int64_t solde) {
  return {{"id", id}, {"code", id}, {"produit_id", produit}, {"ouvert_le", "2026-11-01"}, {"ferme_le", nullptr}, {"solde", solde}};
}

TEST(CommandesATraiterAuTelephone, NameTheOrderAndItsClientShortlyAndSayWhenOneNoteIsNotEnough) {
  // In the orders' list order: the highest number first, one not numbered yet last.
  const Json commandes = Json::array({commandeATraiter("c2", 119, "k1", "gasoil", 20000), commandeATraiter("c1", 118, "k2", "essence", 45000),
                                      commandeATraiter("c0", 117, "k2", "gasoil", 35000), commandeATraiter("c3", nullptr, "k1", "gasoil", 8000)});
  // The titles drop the leading words of "Station de Kaloum" and leave "Mines de Boké" whole.
  const Json clients = Json::array({{{"id", "k1"}, {"nom", "Station de Kaloum"}}, {{"id", "k2"}, {"nom", "Mines de Boké"}}});
  // The diesel sommier of 40 000 L is in gap with the SGP: it serves no order alone.
  const Json sommiers = Json::array({sommierDesCommandes("s1", "essence", 30000), sommierDesCommandes("s2", "essence", 40000), sommierDesCommandes("s3", "gasoil", 25000),
                                     sommierDesCommandes("s4", "gasoil", 40000)});
  // s4 holds 40000 litres locally against 30000 at the SGP, and no explanation is recorded for the
  // difference.
  const Json situation = Json::array({{{"id", "l1"}, {"sommier_id", "s4"}, {"solde_local_litres", 40000}, {"solde_sgp_litres", 30000},
                                       {"expliquee_le", nullptr}}});
  const Json produits = Json::array({{{"id", "essence"}, {"nom", "Essence"}}, {{"id", "gasoil"}, {"nom", "Gasoil"}}});
  const Json aucun = Json::array();
  // The mention depends on the largest usable sommier of the product, not on their sum. For
  // essence, 45000 exceeds 40000 even though the two sommiers hold 70000 together. For gasoil, s4
  // is set aside and 25000 remains: enough for 20000 and 8000, too little for 35000.
  const Json liste = commandesATraiterAuTelephone({commandes, clients, sommiers, situation, aucun, produits});
  EXPECT_EQ(liste["nombre"], 4);
  EXPECT_EQ(textesDesBonsAuTelephone(liste["lignes"], "id"), (std::vector<std::string>{"c2", "c1", "c0", "c3"}));
  EXPECT_EQ(textesDesBonsAuTelephone(liste["lignes"], "titre"), (std::vector<std::string>{"N° 119 · Kaloum", "N° 118 · Mines de Boké",
                                                                        "N° 117 · Mines de Boké", "Numéro à venir · Kaloum"}));
  EXPECT_EQ(textesDesBonsAuTelephone(liste["lignes"], "sous"), (std::vector<std::string>{"20\u202f000" + LITRES_DES_BONS + " de gasoil",
                                                                       "45\u202f000" + LITRES_DES_BONS + " d'essence, plusieurs bons de livraison",
                                                                       "35\u202f000" + LITRES_DES_BONS + " de gasoil, plusieurs bons de livraison",
                                                                       "8\u202f000" + LITRES_DES_BONS + " de gasoil"}));
  // Without orders the list of lines is an empty array, not null.
  EXPECT_EQ(commandesATraiterAuTelephone({aucun, clients, sommiers, situation, aucun, produits})["lignes"], aucun);
}

// A note returned (or taken over) on `jour`, number `numero`, of `litres`.
Json bonFiniAuTelephone(std::int64_t numero, const char* jour, std::int64_t litres, bool repris = false) {
  const std::string instant = std::string(jour) + "T08:00:00Z";
  // A note taken over has just repris_le: its printing, signature and return stay null, and it
  // must still count as finished.
  Json b = {{"id", "b" + std::to_string(numero)}, {"numero", numero}, {"annee", 2026}, {"numeroComplet", "KVR/26/" + std::to_string(numero)},
            {"date_bon", jour}, {"client_nom", "Mines de Boké"}, {"station_nom", nullptr}, {"destination_nom", "Boké"},
            {"produit_id", "gasoil"}, {"quantite_litres", litres}, {"imprime_le", repris ? Json() : Json(instant)},
            {"livre_signe_le", repris ? Json() : Json(instant)}, {"retour_recu_le", repris ? Json() : Json(instant)},
            {"repris_le", repris ? Json(instant) : Json()}, {"annule_le", nullptr}};
  return b;
}

TEST(BonsTerminesAuTelephone, TheFinishedNotesByMonthAPageAtATimeEachMonthCountedWhole) {
  // 60 notes returned in November, numbers 41 to 100, two of October (one taken over), one in progress.
  Json bons = Json::array();
  // The notes go in from the highest number to the lowest, while the lines of a month are expected
  // from the lowest up.
  for (std::int64_t n = 100; n >= 41; --n) bons.push_back(bonFiniAuTelephone(n, "2026-11-05", 1000));
  bons.push_back(bonFiniAuTelephone(40, "2026-10-20", 30000));
  bons.push_back(bonFiniAuTelephone(12, "2026-10-04", 5000, true));
  Json enCours = bonFiniAuTelephone(101, "2026-11-08", 9000);
  // Without its return the note is still in progress, so it must be missing from the total, the
  // pages and the sums of the month.
  enCours["retour_recu_le"] = nullptr;
  bons.push_back(enCours);

  // The total is 60 + 2 = 62 notes at 50 to a page, hence 2 pages. The first page shows 50 lines
  // of November, yet the title and count cover its 60 notes.
  const Json premiere = bonsTerminesAuTelephone(bons, "2026-11-09", 1);
  EXPECT_EQ(premiere["total"], 62);
  EXPECT_EQ(premiere["pages"], 2);
  EXPECT_EQ(textesDesBonsAuTelephone(premiere["mois"], "titre"), std::vector<std::string>{"Novembre · 60\u202f000" + LITRES_DES_BONS});
  EXPECT_EQ(premiere["mois"][0]["nombre"], 60);
  EXPECT_EQ(premiere["mois"][0]["lignes"].size(), 50u);
  EXPECT_EQ(premiere["mois"][0]["lignes"][0]["numero"], "KVR/26/41");

  // Page 7 does not exist and is brought back to the last one, 2. It holds the 10 remaining notes
  // of November, still under the full month's title, then October with 30000 + 5000 = 35000
  // litres.
  const Json derniere = bonsTerminesAuTelephone(bons, "2026-11-09", 7);
  EXPECT_EQ(derniere["page"], 2);
  EXPECT_EQ(textesDesBonsAuTelephone(derniere["mois"], "titre"), (std::vector<std::string>{"Novembre · 60\u202f000" + LITRES_DES_BONS, "Octobre · 35\u202f000" + LITRES_DES_BONS}));
  EXPECT_EQ(derniere["mois"][0]["lignes"].size(), 10u);
  EXPECT_EQ(textesDesBonsAuTelephone(derniere["mois"][1]["lignes"], "numero"), (std::vector<std::string>{"KVR/26/12", "KVR/26/40"}));

  // With nothing finished the months are an empty array and the total is 0.
  const Json aucun = bonsTerminesAuTelephone(Json::array({enCours}), "2026-11-09", 1);
  EXPECT_EQ(aucun["mois"], Json::array());
  EXPECT_EQ(aucun["total"], 0);
}

}  // namespace
}  // namespace ambrelune::marketeur
