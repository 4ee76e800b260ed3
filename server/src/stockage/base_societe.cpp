/*
 * Opens a company's connections and lends them to readers. The writer is opened at construction
 * and completes the tables; readers are opened when the pool is empty, then put back for reuse
 * rather than closed.
 */
#include "stockage/base_societe.h"

#include <cstdio>

#include "stockage/schema.h"

namespace ambrelune::serveur {

void reglerLeJournal(Connexion& connexion) {
  connexion.executer("PRAGMA journal_mode=WAL");
  connexion.executer("PRAGMA synchronous=FULL");
}

std::string uriEnLectureSeule(const std::filesystem::path& fichier) {
  std::string uri = "file:";
  // Read as unsigned, so that a byte such as C3 prints as `%C3` and not sign-extended. Escaping
  // also keeps a `?` in the path from starting the URI's parameters.
  for (unsigned char c : fichier.string()) {
    const bool libre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (libre) {
      uri += static_cast<char>(c);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      uri += code;
    }
  }
  return uri + "?mode=ro";
}

BaseSociete::BaseSociete(std::filesystem::path fichier, std::filesystem::path fichierNational)
    : fichier_(std::move(fichier)), fichierNational_(std::move(fichierNational)), ecrivain_(ouvrir()) {
  preparerFichierSociete(*ecrivain_);  // tables added since the file was created
}

std::unique_ptr<Connexion> BaseSociete::ouvrir() const {
  auto connexion = std::make_unique<Connexion>(fichier_, Connexion::Mode::lectureEcriture);
  reglerLeJournal(*connexion);
  Instruction(*connexion, "ATTACH DATABASE ? AS nationale").lier(1, uriEnLectureSeule(fichierNational_)).executer();
  return connexion;
}

BaseSociete::Emprunt::Emprunt(BaseSociete& base) : base(base) {
  {
    std::lock_guard verrou(base.lecteurs_);
    if (!base.libres_.empty()) {
      connexion = std::move(base.libres_.back());
      base.libres_.pop_back();
      return;
    }
  }
  // Opened after the lock is released, so a slow opening does not hold up other readers.
  connexion = base.ouvrir();
}

// In `lire` the transaction is destroyed before the loan, so the connection comes back with none
// open.
BaseSociete::Emprunt::~Emprunt() {
  std::lock_guard verrou(base.lecteurs_);
  base.libres_.push_back(std::move(connexion));
}

}  // namespace ambrelune::serveur
