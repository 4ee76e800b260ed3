// The haulier's pending and refused entries told in business words: given the writes of one entry (the
// lots grouped on the row of their first write, in entry order) and the rows the device read for it, the
// icon, title, nature, detail, sub-detail, amount and the addresses where to look and where to correct.
// The caller reads the rows; nothing here reads the database. A row the device no longer holds (a refused
// creation) is null.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::transport {

// The trip an entry is about: the first write's row for a trip; for a lot that starts with a stage, the
// stage's written `voyage_id`, else the stored stage's (`etapeStockee`, null when unknown). Null for
// another table or when neither tells.
std::optional<std::string> voyageDeLaSaisie(const Json& ecritures, const Json& etapeStockee);

// `ecritures`: the writes ({table, operation, id, donnees}), the first one naming the entry's row.
// `lues`, every key optional, null when the device does not hold it:
//   `ligne`       the stored row of the entry's record (for a stage lot: the trip);
//   `etape`       the stored first stage, for a lot that starts with a stage;
//   `noms`        {station, camion, chauffeur, marketeur, produit, destination, stationCarburant}: the
//                 names (a truck's registration) of the rows the entry points to;
//   `facture`     the stored invoice a received payment pays;
//   `lignes`      the invoice's stored lines not removed; `voyages` the rows of the trips its lines name;
//   `reglages`    the settings row; `prixDuReseau` the network's price today (francs per litre).
// The answer: {icone, titre, nature, detail, sousDetail?, montant?, feminin?, vers?, corriger?}, each
// address an {adresse, id?} of the haulier's addresses; null for a table the haulier does not describe.
Json saisieDecriteTransport(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::transport
