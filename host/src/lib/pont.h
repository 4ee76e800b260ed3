// The command bridge between the page and the dispatcher. At document start, and only in the top frame
// of the host's origin, the page receives `window.__AMBRELUNE_HOTE__.invoke(nom, arguments)`, which answers
// with a promise resolved with the command's JSON result or rejected with a text. Messages from anywhere
// else are refused before any command runs. Every answer leaves from the GTK main thread.
#pragma once

#include "repartition.h"

typedef struct _WebKitUserContentManager WebKitUserContentManager;
typedef struct _WebKitWebView WebKitWebView;

namespace ambrelune::hote {

// `services` must outlive the web view.
void installerLePont(WebKitUserContentManager* contenu, WebKitWebView* vue, const Services& services);

// Runs `f` on the GTK main thread: at once when called there, else from the main loop.
void surLeFilPrincipal(std::function<void()> f);

}  // namespace ambrelune::hote
