/*
 * Serves both ends of the gesture journal from one table of gesture columns. On the writing side,
 * the columns a write changes are matched against those of its table. On the reading side, the
 * journal rows of a record are put in time order and replayed into a map, oldest first, so that
 * the latest row noting a column is the one that stays.
 */
#include "socle/journal_gestes.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "socle/changements.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

// These two lists stand above the map because it copies them when it is initialised, and objects
// of one file are initialised in the order they are written.
const std::vector<std::string_view> ANNULATION = {"annule_le"};
const std::vector<std::string_view> ACTIVATION = {"actif"};

// Where a journal row falls in time: unreadable instants first, by text, then by the moment denoted.
using Rang = std::tuple<bool, std::int64_t, std::string>;

// The tuple compares field by field: false sorts before true, which puts unreadable instants
// first, and their shared 0 leaves the text to decide among them. Two spellings of one moment also
// fall back to the text.
Rang rangDe(const Ligne& ligne) {
  const Json& faitLe = valeurDe(ligne, "fait_le");
  std::string texte = faitLe.is_string() ? faitLe.get<std::string>() : std::string();
  const std::optional<std::int64_t> moment = lireInstant(texte);
  return {moment.has_value(), moment.value_or(0), std::move(texte)};
}

}  // namespace

const std::map<std::string_view, std::vector<std::string_view>, std::less<>> COLONNES_DES_GESTES = {
    {"bons_livraison",
     {"edite_signe_le", "douane_le", "declaration_sgp_le", "liquidation_le", "sortie_ecor_le", "charge_le",
      "livre_signe_le", "retour_recu_le", "arrivee_saisie_le", "imprime_le", "reimprime_le", "annule_le"}},
    {"bons_commande", {"annule_le", "clos_le"}},
    {"factures_transporteur", {"controlee_le", "desaccord_le"}},
    {"factures_clients", ANNULATION},
    {"paiements_factures", ANNULATION},
    {"charges", ANNULATION},
    {"paiements_perequation", ANNULATION},
    {"paiements_apporteur", ANNULATION},
    {"reglements_transport", ANNULATION},
    {"paiements_stations_carburant", ANNULATION},
    {"reglements_clients", {"encaisse_le", "annule_le"}},
    {"sommiers", {"ferme_le"}},
    {"lignes_situation_sgp", {"expliquee_le"}},
    {"voyages", {"charge_le", "depote_le", "bon_signe", "frais_route_remis_le", "retour_remis_le", "annule_le"}},
    {"factures_transport", {"remise_le", "annule_le"}},
    {"documents_camion", {"renouvellement_en_cours_le"}},
    {"clients", ACTIVATION},
    {"stations_client", ACTIVATION},
    {"transporteurs", ACTIVATION},
    {"apporteurs", ACTIVATION},
    {"chauffeurs", ACTIVATION},
    {"camions", ACTIVATION},
    {"marketeurs_clients", ACTIVATION},
    {"stations_livrees", ACTIVATION},
    {"utilisateurs", ACTIVATION},
};

std::vector<std::string> gestesDeLEcriture(const Ecriture& ecriture, const std::optional<Ligne>& avant) {
  const auto gestes = COLONNES_DES_GESTES.find(ecriture.table);
  if (gestes == COLONNES_DES_GESTES.end() || ecriture.operation == operation::DELETE ||
      !ecriture.donnees.is_object()) {
    return {};
  }
  // Without a previous row the write is compared with an empty object, which is how a creation is
  // told.
  const std::vector<std::string> changees = colonnesChangees(avant ? *avant : Ligne::object(), ecriture.donnees);
  std::vector<std::string> notees;
  // Walking the table's list rather than the changed columns fixes the order: a write to
  // `bons_commande` that sets `clos_le` and then `annule_le` still gives `annule_le`, `clos_le`.
  for (const std::string_view colonne : gestes->second) {
    if (std::find(changees.begin(), changees.end(), colonne) != changees.end()) notees.emplace_back(colonne);
  }
  return notees;
}

std::map<std::string, GesteNote> derniersGestes(const std::vector<Ligne>& journal) {
  std::vector<std::pair<Rang, const Ligne*>> ordre;
  for (const Ligne& ligne : journal) ordre.emplace_back(rangDe(ligne), &ligne);
  // Only the ranks are compared, never the pointers. With a stable sort, rows of equal rank keep
  // their journal order, so the later one in the list wins.
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::map<std::string, GesteNote> derniers;
  for (const auto& [rang, ligne] : ordre) {
    const Json& colonnes = valeurDe(*ligne, "colonnes");
    if (!colonnes.is_string()) continue;
    // With exceptions turned off, malformed text parses to a discarded value, which is no array
    // and so is skipped by the next test.
    const Json liste = Json::parse(colonnes.get<std::string>(), nullptr, false);
    if (!liste.is_array()) continue;
    const Json& qui = valeurDe(*ligne, "utilisateur_id");
    // A row without a text `utilisateur_id` still makes a note, and replaces an earlier one that
    // named a person. The instant kept is the text as the row wrote it, not the normalised one.
    const GesteNote note{qui.is_string() ? std::optional(qui.get<std::string>()) : std::nullopt, std::get<2>(rang)};
    for (const Json& colonne : liste) {
      if (colonne.is_string()) derniers[colonne.get<std::string>()] = note;
    }
  }
  return derniers;
}

}  // namespace ambrelune::socle
