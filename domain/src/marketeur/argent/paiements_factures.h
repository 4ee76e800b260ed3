// The payments of every invoice the marketer pays (`paiements_factures`): a carrier's invoice or an
// invoice of the register. What they add up to, how one is worded, what the payment dialog checks,
// the money of a carrier invoice that the dialog proposes, and the table's rule. A payment is never
// changed: a wrong one is cancelled with its reason and no longer counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// A received invoice is paid by cheque or transfer only; fuel pays carriers.
inline constexpr std::string_view MODES_PAIEMENT_FACTURE[] = {"cheque", "virement", "carburant"};
// {cheque: "Chèque", virement: "Virement", carburant: "Carburant"}.
Json libellesModePaiementFacture();

// `paiements`: rows of `paiements_factures`. The sum of the amounts of those not cancelled.
std::int64_t payeSurLaFacture(const Json& paiements);
// Among those not cancelled, the latest by `date_paiement`, then by `cree_le`; null when none.
const Json* dernierPaiement(const Json& paiements);

// "chèque n° 0041", "en carburant, 2 000 L à 11 600, bon de livraison KVR/26/037", "virement, BICIGUI".
// `numeroDuBon`: the full number of the fuel note, when known.
std::string moyenDuPaiement(const Json& paiement, const std::optional<std::string>& numeroDuBon);
// "Payée le 09/11, chèque n° 0041".
std::string phraseDuPaiement(const Json& paiement, const std::optional<std::string>& numeroDuBon);

// What the payment dialog checks (`PaiementDeFactureSaisi`: `mode`, `date`, `montant`, `banque`,
// `chequeNumero`, `litres`, `prixDuLitre`, `bonId`, each possibly null): the problems in field order,
// each on the column the rule names.
std::vector<socle::Refus> problemesDuPaiementDeFacture(const Json& saisi);

std::int64_t montantDuCarburant(std::int64_t litres, std::int64_t prixDuLitre);

struct ArgentDeLaFactureTransporteur {
  std::int64_t net = 0;
  std::int64_t netDesBonsRevenus = 0;  // the net of the notes whose return slip came back
  std::int64_t paye = 0;
  std::int64_t reste = 0;
  std::int64_t propose = 0;  // what "Payer" proposes

  bool operator==(const ArgentDeLaFactureTransporteur&) const = default;
};
// `bons`: the invoice's notes (`quantite_litres`, `tarif_destination`, `contre_plein_litres`,
// `prix_contre_plein`, `retour_recu_le`); `cleTva`: the invoice's kept key; `paiements`: its payments.
ArgentDeLaFactureTransporteur argentDeLaFactureTransporteur(const Json& bons, bool cleTva, const Json& paiements);

socle::ReponseRegle reglePaiementFacture(const socle::ArgumentsRegle& arguments);

Json enJson(const ArgentDeLaFactureTransporteur& argent);

}  // namespace ambrelune::marketeur
