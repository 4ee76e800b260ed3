// A supply file still awaiting its ship (`validee_tonnes` and `proforma_montant` null while missing):
// what the next supply of its product waits for.
#pragma once

#include <optional>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

enum class AttenteDuDossier { validation, proforma };

std::string_view cleDe(AttenteDuDossier attente);

// No file (null): nothing; validated tonnes missing: `validation`; pro-forma amount missing:
// `proforma`; otherwise nothing.
std::optional<AttenteDuDossier> attenteDuDossier(const Json& dossier);

// The supply files (`dossiers_reception` rows) that no sommier names yet (`sommiers`: `dossier_id`),
// in the given order, each as {`id`, `produit_id`, `validee_tonnes`, `proforma_montant` (the amount of
// the file's pro-forma, else of its request's, pieces_dossier.h; null when none), `cree_le`}.
Json dossiersEnAttente(const Json& dossiers, const Json& sommiers, const Json& proformas);

}  // namespace ambrelune::marketeur
