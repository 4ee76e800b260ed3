// A ship's arrival as typed: for each product it carries (a block, for the file that receives it), the
// sommiers the depot operator opened, each a line. Checked before anything is written, then turned into
// the sommier rows to create; the rules check each row again at replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/resultat.h"

namespace ambrelune::marketeur {

// A refusal with the block and the line (from 0) to show it at, when it has them.
struct RefusArrivee {
  socle::Refus refus;
  std::optional<std::size_t> bloc;
  std::optional<std::size_t> ligne;
};
Json enJson(const RefusArrivee& refus);

// `lignes`: each {`litres`}. The sum of the quantities that are whole numbers; any other counts 0.
std::int64_t litresRecus(const Json& lignes);

// `blocs`: each `BlocArrivee` {`dossierId`, `produitId`, `lignes`: each `LigneArrivee` {`code`,
// `reference`, `litres`, optional `ouvertLe`}}. `codesDejaPris`: the codes of the sommiers already
// stored. The first problem, or nothing.
std::optional<RefusArrivee> controlerArrivee(std::string_view bateau, std::string_view arriveeLe, const Json& blocs,
                                             const std::vector<std::string>& codesDejaPris);
// The `SommierACreer` of each line, in order: its block's file and product, the trimmed code, the
// trimmed reference or null, the line's day or else the arrival day, its litres.
Json sommiersDeLArrivee(std::string_view arriveeLe, const Json& blocs);
// The id of the depot whose name is the one typed, among `depots` (each {`id`, `nom`}), both compared
// trimmed, in lower case and without accents; null for a name left empty. A name that matches no depot is
// refused under `depot_id`.
socle::Resultat<Json> depotDeLArrivee(std::string_view nom, const Json& depots);

}  // namespace ambrelune::marketeur
