// Writing a lot: one write transaction in which each write is replayed by the business rules (reading
// through the same transaction, so later writes see earlier ones), applied, and recorded in the upload
// queue, the server's state of each row it changes being kept until the server decides (see
// protocole.h); then the lot's entry time in `saisies_locales`; then commit. A refusal rolls everything
// back.
// No business rule lives here: the replay is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "localdb/connexion.h"
#include "socle/ecriture.h"
#include "socle/lecteur.h"

namespace ambrelune::localdb {

// The replay of one write against the rules (the domain's `rejouer` with `REGLES`). It may throw only
// for a failed read, which aborts the lot.
using Rejoueur =
    std::function<socle::Verdict(const socle::Ecriture&, const socle::Lecteur&, const socle::ContexteEcriture&)>;

struct ResultatEcriture {
  std::optional<socle::Refus> refus;   // set: nothing of the lot was stored or queued
  std::vector<socle::Alerte> alertes;  // of every write, in order
  std::optional<std::int64_t> lot;     // the queue transaction the lot made; none when it changed nothing
};

// Throws ErreurSqlite for a database failure and std::invalid_argument for a name outside the catalogue
// in a verdict; either way nothing of the lot is stored.
ResultatEcriture ecrire(Connexion& connexion, const socle::Lecteur& lecteur, const Rejoueur& rejouer,
                        const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte);

// The same replay as `ecrire`, in a transaction rolled back at the end: whether the lot would be
// accepted now, and its alerts. Nothing is stored, queued or announced; `lot` is always none.
ResultatEcriture verifier(Connexion& connexion, const socle::Lecteur& lecteur, const Rejoueur& rejouer,
                          const std::vector<socle::Ecriture>& ecritures, const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::localdb
