/*
 * Tests remplacerLExecutable on real files in a temporary folder, once where the replacement
 * succeeds and once where the folder forbids writing. Both tests check the answer, the content of
 * the program and the list of files left behind. The second runs the call through sansPrivileges,
 * since root would not be stopped by the permissions.
 */
#include "installation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dossier_temporaire.h"

namespace ambrelune::hote {
namespace {

namespace fs = std::filesystem;
using essai::DossierTemporaire;
using essai::lireLeFichier;

const std::vector<std::uint8_t> ANCIEN{'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n', 'o', 'u', 'i', '\n'};
// Contains zero bytes, so the comparisons build their strings from iterators, which keep the full
// length.
const std::vector<std::uint8_t> NOUVEAU{0x7f, 'E', 'L', 'F', 2, 1, 1, 0, 0, 0, 42};

// Directory order is unspecified, so comparing the result with a list is only reliable for a
// single entry, as here.
std::vector<fs::path> contenu(const fs::path& dossier) {
  std::vector<fs::path> fichiers;
  for (const auto& entree : fs::directory_iterator(dossier)) fichiers.push_back(entree.path().filename());
  return fichiers;
}

TEST(Installation, LeNouveauProgrammePrendLaPlaceDeLAncienEtRienNeTraine) {
  const DossierTemporaire dossier;
  const fs::path executable = dossier.chemin / "ambrelune-poste";
  essai::ecrireLeFichier(executable, ANCIEN);

  EXPECT_EQ(remplacerLExecutable(executable, NOUVEAU), std::nullopt);
  EXPECT_EQ(lireLeFichier(executable), std::string(NOUVEAU.begin(), NOUVEAU.end()));
  // The installed program must end up with mode 755, runnable by everyone and writable by its
  // owner alone.
  EXPECT_EQ(fs::status(executable).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec);
  EXPECT_EQ(contenu(dossier.chemin), std::vector<fs::path>{"ambrelune-poste"});
}

// Runs `f` as a user without rights on the folder: root writes anywhere, so a test run as root drops to
// "nobody" in a child process. The child's answer comes back through a pipe.
std::optional<std::string> sansPrivileges(const std::function<std::optional<std::string>()>& f) {
  if (geteuid() != 0) return f();
  int tube[2];
  if (pipe(tube) != 0) return "pipe";
  const pid_t enfant = fork();
  if (enfant == 0) {
    close(tube[0]);
    // The group goes first: once the user is dropped, the process no longer has the right to
    // change its group.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const auto reponse = f();
    // The leading digit carries the optional through the pipe: "0" is nullopt, and "1" comes
    // before a message, even an empty one.
    const std::string texte = reponse ? "1" + *reponse : "0";
    if (write(tube[1], texte.data(), texte.size()) < 0) _exit(3);
    // _exit leaves without running the exit handlers inherited from the test process.
    _exit(0);
  }
  // The parent must close its own write end, or the loop below would never see the end of the
  // pipe.
  close(tube[1]);
  std::string texte;
  char morceau[256];
  for (ssize_t lus; (lus = read(tube[0], morceau, sizeof morceau)) > 0;) texte.append(morceau, static_cast<std::size_t>(lus));
  close(tube[0]);
  int statut = 0;
  // Waiting comes after reading, so a child with a long answer cannot block on a full pipe.
  waitpid(enfant, &statut, 0);
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0 || texte.empty()) return "l'enfant a échoué";
  if (texte == "0") return std::nullopt;
  return texte.substr(1);
}

TEST(Installation, UnDossierInterditEnEcritureLaisseLAncienProgrammeIntact) {
  const DossierTemporaire dossier;
  const fs::path executable = dossier.chemin / "ambrelune-poste";
  essai::ecrireLeFichier(executable, ANCIEN);
  // Mode 555: without write permission on the folder no file can be created or renamed in it,
  // while other users can still enter and read.
  fs::permissions(dossier.chemin, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  const auto refus = sansPrivileges([&] { return remplacerLExecutable(executable, NOUVEAU); });
  // Stops the test if there is no refusal, since the next line dereferences it.
  ASSERT_TRUE(refus);
  EXPECT_EQ(*refus, "La mise à jour ne s'installe pas : le dossier « " + dossier.chemin.string() +
                        " » n'accepte pas le nouveau programme (Permission denied).");
  EXPECT_EQ(lireLeFichier(executable), std::string(ANCIEN.begin(), ANCIEN.end()));
  EXPECT_EQ(contenu(dossier.chemin), std::vector<fs::path>{"ambrelune-poste"});
}

}  // namespace
}  // namespace ambrelune::hote
