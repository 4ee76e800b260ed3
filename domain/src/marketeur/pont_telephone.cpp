// The marketer's phone wording and what its phone screens compute in the worker, over the bridge.
#include "marketeur/ecrans_du_telephone.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/telephone.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

// Maps exported names to lambdas that unpack positional arguments, call one function and convert
// the answer. Wording functions that return a type of their own go through enJson; the screen
// functions' answers pass straight through. An optional answer becomes null when it is empty.
// Moving a position changes what the callers must send.
Groupe exportsDuTelephone() {
  using namespace marketeur;
  return {
      // The phone wording.
      {"pastilleDuBonAuTelephone", [](const Json& a) -> Json { return enJson(pastilleDuBonAuTelephone(argument(a, 0))); }},
      {"mesureDuBon", [](const Json& a) -> Json { return mesureDuBon(argument(a, 0), texte(a, 1)); }},
      {"bonsTerminesParMois",
       [](const Json& a) -> Json {
         // One object per group, in the order bonsTerminesParMois gives them; without a group the
         // answer is [].
         Json groupes = Json::array();
         for (const GroupeDeBonsTermines& g : bonsTerminesParMois(liste(a, 0))) groupes.push_back(enJson(g));
         return groupes;
       }},
      {"phraseDeLaCommande",
       [](const Json& a) -> Json {
         // The name is optional. It is kept in a local because the view passed below is made from
         // it and must stay valid through the call.
         const auto nom = texteOuNul(a, 2);
         return enJson(phraseDeLaCommande(entier(a, 0), texte(a, 1), nom ? std::optional<std::string_view>(*nom) : std::nullopt,
                                          booleen(a, 3)));
       }},
      {"retardDesFactures", [](const Json& a) -> Json { return enJson(retardDesFactures(liste(a, 0), texte(a, 1))); }},
      {"phraseDuRetard",
       [](const Json& a) -> Json {
         const Json& r = argument(a, 0);
         // at throws when a member is missing, so montant and nombre are required; the oldest
         // invoice starts as none.
         RetardDesFactures retard{r.at("montant").get<std::int64_t>(), r.at("nombre").get<std::int64_t>(), std::nullopt};
         // The member laPlusAncienne must be present too, but null, or any value that is not an
         // object, means there is no oldest invoice.
         if (const Json& p = r.at("laPlusAncienne"); p.is_object()) {
           retard.laPlusAncienne = RetardDesFactures::LaPlusAncienne{p.at("numero").get<std::string>(), p.at("jours").get<std::int64_t>()};
         }
         // The absence of a phrase is passed on as null, so the caller can tell it from an empty
         // text.
         const auto phrase = phraseDuRetard(retard);
         return phrase ? Json(*phrase) : Json();
       }},
      {"nomCourtDuTransporteur", [](const Json& a) -> Json { return nomCourtDuTransporteur(texte(a, 0)); }},
      {"phraseDeLaFactureBloquee",
       [](const Json& a) -> Json { return phraseDeLaFactureBloquee(liste(a, 0).get<std::vector<std::int64_t>>()); }},
      {"ecartsDeLaSituation",
       [](const Json& a) -> Json {
         // Without a result the answer is null, so the caller must test for it before reading
         // members.
         const auto ecarts = ecartsDeLaSituation(argument(a, 0), liste(a, 1));
         return ecarts ? enJson(*ecarts) : Json();
       }},
      {"soldesDusParLesClients", [](const Json& a) -> Json { return enJson(soldesDusParLesClients(liste(a, 0))); }},
      {"lieuDuBon", [](const Json& a) -> Json { return lieuDuBon(texte(a, 0), texte(a, 1)); }},
      {"pastilleDuSommierAuTelephone", [](const Json& a) -> Json { return enJson(pastilleDuSommierAuTelephone(texte(a, 0))); }},

      // The phone screens, computed in the worker.
      {"ligneDeBonAuTelephone", [](const Json& a) -> Json { return ligneDeBonAuTelephone(argument(a, 0), texte(a, 1)); }},
      {"bonsEnCoursAuTelephone", [](const Json& a) -> Json { return bonsEnCoursAuTelephone(liste(a, 0), texte(a, 1)); }},
      {"produitsAuTelephone", [](const Json& a) -> Json { return produitsAuTelephone(argument(a, 0)); }},
      {"perequationDuMoisAuTelephone",
       [](const Json& a) -> Json { return perequationDuMoisAuTelephone(argument(a, 0), texte(a, 1)); }},
      {"facturesProchesAuTelephone",
       [](const Json& a) -> Json { return facturesProchesAuTelephone(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"facturesDesTransporteursAuTelephone",
       [](const Json& a) -> Json { return facturesDesTransporteursAuTelephone(liste(a, 0)); }},
      {"soldesDusAuTelephone", [](const Json& a) -> Json { return soldesDusAuTelephone(argument(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
