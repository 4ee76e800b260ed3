// The lots of the haulier's invoice gestures, built from what the user entered, the write context and the
// ids the caller drew. The server gives an invoice its number when it accepts the creation: no lot sends one.
//
// What the user entered arrives as JSON with the columns' names:
// - a new invoice (`SaisieFacture`): `marketeur_client_id`, `datee_du`, `voyageIds`;
// - a payment received (`SaisieReglementRecu`): `mode`, `date_reglement`, `montant`, `cheque_numero`, `banque`,
//   `carburant_litres`, `carburant_prix_litre`, `carburant_bon_numero` (each null when not used).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::transport {

// The invoice under `ids[0]`, handed over `aujourdhui` (it is printed that day), then one line per trip under
// `ids[1…]`. Fewer ids than that: std::invalid_argument.
std::vector<socle::Ecriture> lotCreerFacture(const Json& saisie, const socle::ContexteEcriture& contexte,
                                             const std::vector<std::string>& ids, std::string_view aujourdhui);
std::vector<socle::Ecriture> lotReglementRecu(std::string_view factureId, const Json& saisie,
                                              const socle::ContexteEcriture& contexte, std::string_view id);
// No day puts the invoice back to hand over.
std::vector<socle::Ecriture> lotChangerRemise(std::string_view factureId, const std::optional<std::string>& jour);
// Cancelled at the write instant with the reason trimmed; its notes are billable again, it keeps its number.
std::vector<socle::Ecriture> lotAnnulerFacture(std::string_view factureId, std::string_view motif,
                                               const socle::ContexteEcriture& contexte);
// The line stays, marked removed at the write instant: its note is billable again.
std::vector<socle::Ecriture> lotRetirerUnBon(std::string_view ligneId, const socle::ContexteEcriture& contexte);
std::vector<socle::Ecriture> lotAnnulerReglementRecu(std::string_view reglementId, std::string_view motif,
                                                     const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::transport
