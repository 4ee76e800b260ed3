/*
 * Reduces a value to a key that can be compared for equality: its trimmed text, or its letters'
 * weights in hexadecimal.
 */
#include "socle/lecteur.h"

#include "socle/ordre_francais.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

std::string cleDuTexte(Cle cle, const Json& valeur) {
  const std::string_view rognee =
      valeur.is_string() ? unicode::rogner(valeur.get_ref<const std::string&>()) : std::string_view();
  if (cle == Cle::rognee) return std::string(rognee);
  constexpr char CHIFFRES[] = "0123456789abcdef";
  std::string chiffres;
  for (const std::uint32_t poids : cleFrancaise(rognee).lettres) {
    // Each weight takes eight digits, leading zeros included (0x1c gives "0000001c"), so joined
    // weights stay distinct.
    for (int decalage = 28; decalage >= 0; decalage -= 4) chiffres += CHIFFRES[(poids >> decalage) & 0xf];
  }
  return chiffres;
}

}  // namespace ambrelune::socle
