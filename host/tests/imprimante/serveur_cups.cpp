/*
 * Runs a real cupsd in a throwaway folder and administers it over IPP through the CUPS client
 * library. The constructor creates the folder, writes the configuration, forks the server, points
 * the client at it and polls until it accepts a connection. That order matters: cupsd reads the
 * files at startup, and the queue operations find their server through the client settings of this
 * process. Tear-down goes the other way, the process first and then the folder.
 */
#include "serveur_cups.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "imprimante_reseau.h"

namespace ambrelune::hote {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the text is on disk before cupsd
// starts.
void ecrire(const fs::path& fichier, const std::string& texte) { std::ofstream(fichier) << texte; }

// A file that was never created reads as empty text, which suits a log cupsd may not have reached.
std::string lire(const fs::path& fichier) {
  std::ostringstream texte;
  texte << std::ifstream(fichier).rdbuf();
  return texte.str();
}

fs::path dossierTemporaire() {
  // mkdtemp overwrites the six X in place, so afterwards this string is the real path. It creates
  // the folder for its owner alone, hence the wider permissions below.
  std::string modele = (fs::temp_directory_path() / "ambrelune-cups-XXXXXX").string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("dossier temporaire impossible");
  // cupsd hands jobs to its own unprivileged user, who must be able to walk in.
  fs::permissions(modele, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  return modele;
}

void configurer(const fs::path& dossier, const std::string& adresse) {
  for (const char* sous : {"etat", "cache", "spool", "spool/tmp"}) fs::create_directories(dossier / sous);
  const std::string d = dossier.string();
  // Every state, spool and log path lies under the private folder, which keeps this server apart
  // from an installed CUPS and lets one removal clean up.
  ecrire(dossier / "cups-files.conf",
         "ServerRoot " + d + "\nStateDir " + d + "/etat\nCacheDir " + d + "/cache\nRequestRoot " + d +
             "/spool\nTempDir " + d + "/spool/tmp\nErrorLog " + d + "/error_log\nAccessLog " + d +
             "/access_log\nPageLog /dev/null\nPrintcap " + d + "/printcap\nSystemGroup root\n");
  // No authentication and an open policy let the administration requests through without a
  // password prompt.
  ecrire(dossier / "cupsd.conf", "Listen " + adresse +
                                     "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                     "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                     "  </Limit>\n</Policy>\n");
}

pid_t lancerCupsd(const fs::path& dossier) {
  // The strings are built before the fork, so the child only has to redirect its output and
  // execute.
  const std::string conf = (dossier / "cupsd.conf").string();
  const std::string fichiers = (dossier / "cups-files.conf").string();
  const std::string sortie = (dossier / "cupsd.log").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the tests
    const int journal = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(journal, STDOUT_FILENO);
    ::dup2(journal, STDERR_FILENO);
    ::execl(AMBRELUNE_CUPSD, "cupsd", "-f", "-c", conf.c_str(), "-s", fichiers.c_str(), nullptr);
    ::_exit(127);
  }
  // Only the parent gets here, since the child either becomes cupsd or exits with 127.
  if (pid < 0) throw std::runtime_error("cupsd n'a pas pu être lancé");
  return pid;
}

std::string uriDeLaFile(const std::string& nom) {
  char uri[HTTP_MAX_URI];
  // The library percent-encodes the name, so a space becomes %20. ippPort gives the port of the
  // configured server, so utiliserLeServeurCups has to come first.
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   nom.c_str());
  return uri;
}

void administrer(ipp_op_t operation, const std::string& nom, const std::function<void(ipp_t*)>& completer = {}) {
  ipp_t* demande = ippNewRequest(operation);
  ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uriDeLaFile(nom).c_str());
  if (completer) completer(demande);
  // cupsDoRequest frees the request itself, so only the answer is deleted here. The status stays
  // available from the library afterwards.
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, demande, "/admin/"));
  // IPP success codes run up to this one; a higher status is an error and throws with the
  // operation and queue name.
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    throw std::runtime_error(std::string(ippOpString(operation)) + " " + nom + " : " + cupsLastErrorString());
  }
}

}  // namespace

// Changes the environment of the whole process and does not restore it: the latest call wins, and
// an LPDEST set by an earlier test is cleared.
void utiliserLeServeurCups(const std::string& adresse, const fs::path& dossier) {
  ::setenv("CUPS_SERVER", adresse.c_str(), 1);
  ::setenv("CUPS_SERVERROOT", dossier.c_str(), 1);
  ::setenv("HOME", dossier.c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  cupsSetServer(nullptr);  // read again from the environment
}

ServeurCups::ServeurCups() : dossier_(dossierTemporaire()), adresse_("127.0.0.1:" + std::to_string(portFerme())) {
  configurer(dossier_, adresse_);
  cupsd_ = lancerCupsd(dossier_);
  utiliserLeServeurCups(adresse_, dossier_);
  // Ready once it accepts a connection; polled, at most ten seconds.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (true) {
    if (http_t* http =
            httpConnect2("127.0.0.1", ippPort(), nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED, 1, 100, nullptr)) {
      httpClose(http);
      return;
    }
    // With WNOHANG this returns at once, and returns the pid only if cupsd has exited, so an early
    // death is reported without using up the ten seconds.
    const bool arrete = ::waitpid(cupsd_, nullptr, WNOHANG) == cupsd_;
    if (arrete || std::chrono::steady_clock::now() > limite) {
      // The process has just been reaped, so its pid may be reused and must not be signalled by
      // eteindre.
      if (arrete) cupsd_ = -1;
      // The logs are read before nettoyer deletes them. The explicit call is needed because a
      // constructor that throws never runs its destructor.
      const std::string journal = lire(dossier_ / "cupsd.log") + lire(dossier_ / "error_log");
      nettoyer();
      throw std::runtime_error("cupsd ne répond pas sur " + adresse_ + " :\n" + journal);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ServeurCups::~ServeurCups() { nettoyer(); }

void ServeurCups::nettoyer() {
  // The server stops first so that it does not write into the folder during removal. The error
  // code form reports failure without throwing, as the destructor needs.
  eteindre();
  std::error_code ignoree;
  fs::remove_all(dossier_, ignoree);
}

void ServeurCups::ajouterUneFileBrute(const std::string& nom, const std::string& peripherique) {
  // The lambda runs before administrer returns, so capturing the device address by reference
  // holds.
  administrer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, nom, [&](ipp_t* demande) {
    ippAddString(demande, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, peripherique.c_str());
    ippAddInteger(demande, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ippAddBoolean(demande, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  });
}

void ServeurCups::mettreParDefaut(const std::string& nom) { administrer(IPP_OP_CUPS_SET_DEFAULT, nom); }

void ServeurCups::arreterLaFile(const std::string& nom) { administrer(IPP_OP_PAUSE_PRINTER, nom); }

void ServeurCups::refuserLesTravaux(const std::string& nom) { administrer(IPP_OP_CUPS_REJECT_JOBS, nom); }

void ServeurCups::eteindre() {
  // Makes repeated calls harmless, as when a test switches the server off and the destructor
  // follows. It also keeps -1 from reaching kill, where it would mean every process that may be
  // signalled.
  if (cupsd_ <= 0) return;
  ::kill(cupsd_, SIGKILL);  // at once: a graceful stop can wait a second on its event loop
  ::waitpid(cupsd_, nullptr, 0);
  cupsd_ = -1;
}

}  // namespace ambrelune::hote
