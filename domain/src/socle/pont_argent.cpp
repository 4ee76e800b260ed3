// Results and money over the bridge.
#include <stdexcept>

#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/argent.h"
#include "socle/pont_socle.h"
#include "socle/resultat.h"

namespace ambrelune::pont {

namespace {

// An operand of diviserArrondi: anything but a safe integer fails as diviserArrondi itself does.
std::int64_t operande(const Json& arguments, std::size_t rang) {
  const auto n = entierSur(argument(arguments, rang));
  if (!n) throw std::range_error(std::string(socle::DIVISION_HORS_LIMITES));
  return *n;
}

// Absent and null both mean not given; any other value that is not text throws with the key's name
// in the message.
std::optional<std::string> texteFacultatif(const Json& plus, const char* cle) {
  const auto it = plus.find(cle);
  if (it == plus.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::invalid_argument(std::string(cle) + " : texte attendu");
  return it->get<std::string>();
}

}  // namespace

// Each entry pairs the name callers use with a function that picks its arguments by position,
// counted from 0. Renaming an entry or moving an argument changes the contract with those callers.
Groupe exportsDeLArgent() {
  using namespace socle;
  return {
      {"accepte", [](const Json& a) -> Json { return enJson(accepte(argument(a, 0))); }},
      {"refuse",
       [](const Json& a) -> Json {
         const Json& plus = argument(a, 2);
         // The message counts from one, so index 2 is announced as argument 3. Null is accepted
         // and means no extras.
         if (!plus.is_null() && !plus.is_object()) throw std::invalid_argument("argument 3 : objet attendu");
         const Refus refus = plus.is_null() ? refuse(texte(a, 0), texte(a, 1))
                                            : refuse(texte(a, 0), texte(a, 1),
                                                     {texteFacultatif(plus, "aFaire"), texteFacultatif(plus, "champ")});
         // Wrapping the refusal in a result gives it the JSON form of a failed result, not that of
         // a bare refusal.
         return enJson(Resultat<Json>(refus));
       }},
      {"diviserArrondi", [](const Json& a) -> Json { return diviserArrondi(operande(a, 0), operande(a, 1)); }},
      {"montantFrancs", [](const Json& a) -> Json { return montantFrancs(operande(a, 0), operande(a, 1)); }},
      {"centimesDepuisTexte", [](const Json& a) -> Json { return ouNul(centimesDepuisTexte(texte(a, 0))); }},
      {"entierDepuisTexte", [](const Json& a) -> Json { return ouNul(entierDepuisTexte(texte(a, 0))); }},
      // The positions of the rows not cancelled, so the page keeps its own rows.
      {"enCours", [](const Json& a) -> Json { return positionsGardees(liste(a, 0), estEnCours); }},
  };
}

}  // namespace ambrelune::pont
