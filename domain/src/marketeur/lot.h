// How the marketer's gestures build the writes of a lot: one write of a table, a trimmed text that is
// null when nothing is left, an optional text as JSON, and the new ids the caller drew.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

socle::Ecriture ecriture(std::string_view table, std::string_view operation, std::string_view id, Json donnees);
// Trimmed, or null when nothing is left.
Json texteRogne(std::string_view texte);
Json ouNul(const std::optional<std::string>& texte);

// The new ids the caller drew, in the order the writes take them; one too few is std::invalid_argument
// naming the lot (`lot`).
class IdsNouveaux {
 public:
  IdsNouveaux(const std::vector<std::string>& ids, std::string_view lot) : ids_(ids), lot_(lot) {}
  const std::string& suivant();

 private:
  const std::vector<std::string>& ids_;
  std::string_view lot_;
  std::size_t rang_ = 0;
};

}  // namespace ambrelune::marketeur
