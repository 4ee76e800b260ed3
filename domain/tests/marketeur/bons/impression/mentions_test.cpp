/*
 * Checks how a note's raw fields become the texts shown on the form, and how those texts fill a
 * template. mentionsDuBon formats the fields into an array indexed by rang, remplir puts its
 * entries in place of the keys in braces, and libelleDeLElement picks the label that goes with an
 * element.
 */
#include "marketeur/bons/impression/mentions.h"

#include <gtest/gtest.h>

#include "marketeur/bons/impression/remplissage.h"

namespace ambrelune::marketeur {
namespace {

BonAImprimer unBon() {
  return {.numeroComplet = "KVR/26/036",
          .date_bon = "2026-11-09",
          .client_nom = "Société Bah & fils",
          .station_nom = "Station de Coyah",
          .destination_nom = "Kindia",
          .depot_nom = "Dépôt de Conakry",
          .transporteur_nom = "Trans'Kaloum",
          .immatriculation = "rc 4521 ae",
          .chauffeur_nom = "Mamadou Diallo",
          .chauffeur_telephone = "655-10-20-30",
          .produit_nom = "Gasoil",
          .quantite_litres = 30000,
          .regime_nom = "Régime réseau",
          .regime_code = "ttc-4000"};
}

const std::string& mention(const Mentions& m, CleMention cle) { return m[rang(cle)]; }

TEST(MentionsDuBon, WritesEachMentionAsTheFormShowsIt) {
  const Mentions m = mentionsDuBon(unBon());
  // The list is positional, so its order must match rang. Names go to capitals, accents included,
  // but the regime code keeps its case; the nine phone digits are regrouped as 3-2-2-2.
  EXPECT_EQ(m, (Mentions{"KVR/26/036", "09/11/2026", "SOCIÉTÉ BAH & FILS", "STATION DE COYAH", "KINDIA",
                         "DÉPÔT DE CONAKRY", "TRANS'KALOUM", "RC 4521 AE", "MAMADOU DIALLO",
                         "655\u00A010\u00A020\u00A030", "GASOIL", "30\u202F000", "RÉGIME RÉSEAU", "ttc-4000"}));
}

TEST(MentionsDuBon, LeavesNoBoxEmptyForWantOfARegimeCodeAndNoneForAMissingPhone) {
  struct Cas {
    const char* nom;
    const char* telephone;
    const char* regimeCode;
    const char* attenduTelephone;
    const char* attenduCode;
  };
  // An empty or blank regime code gives way to the regime's name in capitals, while a missing
  // phone has no substitute. "+224 655" has six digits, so it is trimmed but not regrouped.
  const Cas cas[] = {
      {"no phone, no code", "", "", "", "RÉGIME RÉSEAU"},
      {"a blank code", "", "  ", "", "RÉGIME RÉSEAU"},
      {"a phone that is not nine digits stays as typed, trimmed", " +224 655 ", "D10", "+224 655", "D10"},
  };
  for (const Cas& c : cas) {
    BonAImprimer bon = unBon();
    bon.chauffeur_telephone = c.telephone;
    bon.regime_code = c.regimeCode;
    const Mentions m = mentionsDuBon(bon);
    EXPECT_EQ(mention(m, CleMention::telephone), c.attenduTelephone) << c.nom;
    EXPECT_EQ(mention(m, CleMention::regime_code), c.attenduCode) << c.nom;
  }
}

TEST(Remplir, FillsKeysThenDropsEmptyParenthesesThenTrailingWhiteSpace) {
  Mentions m{};
  m[rang(CleMention::chauffeur)] = "MAMADOU DIALLO";
  m[rang(CleMention::client)] = "BAH";
  struct Cas {
    const char* nom;
    const char* telephone;
    const char* modele;
    const char* attendu;
  };
  // The order of steps matters: without a phone, "MAMADOU DIALLO ()" must lose its parentheses
  // before the space left behind can be trimmed as trailing. Removal is a single pass, so x(())
  // ends as x(). {Client} and {cli-ent} are not read as keys and stay, whereas {inconnue} is a key
  // without a mention and vanishes.
  const Cas cas[] = {
      {"driver and phone", "655 10", "{chauffeur} ({telephone})", "MAMADOU DIALLO (655 10)"},
      {"driver without phone", "", "{chauffeur} ({telephone})", "MAMADOU DIALLO"},
      {"blanks inside the parentheses", "", "a( \u00A0)b", "ab"},
      {"only the innermost empty pair goes", "", "x(())", "x()"},
      {"a key that names no mention prints nothing", "", "<{inconnue}>", "<>"},
      {"braces holding anything else stay", "", "{Client} {} {cli-ent} {client", "{Client} {} {cli-ent} {client"},
      {"leading text stays, trailing blanks go", "", "  Client : {client} \u202F\t", "  Client : BAH"},
      {"an empty mention leaves its place empty", "", "[{telephone}] {client}", "[] BAH"},
      {"nothing but an empty mention", "", "{telephone}", ""},
  };
  for (const Cas& c : cas) {
    // m is shared by the cases, so the phone is set each time, even to empty; otherwise the
    // previous case's number would remain.
    m[rang(CleMention::telephone)] = c.telephone;
    EXPECT_EQ(remplir(c.modele, m), c.attendu) << c.nom;
  }
}

TEST(LibelleDeLElement, TakesTheOwnLabelElseTheFirstKeysLabel) {
  struct Cas {
    const char* nom;
    ElementGabarit element;
    const char* attendu;
  };
  // An empty own label counts as none, so {numero} falls back to "N°". The search stops at the
  // first key: {inconnue} has no label, and {client} after it is not tried.
  const Cas cas[] = {
      {"the first key of the model", {"{chauffeur} ({telephone})", 0, 0, {}}, "CHAUFFEUR"},
      {"the regime code's box", {"{regime_code}", 0, 0, {}}, "RÉGIME"},
      {"its own label", {"{quantite} L", 0, 0, "VOLUME"}, "VOLUME"},
      {"an empty own label", {"{numero}", 0, 0, ""}, "N°"},
      {"no key", {"Bon de livraison", 0, 0, {}}, ""},
      {"a first key that names no mention", {"{inconnue} {client}", 0, 0, {}}, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(libelleDeLElement(c.element), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
