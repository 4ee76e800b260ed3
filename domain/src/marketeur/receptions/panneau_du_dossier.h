// The panel beside a supply file's card: SONAP's invoice for a file with a ship (its number, amount, the
// amount the sommiers' litres give, its due day, the file's other invoices); for a file awaiting its ship
// whose product runs low, why it presses; otherwise the other open files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// What the panel reads besides the files and the one shown.
struct DonneesDuPanneau {
  const Json& paiements;             // `paiements_factures` of the file's invoices, by day
  std::optional<std::int64_t> prix;  // the depot exit price of the file's product, in centimes per litre
  std::int64_t rappelJours;          // how many days before its due day an invoice is near
  std::string_view aujourdhui;
};

// {`titre`, `phrase` (or null), `lignes`: [{`libelle`, `sous` (or null), `valeur`}], `autresFactures`:
// [sentence] under `titreDesAutresFactures` (null without any), `texte` (or null), `dossiers`: the other open files
// [{`id`, `nom`, `detail`, `ton`, `icone`}] or null, `vide`: what says there is none, or null, `liens`: [{`texte`,
// `vers`: "factures", "arrivee" (the ship's, `bateau`: its id, for whoever enters) or "dossier", `id`}]}.
Json panneauDuDossier(const Json& dossiersVus, const Json& vu, const DonneesDuPanneau& donnees);

}  // namespace ambrelune::marketeur
