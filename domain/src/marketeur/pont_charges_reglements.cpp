// Charges and client settlements over the bridge: the charge checks, the result's list of charges, and
// the lots of the writes of both, under the names of the gestures.
#include "marketeur/charges.h"
#include "marketeur/gestes_reglements.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "socle/resultat.h"

namespace ambrelune::pont {

// Each entry ties an exported name to a lambda that reads its arguments by position, calls one
// function of the marketer's module and returns JSON. The writing gestures go through lotEnJson,
// so the caller receives the lot that was built. The positions are part of the contract with the
// callers: contexteDe reads position 1 for the gestures that take an entry first, but position 2
// for the two cancellations, where two texts come before it.
Groupe exportsDesChargesEtReglements() {
  using namespace marketeur;
  return {
      {"problemesDeLaCharge",
       [](const Json& a) -> Json {
         // Starts as an empty array, so a charge without problems gives [] and not null.
         Json problemes = Json::array();
         for (const socle::Refus& r : problemesDeLaCharge(argument(a, 0))) problemes.push_back(socle::enJson(r));
         return problemes;
       }},
      {"chargesDuResultat",
       [](const Json& a) -> Json { return chargesDuResultat(liste(a, 0), argument(a, 1), liste(a, 2), liste(a, 3)); }},
      {"enregistrerCharge",
       [](const Json& a) -> Json { return lotEnJson(lotEnregistrerCharge(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"annulerCharge",
       [](const Json& a) -> Json { return lotEnJson(lotAnnulerCharge(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"neplusProposer", [](const Json& a) -> Json { return lotEnJson(lotNePlusProposer(texte(a, 0))); }},

      {"enregistrerReglement",
       [](const Json& a) -> Json { return lotEnJson(lotEnregistrerReglement(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"rendreAuClient",
       [](const Json& a) -> Json { return lotEnJson(lotRendreAuClient(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"noterEncaissement", [](const Json& a) -> Json { return lotEnJson(lotNoterEncaissement(texte(a, 0), texte(a, 1))); }},
      {"remettreAEncaisser", [](const Json& a) -> Json { return lotEnJson(lotRemettreAEncaisser(texte(a, 0))); }},
      {"annulerReglement",
       [](const Json& a) -> Json { return lotEnJson(lotAnnulerReglement(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
  };
}

}  // namespace ambrelune::pont
