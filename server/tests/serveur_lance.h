// The server binary started on a loopback port for a test: it serves a data folder, tells its port
// once it listens, and is stopped (SIGTERM) at the end of the test, or killed (SIGKILL) on demand.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ambrelune::serveur {

class ServeurLance {
 public:
  // `port` 0: any free one.
  ServeurLance(const std::filesystem::path& donnees, int port = 0) {
    int tube[2];
    if (pipe(tube) != 0) throw std::runtime_error("pipe");
    const std::string ecoute = "127.0.0.1:" + std::to_string(port);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(tube[1], STDOUT_FILENO);
      close(tube[0]);
      close(tube[1]);
      execl(AMBRELUNE_SERVEUR, AMBRELUNE_SERVEUR, "--donnees", donnees.c_str(), "--ecoute", ecoute.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    // The first line: "Ambrelune : le serveur écoute sur http://127.0.0.1:PORT/".
    FILE* sortie = fdopen(tube[0], "r");
    char ligne[512] = {};
    const bool lue = fgets(ligne, sizeof ligne, sortie) != nullptr;
    fclose(sortie);
    const std::string texte = lue ? ligne : "";
    const auto debut = texte.find("127.0.0.1:");
    if (debut == std::string::npos) {
      tuer();
      throw std::runtime_error("le serveur n'a pas donné son adresse : " + texte);
    }
    port_ = std::stoi(texte.substr(debut + 10));
  }
  ~ServeurLance() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServeurLance(const ServeurLance&) = delete;
  ServeurLance& operator=(const ServeurLance&) = delete;

  int port() const { return port_; }
  std::string adresse() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void tuer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace ambrelune::serveur
