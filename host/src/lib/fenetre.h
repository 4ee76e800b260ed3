// The host's one window: the configured label, title and sizes, holding the web view and nothing else.
#pragma once

#include "configuration.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace ambrelune::hote {

// Shows the window with the web view filling it; closing it ends the event loop.
GtkWindow* ouvrirLaFenetre(const FenetreConfiguree& configuree, WebKitWebView* vue);

}  // namespace ambrelune::hote
