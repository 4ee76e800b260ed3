// Which purchase order a new delivery note serves when none is named: the orders still to serve, by
// number (orders not yet numbered last), and among them the first that one note can serve entirely.
#pragma once

#include "marketeur/commandes/plan_de_service.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

struct ChoixDeLaCommande {
  Json aServir;   // the ids of the orders in state `a_traiter` or `en_partie_servie`, in that order
  Json proposee;  // the first of them that one note serves (`unSeulBonSuffit`), else the first, else null
};

// `commandes`: orders as seen (`id`, `numero`, `etat`, `reste`, `produit_id`); `sommiers`: sommiers with
// their balance; `enEcart`: a sommier in gap with the depot operator, never counted.
ChoixDeLaCommande choixDeLaCommande(const Json& commandes, const Json& sommiers, const EnEcart& enEcart = nullptr);

Json enJson(const ChoixDeLaCommande& choix);

}  // namespace ambrelune::marketeur
