// The one gate every write passes, on the device inside its write transaction and on the server when
// the write is uploaded: the catalogue, the identifier, the columns and their types, the company, the
// writer's rights and authorship, then the table's own rule. The same checks in the same order on both
// sides; the first that fails gives the refusal.
#pragma once

#include "socle/ecriture.h"
#include "socle/lecteur.h"
#include "socle/regles.h"

namespace ambrelune::socle {

// Never throws for a business reason; throws only when the reader fails (a database error), which the
// caller reports as such. The reader must see the rows the write is checked against.
Verdict rejouer(const Ecriture& ecriture, const Lecteur& lecteur, const ContexteEcriture& contexte,
                const Regles& regles);

// A write on a row that is not the writer's company's: the replay's refusal, and the rules' that check
// the company again.
Refus autreAbonne();

// {accepte: true, donnees, alertes, creation} or {accepte: false, refus}.
Json enJson(const Verdict& verdict);

}  // namespace ambrelune::socle
