/*
 * Reads, checks and writes print templates. Text goes through lireGabarit, which limits nesting
 * and then hands the parsed value to lireGabaritDeJson, so both entries apply the same rules.
 * Reading starts from a copy of the starting template and overwrites what the value provides.
 * Numbers out of bounds and faulty elements refuse the whole template, while the name, character
 * mode and flags fall back to some value instead. enJson writes the same keys back.
 */
#include "marketeur/bons/impression/gabarit.h"

#include "socle/valeurs.h"

namespace ambrelune::marketeur {

// Also the source of defaults for stored templates: changing a setting here changes how each
// template that leaves it out is read. The elements are not inherited that way, since a template
// must bring its own.
const Gabarit GABARIT_DE_DEPART = {
    .nom = "Liasse de 7 exemplaires",
    .hauteurPagePouces = 12,
    .pas = 12,
    .avanceParPouce = 180,
    .caracteres = Caracteres::pc850,
    .doubleFrappe = true,
    .elements =
        {
            {"{date}", 1560, 570, {}},
            {"{numero}", 1090, 640, {}},
            {"{client}", 220, 855, {}},
            {"{station}", 220, 985, {}},
            {"{destination}", 220, 1150, {}},
            {"{transporteur}", 1115, 880, {}},
            {"{immatriculation}", 1115, 1010, {}},
            {"{chauffeur} ({telephone})", 1115, 1135, {}},
            {"{produit}", 220, 1400, {}},
            {"{quantite}", 520, 1400, {}},
            {"{regime_code}", 920, 1400, {}},
            {"{depot}", 1310, 1400, {}},
        },
    .imprimerLesLibelles = {},
};

namespace {

// A JSON number that is a whole number from `minimum` to `maximum` (3.0 counts, true does not).
std::optional<std::int64_t> entierEntre(const Json& valeur, std::int64_t minimum, std::int64_t maximum) {
  const auto n = socle::entierSur(valeur);
  if (!n || *n < minimum || *n > maximum) return std::nullopt;
  return n;
}

// The setting under `cle`: the starting template's when absent, nothing when present and out of bounds.
bool lireReglage(const Json& objet, const char* cle, std::int64_t minimum, std::int64_t maximum,
                 std::int64_t& reglage) {
  // `reglage` is written only once the number is accepted, so an absent key leaves the caller's
  // default in place.
  const auto it = objet.find(cle);
  if (it == objet.end()) return true;
  const auto n = entierEntre(*it, minimum, maximum);
  if (!n) return false;
  reglage = *n;
  return true;
}

}  // namespace

// Position and text are mandatory; a label that is not text is ignored without refusing the
// element. Positions start at 0, so a negative one is refused here, although calibration may later
// move a line left or up.
std::optional<ElementGabarit> lireElementDeGabarit(const Json& valeur) {
  if (!valeur.is_object()) return std::nullopt;
  const auto modele = valeur.find("modele");
  const auto x = valeur.find("x");
  const auto y = valeur.find("y");
  if (modele == valeur.end() || !modele->is_string() || x == valeur.end() || y == valeur.end()) return std::nullopt;
  const auto xLu = entierEntre(*x, 0, NOMBRE_MAXIMUM_DU_GABARIT);
  const auto yLu = entierEntre(*y, 0, NOMBRE_MAXIMUM_DU_GABARIT);
  if (!xLu || !yLu) return std::nullopt;
  ElementGabarit element{modele->get<std::string>(), *xLu, *yLu, {}};
  if (const auto libelle = valeur.find("libelle"); libelle != valeur.end() && libelle->is_string()) {
    element.libelle = libelle->get<std::string>();
  }
  return element;
}

std::optional<Gabarit> lireGabarit(std::string_view texte) {
  bool tropProfond = false;
  // The callback sees the depth of each parsing event. Dropping a value doesn't stop the parser,
  // which would go on and return the rest, so `tropProfond` records that something was cut and the
  // whole text is refused.
  const Json::parser_callback_t surveiller = [&tropProfond](int profondeur, Json::parse_event_t, Json&) {
    if (profondeur < PROFONDEUR_MAXIMUM_DU_GABARIT) return true;
    tropProfond = true;
    return false;  // dropped: the value is never built deeper than the bound
  };
  // With exceptions off, malformed text yields a discarded value, tested just below.
  const Json valeur = Json::parse(texte.begin(), texte.end(), surveiller, /*allow_exceptions=*/false);
  if (tropProfond || valeur.is_discarded()) return std::nullopt;
  return lireGabaritDeJson(valeur);
}

std::optional<Gabarit> lireGabaritDeJson(const Json& valeur) {
  if (!valeur.is_object()) return std::nullopt;
  const auto elements = valeur.find("elements");
  if (elements == valeur.end() || !elements->is_array() || elements->empty()) return std::nullopt;

  Gabarit gabarit = GABARIT_DE_DEPART;
  // The starting template's mentions must go, or they would print on top of the ones read.
  gabarit.elements.clear();
  gabarit.elements.reserve(elements->size());
  for (const Json& e : *elements) {
    auto element = lireElementDeGabarit(e);
    // One bad element refuses everything, rather than giving a template that silently lacks a
    // mention.
    if (!element) return std::nullopt;
    gabarit.elements.push_back(std::move(*element));
  }
  // The lower bound of 1 matters for `pas` in particular, as label widths are divided by it.
  if (!lireReglage(valeur, "hauteurPagePouces", 1, HAUTEUR_DE_PAGE_MAXIMUM, gabarit.hauteurPagePouces) ||
      !lireReglage(valeur, "pas", 1, NOMBRE_MAXIMUM_DU_GABARIT, gabarit.pas) ||
      !lireReglage(valeur, "avanceParPouce", 1, AVANCE_PAR_POUCE_MAXIMUM, gabarit.avanceParPouce)) {
    return std::nullopt;
  }
  if (const auto nom = valeur.find("nom"); nom != valeur.end() && nom->is_string()) {
    gabarit.nom = nom->get<std::string>();
  }
  if (const auto caracteres = valeur.find("caracteres"); caracteres != valeur.end()) {
    // A present value that is not the text "pc850", null included, selects `ascii`; an absent key
    // keeps the starting template's mode.
    gabarit.caracteres = *caracteres == "pc850" ? Caracteres::pc850 : Caracteres::ascii;
  }
  if (const auto frappe = valeur.find("doubleFrappe"); frappe != valeur.end()) {
    gabarit.doubleFrappe = socle::estVrai(*frappe);
  }
  // Null counts as absent here, so the optional stays empty and enJson leaves the key out again.
  if (const auto libelles = valeur.find("imprimerLesLibelles"); libelles != valeur.end() && !libelles->is_null()) {
    gabarit.imprimerLesLibelles = socle::estVrai(*libelles);
  }
  return gabarit;
}

// The two optional fields are written when set and omitted otherwise, never as null, so a template
// within the reader's bounds comes back equal when read again.
Json enJson(const Gabarit& gabarit) {
  Json elements = Json::array();
  for (const ElementGabarit& e : gabarit.elements) {
    Json element{{"modele", e.modele}, {"x", e.x}, {"y", e.y}};
    if (e.libelle) element["libelle"] = *e.libelle;
    elements.push_back(std::move(element));
  }
  Json json{{"nom", gabarit.nom},
            {"hauteurPagePouces", gabarit.hauteurPagePouces},
            {"pas", gabarit.pas},
            {"avanceParPouce", gabarit.avanceParPouce},
            {"caracteres", gabarit.caracteres == Caracteres::pc850 ? "pc850" : "ascii"},
            {"doubleFrappe", gabarit.doubleFrappe},
            {"elements", std::move(elements)}};
  if (gabarit.imprimerLesLibelles) json["imprimerLesLibelles"] = *gabarit.imprimerLesLibelles;
  return json;
}

}  // namespace ambrelune::marketeur
