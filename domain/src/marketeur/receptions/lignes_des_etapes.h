// The six steps of a supply file as its card lists them: for each step, by its state (done, to enter,
// missing, to come), the lines with their title, small text, value, pill, right-hand word and gesture.
// Every text of the steps stands here, in one table.
#pragma once

#include <optional>
#include <string>

#include "socle/json.h"

namespace ambrelune::marketeur {

// What the lines are made of besides the file's `DossierVu`.
struct ContexteDesEtapes {
  std::string du;                              // "de gasoil"
  std::string produits;                        // the request's products with their articles, this file's first
  std::optional<std::int64_t> francsParLitre;  // the depot exit price in whole francs per litre
  bool exemple = false;                        // another file's arrival can be shown
};

// One array of lines per step. A line: {`titre`, `petit`, `valeur`, `pastille` ({`texte`, `ton`, `icone`}
// or null), `droite`, `gris`, `geste`: "formulaire" (the step's form in place; its right-hand word is for
// whoever cannot enter), "completer", "exemple" or null}.
Json lignesDesEtapes(const Json& vu, const ContexteDesEtapes& contexte);

}  // namespace ambrelune::marketeur
