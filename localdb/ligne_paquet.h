// A row's columns packed one after another (name, kind, value) in one buffer: how a downloaded change
// waits for its checkpoint, holding less than its text, and how a row reaches SQLite without going
// through a JSON tree. Values are simple: null, an integer, a real, a text (yes/no as 1/0). A column's
// name is held as its number among the names every packet shares (the catalogue's few hundred columns
// come back in every row), lengths and integers in as few bytes as their size needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "localdb/connexion.h"

namespace ambrelune::localdb {

class LignePaquet {
 public:
  void ajouter(std::string_view nom, const ValeurSimple& valeur);
  // Gives back what the buffer reserved beyond its bytes: a packet that will wait holds only them.
  void compacter() { octets_.shrink_to_fit(); }
  std::size_t taille() const { return octets_.size(); }

  // Calls `f(nom, valeur)` for each column in the order added; the views live as long as the packet.
  template <class F>
  void parcourir(F&& f) const {
    for (std::size_t curseur = 0; curseur < octets_.size();) {
      const std::string_view nom = lireNom(curseur);
      f(nom, lireValeur(curseur));
    }
  }

  // An object of simple values (true/false become 1/0); throws std::invalid_argument for another.
  static LignePaquet depuis(const Json& ligne);
  Json enJson() const;

  bool operator==(const LignePaquet&) const = default;

 private:
  std::uint64_t lireNombre(std::size_t& curseur) const;
  std::string_view lireTexte(std::size_t& curseur) const;
  std::string_view lireNom(std::size_t& curseur) const;
  ValeurSimple lireValeur(std::size_t& curseur) const;

  std::string octets_;
};

}  // namespace ambrelune::localdb
