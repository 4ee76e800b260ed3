// A sommier (`sommiers`): a quantity of one product that the depot operator (SGP) allots under a
// four-digit code, typed from its paper and never generated. Its rule, its code, and its closing: by
// hand, with a reason when something is left; a sommier with nothing left counts as closed without
// it, and a closed sommier never reopens. Once a note draws on it, what it is never changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view CODE_SOMMIER_INVALIDE = "Le numéro SGP a quatre chiffres.";
inline constexpr std::string_view QUANTITE_SOMMIER_INVALIDE = "La quantité doit être plus grande que zéro.";
// "{code}" stands for the sommier's code.
inline constexpr std::string_view SOMMIER_EXISTE_DEJA = "Le sommier {code} existe déjà.";
std::string sommierExisteDeja(std::string_view code);

// Exactly four digits once trimmed.
bool codeSommierValide(std::string_view code);
// The digits of what is typed, four at most.
std::string chiffresDuCode(std::string_view saisi);

// What a closing asks: its day and its reason.
struct FermetureDemandee {
  std::optional<std::string> fermeLe;
  std::optional<std::string> motif;
};
// The closing day unchanged: nothing to say. Else refused when the sommier is already closed, the day
// is no real day, before the opening day or after today, or when litres are left (`solde` above 0)
// without a reason.
std::optional<socle::Refus> verifierFermetureDuSommier(std::string_view ouvertLe, std::optional<std::string_view> fermeLe,
                                                       const FermetureDemandee& demandee, std::int64_t solde,
                                                       std::string_view aujourdhui);

socle::ReponseRegle regleSommier(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
