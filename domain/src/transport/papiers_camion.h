// The papers of a truck: their seven kinds with their labels (a paper may also carry a name typed by
// hand), the key that tells two papers of the same kind apart from case and spaces, the current papers
// (those no renewal replaces), and their due dates against the alert delay.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

// In the order the truck form asks for them.
inline constexpr std::array<std::string_view, 7> GENRES_PAPIER = {
    "autorisation_transport", "assurance_camion", "assurance_marchandise", "baremage", "certificat_conformite",
    "visite_technique",       "acces_port"};
inline constexpr std::size_t NOM_DE_PAPIER_MAX = 60;  // characters of a typed name

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> LIBELLE_PAPIER = {{
    {"autorisation_transport", "Autorisation de transport"},
    {"assurance_camion", "Assurance du camion"},
    {"assurance_marchandise", "Assurance de la marchandise"},
    {"baremage", "Barémage de la citerne"},
    {"certificat_conformite", "Certificat de conformité"},
    {"visite_technique", "Visite technique"},
    {"acces_port", "Accès au port"},
}};

// The kind's label, or the text itself for a typed name.
std::string libellePapier(std::string_view genre);
// The feminine kinds: their sentences say "expirée".
bool papierFeminin(std::string_view genre);
// "Assurance du RC 4521 AE" (the list does not repeat "du camion"), else "{libellé} du {immatriculation}".
std::string papierDuCamion(std::string_view genre, std::string_view immatriculation);
// "Visite technique expirée le 09/11", "Papier « Carte grise » expiré le 09/11"; the day as
// formaterJourMois writes it.
std::string papierExpireLe(std::string_view genre, std::string_view dernierJour);

// The label of the trimmed text with inner spaces collapsed, in lower case: `acces_port` and a typed
// "Accès au port" have the same key.
std::string cleDePapier(std::string_view genreOuNom);
// The kind whose label the typed name reads as, else the name trimmed with inner spaces collapsed.
std::string genreDePapier(std::string_view nom);
// The papers (rows with `id` and `remplace_id`) that no other paper renews, in their order.
Json papiersEnCours(const Json& papiers);
// Each truck, in its order, with `papiers` (its current papers, in the order of `papiers`: the caller
// reads them by `valable_jusquau`) and `renouveles` (the id of each of its papers that renews another
// mapped to the renewed paper, whose date stays readable).
Json camionsVus(const Json& camions, const Json& papiers);

enum class EtatEcheance { expire, bientot, valable };
std::string_view cleDe(EtatEcheance etat);

struct Echeance {
  EtatEcheance etat;
  std::int64_t jours;  // from today to the last valid day: −9 means expired 9 days ago

  bool operator==(const Echeance&) const = default;
};
Json enJson(const Echeance& echeance);
// The last valid day is still valid (0 days: `bientot`); null when either day cannot be read.
std::optional<Echeance> etatEcheance(std::string_view dernierJour, std::string_view aujourdhui,
                                     std::int64_t delaiJours);

struct PapierSuivi {
  Json papier;
  Echeance echeance;
};
// The current papers, from the first to expire to the last (a paper whose day cannot be read is left out).
std::vector<PapierSuivi> papiersSuivis(const Json& papiers, std::string_view aujourdhui, std::int64_t delaiJours);
// [{papier, echeance}]
Json enJson(const std::vector<PapierSuivi>& suivis);
// How many current papers are expired or within the delay.
std::int64_t papiersAReglerDuCamion(const Json& papiers, std::string_view aujourdhui, std::int64_t delaiJours);

// "la visite technique expirée"; a typed name in lower case followed by " expiré".
std::string phrasePapierExpire(std::string_view genre);
// "3 papiers à régler", "1 papier à régler".
std::string phrasePapiersAReglerDuCamion(std::int64_t nombre);

}  // namespace ambrelune::transport
