/*
 * Replays writes to the marketeur settings row through the full set of rules and checks the
 * verdict: acceptance, or a refusal with its code, its sentence and the column to blame. The first
 * test patches a stored row, case by case, at and just past each limit. The second creates the row
 * with nothing stored. The continuation of the note numbers runs through both: these writes may
 * repeat the stored value but not set or change it.
 */
#include "marketeur/reglages/reglages_marketeur.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

// These sentences are compared with what the rule answers, so a change of wording there must be
// repeated here.
const char* const SUITE =
    "La suite des bons de livraison ne se règle pas ici : elle suit le changement de poste émetteur.";
const char* const PREFIXE =
    "Le préfixe des bons de livraison s'écrit en lettres capitales et en chiffres, six au plus.";
const char* const DECALAGE = "Un décalage va jusqu'à 50 mm, d'un côté ou de l'autre.";
const char* const GABARIT = "Le gabarit d'impression n'est pas lisible.";
// The smallest template the cases accept: one element with its text and position. It gives no
// "pas", so a missing pitch is allowed although a pitch of 0 is refused.
const char* const UN_GABARIT = R"({"elements":[{"modele":"{numero}","x":1090,"y":640}]})";

// The row as the server made it, before this threshold existed (no late-return delay).
Json reglagesStockes() {
  // The null late-return delay also matters to the cases below: a stored null must not block a
  // patch that touches other settings. The continuation, 2026 and 40, is the reference against
  // which the patches are compared.
  return {{"id", SOCIETE},
          {"abonne_id", SOCIETE},
          {"prefixe_bons", "KVR"},
          {"entete_nom", "Kérouané Carburants"},
          {"retour_en_retard_jours", nullptr},
          {"seuil_bas_essence_litres", 20000},
          {"seuil_bas_gasoil_litres", 20000},
          {"rappel_echeance_jours", 7},
          {"seuil_ecart_sgp_litres", 50},
          {"decalage_horizontal", 0},
          {"decalage_vertical", 0},
          {"exemplaires_liasse", 7},
          {"liasse_avec_libelles", 1},
          {"bons_suite_annee", 2026},
          {"bons_suite_numero", 40}};
}

