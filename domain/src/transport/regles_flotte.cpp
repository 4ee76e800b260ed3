/*
 * Judges a driver's or a truck's row as a write leaves it and answers with the first refusal met,
 * or with sansAlerte when nothing is wrong. Each rule first lets through rows outside the
 * company's own fleet, then checks the row's own columns before the linked rows read through
 * `a.lecteur`. The licence and meter checks sit in helpers that return nullopt when they find
 * nothing, so the rule simply goes on. `a.avant` is tested before every comparison with the
 * earlier row, so a creation skips those checks.
 */
#include "transport/regles_flotte.h"

#include <algorithm>
#include <array>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"
#include "transport/flotte.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;

// The sentences given with the refusals, beside a code and the column at fault. The duplicate
// registration is worded on the spot instead, because it names the truck.
constexpr std::string_view NOM_ABSENT = "Écrivez le prénom et le nom du chauffeur.";
constexpr std::string_view PERMIS_ABSENT = "Écrivez le numéro du permis.";
constexpr std::string_view PERMIS_CATEGORIE_INVALIDE = "La catégorie du permis est C ou C1.";
constexpr std::string_view PERMIS_DELIVRE_APRES_FIN = "Le permis ne peut pas être délivré après sa date de fin.";
constexpr std::string_view MODE_PAIE_INVALIDE =
    "Le chauffeur est payé à la prime par voyage, ou au salaire fixe avec frais de mission.";
constexpr std::string_view MONTANT_INVALIDE =
    "Un montant s'écrit en francs, sans décimales, et ne peut pas être négatif.";
constexpr std::string_view PAIE_FIGEE = "Ce chauffeur a déjà des voyages : son mode de paie ne change plus.";
constexpr std::string_view IMMATRICULATION_ABSENTE = "Écrivez l'immatriculation du camion.";
constexpr std::string_view IMMATRICULATION_MAL_ECRITE =
    "L'immatriculation s'écrit en majuscules, un seul espace entre ses groupes : RC 4521 AE.";
constexpr std::string_view CITERNE_ABSENTE = "La citerne a au moins un compartiment.";
constexpr std::string_view KILOMETRAGE_INVALIDE = "Le kilométrage est un nombre entier, zéro ou plus.";
constexpr std::string_view RELEVE_SANS_DATE = "Un kilométrage s'accompagne du jour où il a été relevé.";
constexpr std::string_view KILOMETRAGE_EN_ARRIERE =
    "Le compteur ne recule pas : le nouveau kilométrage ne peut pas être plus bas que le dernier relevé.";
constexpr std::string_view VIDANGE_INVALIDE =
    "L'intervalle de vidange est un nombre de kilomètres plus grand que zéro.";
constexpr std::string_view DERNIERE_VIDANGE_INVALIDE = "La dernière vidange est un kilométrage, zéro ou plus.";
constexpr std::string_view CAPACITE_INVALIDE = "La capacité de la citerne est plus grande que zéro.";

// Optional mileages checked in one loop: a column added here must be empty or a whole number from
// 0 up, and the refusal names that column.
constexpr std::array<std::string_view, 3> KILOMETRAGES_SUIVIS = {"pneus_changes_km", "pneus_prochain_km",
                                                                 "entretien_prochain_km"};
// Optional days, checked the same way: empty, or a readable day.
constexpr std::array<std::string_view, 4> JOURS_SUIVIS = {"pneus_changes_le", "pneus_prochain_le",
                                                          "entretien_general_le", "entretien_prochain_le"};

// Exact comparison, case included: "c" does not match "C".
template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& valeurs, std::string_view valeur) {
  return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end();
}

// The row of `table` named by the column is one of the company's own drivers or trucks.
bool duParc(const ArgumentsRegle& a, std::string_view table, std::string_view colonne) {
  // A row that does not exist and a row belonging to a marketer's carrier both give false, so the
  // caller refuses them with the same sentence.
  const auto ligne = a.lecteur.ligne(table, texteRogne(a.apres, colonne));
  return ligne && estDuTransporteurAbonne(*ligne);
}

