#include "socle/envois_refuses.h"

#include <algorithm>

#include "socle/changements.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

const Refus REFUS_DU_SERVEUR{"refus_du_serveur", "Un refus vient du serveur : il ne se crée pas depuis un appareil.",
                             std::nullopt, std::nullopt};
const Refus REFUS_FIGE{"refus_fige", "Un refus ne se modifie pas : il se corrige, puis il se clôt.", std::nullopt,
                       std::nullopt};
const Refus REFUS_DEJA_CLOS{"refus_deja_clos", "Ce refus est déjà clos.", std::nullopt, std::nullopt};

}  // namespace

ReponseRegle regleEnvoiRefuse(const ArgumentsRegle& a) {
  if (!a.avant) return {REFUS_DU_SERVEUR, {}, std::nullopt};
  const auto changees = colonnesChangees(a.avant, a.ecriture.donnees);
  if (std::any_of(changees.begin(), changees.end(), [](const std::string& c) { return c != "corrige_le"; })) {
    return {REFUS_FIGE, {}, std::nullopt};
  }
  if (!changees.empty() && estRenseigne(valeurDe(*a.avant, "corrige_le"))) return {REFUS_DEJA_CLOS, {}, std::nullopt};
  return sansAlerte;
}

}  // namespace ambrelune::socle
