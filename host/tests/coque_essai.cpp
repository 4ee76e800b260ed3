/*
 * Runs a program as a child process and collects its exit code and output, then builds the window
 * tests' launches on that. One X server is started by a global test environment before the first
 * test, and its display name reaches each launch through the child's environment. A launch writes
 * the script to a file, runs the host with it and reads the JSON report from standard output.
 */
#include "coque_essai.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace ambrelune::essai {

// `arguments[0]` must be a path, since `posix_spawn` does not search PATH. When the program cannot
// be started, the result keeps its code of -1 and empty texts.
Sortie executer(const std::vector<std::string>& arguments, const Environnement& changements) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    const std::string variable = *v;
    // The "=" is part of the comparison, so changing DISPLAY leaves a variable such as DISPLAY_X
    // alone. Changed variables are dropped here and added back below if they have a value, so none
    // appears twice.
    const bool changee = std::any_of(changements.begin(), changements.end(), [&](const auto& c) {
      return variable.starts_with(c.first + "=");
    });
    if (!changee) variables.push_back(variable);
  }
  for (const auto& [nom, valeur] : changements) {
    if (valeur) variables.push_back(nom + "=" + *valeur);
  }
  // These are pointers into `arguments` and `variables`, which must not change before the spawn.
  // Both lists end with a null, as exec requires.
  std::vector<char*> argv, envp;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  // Output goes to files, not pipes: a child filling a pipe would block while `waitpid` waits for
  // it. The folder goes at return, so the files are read before.
  DossierTemporaire sorties;
  const std::string sortie = (sorties.chemin / "sortie").string(), erreurs = (sorties.chemin / "erreurs").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int lance = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Sortie resultat;
  if (lance != 0) return resultat;
  int statut = 0;
  waitpid(pid, &statut, 0);
  // A death by signal becomes 128 plus its number, as in a shell: SIGKILL (9) gives 137.
  resultat.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  resultat.sortie = lireLeFichier(sortie);
  resultat.erreurs = lireLeFichier(erreurs);
  return resultat;
}

namespace {

// One Xvfb for the window tests, on a display number it chooses itself.
class Xvfb : public ::testing::Environment {
 public:
  // Static because the test framework owns the object; empty until `SetUp` has run.
  static inline std::string affichage;

  void SetUp() override {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 3 is the one named by "-displayfd" below: Xvfb writes its display number there,
    // then a newline.
    posix_spawn_file_actions_adddup2(&actions, tube[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // -noreset: a server that resets when its last client leaves refuses the next one for a moment.
    const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1600x1000x24",
                          "-nolisten", "tcp", nullptr};
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing this end, the read below would never see the end of the pipe if Xvfb died
    // before answering.
    close(tube[1]);
    // Reading blocks until Xvfb answers, so no test starts before the display exists: "99\n" gives
    // ":99".
    std::string numero;
    char c = 0;
    while (read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tube[0]);
    ASSERT_FALSE(numero.empty()) << "Xvfb n'a pas donné son affichage";
    affichage = ":" + numero;
  }

  void TearDown() override {
    // `kill` with 0 would signal the whole process group of the tests.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = 0;
};

// Registered during static initialisation, before the tests run; the framework takes ownership and
// deletes the object.
const auto* const xvfb = ::testing::AddGlobalTestEnvironment(new Xvfb);

}  // namespace

const std::string& affichageXvfb() { return Xvfb::affichage; }

const char* const APPARU = R"(
const apparu = (selecteur) => new Promise((resoudre) => {
  const trouve = () => document.querySelector(selecteur);
  if (trouve()) return resoudre(trouve());
  new MutationObserver((_, observateur) => {
    if (trouve()) { observateur.disconnect(); resoudre(trouve()); }
  }).observe(document, { childList: true, subtree: true });
});
)";

Sortie Coque::executerLaCoque(const std::string& script, const std::vector<std::string>& options,
                              const std::string& executable) {
  const fs::path fichier = donnees.chemin / "script.js";
  std::ofstream(fichier) << APPARU << script;
  std::vector<std::string> arguments{executable, "--script", fichier.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  // Without WAYLAND_DISPLAY the window goes to the private X server. The three folders lie in the
  // fixture's own: two launches in one test share their storage, two tests do not.
  return executer(arguments, {{"DISPLAY", Xvfb::affichage},
                              {"WAYLAND_DISPLAY", std::nullopt},
                              {"XDG_DATA_HOME", (donnees.chemin / "donnees").string()},
                              {"XDG_CACHE_HOME", (donnees.chemin / "cache").string()},
                              {"XDG_CONFIG_HOME", (donnees.chemin / "config").string()}});
}

Json Coque::lancer(const std::string& script, std::vector<std::string> options, const std::string& executable) {
  const Sortie sortie = executerLaCoque(script, options, executable);
  EXPECT_EQ(sortie.code, 0) << sortie.erreurs;
  // Exceptions are off: text that is not JSON gives a discarded value, replaced below by an empty
  // object so that a caller's `compteRendu["resultat"]` gives null instead of throwing.
  Json compteRendu = Json::parse(sortie.sortie, nullptr, false);
  EXPECT_TRUE(compteRendu.is_object()) << sortie.sortie << sortie.erreurs;
  if (!compteRendu.is_object()) compteRendu = Json::object();
  EXPECT_FALSE(compteRendu.contains("erreurDuScript")) << compteRendu.dump();
  return compteRendu;
}

}  // namespace ambrelune::essai
