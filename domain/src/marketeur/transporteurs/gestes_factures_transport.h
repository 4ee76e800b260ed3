// The lots of the carrier invoice gestures: typing an invoice with its notes, its check, a disagreement and
// the corrected invoice, and on a note whose invoice arrived, its delivery and return slip noted at once, or
// its return slip alone. The ids and the instant are handed in; the invoice, payment and delivery-note
// rules judge each lot at replay.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `saisie` (SaisieFactureTransporteur): `transporteur_id`, `numero`, `datee_du`, `recue_le`,
// `montant_annonce` (or null), `cle_tva` (the carrier's key that day, kept by the invoice), `bons` (each
// `id` and `litres`). The invoice, then one line per note; `ids`: the invoice's, then one per note.
std::vector<socle::Ecriture> lotSaisirFacture(const Json& saisie, const socle::ContexteEcriture& contexte,
                                              const std::vector<std::string>& ids);
// `controlee_le` at the write's instant.
std::vector<socle::Ecriture> lotValiderLeControle(std::string_view id, const socle::ContexteEcriture& contexte);
// `desaccord_le` at the instant, the reason trimmed (null when empty: the rule says why).
std::vector<socle::Ecriture> lotNoterUnDesaccord(std::string_view id, std::string_view motif,
                                                 const socle::ContexteEcriture& contexte);
// `saisie` (SaisieFactureCorrigee): `numero`, `datee_du`, `recue_le`, `montant_annonce`; the disagreement lifted.
std::vector<socle::Ecriture> lotNoterLaFactureCorrigee(std::string_view id, const Json& saisie);

struct ArriveeDuBon {
  std::int64_t manquant = 0;  // litres short at the station
  bool dejaSaisie = false;    // the arrival is entered already: it is left as it is
};
// Delivered and signed, and its return slip received, at the instant; an arrival not yet entered is entered
// with the shortage typed as its contre-plein, not settled on the spot.
std::vector<socle::Ecriture> lotLivreEtRetourRecus(std::string_view bonId, const ArriveeDuBon& arrivee,
                                                   const socle::ContexteEcriture& contexte);
std::vector<socle::Ecriture> lotRetourRecu(std::string_view bonId, const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
