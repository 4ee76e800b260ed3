/*
 * Starts the host's window and runs it until the process ends. The context is built first, then
 * the services, then GTK and the web view, which is connected to its resources, downloads and
 * bridge before the page is loaded. The GTK loop then holds this thread. A start-up failure caught
 * before the loop ends the process with code 101; after the loop, the web objects are released, a
 * requested relaunch is made and the process exits without returning to the caller.
 */
#include "coque.h"

#include <pthread.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "client_curl.h"
#include "commandes_mise_a_jour.h"
#include "configuration.h"
#include "dossiers.h"
#include "fenetre.h"
#include "imprimante/imprimante.h"
#include "installation.h"
#include "mise_a_jour_prete.h"
#include "origine.h"
#include "pont.h"
#include "redemarrage.h"
#include "repartition.h"
#include "telechargements.h"

namespace ambrelune::hote {
namespace {

constexpr std::string_view ARRET = "la coque d'Ambrelune n'a pas pu démarrer";
constexpr int CODE_D_ECHEC = 101;
constexpr std::size_t PILE_DU_CONTEXTE = 8 * 1024 * 1024;

[[noreturn]] void arreter(const std::string& erreur) {
  std::cerr << ARRET << ": " << erreur << std::endl;
  std::exit(CODE_D_ECHEC);
}

// Builds the context on a thread of its own with an 8 MiB stack, joined at once.
Contexte construireSurSonFil(const TableDesRessources& ressources) {
  // Carries the table to the thread and brings back either the context or an error text. It can
  // live on this stack because the thread is joined before the function returns.
  struct Travail {
    const TableDesRessources* ressources;
    std::optional<Contexte> contexte;
    std::string erreur;
  } travail{&ressources, std::nullopt, {}};
  pthread_attr_t attributs;
  pthread_attr_init(&attributs);
  pthread_attr_setstacksize(&attributs, PILE_DU_CONTEXTE);
  pthread_t fil;
  const int cree = pthread_create(
      &fil, &attributs,
      [](void* donnees) -> void* {
        auto& t = *static_cast<Travail*>(donnees);
        // An exception leaving a thread's function would terminate the program, so its text is
        // carried back and reported after the join.
        try {
          t.contexte = construire_le_contexte(*t.ressources);
        } catch (const std::exception& e) {
          t.erreur = e.what();
        }
        return nullptr;
      },
      &travail);
  pthread_attr_destroy(&attributs);
  if (cree != 0) {
    std::cerr << "unable to create thread with 8MiB stack" << std::endl;
    std::exit(CODE_D_ECHEC);
  }
  pthread_join(fil, nullptr);
  if (!travail.contexte) arreter(travail.erreur);
  return std::move(*travail.contexte);
}

// The update component with the built-in endpoint and key. Installing replaces this very executable,
// then the host restarts on it.
ComposantDeMiseAJour* composantDeMiseAJour(const Configuration& configuration) {
  const MiseAJourConfiguree& miseAJour = configuration.miseAJour;
  // Not freed, because the component keeps a reference to it.
  auto* client = new ClientCurl(miseAJour.bouclageLocalPermis);
  return new ComposantDeMiseAJour(
      std::string(miseAJour.adresse), std::string(miseAJour.clePublique), std::string(configuration.version), *client,
      [](std::span<const std::uint8_t> octets) -> std::optional<std::string> {
        // Read once, before the file is replaced, so the replacement and the restart use the same
        // path. A failed replacement returns its reason without asking for a restart.
        const auto executable = cheminDeCetExecutable();
        if (auto echec = remplacerLExecutable(executable, octets)) return echec;
        redemarrerApresLaBoucle(executable);
        return std::nullopt;
      });
}

Services servicesDuPoste(MiseAJourPrete& prete, ComposantDeMiseAJour& miseAJour) {
  // Filled by position, so the order must follow the fields of Services. Each background task gets
  // a detached thread that nobody joins, hence the need for long-lived objects behind these
  // pointers.
  return Services{
      imprimantePrete,
      [](std::span<const std::uint8_t> octets, const std::optional<std::string>& imprimante) {
        return imprimer(octets, imprimante);
      },
      &prete,
      [](std::function<void()> tache) { std::thread(std::move(tache)).detach(); },
      &miseAJour,
  };
}

}  // namespace

void lancer_la_coque(const SurLaFenetre& surLaFenetre) {
  // These live until the process ends: the bridge and the update tasks reach them.
  auto* prete = new MiseAJourPrete();
  const Contexte contexte = construireSurSonFil(ressourcesEmbarquees());
  const auto* services = new Services(servicesDuPoste(*prete, *composantDeMiseAJour(contexte.configuration)));

  // The checking form returns false when there is no display instead of ending the process itself,
  // so the failure gets the host's own message and exit code.
  if (!gtk_init_check(nullptr, nullptr)) arreter("aucun affichage graphique n'est accessible");
  // Declared outside the try block because both are released after the loop.
  WebKitWebContext* web = nullptr;
  WebKitUserContentManager* contenu = nullptr;
  try {
    const DossiersDeLaVue dossiers = dossiersDeLaVue(contexte.configuration.identifiant);
    WebKitWebsiteDataManager* donnees = webkit_website_data_manager_new(
        "base-data-directory", dossiers.donnees.c_str(), "base-cache-directory", dossiers.cache.c_str(), nullptr);
    web = webkit_web_context_new_with_website_data_manager(donnees);
    g_object_unref(donnees);  // the context holds it
    servirLesRessources(web, *contexte.ressources);
    enregistrerLesTelechargements(web);
    contenu = webkit_user_content_manager_new();
    auto* vue = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web, "user-content-manager", contenu, nullptr));
    installerLePont(contenu, vue, *services);
    garderLaPageChezElle(vue);
    GtkWindow* fenetre = ouvrirLaFenetre(contexte.configuration.fenetre, vue);
    webkit_web_view_load_uri(vue, adresseDeLaPage(contexte.configuration.fenetre.url).c_str());
    // The hook is optional and runs before the loop starts; a standard exception from it counts as
    // a start-up failure.
    if (surLaFenetre) surLaFenetre(fenetre, vue);
  } catch (const std::exception& e) {
    // Does not return, so the loop is reached only with the web objects created.
    arreter(e.what());
  }

  gtk_main();
  // Closing the context and its data manager lets the web view's storage finish writing.
  g_object_unref(contenu);
  g_object_unref(web);
  // Kept after the releases: a program relaunched earlier could open the same data folders while
  // this one is still writing to them.
  relancerSiDemande();
  // Exiting here does not destroy this function's locals or the objects made with new, and
  // detached tasks still running are not waited for.
  std::exit(0);
}

void lancer_la_coque() { lancer_la_coque(nullptr); }

}  // namespace ambrelune::hote
