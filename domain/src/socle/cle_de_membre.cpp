#include "socle/cle_de_membre.h"

#include <mutex>
#include <shared_mutex>
#include <set>

namespace ambrelune::membres {

namespace {

// Enough for every column and computed name; keys of outside input beyond them are not held for good.
constexpr std::size_t NOMS_PARTAGES_MAX = 4096;
constexpr std::size_t LONGUEUR_PARTAGEE_MAX = 64;

struct NomsPartages {
  std::shared_mutex garde;
  // Nodes do not move: a held name's address stays for the whole program. Ordered rather than hashed:
  // names a device chose to collide could not make each search compare every name.
  std::set<std::string, std::less<>> noms;
};

// Never destroyed: keys of objects destroyed at exit still point into it.
NomsPartages& nomsPartages() {
  static auto* noms = new NomsPartages{};
  return *noms;
}

const std::string* partage(std::string_view texte) {
  if (texte.size() > LONGUEUR_PARTAGEE_MAX) return nullptr;
  NomsPartages& p = nomsPartages();
  {
    std::shared_lock lecture(p.garde);
    if (const auto it = p.noms.find(texte); it != p.noms.end()) return &*it;
    if (p.noms.size() >= NOMS_PARTAGES_MAX) return nullptr;
  }
  std::unique_lock ecriture(p.garde);
  if (p.noms.size() >= NOMS_PARTAGES_MAX) return nullptr;
  return &*p.noms.emplace(texte).first;
}

}  // namespace

CleDeMembre::CleDeMembre(std::string_view texte) {
  const std::string* nom = partage(texte);
  bits_ = nom != nullptr ? reinterpret_cast<std::uintptr_t>(nom)
                         : reinterpret_cast<std::uintptr_t>(new Propre{std::string(texte)}) | PROPRE;
}

CleDeMembre::~CleDeMembre() {
  if (bits_ & PROPRE && propre()->copies.fetch_sub(1, std::memory_order_acq_rel) == 1) delete propre();
}

std::uintptr_t CleDeMembre::vide() noexcept {
  // What a moved key holds: read only as an empty name, and never freed.
  static const auto* rien = new std::string();
  return reinterpret_cast<std::uintptr_t>(rien);
}

std::size_t CleDeMembre::partagees() {
  NomsPartages& p = nomsPartages();
  std::shared_lock lecture(p.garde);
  return p.noms.size();
}

}  // namespace ambrelune::membres
