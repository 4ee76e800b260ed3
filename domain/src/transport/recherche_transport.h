// The header search of the haulier's module, computed in the worker: the records made searchable once per
// change of their tables (each with its text reduced by nomPourChercher and what its result row writes), then
// for each query the five groups of results, five rows each, with their count lines and sentences.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `voyages` as voyagesDeLaListe answers them (the cancelled ones left out), `factures` as facturesDeLaListe does,
// and the rows of the company's trucks, its drivers, the marketers served and the stations delivered, each in
// the order given. Answers {groupes: [[{texte, id, titre, mono, detail, vers: {ecran, id}}]]}, five groups in
// the order of the results.
Json indexDeLaRecherche(const Json& voyages, const Json& factures, const Json& camions, const Json& chauffeurs,
                        const Json& marketeurs, const Json& stations);

// The results of `q` (trimmed; a record matches when its reduced text contains the reduced query):
//   {q, titre, phrase, vide: text | null, groupes: [{cle, titre, compte, total, lien: text | null, resultats}]}
// Each group only with results, at most RESULTATS_PAR_GROUPE of them; `lien` ("Voir les {n} dans la liste")
// only for the trips beyond that many. Without a query, no group and no `vide`.
inline constexpr std::size_t RESULTATS_PAR_GROUPE = 5;
Json rechercheTransport(const Json& index, std::string_view q);

}  // namespace ambrelune::transport
