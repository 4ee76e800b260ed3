// The host's test build: the shipped start-up, plus a way for tests to look inside. Once the page has
// loaded, runs the body of an async JavaScript function in it, waits for the downloads asked to have
// ended, optionally captures the window, tries to shrink it below its minimum, then prints one JSON line
// on stdout and closes the window.
//
//   ambrelune-poste-essai --script <fichier.js> [--adresse </chemin>] [--capture <fichier.png>]
//                         [--telechargements <nombre>]
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "coque.h"
#include "origine.h"
#include "redemarrage.h"
#include "socle/json.h"

namespace {

using ambrelune::Json;

// Counts from the moment the window is handed over, and covers loading, script, downloads, capture
// and resizing together.
constexpr unsigned DELAI_MAXIMAL_EN_SECONDES = 60;

// State shared by the GTK and WebKit callbacks, which receive its address as their user data; it
// must outlive the main loop.
struct Essai {
  std::string script;
  std::string adresse;
  std::string capture;
  GtkWindow* fenetre = nullptr;
  WebKitWebView* vue = nullptr;
  // Set at the first load that qualifies, so a later navigation or reload does not run the script
  // again.
  bool lance = false;
  bool scriptFini = false;
  bool termine = false;
  // With the default of 0, the end of the script is enough to go on.
  long telechargementsAttendus = 0;
  Json compteRendu = Json::object();
};

// Ends the process from inside whichever callback calls it: the line printed holds only the error,
// without the report gathered so far, and the exit status is 3.
[[noreturn]] void abandonner(const std::string& raison) {
  std::cout << Json{{"erreur", raison}}.dump() << std::endl;
  std::exit(3);
}

Json tailleDe(GtkWindow* fenetre) {
  int largeur = 0;
  int hauteur = 0;
  gtk_window_get_size(fenetre, &largeur, &hauteur);
  return Json{{"largeur", largeur}, {"hauteur", hauteur}};
}

// A configure event also comes for a move or an unchanged size, so one that repeats the recorded
// size is let through. With 1280 x 800 recorded, another 1280 x 800 is ignored, while 1024 x 700
// is noted as the size after shrinking and ends the run.
gboolean apresRetrecissement(GtkWidget* fenetre, GdkEventConfigure* evenement, gpointer donnees) {
  auto& essai = *static_cast<Essai*>(donnees);
  auto& taille = essai.compteRendu["fenetre"];
  if (evenement->width == taille["largeur"] && evenement->height == taille["hauteur"]) return FALSE;
  taille["apresRetrecissement"] = Json{{"largeur", evenement->width}, {"hauteur", evenement->height}};
  const char* adresse = webkit_web_view_get_uri(essai.vue);
  essai.compteRendu["adresse"] = adresse ? adresse : "";
  std::cout << essai.compteRendu.dump() << std::endl;
  gtk_widget_destroy(fenetre);
  // Stops the emission here, as the window has just been destroyed.
  return TRUE;
}

// The size is recorded before the handler is connected, because the handler compares each event
// with it. That assignment replaces the whole object, so the title and the role have to be added
// after it.
void decrireLaFenetre(Essai& essai) {
  auto& fenetre = essai.compteRendu["fenetre"];
  fenetre = tailleDe(essai.fenetre);
  fenetre["titre"] = gtk_window_get_title(essai.fenetre);
  fenetre["label"] = gtk_window_get_role(essai.fenetre);
  // Asks for less than the minimum; the answer is the size the window takes.
  g_signal_connect(essai.fenetre, "configure-event", G_CALLBACK(apresRetrecissement), &essai);
  gtk_window_resize(essai.fenetre, 200, 100);
}

// What the window shows, drawn by the web view itself.
void apresLaCapture(GObject* vue, GAsyncResult* resultat, gpointer donnees) {
  auto& essai = *static_cast<Essai*>(donnees);
  cairo_surface_t* image = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(vue), resultat, nullptr);
  // The image is written beside its destination, then renamed: whoever waits for the capture never
  // finds a half-written file. With process 4242, a.png is first a.png.4242.
  const std::string provisoire = essai.capture + "." + std::to_string(getpid());
  if (!image || cairo_surface_write_to_png(image, provisoire.c_str()) != CAIRO_STATUS_SUCCESS ||
      std::rename(provisoire.c_str(), essai.capture.c_str()) != 0) {
    abandonner("capture impossible : " + essai.capture);
  }
  cairo_surface_destroy(image);
  decrireLaFenetre(essai);
}

