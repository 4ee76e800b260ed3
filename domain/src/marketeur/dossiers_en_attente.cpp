/*
 * Tells which step a supply file is still missing, as an optional state and its text key.
 */
#include "marketeur/dossiers_en_attente.h"

#include "socle/valeurs.h"

namespace ambrelune::marketeur {

std::string_view cleDe(AttenteDuDossier attente) {
  return attente == AttenteDuDossier::validation ? "validation" : "proforma";
}

std::optional<AttenteDuDossier> attenteDuDossier(const Json& dossier) {
  if (dossier.is_null()) return std::nullopt;
  // Tonnes come first, so a file missing both reports `validation`. Only null counts as missing: a
  // 0 passes.
  if (socle::valeurDe(dossier, "validee_tonnes").is_null()) return AttenteDuDossier::validation;
  if (socle::valeurDe(dossier, "proforma_montant").is_null()) return AttenteDuDossier::proforma;
  return std::nullopt;
}

}  // namespace ambrelune::marketeur
