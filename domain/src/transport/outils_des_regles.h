// What the haulier's table rules share to read a write: a refusal on a column, a set column (neither
// null nor absent nor blank text), a trimmed text, a safe integer within bounds, a valid day, and the
// company's rows of a table. Every rule reads through its `Lecteur` only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle refus(std::string_view code, std::string_view message,
                          std::optional<std::string_view> champ = std::nullopt);

bool renseigne(const Json& ligne, std::string_view colonne);
// The text of the column trimmed, "" when it is not a text.
std::string texteRogne(const Json& ligne, std::string_view colonne);
// The column holds a safe integer of at least `minimum` (and at most `maximum` when given).
bool entierEntre(const Json& ligne, std::string_view colonne, std::int64_t minimum,
                 std::optional<std::int64_t> maximum = std::nullopt);
// "yyyy-mm-dd" of a day that exists.
bool jourValide(const Json& ligne, std::string_view colonne);
// A yes: 1 or true.
bool oui(const Json& ligne, std::string_view colonne);
// The company's rows of `table` (the reader sees no other company's).
std::vector<socle::Ligne> lignesDeLaSociete(const socle::ArgumentsRegle& a, std::string_view table);
// The column changes with this write (`colonnesChangees`).
bool change(const socle::ArgumentsRegle& a, std::string_view colonne);

}  // namespace ambrelune::transport
