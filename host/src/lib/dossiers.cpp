/*
 * Joins the identifier, as a folder name, to GLib's per-user data and cache roots; paths are only
 * computed, no folder is created.
 */
#include "dossiers.h"

#include <glib.h>

namespace ambrelune::hote {

DossiersDeLaVue dossiersDeLaVue(std::string_view identifiant) {
  const std::string nom(identifiant);
  const auto sous = [&nom](const char* racine) {
    gchar* chemin = g_build_filename(racine, nom.c_str(), nullptr);
    std::string resultat(chemin);
    g_free(chemin);
    return resultat;
  };
  return {sous(g_get_user_data_dir()), sous(g_get_user_cache_dir())};
}

}  // namespace ambrelune::hote
