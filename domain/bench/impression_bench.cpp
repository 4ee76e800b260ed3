// Rendering delivery notes to ESC/P: from what a note prints to the bytes sent to the printer, as the
// issuing desk does for each note, over 10 000 notes with names of every length and accents.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "marketeur/bons/impression/flux_escp.h"

namespace {

using namespace ambrelune::marketeur;

// The notes differ by their rank: the number grows from one digit to four, and the station,
// telephone and regime code are left empty at different rhythms (every third, every second, every
// fifth note). The combinations come round every 30 notes; note 15 lacks all three. The designated
// fields must stay in the order in which BonAImprimer declares them.
std::vector<BonAImprimer> dixMilleBons() {
  std::vector<BonAImprimer> bons;
  bons.reserve(10000);
  for (int i = 0; i < 10000; ++i) {
    const std::string n = std::to_string(i);
    bons.push_back({.numeroComplet = "KVR/26/" + n,
                    .date_bon = "2026-11-09",
                    .client_nom = "Société générale des carburants de Guinée n° " + n,
                    .station_nom = i % 3 == 0 ? "" : "Station de Coyah Carrefour",
                    .destination_nom = "N'Zérékoré",
                    .depot_nom = "Dépôt de Conakry",
                    .transporteur_nom = "Transports Bah & fils",
                    .immatriculation = "RC 4521 AE",
                    .chauffeur_nom = "Mamadou Aliou Diallo",
                    .chauffeur_telephone = i % 2 == 0 ? "655102030" : "",
                    .produit_nom = i % 2 == 0 ? "Gasoil" : "Essence",
                    .quantite_litres = 30000 + i,
                    .regime_nom = "Régime réseau",
                    .regime_code = i % 5 == 0 ? "" : "D10"});
  }
  return bons;
}

void DixMilleBonsEnEscP(benchmark::State& state) {
  const std::vector<BonAImprimer> bons = dixMilleBons();
  // This is a copy, so switching the labels in one run leaves GABARIT_DE_DEPART as it was for the
  // next.
  Gabarit gabarit = GABARIT_DE_DEPART;
  gabarit.imprimerLesLibelles = state.range(0) == 1;
  std::size_t octets = 0;
  for (auto _ : state) {
    for (const BonAImprimer& bon : bons) {
      // Both steps run inside the loop, so the time covers choosing what the note prints as well
      // as encoding it.
      const Octets flux = bonVersEscP(mentionsDuBon(bon), gabarit, {15, -20});
      octets += flux.size();
      benchmark::DoNotOptimize(flux.data());
    }
  }
  // A pass over the loop handles the whole vector, so the items are passes times notes and the
  // rate reads in notes per second. The bytes were already summed over the passes and are not
  // multiplied again.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bons.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(octets));
}
// This registers two runs, reported as libelles:0 and libelles:1, without and with the labels.
BENCHMARK(DixMilleBonsEnEscP)->Arg(0)->Arg(1)->ArgName("libelles")->Unit(benchmark::kMillisecond);

}  // namespace
