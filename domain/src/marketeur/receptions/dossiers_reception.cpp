/*
 * Checks a supply file before it is stored and answers with the first refusal. The row as it will
 * stand gives the quantities, days and product; the data of the write itself tells whether this
 * write brings a validated quantity. The order between claim and validation is checked last, once
 * the values are known to be readable.
 */
#include "marketeur/receptions/dossiers_reception.h"

#include "marketeur/receptions/tonnes.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view PRETENTION_INVALIDE =
    "La quantité demandée est un nombre de tonnes plus grand que zéro, au kilo près.";
constexpr std::string_view VALIDEE_INVALIDE =
    "La quantité validée est un nombre de tonnes plus grand que zéro, au kilo près.";
constexpr std::string_view PRODUIT_ABSENT = "Le produit de ce dossier n'existe pas.";
constexpr std::string_view PRODUIT_FIGE = "Le produit d'un dossier ne change pas.";
constexpr std::string_view VALIDATION_AVANT_PRETENTION =
    "La quantité validée vient après la prétention envoyée à la SONAP.";

// Tonnes given (not null) that are not valid.
bool tonnesRefusees(const Json& valeur) {
  // A missing quantity passes: a file may be stored before its tonnes are known.
  if (valeur.is_null()) return false;
  return !valeur.is_number() || !tonnesValides(valeur.get<double>());
}

}  // namespace

socle::ReponseRegle regleDossierReception(const socle::ArgumentsRegle& a) {
  const Json& pretention = valeurDe(a.apres, "pretention_tonnes");
  if (tonnesRefusees(pretention)) return refus("quantite_invalide", PRETENTION_INVALIDE, "pretention_tonnes");
  if (tonnesRefusees(valeurDe(a.apres, "validee_tonnes"))) {
    return refus("quantite_invalide", VALIDEE_INVALIDE, "validee_tonnes");
  }
  // Held to on creation only: a new file with a claim day must also carry the claimed tonnes.
  if (!a.avant && pretention.is_null() && !valeurDe(a.apres, "pretention_le").is_null()) {
    return refus("quantite_invalide", PRETENTION_INVALIDE, "pretention_tonnes");
  }

  for (const std::string_view jour : {"pretention_le", "validee_le"}) {
    const Json& valeur = valeurDe(a.apres, jour);
    if (!valeur.is_null() && !estUnJourReel(valeur)) return refus("date_invalide", socle::DATE_ILLISIBLE, jour);
  }

  const Json& produit = valeurDe(a.apres, "produit_id");
  // The type is tested before the lookup because get_ref throws on a value that is not a string,
  // null included.
  if (!produit.is_string() || !a.lecteur.ligne("produits", produit.get_ref<const std::string&>())) {
    return refus("reference_absente", PRODUIT_ABSENT, "produit_id");
  }
  if (change(a, "produit_id")) return refus("produit_fige", PRODUIT_FIGE, "produit_id");

  // Read from the write, not from the resulting row, so a later update that leaves the validated
  // tonnes out is not stopped by the check below.
  const bool valideeEcrite = !valeurDe(a.ecriture.donnees, "validee_tonnes").is_null();
  // Without a claim, the validated tonnes are accepted only if a sommier already names this file,
  // which is how a file that starts with its ship gets through.
  if (valideeEcrite && pretention.is_null() && a.lecteur.lignes("sommiers", "dossier_id", valeurDe(a.apres, "id")).empty()) {
    return refus("etape_pas_ouverte", VALIDATION_AVANT_PRETENTION, "validee_tonnes");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
