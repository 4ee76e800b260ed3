// Small helpers of the delivery-note list and card that are neither a state nor a money computation:
// a balance run dry, the date of a step, the run of numbers of a list, and the invoice note of a note.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

// A balance at 0 or below.
bool estEpuise(std::int64_t solde);

// An instant at exactly midnight UTC is a day whose hour was not noted (older notes): "09/11/2026";
// any other, the day and hour.
std::string formaterInstantEtape(std::string_view instant);

// The numbers of a list on three digits: "numéro 029", "numéros 029 à 037, sans trou", "numéros 029 à
// 033, il manque les 031, 032"; "" for none.
std::string suiteDesNumeros(std::vector<std::int64_t> numeros);

// The note's invoice (of the client's account) with its state in words on `aujourdhui`, else whether
// the cheque deposited with its order (`cheque_numero`, `banque`, `encaisse_le`; null for none) is
// cashed; a cancelled note has nothing to invoice.
socle::Phrase noteDeLaFacture(const std::optional<FactureDuCompte>& facture, const Json& cheque,
                              std::string_view aujourdhui, bool annule = false);

// The same from the rows of the note's client, as the database worker reads them: the note's row (`id`,
// `client_id`, `bon_commande_id`, `annule_le`), the client's invoices' rows, their `lignes` (`facture_id`,
// `bon_livraison_id`) and their notes (with full numbers), the settings' rows (none or one), the client's
// settlements' rows (most recent first) and what its withheld counter-fills read (`bonsRetenus`,
// `lignesTransporteur`, `facturesTransporteur`: contrePleinsRetenus) → {phrase, facture: the invoice of the
// client's account that carries the note (FactureDuCompte) or null}; both null without the note.
Json noteDeLaFactureDuBon(const Json& bons, const Json& factures, const Json& lignes, const Json& bonsFactures,
                          const Json& reglages, const Json& reglements, const Json& bonsRetenus,
                          const Json& lignesTransporteur, const Json& facturesTransporteur, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
