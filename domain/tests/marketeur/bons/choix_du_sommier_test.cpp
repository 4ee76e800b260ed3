/*
 * Checks the choice of a sommier for a delivery note, from grouping by reception to the texts
 * shown on each row. Grouping is tested alone first, then through sommiersDuBon, which filters by
 * product, closure and balance before it groups. That function also takes a map of gaps keyed by
 * sommier id and the product wording to put in its sentences. When nothing can be offered, the
 * groups are empty and a message takes their place.
 */
#include "marketeur/bons/choix_du_sommier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

// A sommier as the reads give it: `id` and `code` alike, from the reception `reception`.
Json sommier(const char* code, const char* reception, const char* arrivee, std::int64_t solde,
             const char* produit = "gasoil") {
  // The ship name is built from the reception id, so sorting by ship and sorting by reception give
  // the same result in these cases. A null arrival becomes a JSON null.
  return {{"id", code},           {"code", code},         {"produit_id", produit},
          {"reception_id", reception}, {"bateau", std::string("MT ") + reception},
          {"arrivee_le", arrivee ? Json(arrivee) : Json()}, {"ouvert_le", "2026-10-20"},
          {"ferme_le", nullptr},  {"reference_sgp", nullptr}, {"solde", solde}};
}

// The groups as "reception:code,code".
std::vector<std::string> enGroupes(const Json& groupes) {
  std::vector<std::string> resultat;
  for (const Json& groupe : groupes) {
    std::string texte = groupe["reception_id"].get<std::string>() + ":";
    // A comma follows each code, the last one included, so the expected texts end with a comma.
    for (const Json& s : groupe["sommiers"]) texte += s["code"].get<std::string>() + ",";
    resultat.push_back(texte);
  }
  return resultat;
}

TEST(GrouperPourLeChoix, GroupsByReceptionLatestArrivalFirstWithoutArrivalLastAndRowsByCode) {
  using Groupes = std::vector<std::string>;
  struct Cas {
    const char* nom;
    Json sommiers;
    Groupes attendu;
  };
  // Balances must not affect the order: 4110 with 900000 L comes after 4120's group-mate rule only
  // by its code, and reception b leads a by its later day. An arrival may be a plain day or a full
  // instant.
  const Cas cas[] = {
      {"nothing", Json::array(), Groupes{}},
      {"latest arrival day first, rows by code whatever their balance",
       {sommier("4102", "a", "2026-09-01", 50000), sommier("4120", "b", "2026-10-12", 100),
        sommier("4101", "a", "2026-09-01", 10), sommier("4110", "b", "2026-10-12", 900000)},
       Groupes{"b:4110,4120,", "a:4101,4102,"}},
      {"a reception without arrival day comes last",
       {sommier("4200", "attendu", nullptr, 5000), sommier("4100", "a", "2026-09-01", 5000),
        sommier("4150", "b", "2026-10-12T08:00:00Z", 5000)},
       Groupes{"b:4150,", "a:4100,", "attendu:4200,"}},
      {"the same day: by ship name", {sommier("4300", "c", "2026-10-12", 1), sommier("4100", "a", "2026-10-12", 1)},
       Groupes{"a:4100,", "c:4300,"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(enGroupes(grouperPourLeChoix(c.sommiers)), c.attendu) << c.nom;
  }
}

Json bonDe(std::int64_t litres, const char* sommierId) {
  return {{"produit_id", "gasoil"},
          {"quantite_litres", litres},
          {"sommier_id", sommierId ? Json(sommierId) : Json()},
          {"date_bon", "2026-11-09"}};
}

TEST(SommiersDuBon, OffersTheOpenSommiersThatCoverTheNotePlusItsOwnWithBalancesBeforeAndAfter) {
  // Its 40000 L would cover the note, so only the closing date can keep it out.
  Json fermee = sommier("4105", "a", "2026-09-01", 40000);
  fermee["ferme_le"] = "2026-11-01T10:00:00Z";
  // The note's own sommier shows 3000 L because the note is already deducted. Adding the 12000 L
  // back gives 15000 before and 3000 after, so it stays on offer although 3000 is less than 12000.
  const Json sommiers = {sommier("4101", "a", "2026-09-01", 3000),   // the note's own, 12 000 L already counted
                         sommier("4102", "a", "2026-09-01", 11999),  // too small
                         sommier("4103", "a", "2026-09-01", 12000),  // covers exactly
                         sommier("4104", "a", "2026-09-01", 20000, "essence"), fermee};

  const Json vue = sommiersDuBon(bonDe(12000, "4101"), sommiers, Json::object(), "de gasoil");
  ASSERT_EQ(vue["groupes"].size(), 1u);
  const Json& lignes = vue["groupes"][0]["sommiers"];
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0]["code"], "4101");
  // Thousands are parted by a narrow no-break space and the unit by a no-break space, so an
  // ordinary space in the result would fail here.
  EXPECT_EQ(lignes[0]["soldeAvant"], "15\u202F000\u00A0L");
  EXPECT_EQ(lignes[0]["soldeApres"], "3\u202F000\u00A0L");
  EXPECT_EQ(lignes[1]["code"], "4103");
  EXPECT_EQ(lignes[1]["apres"], 0);
  // The count covers the sommiers offered, not all those of the reception.
  EXPECT_EQ(vue["groupes"][0]["titre"], "MT a · arrivé le 01/09/2026 · 2 sommiers de gasoil");
  EXPECT_EQ(lignes[0]["arrivee"], "MT a, 01/09/2026");
  EXPECT_TRUE(vue["vide"].is_null());
  EXPECT_EQ(vue["explication"],
            "Aucun sommier n'est choisi d'avance. Seuls les sommiers de gasoil qui ont assez de solde pour 12\u202F000 L "
            "sont proposés ; l'essence n'apparaît pas.");
}

