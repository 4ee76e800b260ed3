/*
 * Reads the print settings out of an optional settings row, supplying a fallback for each missing
 * value.
 */
#include "marketeur/impression/reglages_d_impression.h"

#include <stdexcept>

namespace ambrelune::marketeur {

namespace {

const Json& valeur(const std::optional<socle::Ligne>& reglages, const char* colonne) {
  // Static because the function returns a reference: a local null would be gone by the time the
  // caller reads it.
  static const Json nul;
  if (!reglages || !reglages->is_object()) return nul;
  const auto it = reglages->find(colonne);
  return it == reglages->end() ? nul : *it;
}

std::int64_t decalage(const std::optional<socle::Ligne>& reglages, const char* colonne) {
  const Json& v = valeur(reglages, colonne);
  return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

}  // namespace

Gabarit gabaritDe(const std::optional<socle::Ligne>& reglages) {
  const Json& texte = valeur(reglages, "gabarit");
  // No template stored means the starting one, but a stored text that cannot be read throws
  // instead of silently printing another layout.
  if (!texte.is_string() || texte.get_ref<const std::string&>().empty()) return GABARIT_DE_DEPART;
  auto gabarit = lireGabarit(texte.get_ref<const std::string&>());
  if (!gabarit) throw std::runtime_error("Le gabarit d'impression n'est pas lisible.");
  return std::move(*gabarit);
}

bool liasseVierge(const std::optional<socle::Ligne>& reglages) {
  const Json& avecLibelles = valeur(reglages, "liasse_avec_libelles");
  // The flag may be a boolean or a number. A missing one is null, which does not equal 0, so the
  // forms count as already labelled.
  return avecLibelles.is_boolean() ? !avecLibelles.get<bool>() : avecLibelles == 0;
}

Gabarit gabaritAImprimer(const std::optional<socle::Ligne>& reglages) {
  Gabarit gabarit = gabaritDe(reglages);
  // Replaces whatever the template itself says about labels.
  gabarit.imprimerLesLibelles = liasseVierge(reglages);
  return gabarit;
}

Decalages decalagesDe(const std::optional<socle::Ligne>& reglages) {
  return {decalage(reglages, "decalage_horizontal"), decalage(reglages, "decalage_vertical")};
}

}  // namespace ambrelune::marketeur
