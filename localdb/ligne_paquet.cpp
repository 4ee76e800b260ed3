#include "localdb/ligne_paquet.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace ambrelune::localdb {

namespace {

enum Genre : char { nul, entier, reel, texte };

// The names shared by every packet: at most NOMS_PARTAGES, each at most NOM_PARTAGE_MAX bytes long, so
// that a stream of ever new names (a newer server's columns) costs a bounded dictionary; a name beyond
// is held in its packet. Names are only ever added: one read from a packet needs no lock. A name is found by
// its hash: the stream names a row's columns at every row, and a search through the ordered names made
// the reading a tenth slower; the names being so few, crafted ones could slow a search, never break it.
constexpr std::uint32_t NOMS_PARTAGES = 2048;
constexpr std::size_t NOM_PARTAGE_MAX = 64;

class NomsPartages {
 public:
  std::optional<std::uint32_t> numero(std::string_view nom) {
    if (nom.size() > NOM_PARTAGE_MAX) return std::nullopt;
    const std::lock_guard verrou(garde_);
    if (const auto it = numeros_.find(nom); it != numeros_.end()) return it->second;
    const std::uint32_t suivant = nombre_.load(std::memory_order_relaxed);
    if (suivant == NOMS_PARTAGES) return std::nullopt;
    noms_[suivant] = std::string(nom);
    numeros_.emplace(noms_[suivant], suivant);
    nombre_.store(suivant + 1, std::memory_order_release);
    return suivant;
  }

  std::string_view nom(std::uint32_t numero) const {
    if (numero >= nombre_.load(std::memory_order_acquire)) throw std::logic_error("nom de colonne inconnu");
    return noms_[numero];
  }

 private:
  std::mutex garde_;
  std::unique_ptr<std::string[]> noms_ = std::make_unique<std::string[]>(NOMS_PARTAGES);
  std::unordered_map<std::string_view, std::uint32_t> numeros_;  // views of noms_, which never move
  std::atomic<std::uint32_t> nombre_{0};
};

NomsPartages& nomsPartages() {
  static NomsPartages noms;
  return noms;
}

// Seven bits a byte, the lowest first; the high bit says another byte follows.
void ecrireNombre(std::string& octets, std::uint64_t n) {
  while (n >= 0x80) {
    octets.push_back(static_cast<char>((n & 0x7F) | 0x80));
    n >>= 7;
  }
  octets.push_back(static_cast<char>(n));
}

void ecrireTexte(std::string& octets, std::string_view texte) {
  ecrireNombre(octets, texte.size());
  octets.append(texte);
}

// An integer as a small number whatever its sign: 0, -1, 1, -2, 2… become 0, 1, 2, 3, 4…
std::uint64_t sansSigne(std::int64_t n) {
  return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
}
std::int64_t avecSigne(std::uint64_t n) { return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1); }

}  // namespace

void LignePaquet::ajouter(std::string_view nom, const ValeurSimple& valeur) {
  // A shared name as twice its number; a name held here as twice its length and one, then its bytes.
  if (const auto numero = nomsPartages().numero(nom)) {
    ecrireNombre(octets_, std::uint64_t{*numero} << 1);
  } else {
    ecrireNombre(octets_, (std::uint64_t{nom.size()} << 1) | 1);
    octets_.append(nom);
  }
  if (const auto* n = std::get_if<std::int64_t>(&valeur)) {
    octets_.push_back(entier);
    ecrireNombre(octets_, sansSigne(*n));
  } else if (const auto* r = std::get_if<double>(&valeur)) {
    octets_.push_back(reel);
    char brut[sizeof(double)];
    std::memcpy(brut, r, sizeof(double));
    octets_.append(brut, sizeof(double));
  } else if (const auto* t = std::get_if<std::string_view>(&valeur)) {
    octets_.push_back(texte);
    ecrireTexte(octets_, *t);
  } else {
    octets_.push_back(nul);
  }
}

std::uint64_t LignePaquet::lireNombre(std::size_t& curseur) const {
  std::uint64_t n = 0;
  for (int decalage = 0;; decalage += 7) {
    const auto octet = static_cast<unsigned char>(octets_[curseur++]);
    n |= std::uint64_t{octet & 0x7Fu} << decalage;
    if ((octet & 0x80) == 0) return n;
  }
}

std::string_view LignePaquet::lireTexte(std::size_t& curseur) const {
  const auto longueur = static_cast<std::size_t>(lireNombre(curseur));
  const std::string_view vue(octets_.data() + curseur, longueur);
  curseur += longueur;
  return vue;
}

std::string_view LignePaquet::lireNom(std::size_t& curseur) const {
  const std::uint64_t n = lireNombre(curseur);
  if ((n & 1) == 0) return nomsPartages().nom(static_cast<std::uint32_t>(n >> 1));
  const std::string_view vue(octets_.data() + curseur, static_cast<std::size_t>(n >> 1));
  curseur += vue.size();
  return vue;
}

ValeurSimple LignePaquet::lireValeur(std::size_t& curseur) const {
  switch (octets_[curseur++]) {
    case entier:
      return avecSigne(lireNombre(curseur));
    case reel: {
      double r;
      std::memcpy(&r, octets_.data() + curseur, sizeof(double));
      curseur += sizeof(double);
      return r;
    }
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