TEST(RegleReglagesMarketeur, ChecksTheSettingsInOrderFirstRefusalWins) {
  LecteurMemoire lecteur;
  // One stored row serves all the cases, and each patch carries only the columns it changes.
  lecteur.avec("reglages_marketeur", reglagesStockes());
  struct Cas {
    const char* nom;
    Json donnees;
    Attendu attendu;
  };
  // An empty expected verdict means acceptance, and a null sentence leaves the wording open while
  // the code and column are still given. Cases with two faults fix the order of the checks:
  // continuation before prefix, name before prefix, gasoil threshold before the SGP gap,
  // horizontal offset before vertical. Adding or moving a check must keep these priorities, since
  // only one refusal is reported. Limits come in pairs: 90 days pass and 91 fail, 12 copies pass
  // and 13 fail. Offsets are in tenths of a millimetre, so 500 is the last one allowed and 501 is
  // 50.1 mm.
  const Cas cas[] = {
      {"the continuation written as stored", {{"bons_suite_numero", 40}, {"bons_suite_annee", 2026}}, {}},
      {"the continuation changed",
       {{"bons_suite_numero", 41}},
       {"reglage_du_changement_de_poste", SUITE, "bons_suite_numero"}},
      {"missing notes given", {{"bons_manquants", "12"}}, {"reglage_du_changement_de_poste", SUITE, "bons_manquants"}},
      {"the continuation wins over a bad prefix",
       {{"prefixe_bons", "kvr"}, {"bons_suite_annee", 2025}},
       {"reglage_du_changement_de_poste", SUITE, "bons_suite_annee"}},
      {"a header name of blanks",
       {{"entete_nom", " \u00A0 "}},
       {"nom_manquant", "Donnez le nom de la société, tel qu'il s'imprime sur les bons de livraison.", "entete_nom"}},
      {"the name wins over a bad prefix",
       {{"entete_nom", ""}, {"prefixe_bons", "kvr"}},
       {"nom_manquant", nullptr, "entete_nom"}},
      {"prefix of six", {{"prefixe_bons", "XYZ123"}}, {}},
      {"prefix in lower case", {{"prefixe_bons", "kvr"}}, {"prefixe_invalide", PREFIXE, "prefixe_bons"}},
      {"prefix with a dash", {{"prefixe_bons", "KVR-1"}}, {"prefixe_invalide", PREFIXE, "prefixe_bons"}},
      {"prefix with an accent", {{"prefixe_bons", "ÉCO"}}, {"prefixe_invalide", PREFIXE, "prefixe_bons"}},
      {"prefix of seven", {{"prefixe_bons", "ABCDEFG"}}, {"prefixe_invalide", PREFIXE, "prefixe_bons"}},
      {"empty prefix", {{"prefixe_bons", ""}}, {"prefixe_invalide", PREFIXE, "prefixe_bons"}},
      {"a negative petrol threshold",
       {{"seuil_bas_essence_litres", -1}},
       {"seuil_invalide", "Le seuil de sommier bas de l'essence s'écrit en litres, zéro ou plus.",
        "seuil_bas_essence_litres"}},
      {"thresholds in order",
       {{"seuil_ecart_sgp_litres", -5}, {"seuil_bas_gasoil_litres", -1}},
       {"seuil_invalide", "Le seuil de sommier bas du gasoil s'écrit en litres, zéro ou plus.",
        "seuil_bas_gasoil_litres"}},
      {"a gap threshold of zero", {{"seuil_ecart_sgp_litres", 0}}, {}},
      {"a reminder of 90 days", {{"rappel_echeance_jours", 90}}, {}},
      {"a reminder of 91 days",
       {{"rappel_echeance_jours", 91}},
       {"seuil_invalide", "Le rappel d'échéance s'écrit en jours, de 0 à 90.", "rappel_echeance_jours"}},
      {"a late return after 0 days",
       {{"retour_en_retard_jours", 0}},
       {"seuil_invalide", "Le seuil du bon de retour en retard s'écrit en jours, de 1 à 60.",
        "retour_en_retard_jours"}},
      {"a late return after 60 days", {{"retour_en_retard_jours", 60}}, {}},
      {"a late return after 61 days",
       {{"retour_en_retard_jours", 61}},
       {"seuil_invalide", nullptr, "retour_en_retard_jours"}},
      {"twelve copies", {{"exemplaires_liasse", 12}}, {}},
      {"no copy",
       {{"exemplaires_liasse", 0}},
       {"exemplaires_invalides", "Le nombre d'exemplaires de la liasse est un nombre entier, de 1 à 12.",
        "exemplaires_liasse"}},
      {"thirteen copies", {{"exemplaires_liasse", 13}}, {"exemplaires_invalides", nullptr, "exemplaires_liasse"}},
      {"50 mm to the left and upwards", {{"decalage_horizontal", -500}, {"decalage_vertical", -500}}, {}},
      {"50.1 mm to the right", {{"decalage_horizontal", 501}}, {"decalage_invalide", DECALAGE, "decalage_horizontal"}},
      {"the horizontal offset first",
       {{"decalage_vertical", 900}, {"decalage_horizontal", -501}},
       {"decalage_invalide", DECALAGE, "decalage_horizontal"}},
      {"50.1 mm upwards", {{"decalage_vertical", -501}}, {"decalage_invalide", DECALAGE, "decalage_vertical"}},
      {"a template", {{"gabarit", UN_GABARIT}, {"gabarit_regle_le", "2026-11-09"}}, {}},
      {"back to the starting template", {{"gabarit", nullptr}}, {}},
      {"an empty object", {{"gabarit", "{}"}}, {"gabarit_invalide", GABARIT, "gabarit"}},
      {"an empty element list", {{"gabarit", R"({"elements":[]})"}}, {"gabarit_invalide", GABARIT, "gabarit"}},
      {"not JSON", {{"gabarit", "liasse"}}, {"gabarit_invalide", GABARIT, "gabarit"}},
      {"a pitch of 0",
       {{"gabarit", R"({"pas":0,"elements":[{"modele":"a","x":1,"y":1}]})"}},
       {"gabarit_invalide", GABARIT, "gabarit"}},
  };
  for (const Cas& c : cas) {
    // The case name goes along with each check, to tell which entry of the table failed.
    verifierVerdict(rejouer({"reglages_marketeur", "PATCH", SOCIETE, c.donnees}, lecteur, contexte(), REGLES()),
                    c.attendu, c.nom);
  }
}

TEST(RegleReglagesMarketeur, LeavesTheContinuationToTheServerEvenOnCreation) {
  // No settings row exists here, so the continuation has no stored value that a write could match.
  const LecteurMemoire vide;
  Json donnees = reglagesStockes();
  // The id travels in the write itself, so it is taken out of the data.
  donnees.erase("id");
  donnees["retour_en_retard_jours"] = 7;
  // Null is accepted for both parts of the continuation: creation may mention the columns as long
  // as it gives them no value.
  donnees["bons_suite_annee"] = nullptr;
  donnees["bons_suite_numero"] = nullptr;
  verifierVerdict(rejouer({"reglages_marketeur", "PUT", SOCIETE, donnees}, vide, contexte(), REGLES()), {}, "without");
  // 40 was accepted in the patch test because it equalled the stored number. With nothing stored,
  // the same value is a change and is refused.
  donnees["bons_suite_numero"] = 40;
  verifierVerdict(rejouer({"reglages_marketeur", "PUT", SOCIETE, donnees}, vide, contexte(), REGLES()),
                  {"reglage_du_changement_de_poste", SUITE, "bons_suite_numero"}, "with");
}

}  // namespace
}  // namespace ambrelune::marketeur
