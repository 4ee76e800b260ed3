// The papers of a supply file: the pro-forma invoice (`proformas`) and the bank guarantee
// (`garanties`), each attached to one file (`dossier_id`) or to the files of one request
// (`demande_id`), never both. Their rules, which file's paper is which, and the guarantees still to
// obtain.
#pragma once

#include <cstdint>

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// `dossier`: its `id` and `demande_id`; `pieces`: rows with `dossier_id`, `demande_id`, `cree_le`. The
// file's own piece, else its request's (no file, the same `demande_id`), the most recently created when
// the paper was entered twice; null when none. Points into `pieces`.
const Json* pieceDuDossier(const Json& dossier, const Json& pieces);

// `dossiers`: each {`proforma`: {`id`, `montant`} or null, `garantie`: any or null, `aDesSommiers`}.
// The pro-forma amounts of the files that have one but no guarantee and no sommier, a request's
// pro-forma (one id) counted once.
std::int64_t garantieADeposer(const Json& dossiers);

socle::ReponseRegle regleProforma(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleGarantie(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
