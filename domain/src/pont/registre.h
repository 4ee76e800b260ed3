// The bridge registry: every domain function callable from TypeScript or from the command line, by
// name. Each module gives one group of exports; the registry combines them once and refuses a name
// given twice. A function takes the JSON array of its arguments and returns a JSON value; it throws
// only for a programming error (a wrong argument), never for a business refusal.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::pont {

using Fonction = std::function<Json(const Json& arguments)>;

struct Export {
  std::string nom;
  Fonction fonction;
};

using Groupe = std::vector<Export>;

class Registre {
 public:
  // Throws std::logic_error when two exports share a name.
  explicit Registre(const std::vector<Groupe>& groupes);

  const Fonction* trouver(std::string_view nom) const;
  std::vector<std::string> noms() const;

 private:
  std::map<std::string, Fonction, std::less<>> fonctions_;
};

// Every module's group, combined on first use.
const Registre& registre();

}  // namespace ambrelune::pont
