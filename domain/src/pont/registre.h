// The bridge registry: every domain function callable from TypeScript or from the command line, by
// name. Each module gives one group of exports; the registry combines them once and refuses a name
// given twice. A function takes the JSON array of its arguments and returns a JSON value; it throws
// only for a programming error (a wrong argument), never for a business refusal.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::pont {

using Fonction = std::function<Json(const Json& arguments)>;

// A function whose argument or answer is a file: it reads the bytes handed in beside its JSON
// arguments and may hand bytes back beside its JSON answer. Bytes cross as bytes, never as JSON lists
// of numbers (a 5 MB workbook must not become a 20 MB text).
struct Octets {
  std::string_view recus;
  std::string rendus;
};
using FonctionAOctets = std::function<Json(const Json& arguments, Octets& octets)>;

// One export: `fonction`, or `aOctets` for a function that takes or gives bytes.
struct Export {
  Export(std::string n, Fonction f) : nom(std::move(n)), fonction(std::move(f)) {}
  Export(std::string n, FonctionAOctets f) : nom(std::move(n)), aOctets(std::move(f)) {}

  std::string nom;
  Fonction fonction;
  FonctionAOctets aOctets;
};

using Groupe = std::vector<Export>;

class Registre {
 public:
  // Throws std::logic_error when two exports share a name.
  explicit Registre(const std::vector<Groupe>& groupes);

  const Fonction* trouver(std::string_view nom) const;
  const FonctionAOctets* trouverAOctets(std::string_view nom) const;
  std::vector<std::string> noms() const;

 private:
  std::map<std::string, Fonction, std::less<>> fonctions_;
  std::map<std::string, FonctionAOctets, std::less<>> fonctionsAOctets_;
};

// Every module's group, combined on first use.
const Registre& registre();

}  // namespace ambrelune::pont
