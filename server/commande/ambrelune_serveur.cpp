// ambrelune-serveur: the company's server. Serves the API, the sync service and optionally the web
// application; creates companies; sets up the demonstration; changes a company's issuing desk. See
// AIDE in options.cpp.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <variant>

#include "administration/demo.h"
#include "administration/societes.h"
#include "api/api.h"
#include "emetteur/changement_d_emetteur.h"
#include "http/cadre.h"
#include "options.h"

using namespace ambrelune::serveur;

namespace {

// Half the hardware threads, held between 1 and 4: 6 threads give 3, 16 give 4 rather than 8, and
// a hardware_concurrency() of 0, its answer when unknown, still gives 1.
unsigned hachagesSimultanes() { return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U); }

// Thousands of devices hold a connection each: as many descriptors as the system lets this process open.
void leverLaLimiteDesDescripteurs() {
  rlimit limite{};
  // Nothing to raise when the soft limit already equals the hard one. A failure to read or set the
  // limit is ignored: the server then starts with the descriptors it has.
  if (getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == limite.rlim_max) return;
  limite.rlim_cur = limite.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limite);
}

int servir(const OptionsServir& options) {
  // SIGINT and SIGTERM stop the server: blocked here, before any thread starts, and awaited by one.
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGINT);
  sigaddset(&signaux, SIGTERM);
  // A new thread inherits the mask of the one that creates it, so this must come before anything
  // that may start one: a thread left unmasked could take the signal and end the process by the
  // default action. sigwait() below also needs both signals blocked.
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

  leverLaLimiteDesDescripteurs();
  Annuaire annuaire(options.donnees);
  HorlogeSysteme horloge;
  MotsDePasse motsDePasse(hachagesSimultanes());
  // Declared after the three objects it is given and before the Cadre that serves it, since
  // destruction runs in the reverse order.
  Api api({annuaire, horloge, motsDePasse});
  ReglagesDuCadre reglages;
  reglages.adresse = options.adresse;
  reglages.port = options.port;
  reglages.web = options.web;
  reglages.origines = options.origines;
  reglages.filsDesHachages = hachagesSimultanes();
  Cadre cadre(api, reglages);
  const int port = cadre.lier();
  const bool ipv6 = options.adresse.find(':') != std::string::npos;
  std::cout << "Ambrelune : le serveur écoute sur http://" << (ipv6 ? "[" + options.adresse + "]" : options.adresse)
            << ':' << port << "/" << std::endl;
  if (!annuaire.codeParDefaut()) {
    std::cout << "Aucune société pour le moment : créez-en une avec « ambrelune-serveur societe creer … »." << std::endl;
  }

  // The signal is awaited rather than handled, so arreter() runs on an ordinary thread, free of
  // the limits put on signal handlers.
  std::thread gardien([&] {
    int signal = 0;
    sigwait(&signaux, &signal);
    cadre.arreter();
  });
  cadre.servir();
  pthread_kill(gardien.native_handle(), SIGTERM);  // wakes the watcher when the server stopped on its own
  // Destroying a thread not yet joined would end the program, and the watcher uses signaux and
  // cadre by reference.
  gardien.join();
  return 0;
}

// One line of standard input, without echo when it is a terminal.
std::string lireLeMotDePasse() {
  const bool terminal = isatty(STDIN_FILENO);
  termios avant{};
  if (terminal) {
    std::cerr << "Mot de passe de l'administrateur : " << std::flush;
    // The settings are kept whole to be put back after the reading; only the copy loses its echo.
    tcgetattr(STDIN_FILENO, &avant);
    termios sansEcho = avant;
    sansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &sansEcho);
  }
  std::string motDePasse;
  std::getline(std::cin, motDePasse);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &avant);
    // The Enter key was not echoed either, so the cursor is still on the prompt's line.
    std::cerr << '\n';
  }
  // getline() removes the \n but leaves the \r of a line ended by \r\n, which would become part of
  // the password. Input that ends at once gives an empty password.
  if (!motDePasse.empty() && motDePasse.back() == '\r') motDePasse.pop_back();
  return motDePasse;
}

