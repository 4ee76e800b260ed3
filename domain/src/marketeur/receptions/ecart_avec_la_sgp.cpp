/*
 * Measures how far the marketer's balances stand from the operator's, line by line over a
 * statement. One function keeps the single worst gap, the other the gaps beyond the settings'
 * threshold; both pass over explained lines.
 */
#include "marketeur/receptions/ecart_avec_la_sgp.h"

#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

namespace {

// The negation is done in unsigned arithmetic, so even the smallest int64 has a magnitude, which a
// signed negation could not hold.
std::uint64_t absolu(std::int64_t n) { return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : n; }

std::optional<std::string> texteOuNul(const Json& ligne, std::string_view colonne) {
  if (!renseigne(ligne, colonne)) return std::nullopt;
  return std::string(texteDe(ligne, colonne));
}

}  // namespace

std::int64_t ecartAvecLaSgp(std::int64_t soldeLocal, std::int64_t soldeSgp) { return soldeLocal - soldeSgp; }

bool ecartDepasseLeSeuil(std::int64_t ecart, std::int64_t seuil) {
  // A negative threshold lets every gap through, even 0; tested first, it never reaches the cast,
  // which would turn it into a huge number.
  return seuil < 0 || absolu(ecart) > static_cast<std::uint64_t>(seuil);
}

std::optional<PireEcart> pireEcartAvecLaSgp(const Json& lignes) {
  std::optional<PireEcart> pire;
  for (const Json& ligne : lignes) {
    if (renseigne(ligne, "expliquee_le")) continue;
    const std::int64_t ecart =
        ecartAvecLaSgp(entierDe(ligne, "solde_local_litres"), entierDe(ligne, "solde_sgp_litres"));
    // With gaps 300, -500 and 500, the result stays -500.
    if (pire && absolu(ecart) <= absolu(pire->ecart)) continue;
    pire = PireEcart{texteOuNul(ligne, "sommier_id"), texteOuNul(ligne, "code_sommier"), ecart};
  }
  return pire;
}

std::map<std::string, std::int64_t, std::less<>> ecartsSgp(const Json& lignes, const Json& reglages) {
  const std::int64_t seuil = reglages.is_object() ? entierDe(reglages, "seuil_ecart_sgp_litres") : 0;
  std::map<std::string, std::int64_t, std::less<>> ecarts;
  for (const Json& ligne : lignes) {
    if (renseigne(ligne, "expliquee_le") || !renseigne(ligne, "sommier_id")) continue;
    const std::int64_t ecart =
        ecartAvecLaSgp(entierDe(ligne, "solde_local_litres"), entierDe(ligne, "solde_sgp_litres"));
    // emplace keeps the first gap when two lines carry the same sommier.
    if (ecartDepasseLeSeuil(ecart, seuil)) ecarts.emplace(texteDe(ligne, "sommier_id"), ecart);
  }
  return ecarts;
}

}  // namespace ambrelune::marketeur
