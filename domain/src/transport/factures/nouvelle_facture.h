// The new invoice as its form shows it. In the worker, from the trips as voyagesVus answers them, the invoice
// numbers already given, the marketers (shortage price estimated) and the settings: the marketers offered,
// the one shown, the expected number, its billable notes ticked by default and its other notes with why they
// wait. On the page, over the notes ticked: the calculation's rows and the form's sentences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "transport/factures/lignes_du_calcul.h"

namespace ambrelune::transport {

// `voyages`: as voyagesVus answers them, most recent note first; `factures`: rows with their `numero` (null
// until given); `marketeurs`: rows, shortage price estimated; `reglages`: the settings' rows (none or one);
// `choisi`: the marketer chosen, "" for none. Answers
//   {marketeurs: [{id, libelle}], marketeur: {id, nom, sous, prixContrePlein} | null, cleTva, numero,
//    sousNumero, aFacturer: [{id, numero, texte, sous, sansRetour, depoteLe, bon}], autres: [{id, texte,
//    raison}]}
// `marketeurs`: the active ones that are not the company's own, by name; `marketeur`: the one chosen, else
// the marketer of the first billable trip, else the first offered; `bon`: what the calculation reads.
Json nouvelleFacture(const Json& voyages, const Json& factures, const Json& marketeurs, const Json& reglages,
                     std::string_view choisi);

// `coches`: the `aFacturer` entries ticked; `restants`: how many are not; `numero`: the expected number.
// Answers {lignes (lignesDuCalcul, with the detail) | null, retour: text | null, reste: text | null, chapeau,
// question: {titre, texte}, confirmation}.
Json calculDeLaNouvelleFacture(const Json& coches, std::int64_t restants, const DemandeDeCalcul& demande,
                               std::string_view numero);

}  // namespace ambrelune::transport
