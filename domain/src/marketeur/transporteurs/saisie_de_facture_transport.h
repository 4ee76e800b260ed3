// What the new carrier invoice form shows before anything is ticked, computed in the worker beside the
// notes: the carriers that can invoice, most invoices first, and for the chosen one (else the first) its
// numbered notes that are not cancelled, oldest first, each with whether it can go on the invoice and why
// not, and what the invoice calculation and the quick delivery gesture need of it.
#pragma once

#include <optional>
#include <string>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `vues`: facturesTransportVues; `bons`: the notes as the lists read them (lignesDesBonsVus), which the
// views point into; `transporteurs`: the active carriers that can invoice; `arrivees`: rows with the `id` of
// the notes whose arrival is entered; `choisi`: the carrier chosen, or null.
//   {transporteurs: [{valeur, libelle}], transporteur: null | {id, cle_tva}, bons: [{id, numeroComplet,
//    libelle, facturable, sous (null or the sentence under it), pasLivre, charge, arriveeSaisie,
//    quantite_litres, tarif_destination, contre_plein_litres, prix_contre_plein}], aucunFacturable}
Json saisieDeFactureTransport(const Json& vues, const Json& bons, const Json& transporteurs, const Json& arrivees,
                              const std::optional<std::string>& choisi);

}  // namespace ambrelune::marketeur
