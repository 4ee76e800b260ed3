// The lots an import writes: the records a note file names without a record yet, then the ready lines,
// and the deletions that undo one import of notes. They go through `ecrire` and the server's replay
// like any write: the take-over bypasses no rule.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/reprise/controle_de_la_reprise.h"
#include "socle/ecriture.h"

namespace ambrelune::marketeur {

struct ContexteDeLImport {
  std::string abonneId;
  std::string maintenant;
  std::function<std::string()> nouvelId;  // a new row UUID
  // Groups the notes of one import, so that it is undone in one gesture; a note import needs one.
  std::optional<std::string> repriseId;
  // The records this import created, by "client:{nom normalisé}" and "transporteur:{nom normalisé}".
  std::map<std::string, std::string> fichesCreees;
};

// For each ready note, in order, the client (and its station) and the carrier to create that are not
// created yet; each new id is remembered in `contexte.fichesCreees`.
std::vector<socle::Ecriture> fichesACreerDeLaReprise(const std::vector<LignePrete>& pretes, ContexteDeLImport& contexte);
// The writes of the ready lines. Notes naming a record to create need it in `contexte.fichesCreees`,
// and a `repriseId`: without them, std::invalid_argument (a caller's mistake).
std::vector<socle::Ecriture> ecrituresDeLaReprise(SorteDeReprise sorte, const std::vector<LignePrete>& pretes,
                                                  const ContexteDeLImport& contexte);
// One deletion per note of the import; the rules allow it while no invoice, payment or charge cites one.
std::vector<socle::Ecriture> ecrituresDAnnulationDeLaReprise(const std::vector<std::string>& bonsIds);

}  // namespace ambrelune::marketeur
