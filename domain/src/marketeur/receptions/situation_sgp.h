// The depot operator's (SGP's) position, copied sommier by sommier (`situations_sgp` and its lines
// `lignes_situation_sgp`) and compared with the marketer's own balances. A saved position never
// changes; only the explanation of a gap beyond the threshold is added afterwards. Nothing here moves a
// balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// The gap threshold of a company without settings row.
inline constexpr std::int64_t SEUIL_ECART_SGP_PAR_DEFAUT = 50;
// The settings' `seuil_ecart_sgp_litres`, SEUIL_ECART_SGP_PAR_DEFAUT without settings row (null).
std::int64_t seuilEcartSgp(const Json& reglages);

enum class EtatLigneSituation { d_accord, ecart };
std::string_view cleDe(EtatLigneSituation etat);
// LIBELLE_ETAT_LIGNE: "D'accord", "Écart à contrôler".
std::string_view libelleEtatLigne(EtatLigneSituation etat);

struct ComparaisonLigne {
  std::int64_t ecart;  // local minus operator's
  EtatLigneSituation etat;

  bool operator==(const ComparaisonLigne&) const = default;
};
// `ecart` when the gap is strictly beyond the threshold, either way.
ComparaisonLigne comparerLigne(std::int64_t soldeLocal, std::int64_t soldeSgp, std::int64_t seuil);
// "0 L", "+100 L", "−50 L" (U+2212).
std::string formaterEcart(std::int64_t ecart);

struct ResumeSituation {
  std::int64_t saisies;  // lines whose operator balance is typed
  std::int64_t d_accord;
  std::int64_t en_ecart;

  bool operator==(const ResumeSituation&) const = default;
};
// `lignes`: each {`soldeLocal`, `soldeSgp` or null}.
ResumeSituation resumerSituation(const Json& lignes, std::int64_t seuil);
// Typed litres: blanks of any kind removed, digits only; anything else, or nothing, null.
std::optional<std::int64_t> lireSoldeSaisi(std::string_view texte);
// `ligne`: a `lignes_situation_sgp` row. Its gap may be explained only when beyond the threshold.
bool peutExpliquer(const Json& ligne, std::int64_t seuil);

socle::ReponseRegle regleSituationSgp(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneSituationSgp(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