int creer(const OptionsCreation& options) {
  NouvelleSociete societe;
  societe.code = options.code;
  societe.nom = options.nom;
  societe.administrateur = options.administrateur;
  societe.telephone = options.telephone;
  // Fills in the company's modules or answers a refusal, before the password is asked for.
  if (auto refus = lireLesModules(options.modules, societe)) {
    std::cerr << *refus << '\n';
    return 2;
  }
  societe.motDePasse = lireLeMotDePasse();
  Annuaire annuaire(options.donnees);
  MotsDePasse motsDePasse(hachagesSimultanes());
  const auto resultat = creerSociete(annuaire, motsDePasse, societe, HorlogeSysteme().maintenant());
  if (const auto* refus = std::get_if<std::string>(&resultat)) {
    std::cerr << *refus << '\n';
    return 2;
  }
  std::cout << "Société « " << societe.nom << " » créée, code " << societe.code
            << ". Le mot de passe de l'administrateur est provisoire : il se change à la première connexion."
            << std::endl;
  return 0;
}

int emetteur(const OptionsEmetteur& options) {
  Annuaire annuaire(options.donnees);
  const auto base = annuaire.societe(options.societe);
  if (!base) {
    std::cerr << "Aucune société ne porte le code « " << options.societe << " ».\n";
    return 2;
  }
  // Without a device the command only reads: it lists the desks, and the issuing desk stays as it
  // is.
  if (!options.appareil) {
    std::cout << base->lire([](Connexion& c) { return listeDesPostes(c); }) << std::flush;
    return 0;
  }
  const std::string instant = enTexteIso(HorlogeSysteme().maintenant());
  const auto resultat =
      base->ecrire([&](Connexion& c) { return changerDePosteEmetteur(c, *options.appareil, instant); });
  if (const auto* refus = std::get_if<std::string>(&resultat)) {
    std::cerr << *refus << '\n';
    return 2;
  }
  std::cout << compteRendu(std::get<ChangementDEmetteur>(resultat)) << std::flush;
  return 0;
}

int demo(const OptionsDemo& options) {
  Annuaire annuaire(options.donnees);
  MotsDePasse motsDePasse(hachagesSimultanes());
  // A time given in the options, in milliseconds, replaces the clock, and every date of the
  // demonstration follows from it.
  const Instant maintenant = options.maintenant ? Instant{std::chrono::milliseconds(*options.maintenant)}
                                                : HorlogeSysteme().maintenant();
  std::cout << preparerLaDemonstration(annuaire, motsDePasse, maintenant) << std::flush;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto lecture = lireLaCommande(std::vector<std::string>(argv + 1, argv + argc));
  if (!lecture.commande) {
    std::cerr << "ambrelune-serveur : " << lecture.erreur << ". Voyez ambrelune-serveur --help.\n";
    return 2;
  }
  try {
    return std::visit(
        [](const auto& commande) -> int {
          using C = std::decay_t<decltype(commande)>;
          // C is the bare type, without const or reference, or no comparison would match. The last
          // branch takes OptionsDemo by elimination, so a new kind of command needs its own branch
          // before it.
          if constexpr (std::is_same_v<C, Aide>) {
            std::cout << AIDE;
            return 0;
          } else if constexpr (std::is_same_v<C, OptionsServir>) {
            return servir(commande);
          } else if constexpr (std::is_same_v<C, OptionsCreation>) {
            return creer(commande);
          } else if constexpr (std::is_same_v<C, OptionsEmetteur>) {
            return emetteur(commande);
          } else {
            return demo(commande);
          }
        },
        *lecture.commande);
  } catch (const std::exception& e) {
    // An exception ends with 1, a refused command or request with 2.
    std::cerr << "ambrelune-serveur : " << e.what() << '\n';
    return 1;
  }
}
