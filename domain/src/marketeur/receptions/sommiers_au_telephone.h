// The sommiers as the phone lists them, over the sommier view of vue_des_sommiers.h: a card per product with
// open sommiers, those in gap with the SGP first, and the tile of the latest SGP position with its gaps.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `vue`: what vueDesSommiers answers; `produit`: a product id, "" for all. Answers {`cartes`: per product
// with open sommiers (neither exhausted nor closed), in the products' order, {`produit`, `titre` ("Essence ·
// 120 000 L", the product's open total), `nombre`, `sommiers`: {`id`, `titre` ("4417 · MT Kaloum"), `sous`
// (the balance), `pastille`}}, `sgp`: null without position, else {`titre`, `alerte` (the gaps' line, or
// null), `phrase` (the line without gap, or null)}}.
Json sommiersAuTelephone(const Json& vue, std::string_view produit);

}  // namespace ambrelune::marketeur
