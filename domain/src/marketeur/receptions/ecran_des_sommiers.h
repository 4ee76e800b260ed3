// What the sommier list shows, over the sommier view of vue_des_sommiers.h: a figure per product, the
// litres received this month, the latest depot-operator position's gaps, the visible sommiers grouped by
// ship with every cell's text, and the chosen sommier's detail; and the notes that drew on one sommier.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `vue`: what vueDesSommiers answers. `produit`: a product id, "" for all. `etat`: "epuises" shows the
// sommiers exhausted or closed, anything else the others. `sommier`: the id in the address, "" for none;
// the chosen one is that sommier when visible, else the first visible in gap, else the first visible, in
// the view's order. Answers {`chiffres`, `recu`, `sgp`, `produits`, `groupes`, `choisi`}.
Json ecranDesSommiers(const Json& vue, std::string_view produit, std::string_view etat, std::string_view sommier,
                      std::string_view aujourdhui);

// `bons`: the notes of one sommier (`id`, `numero`, `annee`, `prefixe`, `date_bon`, `quantite_litres`,
// `annule_le`, `station_nom`, `client_nom`); `reglages`: the settings rows (none or one). Those not
// cancelled, oldest note day first then by number, each {`id`, `numero`, `quoi` ("09/11 · Kaloum"),
// `litres`}.
Json bonsQuiOntPuise(const Json& bons, const Json& reglages);

}  // namespace ambrelune::marketeur
