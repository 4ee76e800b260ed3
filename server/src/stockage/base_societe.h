// One company's SQLite file. Writes go one at a time through the one writer connection (a mutex, then
// BEGIN IMMEDIATE), reads through connections of their own, so that with WAL they run beside a write
// and see one snapshot each. Every connection sees the national tables of the shared file, attached
// read-only as `nationale` (unqualified names find them: the company file holds none). Each commit is
// announced to the sync streams waiting on `annonces()`.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "stockage/annonces.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

class BaseSociete {
 public:
  BaseSociete(std::filesystem::path fichier, std::filesystem::path fichierNational);

  // Runs `f(Connexion&)` in one write transaction, committed when `f` returns, rolled back when it
  // throws; answers what `f` answers. The commit is announced once the writer is free again.
  template <class F>
  auto ecrire(F&& f) {
    if constexpr (std::is_void_v<decltype(f(*ecrivain_))>) {
      {
        std::lock_guard verrou(ecriture_);
        Transaction transaction(*ecrivain_, "BEGIN IMMEDIATE");
        f(*ecrivain_);
        transaction.valider();
      }
      annonces_.annoncer();
    } else {
      auto resultat = [&] {
        std::lock_guard verrou(ecriture_);
        Transaction transaction(*ecrivain_, "BEGIN IMMEDIATE");
        auto r = f(*ecrivain_);
        transaction.valider();
        return r;
      }();
      annonces_.annoncer();
      return resultat;
    }
  }

  // Runs `f(Connexion&)` in one read transaction on a connection that no write holds.
  template <class F>
  auto lire(F&& f) {
    Emprunt emprunt(*this);
    Transaction transaction(*emprunt.connexion, "BEGIN");
    if constexpr (std::is_void_v<decltype(f(*emprunt.connexion))>) {
      f(*emprunt.connexion);
      transaction.valider();
    } else {
      auto resultat = f(*emprunt.connexion);
      transaction.valider();
      return resultat;
    }
  }

  Annonces& annonces() { return annonces_; }

 private:
  struct Emprunt {
    explicit Emprunt(BaseSociete& base);
    ~Emprunt();
    BaseSociete& base;
    std::unique_ptr<Connexion> connexion;
  };

  std::unique_ptr<Connexion> ouvrir() const;

  std::filesystem::path fichier_;
  std::filesystem::path fichierNational_;
  std::mutex ecriture_;
  std::unique_ptr<Connexion> ecrivain_;
  std::mutex lecteurs_;
  std::vector<std::unique_ptr<Connexion>> libres_;
  Annonces annonces_;
};

// Opens a file in WAL mode with full synchronisation: an accepted answer survives a power cut.
void reglerLeJournal(Connexion& connexion);
// file:…?mode=ro of a path, every byte outside the unreserved set percent-encoded.
std::string uriEnLectureSeule(const std::filesystem::path& fichier);

}  // namespace ambrelune::serveur