TEST(SommiersDuBon, SaysWhenNoSommierCanServeTheNote) {
  const Json vue = sommiersDuBon(bonDe(30000, nullptr), {sommier("4101", "a", "2026-09-01", 16220)}, Json::object(),
                                 "de gasoil");
  // The only balance, 16220 L, is short of 30000 L, and this note has no sommier of its own to add
  // back.
  EXPECT_TRUE(vue["groupes"].empty());
  EXPECT_EQ(vue["vide"],
            "Aucun sommier de gasoil n'a 30\u202F000 L. Réduisez la quantité du bon de livraison, ou servez le bon de "
            "commande en plusieurs bons de livraison depuis sa fiche.");
}

TEST(SommiersDuBon, RemarksTheSgpReferenceTheGapAndAnOldOpening) {
  struct Cas {
    const char* nom;
    const char* reference;
    Json ecart;
    const char* ouvertLe;
    bool enEcart;
    const char* remarque;
  };
  // The note is dated 9 November 2026. An opening on 31 October is one calendar month back and
  // goes unremarked; 30 September is two months back and is named. A positive gap reads "de plus",
  // a negative one "de moins" without its sign. The parts come in a fixed order: reference, gap,
  // opening.
  const Cas cas[] = {
      {"nothing to say", nullptr, Json(), "2026-10-31", false, ""},
      {"opened two calendar months before the note's month", nullptr, Json(), "2026-09-30", false,
       "ouvert depuis septembre"},
      {"across a year", nullptr, Json(), "2025-12-15", false, "ouvert depuis décembre"},
      {"more here than at the depot, with its reference", "SGP-77", 1200, "2026-10-01", true,
       "réf. SGP SGP-77 · 1\u202F200 L de plus chez vous"},
      {"less here", nullptr, -500, "2026-08-01", true, "500 L de moins chez vous · ouvert depuis août"},
  };
  for (const Cas& c : cas) {
    Json s = sommier("4101", "a", "2026-09-01", 20000);
    s["ouvert_le"] = c.ouvertLe;
    if (c.reference) s["reference_sgp"] = c.reference;
    Json ecarts = Json::object();
    // A sommier missing from the map has no gap, which is how the null cases are passed.
    if (!c.ecart.is_null()) ecarts["4101"] = c.ecart;
    const Json ligne = sommiersDuBon(bonDe(1000, nullptr), Json::array({s}), ecarts, "de gasoil")["groupes"][0]["sommiers"][0];
    EXPECT_EQ(ligne["remarque"], c.remarque) << c.nom;
    EXPECT_EQ(ligne["enEcart"], c.enEcart) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
