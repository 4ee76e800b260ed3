// A name without the leading words a short name drops ("Station de ", "Transports de la "), matched in any
// case, a blank standing for any blank.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

// What follows the first of `debuts` (in small letters) that begins `texte`, without the blanks around it;
// nothing when none begins it or nothing would remain.
std::optional<std::string> sansDebut(std::string_view texte, std::initializer_list<std::u32string_view> debuts);

}  // namespace ambrelune::socle