// Called when the script ends and again at each finished download, since either may come last.
// With two downloads expected and one finished, the script's end returns here and the second
// download carries on. The flag termine keeps a further download from starting a second capture or
// report.
void terminer(Essai& essai) {
  const auto finis = static_cast<long>(essai.compteRendu["telechargements"].size());
  if (essai.termine || !essai.scriptFini || finis < essai.telechargementsAttendus) return;
  essai.termine = true;
  if (essai.capture.empty()) return decrireLaFenetre(essai);
  webkit_web_view_get_snapshot(essai.vue, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                               apresLaCapture, &essai);
}

// A script that throws does not stop the run: its message goes into the report, and the window is
// still captured and measured.
void apresLeScript(GObject* vue, GAsyncResult* resultat, gpointer donnees) {
  auto& essai = *static_cast<Essai*>(donnees);
  GError* erreur = nullptr;
  JSCValue* valeur = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(vue), resultat, &erreur);
  if (!valeur) {
    essai.compteRendu["erreurDuScript"] = erreur ? erreur->message : "?";
    if (erreur) g_error_free(erreur);
  } else {
    char* json = jsc_value_to_json(valeur, 0);
    // A script that returns nothing gives undefined, which has no JSON text, so the result is
    // null.
    essai.compteRendu["resultat"] = json ? Json::parse(json, nullptr, false) : Json();
    g_free(json);
    g_object_unref(valeur);
  }
  // An update installed: the page's call ends unanswered as the window closes, and the new host reports.
  if (ambrelune::hote::redemarrageDemande()) return;
  essai.scriptFini = true;
  terminer(essai);
}

// Each ended download's destination, in the order they end.
void surLeTelechargement(WebKitWebContext*, WebKitDownload* telechargement, gpointer donnees) {
  // WebKit emits this signal after a failure too, so a failed download also counts towards the
  // number expected. The plus sign turns the lambda into the plain function pointer that the
  // callback cast needs.
  g_signal_connect(telechargement, "finished", G_CALLBACK(+[](WebKitDownload* fini, gpointer d) {
                     auto& essai = *static_cast<Essai*>(d);
                     const char* destination = webkit_download_get_destination(fini);
                     essai.compteRendu["telechargements"].push_back(destination ? destination : "");
                     terminer(essai);
                   }),
                   donnees);
}

// The signal comes at several stages of a load, and only the last one counts. When an address was
// asked for, the load must end on exactly the origin followed by that address, so the end of
// another page's load does not start the script.
void surLeChargement(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees) {
  auto& essai = *static_cast<Essai*>(donnees);
  if (evenement != WEBKIT_LOAD_FINISHED || essai.lance) return;
  const char* adresse = webkit_web_view_get_uri(vue);
  if (!essai.adresse.empty() && (!adresse || adresse != std::string(ambrelune::hote::ORIGINE) + essai.adresse)) return;
  essai.lance = true;
  webkit_web_view_call_async_javascript_function(vue, essai.script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                 apresLeScript, &essai);
}

}  // namespace

int main(int argc, char** argv) {
  // Static, so that the lambda given to the shell can use it without a capture and the pointers
  // given to the signals stay valid.
  static Essai essai;
  std::string fichierDuScript;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--script") fichierDuScript = argv[i + 1];
    else if (option == "--adresse") essai.adresse = argv[i + 1];
    else if (option == "--capture") essai.capture = argv[i + 1];
    else if (option == "--telechargements") essai.telechargementsAttendus = std::strtol(argv[i + 1], nullptr, 10);
    else abandonner("option inconnue : " + option);
  }
  std::ifstream entree(fichierDuScript);
  // Without --script the name is empty and cannot be opened, so the run stops here before any
  // window exists.
  if (!entree) abandonner("script illisible : " + fichierDuScript);
  essai.script.assign(std::istreambuf_iterator<char>(entree), {});

  ambrelune::hote::lancer_la_coque([](GtkWindow* fenetre, WebKitWebView* vue) {
    essai.fenetre = fenetre;
    essai.vue = vue;
    g_signal_connect(vue, "load-changed", G_CALLBACK(surLeChargement), &essai);
    // Makes a run without downloads report an empty list rather than null.
    essai.compteRendu["telechargements"] = Json::array();
    g_signal_connect(webkit_web_view_get_context(vue), "download-started", G_CALLBACK(surLeTelechargement),
                     &essai);
    g_timeout_add_seconds(DELAI_MAXIMAL_EN_SECONDES, [](gpointer) -> gboolean { abandonner("délai dépassé"); }, nullptr);
    // Loaded only once the handlers are connected, so that the end of this load is not missed.
    if (!essai.adresse.empty()) {
      webkit_web_view_load_uri(vue, (std::string(ambrelune::hote::ORIGINE) + essai.adresse).c_str());
    }
  });
}
