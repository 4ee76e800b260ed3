// The print template of delivery notes: where each mention falls on the company's multi-part form, in
// tenths of a millimetre from a sheet's top left corner, and how the impact printer is driven. The one
// reader of a template (stored JSON text, or a JSON value from a screen) never throws: it answers
// nothing for a template the byte stream could not carry, so such a template is refused when it is
// saved instead of being found out at the printer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `pc850`: accented capitals through the printer's character table 2; `ascii`: no byte above 0x7E.
enum class Caracteres { pc850, ascii };

struct ElementGabarit {
  std::string modele;  // text to print, `{client}` and the other keys standing for mentions
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::optional<std::string> libelle;  // the box's label on a blank form

  bool operator==(const ElementGabarit&) const = default;
};

struct Gabarit {
  std::string nom;
  std::int64_t hauteurPagePouces = 12;
  std::int64_t pas = 12;              // characters per inch: 10, 12, anything else prints at 15
  std::int64_t avanceParPouce = 180;  // the printer's paper-feed unit: 180 (24 pins) or 216 (9 pins)
  Caracteres caracteres = Caracteres::pc850;
  bool doubleFrappe = true;
  std::vector<ElementGabarit> elements;
  std::optional<bool> imprimerLesLibelles;  // the form is blank: the printer types the labels too

  bool operator==(const Gabarit&) const = default;
};

// What the reader accepts. A position or a pitch beyond 65 535 (a position of 6.5 m) or a feed unit
// finer than ESC/P's finest (1/3600 inch) would only make the stream overflow or balloon.
inline constexpr std::int64_t NOMBRE_MAXIMUM_DU_GABARIT = 65535;
inline constexpr std::int64_t HAUTEUR_DE_PAGE_MAXIMUM = 255;  // ESC C carries it in one byte
inline constexpr std::int64_t AVANCE_PAR_POUCE_MAXIMUM = 3600;
inline constexpr int PROFONDEUR_MAXIMUM_DU_GABARIT = 16;  // nesting of arrays and objects in the text

// What the settings refuse, and a print fails with, for a stored template the reader refuses.
inline constexpr std::string_view GABARIT_INVALIDE = "Le gabarit d'impression n'est pas lisible.";

// Used while a company has none.
extern const Gabarit GABARIT_DE_DEPART;

// The template, or nothing when the text is no JSON (or nests deeper than the bound) or when the value
// has no non-empty `elements` list, an element without a text `modele` or with a position that is not a
// whole number up to NOMBRE_MAXIMUM_DU_GABARIT, a pitch that is not a whole number from 1 to that
// maximum, a feed unit outside 1 to AVANCE_PAR_POUCE_MAXIMUM or a page height outside 1 to 255 inches.
// A setting the value leaves out takes the starting template's; `caracteres` other than "pc850" reads
// as `ascii`, which sends no byte the printer could read through another table; an element's
// `libelle` counts only as text.
std::optional<Gabarit> lireGabarit(std::string_view texte);
std::optional<Gabarit> lireGabaritDeJson(const Json& valeur);
// One element of `elements`, read by the same rules.
std::optional<ElementGabarit> lireElementDeGabarit(const Json& valeur);

// The JSON of the template, as it is stored and as it crosses the bridge.
Json enJson(const Gabarit& gabarit);

}  // namespace ambrelune::marketeur
