// The reference amounts of SONAP's papers and their sentences. The paper is authoritative: these are
// shown under the typed amount, never in its place, and a gap never blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::marketeur {

// SONAP invoices at sixty days from the ship's arrival.
inline constexpr std::int64_t JOURS_FACTURE_SONAP = 60;

// The validated litres (referentiels::litresDepuisTonnes) at the depot exit price, in francs.
std::int64_t montantProforma(double valideeTonnes, std::int64_t litresParTonne, std::int64_t prixSortieDepot);
// The litres of the sommiers received at the depot exit price, in francs.
std::int64_t montantFactureSonap(std::int64_t litresRecus, std::int64_t prixSortieDepot);
// The arrival day plus JOURS_FACTURE_SONAP days; null when the arrival is no day.
std::optional<std::string> echeanceFactureSonap(std::string_view arriveeLe);

// "Comme le calcul", or "{écart} GNF de plus que le calcul" / "… de moins que le calcul".
std::string ecartAvecLeCalcul(std::int64_t montantSaisi, std::int64_t montantAttendu);
// "Exactement la quantité validée", or "{écart} de plus que la quantité validée" / "… de moins …".
std::string phraseEcartAvecLeValide(std::int64_t litresRecus, std::int64_t litresValides);

}  // namespace ambrelune::marketeur
