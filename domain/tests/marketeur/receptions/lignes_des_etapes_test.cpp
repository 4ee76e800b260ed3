/*
 * Turns a request's petrol file into the display lines of its six steps with `lignesDesEtapes` and
 * compares their French wording. A base view is altered for one step at a time, flattened by
 * `lignesEnTexte` to one string per line, and matched with the expected list. The state stored in
 * `etapes` picks the wording, while the papers in the view (proforma, guarantee, ships) supply the
 * amounts, days and names. The context adds the product's phrases, the price and whether an
 * example can be shown.
 */
#include "marketeur/receptions/lignes_des_etapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/texte_plat.h"

namespace ambrelune::marketeur {
namespace {

// A validated petrol file of a request, its first two steps done.
Json vuAuxDeuxEtapes() {
  // The tonnages and the 1325 litres per tonne give the litres expected below: 500 × 1325 = 662
  // 500 claimed and 480 × 1325 = 636 000 validated. `etapes` is indexed from 0, so the claim is
  // step 0 and the ship is step 5.
  return Json::parse(R"({
    "dossier": {"id":"d","produit_id":"essence","demande_id":"R","pretention_tonnes":500,"pretention_le":"2026-10-20",
                "validee_tonnes":480,"validee_le":"2026-10-25"},
    "produit": {"id":"essence","nom":"Essence","litres_par_tonne":1325},
    "receptions": [], "proforma": null, "garantie": null, "franchies": 2,
    "etapes": ["faite","faite","a_saisir","a_venir","a_venir","a_venir"]})");
}

// 10500 is the price that appears in the formula of a proforma without number. The object is
// shared and const: a test that needs another setting copies it first.
const ContexteDesEtapes CONTEXTE_DES_ETAPES{"d'essence", "l'essence et le gasoil", 10500, false};

// The step's lines as text: title | small | value | pill | right | gesture | gris.
std::vector<std::string> lignesEnTexte(const Json& vu, std::size_t etape,
                                       const ContexteDesEtapes& c = CONTEXTE_DES_ETAPES) {
  // A step may give no line, one line or one per ship, so the result is a list and its size is
  // part of what is compared.
  std::vector<std::string> textes;
  const Json etapes = lignesDesEtapes(vu, c);
  for (const Json& l : etapes.at(etape)) {
    std::string texte = l.at("titre");
    // The pill is an object and `gris` a boolean, so both are first reduced to a text or a null.
    // Skipped nulls leave no empty slot: the expected string shows the order of the parts present,
    // not which field was absent.
    for (const Json& part :
         {l.at("petit"), l.at("valeur"), l.at("pastille").is_null() ? Json() : l.at("pastille").at("texte"),
          l.at("droite"), l.at("geste"), l.at("gris").get<bool>() ? Json("gris") : Json()}) {
      // `get` throws on a value that is not a string, so a field given as a number fails the test
      // instead of being printed.
      if (!part.is_null()) texte += " | " + part.get<std::string>();
    }
    textes.push_back(textePlat(texte));
  }
  return textes;
}

// Exactly one of `dossier_id` and `demande_id` is set, and that choice decides whether the line
// adds the products of the request. `numero` and `le` may be null, which brings out the formula
// instead of the number and day.
Json proformaDe(const Json& numero, const Json& le, bool pourLaDemande) {
  return {{"id", "p"},
          {"numero", numero},
          {"proforma_le", le},
          {"montant", 900000000},
          {"dossier_id", pourLaDemande ? Json() : Json("d")},
          {"demande_id", pourLaDemande ? Json("R") : Json()}};
}

TEST(LignesDesEtapes, WordThePapersAndTheStepsToComeByState) {
  struct Cas {
    const char* nom;
    std::size_t etape;
    const char* etat;
    // Top-level keys to replace in the base view; an empty object keeps it as it is.
    Json changes;
    // An empty list means that the step must give no line, as for a claim still to come.
    std::vector<std::string> attendues;
  };
  // Wording depends on the state and on what the paper holds: step 3 reads "Garantie obtenue" when
  // done but "Garantie" when to come. The proforma's amount is the stored 900000000 printed as is;
  // the formula beside it is text, not a calculation to be matched. A guarantee without bank or
  // day falls back to "montant de la proforma", and one of the request names both products.
  const std::vector<Cas> cas = {
      {"a claim sent",
       0,
       "faite",
       Json::object(),
       {"Prétention envoyée à la SONAP | le 20/10/2026 | 500 t · 662 500 L"}},
      {"a claim to enter, grey without entry",
       0,
       "a_saisir",
       Json::object(),
       {"Prétention envoyée à la SONAP | pas saisi | formulaire"}},
      {"a validation with ships",
       1,
       "faite",
       Json::parse(R"({"receptions":[{}]})"),
       {"Quantité validée | le 25/10/2026 · 1 t = 1 325 L | 480 t · 636 000 "
        "L"}},
      {"a numbered proforma of the whole request",
       2,
       "faite",
       Json{{"proforma", proformaDe("PF-1", "2026-11-03", true)}},
       {"Proforma | PF-1 du 03/11/2026, pour l'essence et le gasoil | 900 000 "
        "000 GNF"}},
      {"a proforma without number: its formula",
       2,
       "faite",
       Json{{"proforma", proformaDe(nullptr, nullptr, false)}},
       {"Proforma | 480 t × 1 325 × 10 500 | 900 000 000 GNF"}},
      {"a guarantee with nothing to say",
       3,
       "faite",
       Json::parse(R"({"garantie":{"montant":1,"banque":null,"obtenue_le":null,"dossier_id":"d","demande_id":null}})"),
       {"Garantie obtenue | montant de la proforma | Obtenue"}},
      {"a guarantee of the request",
       3,
       "faite",
       Json::parse(
           R"({"garantie":{"montant":900000000,"banque":"Ecobank","obtenue_le":"2026-11-04","dossier_id":null,"demande_id":"R"}})"),
       {"Garantie obtenue | 900 000 000 GNF, Ecobank, obtenue le 04/11/2026, "
        "pour l'essence et le gasoil | Obtenue"}},
      {"a guarantee to come",
       3,
       "a_venir",
       Json::object(),
       {"Garantie | montant, banque, date | après la proforma | gris"}},
      {"a handing done without its day",
       4,
       "faite",
       Json::parse(R"({"garantie":{"remise_le":null}})"),
       {"Garantie remise à la SONAP | Remise"}},
      {"a handing missing",
       4,
       "manquante",
       Json::object(),
       {"Garantie remise à la SONAP | après la garantie | pas saisie | gris"}},
      {"a missing paper", 1, "manquante", Json::object(), {"Quantité validée | pas saisi | completer | gris"}},
      {"no claim line before it is to enter", 0, "a_venir", Json::object(), {}},
      {"the ship before two steps",
       5,
       "a_venir",
       Json{{"franchies", 1}},
       {"Le bateau, sa date et les sommiers d'essence | saisis à l'arrivée du "
        "bateau | à venir | gris"}},
  };
  for (const Cas& c : cas) {
    // A fresh view for each case keeps one case's changes out of the next.
    Json vu = vuAuxDeuxEtapes();
    // `update` replaces a whole top-level key without merging inside it, so a case that changes
    // the guarantee must give each of its fields that the wording needs.
    vu.update(c.changes);
    // The state is set after the merge, so it holds even if the changes were to carry their own
    // `etapes`.
    vu["etapes"][c.etape] = c.etat;
    EXPECT_EQ(lignesEnTexte(vu, c.etape), c.attendues) << c.nom;
  }
}

TEST(LignesDesEtapes, OfferAnExampleOfArrivalOnceTwoStepsAreDone) {
  // Only the flag differs between the two calls; the same view gives "exemple" with it and "à
  // venir" without it.
  ContexteDesEtapes avecExemple = CONTEXTE_DES_ETAPES;
  avecExemple.exemple = true;
  EXPECT_EQ(lignesEnTexte(vuAuxDeuxEtapes(), 5, avecExemple),
            std::vector<std::string>{"Le bateau, sa date et les sommiers d'essence | saisis à "
                                     "l'arrivée du bateau | exemple | gris"});
  EXPECT_EQ(lignesEnTexte(vuAuxDeuxEtapes(), 5).at(0),
            "Le bateau, sa date et les sommiers d'essence | saisis à l'arrivée "
            "du bateau | à venir | gris")
      << "no other file to show";
}

TEST(LignesDesEtapes, GiveOneLinePerShipTheFirstArrivedFirst) {
  // The first ship, of 2 November, has its own title and the one of 6 November is called "Autre
  // bateau". Both lines belong to the same step, which has to be marked done for the arrivals to
  // be worded.
  Json vu = vuAuxDeuxEtapes();
  vu["receptions"] = Json::parse(R"([{"id":"r1","bateau":"Sea Star","arrivee_le":"2026-11-02"},
                                     {"id":"r2","bateau":"Cap Vert","arrivee_le":"2026-11-06"}])");
  vu["etapes"][5] = "faite";
  EXPECT_EQ(lignesEnTexte(vu, 5), (std::vector<std::string>{"Bateau arrivé, sommiers reçus | Sea Star | 02/11/2026",
                                                            "Autre bateau, sommiers reçus | Cap Vert | 06/11/2026"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
