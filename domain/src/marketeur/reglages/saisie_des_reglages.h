// What the settings screens make of what is typed: whether a field still says what was read, the
// changes the header and the thresholds send, the sheets count and the template a save stores. The
// settings rule judges the rest when the change is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "socle/catalogue.h"
#include "socle/json.h"
#include "socle/refus.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view ECRIVEZ_DES_LITRES = "Écrivez un nombre de litres, zéro ou plus.";
inline constexpr std::string_view ECRIVEZ_LES_JOURS_DU_RAPPEL = "Écrivez un nombre de jours, de 0 à 90.";
inline constexpr std::string_view ECRIVEZ_LES_JOURS_DU_RETOUR = "Écrivez un nombre de jours, de 1 à 60.";
inline constexpr std::string_view IMPRIMANTE_MODELE = "Matricielle 24 aiguilles, papier en continu";

// The five threshold columns, in the order the screen shows and checks them.
inline constexpr std::string_view COLONNES_DES_SEUILS[] = {
    "seuil_bas_essence_litres", "seuil_bas_gasoil_litres", "seuil_ecart_sgp_litres", "rappel_echeance_jours",
    "retour_en_retard_jours"};

// A text made only of digits, blanks (ordinary, no-break, narrow no-break), commas, points and minus
// signs says the same as another such text when both are equal without their blanks ("4000" and
// "4 000"); any other text when both are equal once trimmed.
bool ditLaMeme(std::string_view a, std::string_view b);

// The header section's change (`entete_nom`, `prefixe_bons`, `bureau`, `depot_defaut_id`, `telephone`,
// `rccm`, `nif`, `banque`, `compte_bancaire`, each a typed text): name and prefix trimmed, the others
// trimmed or null when nothing is left.
Json changementDeLEntete(const Json& saisie);

// The thresholds' change, each typed text read as a whole number, blanks ignored; the first that is not
// one stops the save with its message on its column. The rule judges the bounds.
std::variant<Json, socle::Refus> changementDesSeuils(const Json& saisie);

// What a threshold's figure uses: the typed value when it reads as a whole number of at least
// `minimum`, else the stored one (`defaut` when the row has none).
std::int64_t seuilPourLesChiffres(std::string_view saisi, const Json& reglages, std::string_view colonne,
                                  std::int64_t minimum, std::int64_t defaut);

// The sheets of a form: trimmed, digits only, 1 to 12 ("07" is 7); nothing otherwise.
std::optional<std::int64_t> exemplairesSaisis(std::string_view texte);

// The template text a calibration save stores: the row's own, unchanged, or, while the company has
// none, the starting template's JSON, the same bytes every time.
std::string gabaritAEnregistrer(const std::optional<socle::Ligne>& reglages);

}  // namespace ambrelune::marketeur
