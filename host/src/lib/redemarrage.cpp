/*
 * Remembers which executable to run next, closes the windows, and replaces the process once the
 * loop has returned. The caller must therefore invoke relancerSiDemande after the main loop; the
 * request alone starts nothing. The path is kept in one unguarded static value shared by the three
 * functions.
 */
#include "redemarrage.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace ambrelune::hote {
namespace {

std::optional<std::filesystem::path>& aRelancer() {
  static std::optional<std::filesystem::path> executable;
  return executable;
}

// The process's own arguments, as the kernel keeps them.
std::vector<std::string> argumentsDuProcessus() {
  std::ifstream entree("/proc/self/cmdline", std::ios::binary);
  const std::string tout(std::istreambuf_iterator<char>(entree), {});
  std::vector<std::string> arguments;
  for (std::size_t debut = 0; debut < tout.size();) {
    const std::size_t fin = tout.find('\0', debut);
    // Arguments are separated by null bytes: "a", null, "b", null gives "a" and "b", and an empty
    // argument is kept. Without a final null, substr stops at the end of the text and the loop
    // ends below.
    arguments.push_back(tout.substr(debut, fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return arguments;
}

}  // namespace

void redemarrerApresLaBoucle(const std::filesystem::path& executable) {
  aRelancer() = executable;
  // Not from inside the call being handled: the web view that carries it closes from the main loop.
  g_idle_add(
      [](gpointer) -> gboolean {
        GList* fenetres = gtk_window_list_toplevels();
        // Destroying the host's window triggers the handler that quits the main loop.
        for (GList* f = fenetres; f; f = f->next) gtk_widget_destroy(GTK_WIDGET(f->data));
        g_list_free(fenetres);
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

bool redemarrageDemande() { return aRelancer().has_value(); }

void relancerSiDemande() {
  if (!aRelancer()) return;
  std::vector<std::string> arguments = argumentsDuProcessus();
  if (arguments.empty()) arguments.push_back(aRelancer()->string());
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, which must stay unchanged until execv.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // On success execv does not return, so the message below is reached only on failure.
  execv(aRelancer()->c_str(), argv.data());
  std::cerr << "la nouvelle version d'Ambrelune ne démarre pas : " << aRelancer()->string() << std::endl;
}

}  // namespace ambrelune::hote
