// The six steps of a supply file, from the claim sent to SONAP to the sommiers of its ship, and the
// state a file is in. A file follows its steps in order while its ship is awaited; once a ship brought
// sommiers, its missing papers are completed in any order and the file is incomplete meanwhile. A file
// is closed when all its sommiers are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

inline constexpr std::size_t NOMBRE_ETAPES_DOSSIER = 6;
inline constexpr std::array<std::string_view, NOMBRE_ETAPES_DOSSIER> ETAPES_DOSSIER = {
    "Prétention envoyée", "Quantité validée", "Proforma", "Garantie obtenue", "Garantie remise", "Bateau et sommiers"};
// For a one-line step bar.
inline constexpr std::array<std::string_view, NOMBRE_ETAPES_DOSSIER> ETAPES_COURTES = {
    "Prétention", "Validée", "Proforma", "Garantie", "Remise", "Bateau"};

// A sommier still open more than this many days after it opened is old.
inline constexpr std::int64_t JOURS_SOMMIER_ANCIEN = 30;

// `a_saisir` is the next step of a file whose ship is awaited; `manquante` a paper missing on a file
// whose ship has arrived.
enum class EtatEtape { faite, a_saisir, a_venir, manquante };
std::string_view cleDe(EtatEtape etat);

enum class EtatDossier {
  validation_attendue,
  proforma_attendue,
  garantie_a_deposer,
  garantie_a_remettre,
  bateau_attendu,
  sommiers_recus,
  bientot_epuise,
  clos,
};
inline constexpr std::array<EtatDossier, 8> ETATS_DOSSIER = {
    EtatDossier::validation_attendue, EtatDossier::proforma_attendue, EtatDossier::garantie_a_deposer,
    EtatDossier::garantie_a_remettre, EtatDossier::bateau_attendu,    EtatDossier::sommiers_recus,
    EtatDossier::bientot_epuise,      EtatDossier::clos};
std::string_view cleDe(EtatDossier etat);
// LIBELLE_ETAT_DOSSIER: "Validation attendue", …, "Garantie à obtenir" for `garantie_a_deposer`, … "Clos".
std::string_view libelleEtatDossier(EtatDossier etat);

// `DossierAEtapes`: `pretention_tonnes`, `validee_tonnes`, `proforma` (its amount or null), `garantie`
// ({`obtenue_le`, `remise_le`} or null), `aDesSommiers`.
std::array<EtatEtape, NOMBRE_ETAPES_DOSSIER> etapesDuDossier(const Json& dossier);
std::int64_t etapesFranchies(const Json& dossier);
// It has sommiers and a step is missing.
bool dossierIncomplet(const Json& dossier);

// Closed by hand, or at a balance of 0 or less.
bool sommierFerme(std::string_view fermeLe, std::int64_t solde);
// `sommiers`: each {`ferme_le`, `solde`}. True when there is one and all are closed.
bool dossierClos(const Json& sommiers);
// `EntreeEtatDossier`: a `DossierAEtapes` with `sommiers` and `produitBas`.
EtatDossier etatDuDossier(const Json& entree);

// "Sea Star et Ocean Pride · essence"; without ship "Demande du 05/11 · essence", the day of the claim
// (`pretention_le`), else of the creation (`cree_le`). The product name in lower case.
std::string nomDuDossier(const Json& dossier, std::string_view nomDuProduit, const std::vector<std::string>& bateaux);
// Opened more than JOURS_SOMMIER_ANCIEN days before today.
bool sommierAncien(std::string_view ouvertLe, std::string_view aujourdhui);
// "le 09/11/2026"; nothing for no day.
std::optional<std::string> leDate(std::optional<std::string_view> jour);

}  // namespace ambrelune::marketeur