// Returns the first fault of the licence, or nullopt. The order matters at the end: the two days
// are compared only once both have been found readable.
std::optional<ReponseRegle> verifierLePermis(const ArgumentsRegle& a) {
  if (!renseigne(a.apres, "permis")) return refus("permis_absent", PERMIS_ABSENT, "permis");
  if (!parmi(CATEGORIES_PERMIS, texteRogne(a.apres, "permis_categorie"))) {
    return refus("permis_categorie_invalide", PERMIS_CATEGORIE_INVALIDE, "permis_categorie");
  }
  // The end day is judged without asking whether it is filled in; the issue day below is optional
  // and is judged only when present.
  if (!jourValide(a.apres, "permis_valable_jusquau")) {
    return refus("permis_date_invalide", socle::DATE_ILLISIBLE, "permis_valable_jusquau");
  }
  if (renseigne(a.apres, "permis_delivre_le")) {
    if (!jourValide(a.apres, "permis_delivre_le")) {
      return refus("permis_delivre_invalide", socle::DATE_ILLISIBLE, "permis_delivre_le");
    }
    // A licence issued on its very end day passes; one issued the day after is refused.
    if (texteRogne(a.apres, "permis_delivre_le") > texteRogne(a.apres, "permis_valable_jusquau")) {
      return refus("permis_delivre_apres_fin", PERMIS_DELIVRE_APRES_FIN, "permis_delivre_le");
    }
  }
  return std::nullopt;
}

// Checks the meter, the oil change figures, then the followed mileages and days. An empty column
// passes its own format check, but emptying the meter is still judged as going back.
std::optional<ReponseRegle> verifierLeCompteur(const ArgumentsRegle& a) {
  if (renseigne(a.apres, "kilometrage")) {
    if (!entierEntre(a.apres, "kilometrage", 0))
      return refus("kilometrage_invalide", KILOMETRAGE_INVALIDE, "kilometrage");
    // Any reading, even 0, needs its day; a row without a reading is not asked for one.
    if (!jourValide(a.apres, "kilometrage_releve_le")) {
      return refus("releve_sans_date", RELEVE_SANS_DATE, "kilometrage_releve_le");
    }
  }
  // An emptied meter counts as 0.
  if (a.avant && change(a, "kilometrage") && renseigne(*a.avant, "kilometrage") &&
      entierOuZero(a.apres, "kilometrage") < entierOuZero(*a.avant, "kilometrage")) {
    // After 84000 km, a reading of 83999 or an emptied column is refused, and 84001 passes. If the
    // earlier row had no reading, there is nothing to go back from.
    return refus("kilometrage_en_arriere", KILOMETRAGE_EN_ARRIERE, "kilometrage");
  }
  // The interval starts at 1, whereas the last oil change below may be 0.
  if (renseigne(a.apres, "vidange_tous_les_km") && !entierEntre(a.apres, "vidange_tous_les_km", 1)) {
    return refus("vidange_invalide", VIDANGE_INVALIDE, "vidange_tous_les_km");
  }
  if (renseigne(a.apres, "derniere_vidange_km") && !entierEntre(a.apres, "derniere_vidange_km", 0)) {
    return refus("derniere_vidange_invalide", DERNIERE_VIDANGE_INVALIDE, "derniere_vidange_km");
  }
  for (const std::string_view colonne : KILOMETRAGES_SUIVIS) {
    if (renseigne(a.apres, colonne) && !entierEntre(a.apres, colonne, 0)) {
      return refus("kilometrage_invalide", KILOMETRAGE_INVALIDE, colonne);
    }
  }
  for (const std::string_view colonne : JOURS_SUIVIS) {
    if (renseigne(a.apres, colonne) && !jourValide(a.apres, colonne)) {
      return refus("date_invalide", socle::DATE_ILLISIBLE, colonne);
    }
  }
  return std::nullopt;
}

}  // namespace

