/*
 * Builds the window from its configuration, puts the web view in it, ties its destruction to the
 * end of the event loop, then shows everything. GTK owns the toplevel window, so the caller
 * receives a borrowed pointer.
 */
#include "fenetre.h"

#include <webkit2/webkit2.h>

#include <string>

namespace ambrelune::hote {

GtkWindow* ouvrirLaFenetre(const FenetreConfiguree& configuree, WebKitWebView* vue) {
  GtkWidget* fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  const std::string label(configuree.label);
  gtk_widget_set_name(fenetre, label.c_str());
  gtk_window_set_role(GTK_WINDOW(fenetre), label.c_str());
  gtk_window_set_title(GTK_WINDOW(fenetre), std::string(configuree.titre).c_str());
  gtk_window_set_default_size(GTK_WINDOW(fenetre), configuree.largeur, configuree.hauteur);
  GdkGeometry minimum{};
  minimum.min_width = configuree.largeurMinimale;
  minimum.min_height = configuree.hauteurMinimale;
  gtk_window_set_geometry_hints(GTK_WINDOW(fenetre), nullptr, &minimum, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(fenetre), GTK_WIDGET(vue));
  // Covers any destruction, including the one redemarrerApresLaBoucle asks for before a restart.
  g_signal_connect(fenetre, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(fenetre);
  return GTK_WINDOW(fenetre);
}

}  // namespace ambrelune::hote
