/*
 * Sums up a settings entry for display by walking its writes column by column. Names are gathered
 * in the order they are first met and joined into the detail, while a flag raised on the same pass
 * decides which screen the entry links to. Writes to other tables leave both untouched.
 */
#include "marketeur/reglages/saisies_decrites_reglages.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/saisie_decrite.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::adresse;
using socle::Description;
using socle::joints;
using socle::texteLu;
using socle::valeurDe;

// The settings: each column by its name in a sentence; those of the printed note send to the print settings.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> NOMS_DES_REGLAGES = {{
    {"prefixe_bons", "préfixe des numéros"},
    {"entete_nom", "nom de l'entête"},
    {"entete_sous_titre", "sous-titre de l'entête"},
    {"depot_defaut_id", "dépôt habituel"},
    {"bureau", "bureau"},
    {"seuil_bas_essence_litres", "seuil d'essence bas"},
    {"seuil_bas_gasoil_litres", "seuil de gasoil bas"},
    {"rappel_echeance_jours", "rappel d'échéance"},
    {"retour_en_retard_jours", "seuil du bon de retour en retard"},
    {"telephone", "téléphone"},
    {"rccm", "RCCM"},
    {"nif", "NIF"},
    {"banque", "banque"},
    {"compte_bancaire", "compte bancaire"},
    {"seuil_ecart_sgp_litres", "seuil d'écart avec la SGP"},
    {"imprimante_nom", "imprimante"},
    {"imprimante_modele", "modèle de l'imprimante"},
    {"gabarit_regle_le", "réglage du gabarit"},
    {"gabarit", "gabarit du bon de livraison"},
    {"decalage_horizontal", "décalage horizontal"},
    {"decalage_vertical", "décalage vertical"},
}};
// These are beginnings of column names, not whole names: "gabarit" also catches
// `gabarit_regle_le`, and "imprimante" catches both the name and the model.
constexpr std::array<std::string_view, 3> COLONNES_DE_L_IMPRESSION = {"decalage", "gabarit", "imprimante"};

// A column missing from the table gives an empty view, which the caller leaves out of the
// sentence. The views point into a constant table, so the set in `decrireReglages` can keep them
// without copying.
std::string_view nomDuReglage(std::string_view colonne) {
  for (const auto& [c, nom] : NOMS_DES_REGLAGES)
    if (c == colonne) return nom;
  return {};
}

}  // namespace

std::optional<Json> decrireReglages(const Json& ecritures, const Json&) {
  std::vector<std::string> noms;
  std::set<std::string_view> vus;
  bool impression = false;
  for (const Json& e : ecritures) {
    const Json& donnees = valeurDe(e, "donnees");
    if (!donnees.is_object() || texteLu(e, "table") != "reglages_marketeur") continue;
    for (const auto& colonne : donnees.items()) {
      // The flag is raised before the name is looked up and never lowered, so one print column
      // among ordinary ones sends the whole entry to the print settings.
      for (const std::string_view debut : COLONNES_DE_L_IMPRESSION)
        impression = impression || colonne.key().texte().starts_with(debut);
      const std::string_view nom = nomDuReglage(colonne.key());
      // The set drops a setting written twice, and the vector keeps the order of first appearance.
      if (!nom.empty() && vus.insert(nom).second) noms.emplace_back(nom);
    }
  }
  std::string detail = joints(noms, ", ");
  if (!detail.empty()) detail = socle::unicode::avecMajusculeInitiale(detail);
  const Json ou = adresse(impression ? "impression" : "reglages");
  return enJson(Description{"reglages", socle::texte("Réglages"), "Réglages modifiés", socle::texte(detail), {},
                            std::nullopt, ou, ou});
}

}  // namespace ambrelune::marketeur