ReponseRegle regleChauffeur(const ArgumentsRegle& a) {
  if (!estDuTransporteurAbonne(a.apres)) return socle::sansAlerte;
  if (!renseigne(a.apres, "nom")) return refus("nom_absent", NOM_ABSENT, "nom");
  // The phone is judged even when the column is empty, unlike the optional columns further down.
  if (!socle::telephoneDepuisTexte(texteRogne(a.apres, "telephone"))) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  if (auto r = verifierLePermis(a)) return *r;
  // Pay mode, monthly salary and usual truck may each be left empty; they are judged only when
  // filled in.
  if (renseigne(a.apres, "mode_paie") && !parmi(MODES_PAIE, texteRogne(a.apres, "mode_paie"))) {
    return refus("mode_paie_invalide", MODE_PAIE_INVALIDE, "mode_paie");
  }
  if (renseigne(a.apres, "salaire_mensuel") && !entierEntre(a.apres, "salaire_mensuel", 0)) {
    return refus("montant_invalide", MONTANT_INVALIDE, "salaire_mensuel");
  }
  if (renseigne(a.apres, "camion_habituel_id") && !duParc(a, "camions", "camion_habituel_id")) {
    return refus("camion_introuvable", CAMION_INTROUVABLE, "camion_habituel_id");
  }
  // Cancelled trips count: the statement is computed on the pay mode.
  if (a.avant && change(a, "mode_paie") &&
      !a.lecteur.lignes("voyages", "chauffeur_id", socle::valeurDe(a.apres, "id")).empty()) {
    // The trips are looked up only when an existing driver's pay mode changes, so a creation or an
    // edit of other columns never reaches this refusal.
    return refus("paie_figee", PAIE_FIGEE, "mode_paie");
  }
  return socle::sansAlerte;
}

ReponseRegle regleCamion(const ArgumentsRegle& a) {
  if (!estDuTransporteurAbonne(a.apres)) return socle::sansAlerte;
  const std::string immatriculation = texteRogne(a.apres, "immatriculation");
  if (immatriculation.empty()) return refus("immatriculation_absente", IMMATRICULATION_ABSENTE, "immatriculation");
  // The value as written, not trimmed, is compared with the normalised form of the trimmed text. "
  // RC 4521 AE" with a leading space is therefore refused, even though its trimmed text is well
  // written.
  const Json& ecrite = socle::valeurDe(a.apres, "immatriculation");
  if (ecrite.get_ref<const std::string&>() != normaliserImmatriculation(immatriculation)) {
    return refus("immatriculation_mal_ecrite", IMMATRICULATION_MAL_ECRITE, "immatriculation");
  }
  // Searching by exact value is enough because the written form has just been imposed: a
  // differently spaced duplicate cannot get this far.
  for (const socle::Ligne& autre : a.lecteur.lignes("camions", "immatriculation", ecrite)) {
    // On an update the search also finds the truck itself, which must not count as its own
    // duplicate. A marketer's carrier may hold the same registration.
    if (socle::valeurDe(autre, "id") == socle::valeurDe(a.apres, "id") || !estDuTransporteurAbonne(autre)) continue;
    return refus("immatriculation_deja_prise", "Le camion " + immatriculation + " existe déjà dans votre parc.",
                 "immatriculation");
  }
  if (!entierEntre(a.apres, "compartiments", 1)) return refus("citerne_absente", CITERNE_ABSENTE, "compartiments");
  if (!entierEntre(a.apres, "capacite_litres", 1)) {
    return refus("capacite_invalide", CAPACITE_INVALIDE, "capacite_litres");
  }
  if (auto r = verifierLeCompteur(a)) return *r;
  if (renseigne(a.apres, "chauffeur_habituel_id") && !duParc(a, "chauffeurs", "chauffeur_habituel_id")) {
    return refus("chauffeur_introuvable", CHAUFFEUR_INTROUVABLE, "chauffeur_habituel_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
