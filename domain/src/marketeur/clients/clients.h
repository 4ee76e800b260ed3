// A client (`clients`): who orders and pays, a service-station company or an industrial client, with
// one balance even when its stations have different prices. Here: its kinds, the problems of its form
// and the rule of its record.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// The kinds of client and their labels, in the same order.
inline constexpr std::array<std::string_view, 2> GENRES_CLIENT = {"station", "industriel"};
inline constexpr std::array<std::string_view, 2> LIBELLE_GENRE_CLIENT = {"Station-service", "Industriel"};

// FicheClientSaisie: `nom`, `genre`, `telephone`, optional `plafond_credit` (francs; null: no ceiling).
// Every problem, in field order.
std::vector<socle::Refus> problemesDeLaFiche(const Json& saisie);

socle::ReponseRegle regleClient(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
