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

// A function that may take what its arguments hold (a whole table's rows it answers again, with a
// column more) instead of copying it: the database worker gives it rows it would drop anyway. Other
// callers reach it as a `Fonction`, over a copy of their arguments.
struct QuiPrend {
  std::function<Json(Json& arguments)> fonction;
};

// One export: `fonction`, `aOctets` for a function that takes or gives bytes, or `quiPrend`.
struct Export {
  Export(std::string n, Fonction f) : nom(std::move(n)), fonction(std::move(f)) {}
  Export(std::string n, FonctionAOctets f) : nom(std::move(n)), aOctets(std::move(f)) {}
  Export(std::string n, QuiPrend f);

  std::string nom;
  Fonction fonction;
  FonctionAOctets aOctets;
  QuiPrend quiPrend;
};

using Groupe = std::vector<Export>;

class Registre {
 public:
  // Throws std::logic_error when two exports share a name.
  explicit Registre(const std::vector<Groupe>& groupes);

  const Fonction* trouver(std::string_view nom) const;
  const FonctionAOctets* trouverAOctets(std::string_view nom) const;
  // The function `nom` when it may take its arguments, else null.
  const QuiPrend* trouverQuiPrend(std::string_view nom) const;
  std::vector<std::string> noms() const;

 private:
  std::map<std::string, Fonction, std::less<>> fonctions_;
  std::map<std::string, FonctionAOctets, std::less<>> fonctionsAOctets_;
  std::map<std::string, QuiPrend, std::less<>> quiPrennent_;
};

// Every module's group, combined on first use.
const Registre& registre();

}  // namespace ambrelune::pont
