// The words the money screens share: how they name notes, invoices and days, a total, the currency and a statement.
#pragma once

#include <string_view>

namespace ambrelune::marketeur::mots_de_l_argent {

inline constexpr std::string_view BON = "bon de livraison";
inline constexpr std::string_view BONS = "bons de livraison";
inline constexpr std::string_view FACTURE = "facture";
inline constexpr std::string_view JOUR = "jour";
inline constexpr std::string_view TOTAL = "Total ";
inline constexpr std::string_view GNF = " GNF";
inline constexpr std::string_view RELEVE = "Relevé ";

}  // namespace ambrelune::marketeur::mots_de_l_argent
