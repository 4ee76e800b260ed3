// The words the marketer and station screens share: a trip's stage badge and what stands in its invoice
// column, an invoice's state as the marketer's card writes it, the notes still to invoice in a sentence,
// and the owner's side of a station in the list and the cards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// A badge of these screens: {texte, ton}.
Json pastilleDesClients(std::string_view texte, std::string_view ton);

// The stage badge of a trip as clientsVus keeps it: "Pas encore chargé", "En route", "Retour en retard" (red)
// or "Retour attendu" (amber), else "Terminé". {texte, ton}.
Json etapeDuBon(const Json& bon);

// The invoice column of a trip: {facture: {id, numero} | null, texte}; without invoice, in grey, "après la
// livraison" (not loaded), "après le dépotage" (on the road), "à facturer" (`facturable`), else "après la
// signature du bon de livraison".
Json factureDuBon(const Json& bon);

// The state of one of the marketer's invoices as clientsVus keeps it: "bloquée : bon de retour" (al); when it
// has payments, "payée le {jj/mm}" (its last payment not cancelled, else its own date) or "payée en partie,
// reste {montant}" (never below 0); else "chèque attendu" or "carburant attendu" by `mode`. {texte, ton}.
Json etatDeLaFactureDuMarketeur(const Json& facture, std::string_view mode, std::optional<int> annee);

// The notes to invoice (`aFacturer` of clientsVus) in a sentence: "le 036 est prêt", "les 036 et 038 sont
// prêts"; else the notes not yet unloaded, "le 036 dès son dépotage", "les 036 et 038 dès leur dépotage";
// else "aucun pour le moment".
std::string phraseDesBonsAFacturer(const Json& aFacturer);

}  // namespace ambrelune::transport
