/*
 * Reads the lock delay leniently and checks it strictly, through the same test: an unlisted value
 * gives the default when read and a refusal when written.
 */
#include "socle/reglages_abonne.h"

#include <algorithm>

#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

const Refus REGLAGES_ABSENTS{"reglages_absents",
                             "Les réglages de votre société n'ont pas encore été posés sur le serveur.",
                             "Voyez avec Quarnel.", std::nullopt};
const Refus VERROU_INVALIDE{"verrou_invalide", "Le délai du verrou se choisit parmi 5, 10, 15, 30 ou 60 minutes.",
                            std::nullopt, "verrou_minutes"};

// JSON numbers compare by value: 15 and 15.0 pass, 12, "15" and null do not.
bool estUnDelai(const Json& valeur) {
  return valeur.is_number() &&
         std::any_of(DELAIS_DU_VERROU.begin(), DELAIS_DU_VERROU.end(), [&](std::int64_t d) { return valeur == d; });
}

}  // namespace

std::int64_t delaiDuVerrou(const Json& reglages) {
  const Json& minutes = valeurDe(reglages, "verrou_minutes");
  return estUnDelai(minutes) ? minutes.get<std::int64_t>() : VERROU_MINUTES_PAR_DEFAUT;
}

ReponseRegle regleReglagesAbonne(const ArgumentsRegle& a) {
  if (!a.avant) return {REGLAGES_ABSENTS, {}, std::nullopt};
  // The merged row is tested, so changing another column is refused too while the stored delay is
  // not listed.
  if (!estUnDelai(valeurDe(a.apres, "verrou_minutes"))) return {VERROU_INVALIDE, {}, std::nullopt};
  return sansAlerte;
}

}  // namespace ambrelune::socle
