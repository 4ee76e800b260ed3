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

}  // namespace ambrelune::marketeur
