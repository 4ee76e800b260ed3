/*
 * Small builders for the values of a write, plus a cursor that hands out the caller's ids one
 * after another.
 */
#include "marketeur/lot.h"

#include <stdexcept>

#include "socle/unicode.h"

namespace ambrelune::marketeur {

socle::Ecriture ecriture(std::string_view table, std::string_view operation, std::string_view id, Json donnees) {
  return {std::string(table), std::string(operation), std::string(id), std::move(donnees)};
}

Json texteRogne(std::string_view texte) {
  const std::string_view rogne = socle::unicode::rogner(texte);
  return rogne.empty() ? Json() : Json(rogne);
}

// An empty text stays an empty text here, unlike in texteRogne; only an absent one gives null.
Json ouNul(const std::optional<std::string>& texte) { return texte ? Json(*texte) : Json(); }

// The reference points into the caller's vector, which must outlive it.
const std::string& IdsNouveaux::suivant() {
  if (rang_ >= ids_.size()) throw std::invalid_argument(std::string(lot_) + " : trop peu d'ids nouveaux");
  return ids_[rang_++];
}

}  // namespace ambrelune::marketeur
