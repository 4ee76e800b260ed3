// The lots of the five writes on client settlements, built from what the user entered, the write
// context and the id the caller drew; each is replayed by the rules like any other.
#pragma once

#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `SaisieReglement`: money received from the client (`sens` recu). A cheque is handed over on its day and
// cashed on that day only when typed as already cashed (`dejaEncaisse`); a transfer and cash are cashed on
// their day; only a credit sale keeps its due day.
std::vector<socle::Ecriture> lotEnregistrerReglement(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                     std::string_view id);
// `SaisieRendu`: money given back to the client, cashed on its day, paying no invoice.
std::vector<socle::Ecriture> lotRendreAuClient(const Json& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id);
std::vector<socle::Ecriture> lotNoterEncaissement(std::string_view id, std::string_view jour);
std::vector<socle::Ecriture> lotRemettreAEncaisser(std::string_view id);
// Cancelled at the write's instant by the person who writes, with the trimmed reason.
std::vector<socle::Ecriture> lotAnnulerReglement(std::string_view id, std::string_view motif,
                                                 const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
