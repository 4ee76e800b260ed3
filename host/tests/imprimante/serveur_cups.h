// A private CUPS server for tests: its own folder, configuration and loopback port, everything open to
// everyone (nothing but this machine can reach it). It runs cupsd in the foreground
// (as root, which cupsd requires) and points this process's CUPS client at it, with no default of the
// user's or the system's in the way. Destroying it stops the server and removes its folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace ambrelune::hote {

class ServeurCups {
 public:
  // Starts the server and returns once it answers; throws with its log when it does not.
  ServeurCups();
  ~ServeurCups();
  ServeurCups(const ServeurCups&) = delete;
  ServeurCups& operator=(const ServeurCups&) = delete;

  const std::string& adresse() const { return adresse_; }

  // A raw queue (no driver: the device receives the job's bytes), enabled and accepting jobs.
  void ajouterUneFileBrute(const std::string& nom, const std::string& peripherique);
  void mettreParDefaut(const std::string& nom);
  void arreterLaFile(const std::string& nom);
  void refuserLesTravaux(const std::string& nom);
  // The server goes away, as a print server that is switched off.
  void eteindre();

 private:
  void nettoyer();

  std::filesystem::path dossier_;
  std::string adresse_;
  pid_t cupsd_ = -1;
};

// Points this process's CUPS client at that server, reading no client.conf, lpoptions or LPDEST of the
// machine or the user; `dossier` stands for the user's home and CUPS folder.
void utiliserLeServeurCups(const std::string& adresse, const std::filesystem::path& dossier);

}  // namespace ambrelune::hote
