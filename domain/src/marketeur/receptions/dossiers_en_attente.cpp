/*
 * Finds the supply files that no sommier names yet, and tells what such a file still lacks.
 * dossiersEnAttente builds the reduced rows with the pro-forma amount already looked up;
 * attenteDuDossier reads two columns of such a row, and cleDe gives its answer as a key.
 */
#include "marketeur/receptions/dossiers_en_attente.h"

#include <set>
#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

std::string_view cleDe(AttenteDuDossier attente) {
  return attente == AttenteDuDossier::validation ? "validation" : "proforma";
}

std::optional<AttenteDuDossier> attenteDuDossier(const Json& dossier) {
  if (dossier.is_null()) return std::nullopt;
  // The tonnes are tested first, so a file with a pro-forma amount but no validated tonnes still
  // answers `validation`.
  if (socle::valeurDe(dossier, "validee_tonnes").is_null()) return AttenteDuDossier::validation;
  if (socle::valeurDe(dossier, "proforma_montant").is_null()) return AttenteDuDossier::proforma;
  return std::nullopt;
}

Json dossiersEnAttente(const Json& dossiers, const Json& sommiers, const Json& proformas) {
  // The set holds views into the texts of `sommiers`, which must stay unchanged while it is used.
  std::set<std::string_view, std::less<>> servis;
  for (const Json& sommier : sommiers) servis.insert(texteDe(sommier, "dossier_id"));
  Json enAttente = Json::array();
  for (const Json& dossier : dossiers) {
    if (servis.contains(texteDe(dossier, "id"))) continue;
    const Json* proforma = pieceDuDossier(dossier, proformas);
    enAttente.push_back({{"id", socle::valeurDe(dossier, "id")},
                         {"produit_id", socle::valeurDe(dossier, "produit_id")},
                         {"validee_tonnes", socle::valeurDe(dossier, "validee_tonnes")},
                         {"proforma_montant", proforma ? socle::valeurDe(*proforma, "montant") : Json(nullptr)},
                         {"cree_le", socle::valeurDe(dossier, "cree_le")}});
  }
  return enAttente;
}

}  // namespace ambrelune::marketeur
