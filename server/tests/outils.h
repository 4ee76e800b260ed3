// What the server's tests share: a clock they move by hand, and a folder removed after the test.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "horloge.h"

namespace ambrelune::serveur {

class HorlogeReglable final : public Horloge {
 public:
  explicit HorlogeReglable(Instant depart = Instant{std::chrono::sys_days{std::chrono::year{2026} / 11 / 9} +
                                                    std::chrono::hours{10}})
      : maintenant_(depart) {}
  Instant maintenant() const override { return maintenant_; }
  void avancer(std::chrono::milliseconds duree) { maintenant_ += duree; }

 private:
  Instant maintenant_;
};

// In memory when the system offers it (/dev/shm): the files' synchronisations then cost nothing.
class DossierTemporaire {
 public:
  DossierTemporaire() {
    const std::filesystem::path memoire = "/dev/shm";
    const auto parent = std::filesystem::is_directory(memoire) ? memoire : std::filesystem::temp_directory_path();
    std::string modele = (parent / "ambrelune-XXXXXX").string();
    chemin_ = mkdtemp(modele.data());
  }
  ~DossierTemporaire() { std::filesystem::remove_all(chemin_); }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
};

}  // namespace ambrelune::serveur
