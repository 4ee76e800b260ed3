/*
 * Picks the order a new delivery note should serve: it keeps the orders still to serve, sorts them
 * by number, then asks planDeService about each in turn until one can be served by a single note.
 * If none can, the first in order is proposed.
 */
#include "marketeur/commandes/commande_proposee.h"

#include <algorithm>
#include <vector>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

ChoixDeLaCommande choixDeLaCommande(const Json& commandes, const Json& sommiers, const EnEcart& enEcart) {
  std::vector<const Json*> aServir;
  for (const Json& commande : commandes) {
    const std::string_view etat = texteDe(commande, "etat");
    if (etat == cleDe(EtatCommande::a_traiter) || etat == cleDe(EtatCommande::en_partie_servie))
      aServir.push_back(&commande);
  }
  // A stable sort keeps orders that compare equal, such as those without a number, in the sequence
  // they were given.
  std::stable_sort(aServir.begin(), aServir.end(),
                   [](const Json* a, const Json* b) { return parNumeroDeCommande(*a, *b) < 0; });
  ChoixDeLaCommande choix{Json::array(), nullptr};
  for (const Json* commande : aServir) {
    choix.aServir.push_back(commande->at("id"));
    // The null test comes first, so no plan is worked out once an order is proposed, while the
    // loop goes on listing ids.
    if (choix.proposee.is_null() &&
        planDeService(entierDe(*commande, "reste"), sommiers, texteDe(*commande, "produit_id"), enEcart).unSeulBonSuffit)
      choix.proposee = commande->at("id");
  }
  if (choix.proposee.is_null() && !aServir.empty()) choix.proposee = aServir.front()->at("id");
  return choix;
}

Json enJson(const ChoixDeLaCommande& choix) { return {{"aServir", choix.aServir}, {"proposee", choix.proposee}}; }

}  // namespace ambrelune::marketeur
