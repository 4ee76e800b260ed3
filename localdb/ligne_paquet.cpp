#include "localdb/ligne_paquet.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace ambrelune::localdb {

namespace {

enum Genre : char { nul, entier, reel, texte };

template <class T>
void ecrireBrut(std::string& octets, T valeur) {
  char brut[sizeof(T)];
  std::memcpy(brut, &valeur, sizeof(T));
  octets.append(brut, sizeof(T));
}

template <class T>
T lireBrut(const std::string& octets, std::size_t& curseur) {
  T valeur;
  std::memcpy(&valeur, octets.data() + curseur, sizeof(T));
  curseur += sizeof(T);
  return valeur;
}

void ecrireTexte(std::string& octets, std::string_view texte) {
  ecrireBrut(octets, static_cast<std::uint32_t>(texte.size()));
  octets.append(texte);
}

}  // namespace

void LignePaquet::ajouter(std::string_view nom, const ValeurSimple& valeur) {
  ecrireTexte(octets_, nom);
  if (const auto* n = std::get_if<std::int64_t>(&valeur)) {
    octets_.push_back(entier);
    ecrireBrut(octets_, *n);
  } else if (const auto* r = std::get_if<double>(&valeur)) {
    octets_.push_back(reel);
    ecrireBrut(octets_, *r);
  } else if (const auto* t = std::get_if<std::string_view>(&valeur)) {
    octets_.push_back(texte);
    ecrireTexte(octets_, *t);
  } else {
    octets_.push_back(nul);
  }
}

std::string_view LignePaquet::lireTexte(std::size_t& curseur) const {
  const auto longueur = lireBrut<std::uint32_t>(octets_, curseur);
  const std::string_view vue(octets_.data() + curseur, longueur);
  curseur += longueur;
  return vue;
}

ValeurSimple LignePaquet::lireValeur(std::size_t& curseur) const {
  switch (octets_[curseur++]) {
    case entier:
      return lireBrut<std::int64_t>(octets_, curseur);
    case reel:
      return lireBrut<double>(octets_, curseur);
    case texte:
      return lireTexte(curseur);
    default:
      return std::monostate{};
  }
}

LignePaquet LignePaquet::depuis(const Json& ligne) {
  if (!ligne.is_object()) throw std::invalid_argument("une ligne est un objet");
  LignePaquet paquet;
  for (const auto& [nom, valeur] : ligne.items()) paquet.ajouter(nom, valeurSimple(valeur));
  return paquet;
}

Json LignePaquet::enJson() const {
  Json ligne = Json::object();
  parcourir([&](std::string_view nom, const ValeurSimple& valeur) {
    ligne[std::string(nom)] = std::visit(
        [](const auto& v) -> Json {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
            return nullptr;
          } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
            return std::string(v);
          } else {
            return v;
          }
        },
        valeur);
  });
  return ligne;
}

}  // namespace ambrelune::localdb
