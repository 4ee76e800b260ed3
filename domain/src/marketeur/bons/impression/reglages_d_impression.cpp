/*
 * Reads the print settings out of an optional row, giving a default for what is absent. The reads
 * go through one column accessor that treats a missing row like a null value, so the callers need
 * no separate case for it.
 */
#include "marketeur/bons/impression/reglages_d_impression.h"

#include <stdexcept>

#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// The null is static because a reference to it is returned and must outlive the call.
const Json& valeur(const std::optional<socle::Ligne>& reglages, std::string_view colonne) {
  static const Json nul;
  return reglages ? socle::valeurDe(*reglages, colonne) : nul;
}

std::int64_t decalage(const std::optional<socle::Ligne>& reglages, std::string_view colonne) {
  return socle::entierSur(valeur(reglages, colonne)).value_or(0);
}

}  // namespace

Gabarit gabaritDe(const std::optional<socle::Ligne>& reglages) {
  const Json& texte = valeur(reglages, "gabarit");
  // The type is tested first, since get_ref throws on a value that is not a string.
  if (!texte.is_string() || texte.get_ref<const std::string&>().empty()) return GABARIT_DE_DEPART;
  auto gabarit = lireGabarit(texte.get_ref<const std::string&>());
  if (!gabarit) throw std::runtime_error(std::string(GABARIT_INVALIDE));
  return std::move(*gabarit);
}

bool liasseVierge(const std::optional<socle::Ligne>& reglages) {
  const Json& avecLibelles = valeur(reglages, "liasse_avec_libelles");
  // JSON does not hold false equal to 0, hence the separate boolean branch: false and 0 both give
  // true, 1 and null give false.
  return avecLibelles.is_boolean() ? !avecLibelles.get<bool>() : avecLibelles == 0;
}

Gabarit gabaritAImprimer(const std::optional<socle::Ligne>& reglages) {
  Gabarit gabarit = gabaritDe(reglages);
  gabarit.imprimerLesLibelles = liasseVierge(reglages);
  return gabarit;
}

Decalages decalagesDe(const std::optional<socle::Ligne>& reglages) {
  return {decalage(reglages, "decalage_horizontal"), decalage(reglages, "decalage_vertical")};
}

}  // namespace ambrelune::marketeur
