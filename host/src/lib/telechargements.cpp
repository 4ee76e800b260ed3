/*
 * Gives each download of a web context a destination. The context's signal hooks a handler on
 * every download that starts; that handler cleans the suggested name, creates an empty file under
 * a free name and hands its address to WebKit. Reserving the file first is what lets overwriting
 * be allowed afterwards.
 */
#include "telechargements.h"

#include <fcntl.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <string>

namespace ambrelune::hote {
namespace {

constexpr std::string_view SANS_NOM = "téléchargement";
constexpr int ESSAIS = 1000;

namespace fs = std::filesystem;

std::filesystem::path dossierDesTelechargements() {
  // The string belongs to GLib and must not be freed; it is null when no download folder is
  // configured.
  const char* dossier = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return dossier ? fs::path(dossier) : fs::path(g_get_home_dir());
}

// Returns TRUE on both paths: the destination is settled here, or the download is cancelled, and
// no other handler is to decide.
gboolean deciderLaDestination(WebKitDownload* telechargement, gchar* suggere, gpointer) {
  const auto chemin = reserverLeFichier(dossierDesTelechargements(), suggere ? suggere : "");
  if (!chemin) {
    webkit_download_cancel(telechargement);
    return TRUE;
  }
  // The file is ours, created empty a moment ago: the download writes over it.
  webkit_download_set_allow_overwrite(telechargement, TRUE);
  gchar* adresse = g_filename_to_uri(chemin->c_str(), nullptr, nullptr);
  webkit_download_set_destination(telechargement, adresse);
  g_free(adresse);
  return TRUE;
}

void surLeTelechargement(WebKitWebContext*, WebKitDownload* telechargement, gpointer) {
  g_signal_connect(telechargement, "decide-destination", G_CALLBACK(deciderLaDestination), nullptr);
}

}  // namespace

std::string nomDuTelechargement(std::string_view suggere) {
  // Both separators count: "../a\b.xlsx" gives "b.xlsx", so the name cannot lead out of the
  // folder.
  const std::size_t barre = suggere.find_last_of("/\\");
  if (barre != std::string_view::npos) suggere.remove_prefix(barre + 1);
  if (suggere.empty() || suggere == "." || suggere == "..") return std::string(SANS_NOM);
  return std::string(suggere);
}

std::optional<fs::path> reserverLeFichier(const fs::path& dossier, std::string_view nom) {
  const fs::path fichier(nomDuTelechargement(nom));
  // Only the last extension is set apart: "a.tar.gz" becomes "a.tar (2).gz".
  const std::string tige = fichier.stem().string(), extension = fichier.extension().string();
  for (int n = 1; n <= ESSAIS; ++n) {
    const fs::path chemin = dossier / (n == 1 ? fichier.string() : tige + " (" + std::to_string(n) + ")" + extension);
    // O_EXCL makes the test and the creation a single step, so two downloads cannot reserve the
    // same name.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return chemin;
    }
    // Only a name already taken is worth another number; a missing folder or a refused permission
    // would fail the same way each time.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void enregistrerLesTelechargements(WebKitWebContext* contexte) {
  g_signal_connect(contexte, "download-started", G_CALLBACK(surLeTelechargement), nullptr);
}

}  // namespace ambrelune::hote
