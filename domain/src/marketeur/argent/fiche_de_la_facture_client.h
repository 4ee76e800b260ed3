// One client invoice as its card and its printed A4 sheet show it, computed in the database worker from
// the rows of the invoice's client alone: its head and state, three figures, its notes, what paid it and
// whether it can still be cancelled; the sheet only once the server has numbered it.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `factures`: the client's invoice rows (cancelled included), `lignes` their lines (`facture_id`,
// `bon_livraison_id`), `bonsFactures` the notes they name (with `numeroComplet`), `reglages` the settings'
// rows (none or one), `reglements` the client's settlement rows, `bonsRetenus`, `lignesTransporteur`,
// `facturesTransporteur` what its withheld counter-fills read (contrePleinsRetenus), `produits` (`id`,
// `nom`); `aujourdhui` a day. Answers null when the client has no invoice `factureId`; for a cancelled one
// {`id`, `clientId`, `clientNom`, `annulee`, `numerotee`, `fil`, `titre`, `pastille`, `datee`,
// `annulation`} and nothing else; otherwise also `aVenir`, `annulable`, `aRegler`, `chiffres` (three
// {libelle, valeur, detail, alerte}), `nombreDeBons`, `bons`, `total`, `reglements` ({texte, annule}),
// `aucunReglement`, `question` and `feuille` (null before numbering).
Json ficheDeLaFactureClient(std::string_view factureId, const Json& factures, const Json& lignes, const Json& bonsFactures,
                            const Json& reglages, const Json& reglements, const Json& bonsRetenus,
                            const Json& lignesTransporteur, const Json& facturesTransporteur, const Json& produits,
                            std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
