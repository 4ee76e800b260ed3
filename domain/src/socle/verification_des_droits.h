// The rights check of a write, the same on the device and at the server's replay: the profile of the
// person who writes must give `saisie` on one of the table's zones, and the gesture the write needs.
// Called by `rejouer` after the company check, with the cleaned write.
#pragma once

#include <optional>
#include <string>

#include "socle/droits.h"
#include "socle/ecriture.h"
#include "socle/lecteur.h"
#include "socle/refus.h"

namespace ambrelune::socle {

// The gesture a write needs, first match: any write to `profils` asks for `comptes`; a deletion for
// `fiches` (none on `bons_livraison`, where undoing a take-over needs only its zones); changing `actif`
// of an existing record of FICHES for `fiches`; changing `annule_le` of an existing row of ANNULATIONS
// for `annuler`; setting or changing `imprime_le` or `reimprime_le` of a delivery note for
// `imprimer_bons`.
std::optional<Geste> gesteDeLEcriture(const Ecriture& ecriture, const std::optional<Ligne>& avant);

struct DroitsDeLUtilisateur {
  DroitsDuProfil droits;
  Ligne profil;
};

// The rights and the profile row of the person who writes; nothing when there is nothing to check: no
// person, an unknown account, an account without profile, or a profile row that is missing. The server
// always replays with the person of the bearer token, and gives every account it creates a profile.
std::optional<DroitsDeLUtilisateur> droitsDeLUtilisateur(const Lecteur& lecteur,
                                                         const std::optional<std::string>& utilisateurId);

// `geste_hors_des_droits` with the gesture's sentence, sending the person to whoever manages accounts:
// the refusal of a write, and of the server's account gestures, made without the gesture they need.
Refus refusDuGeste(Geste geste);

// `hors_des_droits` or `geste_hors_des_droits`, each sending the person to whoever manages accounts.
std::optional<Refus> verifierLesDroits(const Ecriture& ecriture, const std::optional<Ligne>& avant,
                                       const Lecteur& lecteur, const std::optional<std::string>& utilisateurId);

}  // namespace ambrelune::socle
