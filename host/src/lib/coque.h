// The host's start-up and whole life: the managed state, the dispatcher, the built-in context (built on
// a thread of its own with an 8 MiB stack, joined at once), then the event loop with the one window.
// Never returns: exit code 0 when the window closes, 101 after "la coque d'Ambrelune n'a pas pu
// démarrer: …" on the error stream when the application cannot be built or run.
#pragma once

#include <functional>

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace ambrelune::hote {

[[noreturn]] void lancer_la_coque();

// The test build's way in: `surLaFenetre` receives the window and its web view once the page is loading.
using SurLaFenetre = std::function<void(GtkWindow* fenetre, WebKitWebView* vue)>;
[[noreturn]] void lancer_la_coque(const SurLaFenetre& surLaFenetre);

}  // namespace ambrelune::hote
