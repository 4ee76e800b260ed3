// The lots of an invoice's payments, for a carrier's invoice as for an invoice of the register: one
// payment noted as the payment dialog hands it over, and a payment cancelled with its reason. The id and
// the instant are handed in; the payment rule judges each lot at replay.
#pragma once

#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `facture`: {facture_transporteur_id} or {facture_recue_id}, the other left null. `paiement`
// (PaiementSaisiDansLaFenetre): `mode`, `date`, `montant`, `banque`, `chequeNumero`, `litres`, `prixDuLitre`,
// `bonId`, `note`. The bank is kept only off fuel and the cheque number only for a cheque, both trimmed;
// the writing user is its author.
std::vector<socle::Ecriture> lotPayer(const Json& facture, const Json& paiement,
                                      const socle::ContexteEcriture& contexte, std::string_view id);
// Cancelled at the instant by the writing user, the reason trimmed (null when empty: the rule says why).
std::vector<socle::Ecriture> lotAnnulerPaiementDeFacture(std::string_view id, std::string_view motif,
                                                         const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
