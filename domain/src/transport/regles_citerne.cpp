/*
 * Checks a tank compartment or a gauge line before it is written. Each rule receives the row as it
 * will be (`apres`), the row as it was on an update (`avant`), and a reader for the neighbouring
 * rows. The checks run one after the other and the first that fails gives the answer, so their
 * order decides which message the user sees. Later checks also rely on earlier ones, such as a
 * gauge line reading the capacity of a compartment already found.
 */
#include "transport/regles_citerne.h"

#include "socle/valeurs.h"
#include "transport/citerne.h"
#include "transport/flotte.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view COMPARTIMENT_FIGE = "Un compartiment ne change pas de camion.";
constexpr std::string_view COMPARTIMENT_INTROUVABLE = "Ce compartiment n'est pas dans la citerne de ce camion.";
constexpr std::string_view RANG_INVALIDE = "Le rang d'un compartiment est un nombre entier, un ou plus.";
constexpr std::string_view BAREMAGE_FIGE = "Une ligne du barémage ne change ni de camion ni de compartiment.";
constexpr std::string_view CAPACITE_INVALIDE = "La capacité d'un compartiment est plus grande que zéro.";

// A truck that does not exist and a truck of another carrier give the same refusal.
bool camionDuParc(const ArgumentsRegle& a) {
  const auto camion = a.lecteur.ligne("camions", texteRogne(a.apres, "camion_id"));
  return camion && estDuTransporteurAbonne(*camion);
}

// The other rows of `table` whose `colonne` is the written row's.
std::vector<socle::Ligne> autres(const ArgumentsRegle& a, std::string_view table, std::string_view colonne) {
  std::vector<socle::Ligne> lignes;
  for (socle::Ligne& ligne : a.lecteur.lignes(table, colonne, valeurDe(a.apres, colonne))) {
    // On an update the stored version of the row is among those read. Without this test it would
    // clash with itself on rank, name or height.
    if (valeurDe(ligne, "id") != valeurDe(a.apres, "id")) lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace

ReponseRegle regleCompartimentCamion(const ArgumentsRegle& a) {
  if (!camionDuParc(a)) return refus("camion_introuvable", CAMION_INTROUVABLE, "camion_id");
  const std::string nom = texteRogne(a.apres, "nom");
  if (nom.empty()) return refus("compartiment_sans_nom", COMPARTIMENT_SANS_NOM, "nom");
  // Ranks start at 1 and must differ within the truck, but need not follow each other: 1 and 3 are
  // accepted.
  if (!entierEntre(a.apres, "rang", 1)) return refus("rang_invalide", RANG_INVALIDE, "rang");
  if (!entierEntre(a.apres, "capacite_litres", 1)) {
    return refus("capacite_invalide", CAPACITE_INVALIDE, "capacite_litres");
  }
  const std::vector<socle::Ligne> compartiments = autres(a, "compartiments_camion", "camion_id");
  const std::int64_t rang = entierOuZero(a.apres, "rang");
  for (const socle::Ligne& autre : compartiments) {
    if (entierOuZero(autre, "rang") != rang) continue;
    return refus("rang_deja_pris", "Ce camion a déjà un compartiment de rang " + std::to_string(rang) + ".", "rang");
  }
  // Names are compared by their key and not letter by letter, so two spellings that give the same
  // key count as one compartment.
  const std::string cle = cleDeCompartiment(nom);
  for (const socle::Ligne& autre : compartiments) {
    if (cleDeCompartiment(texteRogne(autre, "nom")) != cle) continue;
    return refus("compartiment_double", "Ce camion a déjà un compartiment " + nom + ".", "nom");
  }
  // This comes last, so the checks above ran against the truck now written: a move may first be
  // refused for a rank already taken there.
  if (a.avant && change(a, "camion_id")) return refus("compartiment_fige", COMPARTIMENT_FIGE, "camion_id");
  return socle::sansAlerte;
}

ReponseRegle regleLigneBaremage(const ArgumentsRegle& a) {
  if (!camionDuParc(a)) return refus("camion_introuvable", CAMION_INTROUVABLE, "camion_id");
  const auto compartiment = a.lecteur.ligne("compartiments_camion", texteRogne(a.apres, "compartiment_id"));
  // The line carries both the truck and the compartment, and the two must agree.
  if (!compartiment || texteRogne(*compartiment, "camion_id") != texteRogne(a.apres, "camion_id")) {
    return refus("compartiment_introuvable", COMPARTIMENT_INTROUVABLE, "compartiment_id");
  }
  if (!entierEntre(a.apres, "hauteur_cm", 1)) return refus("hauteur_invalide", HAUTEUR_INVALIDE, "hauteur_cm");
  if (!entierEntre(a.apres, "litres", 1)) return refus("litres_invalides", LITRES_DU_BAREMAGE_INVALIDES, "litres");
  const std::string nom = texteRogne(*compartiment, "nom");
  const std::int64_t hauteur = entierOuZero(a.apres, "hauteur_cm");
  const std::int64_t litres = entierOuZero(a.apres, "litres");
  // A full compartment is allowed: with a capacity of 5000, 5000 litres pass and 5001 are refused.
  if (litres > entierOuZero(*compartiment, "capacite_litres")) {
    return refus("litres_au_dessus_de_la_capacite", litresAuDessusDeLaCapacite(nom), "litres");
  }
  const std::vector<socle::Ligne> lignes = autres(a, "lignes_baremage", "compartiment_id");
  // A separate pass over all the lines, so that a height already there gets its own message before
  // any line can be judged out of order.
  for (const socle::Ligne& autre : lignes) {
    if (entierOuZero(autre, "hauteur_cm") == hauteur) {
      return refus("hauteur_deja_la", hauteurDejaLa(nom, hauteur), "hauteur_cm");
    }
  }
  for (const socle::Ligne& autre : lignes) {
    // The line is compared with each other one, above and below it: 120 cm for 3900 litres is
    // refused when 100 cm already gives 4000.
    if (pasCroissant(hauteur, litres, entierOuZero(autre, "hauteur_cm"), entierOuZero(autre, "litres"))) {
      return refus("baremage_pas_croissant", BAREMAGE_PAS_CROISSANT, "litres");
    }
  }
  if (a.avant && (change(a, "camion_id") || change(a, "compartiment_id"))) {
    // No column is named, since either of the two may be the one that changed.
    return refus("baremage_fige", BAREMAGE_FIGE);
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
