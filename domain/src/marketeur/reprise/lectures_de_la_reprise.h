// What the take-over screen reads over the large tables, computed in the database worker: the keys of
// the notes and received invoices already there, and the note imports that can be listed and undone.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `bons`: rows {annee, numero}; `factures`: rows {emetteur, numero}. Answers {bonsExistants:
// ["{année}/{numéro}"], facturesExistantes: ["{émetteur}|{numéro}"]}, the issuer as emetteurNormal
// writes it: the check's look-ups. Unnumbered notes are left out.
Json clesDejaDansAmbrelune(const Json& bons, const Json& factures);

// `bons`: rows {reprise_id, repris_le, annee, numero, prefixe, cite} of the notes taken over, `cite`
// true (or 1) when an invoice line, a received-invoice payment or a charge names the note. Answers one
// {id, nombre, le, premier, dernier, citee} per `reprise_id`, most recent first: `le` the earliest
// `repris_le`, `premier` and `dernier` the lowest and highest number written with the lowest prefix and
// year.
Json reprisesDeBons(const Json& bons);

}  // namespace ambrelune::marketeur
