/*
 * Works out how far a delivery note has gone through its paper steps and whether a given step may
 * be ticked now. Everything derives from the ETAPES_BON table and the note's date columns:
 * etapeSuivante finds the first gap, and both avancement and cocherEtape build on it. cocherEtape
 * only answers with the step or a refusal; writing the date is left to its caller. The step
 * pointers returned point into the constant table, so they stay valid and need no release.
 */
#include "marketeur/bons/etapes_bon.h"

#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : il n'avance plus.";
constexpr std::string_view ETAPES_TOUTES_FRANCHIES = "Les 8 étapes de ce bon de livraison sont déjà franchies.";
constexpr std::string_view ETAPE_DEJA_COCHEE = "L'étape « {nom} » est déjà cochée.";

constexpr std::string_view ESSENCE = "essence";

// The template must contain "{nom}", whose length is the 5 below; without it, `replace` would
// throw on the position not found.
std::string avecLeNom(std::string_view gabarit, const Etape& etape) {
  std::string texte(gabarit);
  texte.replace(texte.find("{nom}"), 5, etape.nom);
  return texte;
}

const Etape* etapeDeColonne(std::string_view colonne) {
  for (const Etape& etape : ETAPES_BON) {
    if (etape.colonne == colonne) return &etape;
  }
  return nullptr;
}

}  // namespace

const Etape* etapeDeCle(std::string_view cle) {
  for (const Etape& etape : ETAPES_BON) {
    if (etape.cle == cle) return &etape;
  }
  return nullptr;
}

bool etapeSansObjet(const Etape& etape, std::string_view produitId) {
  return etape.cle == "sortie_ecor" && produitId != ESSENCE;
}

const Etape* etapeSuivante(const Json& bon) {
  const std::string_view produit = texteDe(bon, "produit_id");
  // A gap is returned even if later steps are ticked, so the order holds from the first missing
  // date.
  for (const Etape& etape : ETAPES_BON) {
    if (!etapeSansObjet(etape, produit) && !renseigne(bon, etape.colonne)) return &etape;
  }
  return nullptr;
}

const Etape* derniereEtape(const Json& bon) {
  for (auto etape = ETAPES_BON.rbegin(); etape != ETAPES_BON.rend(); ++etape) {
    if (renseigne(bon, etape->colonne)) return &*etape;
  }
  return nullptr;
}

// With steps 1 to 4 ticked, petrol is next at rank 5 and gives 4; another product skips to rank 6
// and gives 5.
int avancement(const Json& bon) {
  const Etape* suivante = etapeSuivante(bon);
  if (!suivante) return NOMBRE_ETAPES;
  if (suivante->rang == 1 && renseigne(bon, "imprime_le")) return 1;
  return suivante->rang - 1;
}

// The order of the tests decides which refusal is shown: cancellation first, then printing, then
// completion. An unknown column, or the ECOR step of a product other than petrol, ends in the
// out-of-order refusal, which names the step that is due.
socle::Resultat<Etape> cocherEtape(const Json& bon, std::string_view colonne) {
  using socle::refuse;
  if (renseigne(bon, "annule_le")) return refuse("bon_annule", std::string(BON_ANNULE));
  if (!renseigne(bon, "imprime_le")) return refuse("bon_non_imprime", std::string(BON_NON_IMPRIME));
  const Etape* suivante = etapeSuivante(bon);
  if (!suivante) return refuse("etapes_toutes_franchies", std::string(ETAPES_TOUTES_FRANCHIES));
  if (suivante->colonne == colonne) return socle::accepte(*suivante);
  const Etape* demandee = etapeDeColonne(colonne);
  if (demandee && renseigne(bon, demandee->colonne)) {
    return refuse("etape_deja_cochee", avecLeNom(ETAPE_DEJA_COCHEE, *demandee));
  }
  return refuse("etape_hors_ordre", avecLeNom(ETAPE_HORS_ORDRE, *suivante), {.aFaire = avecLeNom(COCHEZ_D_ABORD, *suivante), .champ = std::nullopt});
}

Json enJson(const Etape& etape) {
  return {{"rang", etape.rang},
          {"cle", etape.cle},
          {"colonne", etape.colonne},
          {"nom", etape.nom},
          {"aCocher", etape.aCocher}};
}

}  // namespace ambrelune::marketeur
