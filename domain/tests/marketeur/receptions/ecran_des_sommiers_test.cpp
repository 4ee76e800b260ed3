/*
 * Checks the texts and choices of the sommiers screen, then the list of notes that drew on a
 * sommier. Helpers build raw rows, vue passes them through the real vueDesSommiers, and
 * ecranDesSommiers turns that view into figures, ship groups and one chosen sommier, according to
 * a product filter, a tab and an addressed id. Expected strings are exact, spaces included. Today
 * is fixed at 2026-11-09, so results that depend on the month do not move.
 */
#include "marketeur/receptions/ecran_des_sommiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketeur/receptions/vue_des_sommiers.h"

namespace ambrelune::marketeur {
namespace {

// A no-break space comes before the L, and thousands are split by the narrow U+202F; an ordinary
// space in an expected string would fail the comparison.
const std::string L = "\u00a0L";

// A sommier as sommiersVus gives it.
Json sommier(const char* id, const char* code, const char* reception, const char* bateau, const char* arrivee,
             const char* produit, std::int64_t quantite, std::int64_t solde, const Json& plus = Json::object()) {
  // Whatever has left the balance counts as collected: 30000 litres with 12000 left gives pris and
  // enleve 18000. Without an arrival, ouvert_le falls back to 2026-11-01 while arrivee_le stays
  // null.
  Json s = {{"id", id},           {"code", code},         {"reception_id", reception},
            {"dossier_id", std::string("d-") + id},       {"produit_id", produit},
            {"reference_sgp", nullptr},                   {"ouvert_le", arrivee ? arrivee : "2026-11-01"},
            {"quantite_litres", quantite},                {"ferme_le", nullptr},
            {"ferme_motif", nullptr},                     {"ferme_reste_litres", nullptr},
            {"solde", solde},           {"pris", quantite - solde}, {"reserve", 0},
            {"enleve", quantite - solde}, {"corrige", 0},  {"bateau", bateau},
            {"arrivee_le", arrivee ? Json(arrivee) : Json()}};
  // Runs last so that plus can overwrite a default as well as add a key.
  for (const auto& [cle, valeur] : plus.items()) s[cle] = valeur;
  return s;
}

const Json PRODUITS = Json::array({{{"id", "essence"}, {"nom", "Essence"}, {"ordre", 1}},
                                   {{"id", "gasoil"}, {"nom", "Gasoil"}, {"ordre", 2}}});

// With null reglages the view falls back to a gap threshold of 50 litres, which the gap tests
// below rely on.
Json vue(const Json& sommiers, const Json& situation = nullptr, const Json& bons = Json::array()) {
  return vueDesSommiers({{"sommiers", sommiers},
                         {"bons", bons},
                         {"reglages", nullptr},
                         {"situation", situation},
                         {"produits", PRODUITS},
                         {"aujourdhui", "2026-11-09"}});
}

// Two ships this month (Sea Star: petrol and diesel, one petrol exhausted; Ocean: petrol) and one of October.
Json troisBateaux() {
  return Json::array({sommier("s1", "4101", "r1", "Sea Star", "2026-11-02", "essence", 40000, 0),
                      sommier("s2", "4102", "r1", "Sea Star", "2026-11-02", "gasoil", 30000, 12000),
                      sommier("s3", "4103", "r2", "Ocean", "2026-11-05", "essence", 20000, -300),
                      sommier("s4", "3990", "r3", "Kaloum", "2026-10-10", "gasoil", 10000, 10000)});
}

std::vector<std::string> textes(const Json& liste, const char* cle) {
  std::vector<std::string> t;
  for (const Json& e : liste) t.push_back(e.at(cle).get<std::string>());
  return t;
}

TEST(EcranDesSommiers, FiguresSayWhatCameThisMonthAndThatNoPositionIsThereYet) {
  const Json ecran = ecranDesSommiers(vue(troisBateaux()), "", "ouverts", "", "2026-11-09");
  EXPECT_EQ(textes(ecran["chiffres"], "libelle"), (std::vector<std::string>{"Essence en sommiers", "Gasoil en sommiers"}));
  // Petrol shows 0 because s1 is empty and the -300 of s3 is not subtracted; diesel adds 12000 and
  // 10000.
  EXPECT_EQ(textes(ecran["chiffres"], "valeur"), (std::vector<std::string>{"0" + L, "22\u202f000" + L}));
  EXPECT_EQ(textes(ecran["chiffres"], "detail"),
            (std::vector<std::string>{"0 sommier ouvert, 0 réception", "2 sommiers ouverts, 2 réceptions"}));
  EXPECT_EQ(ecran["recu"]["libelle"], "Reçu en novembre");
  // Received litres are the quantities delivered, not what is left: 40000 + 30000 + 20000, without
  // the October ship.
  EXPECT_EQ(ecran["recu"]["valeur"], "90\u202f000" + L);
  EXPECT_EQ(ecran["recu"]["detail"], "Sea Star et Ocean, 2 sommiers d'essence et 1 sommier de gasoil");
  EXPECT_EQ(ecran["sgp"]["libelle"], "Situation de la SGP");
  EXPECT_EQ(ecran["sgp"]["valeur"], "—");
  EXPECT_EQ(ecran["sgp"]["detail"], "Pas encore de situation de la SGP");

  const Json aucun = ecranDesSommiers(vue(Json::array()), "", "ouverts", "", "2026-11-09");
  EXPECT_EQ(aucun["recu"]["detail"], "Aucun bateau reçu");
  EXPECT_TRUE(aucun["groupes"].empty());
  EXPECT_TRUE(aucun["choisi"].is_null());
}

TEST(EcranDesSommiers, GroupsNameTheirShipOverAllItsSommiersAndShowOnlyTheVisibleOnes) {
  Json sommiers = troisBateaux();
  sommiers.push_back(sommier("s5", "4104", "r2", "Ocean", "2026-11-05", "essence", 5000, 5000));
  sommiers.push_back(sommier("s6", "4200", "r4", "Atlantis", nullptr, "gasoil", 8000, 8000));
  const Json ouverts = ecranDesSommiers(vue(sommiers), "", "ouverts", "", "2026-11-09");
  EXPECT_EQ(textes(ouverts["groupes"], "bateau"), (std::vector<std::string>{"Atlantis", "Ocean", "Sea Star", "Kaloum"}));
  // The litres cover the whole ship: Ocean gives 20000 + 5000 in 2 sommiers though s3 is overdrawn
  // and hidden on this tab. Sea Star names its exhausted petrol sommier in place of a total, and
  // Atlantis, without an arrival day, sorts first.
  EXPECT_EQ(textes(ouverts["groupes"], "suite"),
            (std::vector<std::string>{" · gasoil · 8\u202f000" + L + " en 1 sommier",
                                      " · arrivé le 05/11/2026 · essence · 25\u202f000" + L + " en 2 sommiers",
                                      " · arrivé le 02/11/2026 · essence et gasoil · son sommier d'essence 4101 est épuisé",
                                      " · arrivé le 10/10/2026 · gasoil · 10\u202f000" + L + " en 1 sommier"}));
  // Sea Star shows its diesel sommier only; the exhausted petrol one is under "Épuisés".
  EXPECT_EQ(textes(ouverts["groupes"][2]["sommiers"], "code"), std::vector<std::string>{"4102"});
  // Product and tab apply together: s3 and s1 are the petrol sommiers with nothing left, and a
  // ship without a match gets no group.
  const Json epuises = ecranDesSommiers(vue(sommiers), "essence", "epuises", "", "2026-11-09");
  EXPECT_EQ(textes(epuises["groupes"], "bateau"), (std::vector<std::string>{"Ocean", "Sea Star"}));
  // A negative balance reads 0 in the table.
  EXPECT_EQ(epuises["groupes"][0]["sommiers"][0]["solde"], "0" + L);
}

TEST(EcranDesSommiers, ChoosesTheAddressedSommierWhenVisibleElseTheFirstInGapElseTheFirst) {
  const Json situation = {{"situation", {{"id", "p1"}, {"date_situation", "2026-11-08"}}},
                          {"lignes", Json::array({{{"id", "l1"}, {"sommier_id", "s4"}, {"code_sommier", nullptr},
                                                   {"solde_local_litres", 10000}, {"solde_sgp_litres", 9800},
                                                   {"explication", nullptr}, {"expliquee_le", nullptr}}})}};
  struct Cas {
    const char* nom;
    const char* produit;
    const char* adresse;
    const char* choisi;
  };
  // s4 is 200 litres above SGP. s3 is neither diesel nor open, so its address is ignored and s4 is
  // taken for its gap; under petrol, s5 is the one still open and has no gap.
  const Cas cas[] = {
      {"the address's", "", "s2", "s2"},
      {"the first in gap when the address names none", "", "", "s4"},
      {"the first in gap when the address's is filtered out", "gasoil", "s3", "s4"},
      {"the first visible without any in gap", "essence", "", "s5"},
  };
  Json sommiers = troisBateaux();
  sommiers.push_back(sommier("s5", "4104", "r2", "Ocean", "2026-11-05", "essence", 5000, 5000));
  for (const Cas& c : cas) {
    const Json ecran = ecranDesSommiers(vue(sommiers, situation), c.produit, "ouverts", c.adresse, "2026-11-09");
    EXPECT_EQ(ecran["choisi"]["id"], c.choisi) << c.nom;
  }
  const Json ecran = ecranDesSommiers(vue(sommiers, situation), "", "ouverts", "", "2026-11-09");
  EXPECT_EQ(ecran["sgp"]["libelle"], "Situation de la SGP du 08/11/2026");
  EXPECT_EQ(ecran["sgp"]["valeur"], "1 écart");
  // The SGP line carries no code of its own, so 3990 comes from the sommier it points to.
  EXPECT_EQ(ecran["sgp"]["detail"], "Sur le sommier 3990");
  const Json& detail = ecran["choisi"];
  EXPECT_EQ(detail["note"]["texte"],
            "Vous comptez 200" + L + " de plus que la SGP : une sortie est peut-être notée chez elle et pas chez vous.");
  EXPECT_TRUE(detail["noterEcart"]);
  EXPECT_TRUE(detail["voirLaSituation"]);
  EXPECT_EQ(detail["lignes"].back()["valeur"], "+200" + L);
  EXPECT_EQ(detail["lignes"].back()["pastille"], "Au-delà de 50" + L);
}

TEST(EcranDesSommiers, TheDetailSaysTheSignedBalanceAndWhatAClosingOrAnExplanationLeft) {
  Json sommiers = troisBateaux();
  // reserve and enleve add up to pris, 3000 + 15000 = 18000, leaving 12000 of the 30000 received.
  // The correction of -500 does not change that here: the screen shows the solde it is given.
  sommiers[1]["reserve"] = 3000;
  sommiers[1]["enleve"] = 15000;
  sommiers[1]["pris"] = 18000;
  sommiers[1]["corrige"] = -500;
  sommiers[3]["ferme_le"] = "2026-11-07";
  sommiers[3]["ferme_motif"] = "Soldé par la SGP";
  sommiers[3]["ferme_reste_litres"] = 10000;
  const Json situation = {{"situation", {{"id", "p1"}, {"date_situation", "2026-11-08"}}},
                          {"lignes", Json::array({{{"id", "l1"}, {"sommier_id", "s3"}, {"code_sommier", nullptr},
                                                   {"solde_local_litres", -300}, {"solde_sgp_litres", 700},
                                                   {"explication", "Bon 41 noté deux fois"},
                                                   {"expliquee_le", "2026-11-08T10:00:00Z"}}})}};
  // etat must be the tab that shows the sommier, otherwise another one or none is chosen. The auto
  // return type copies choisi out of the temporary screen before that is destroyed.
  const auto detail = [&](const char* id, const char* etat) {
    return ecranDesSommiers(vue(sommiers, situation), "", etat, id, "2026-11-09")["choisi"];
  };
  // The raw balance stays at -300, while the closing remainder and its question stop at 0. The gap
  // of -1000 is explained, so it is not offered for noting again.
  const Json negatif = detail("s3", "epuises");
  EXPECT_EQ(negatif["solde"], -300);
  EXPECT_EQ(negatif["resteALaFermeture"], 0);
  EXPECT_EQ(negatif["note"]["texte"], "Écart expliqué : Bon 41 noté deux fois");
  EXPECT_FALSE(negatif["noterEcart"]);
  EXPECT_FALSE(negatif["fermer"]);
  EXPECT_EQ(negatif["questionFermer"], "Fermer le sommier 4103 avec 0" + L + " dedans ?");

  const Json entame = detail("s2", "ouverts");
  // No gap line follows the balance, because the situation has no line for s2.
  EXPECT_EQ(textes(entame["lignes"], "libelle"),
            (std::vector<std::string>{"Origine", "Puisé par les bons de livraison", "Corrigé par la direction", "Solde chez vous"}));
  EXPECT_EQ(entame["lignes"][1]["sous"], "enlevé 15\u202f000" + L + ", réservé 3\u202f000" + L + ", pas encore chargé");
  EXPECT_EQ(entame["lignes"][2]["valeur"], "−500" + L);
  EXPECT_EQ(entame["sous"], "Sea Star, arrivé le 02/11/2026");
  EXPECT_FALSE(entame["voirLaSituation"]);
  EXPECT_TRUE(entame["fermer"]);
  EXPECT_EQ(entame["aideCorrection"], "Le solde passe de 12\u202f000" + L + " à celui-ci ; la correction reste écrite, avec son motif.");

  // s4 still holds 10000 litres, yet its closing date moves it to the exhausted tab.
  EXPECT_EQ(detail("s4", "epuises")["fermeture"], "Fermé le 07/11/2026 avec 10\u202f000" + L + " restés : Soldé par la SGP");
}

TEST(BonsQuiOntPuise, OldestFirstWithoutTheCancelledOnesNamedByTheirStationElseTheirClient) {
  const auto bon = [](const char* id, std::int64_t numero, const char* jour, const Json& station, const Json& annule) {
    return Json{{"id", id},          {"numero", numero},        {"annee", 2026},           {"prefixe", nullptr},
                {"date_bon", jour},  {"quantite_litres", 9000}, {"annule_le", annule},     {"station_nom", station},
                {"client_nom", "Total Kaloum"}};
  };
  // b1 has the highest number but the earliest day among the notes kept, so the day ranks first;
  // on 4 November number 2 comes before 3. b4 is older still but cancelled.
  const Json bons = Json::array({bon("b3", 3, "2026-11-04", "Station de Dixinn", nullptr),
                                 bon("b1", 9, "2026-11-03", nullptr, nullptr),
                                 bon("b2", 2, "2026-11-04", "Station de Matam", nullptr),
                                 bon("b4", 1, "2026-11-01", nullptr, "2026-11-02T08:00:00Z")});
  const Json reglages = Json::array({{{"prefixe_bons", "KVR"}}});
  const Json lignes = bonsQuiOntPuise(bons, reglages);
  // The notes have no prefix of their own, so KVR comes from the settings; the year is cut to two
  // digits and the number padded to three.
  EXPECT_EQ(textes(lignes, "numero"), (std::vector<std::string>{"KVR/26/009", "KVR/26/002", "KVR/26/003"}));
  EXPECT_EQ(textes(lignes, "quoi"), (std::vector<std::string>{"03/11 · Total Kaloum", "04/11 · Matam", "04/11 · Dixinn"}));
  EXPECT_EQ(lignes[0]["litres"], "9\u202f000" + L);
}

}  // namespace
}  // namespace ambrelune::marketeur
