// The host's own origin, fixed for the program's whole life and across versions: the web application's
// files are served under it from the asset table, and the page may leave it for no other.
#pragma once

#include <string>
#include <string_view>

#include "ressources.h"

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitWebView WebKitWebView;

namespace ambrelune::hote {

inline constexpr std::string_view SCHEMA = "ambrelune";
inline constexpr std::string_view ORIGINE = "ambrelune://localhost";

// True for an address of the host's origin.
bool estDeLaCoque(std::string_view adresse);
// The address at which the window opens the configured page: a page "index.html" opens at its folder's
// address (the table serves it there too), so the application's router starts on "/".
std::string adresseDeLaPage(std::string_view url);
// Where the page's frames may go: the host's origin, its object URLs and blank frames.
bool navigationPermise(std::string_view adresse);

// Registers the scheme (secure, CORS-enabled) on the web context and answers its requests from the table,
// which must outlive the context.
void servirLesRessources(WebKitWebContext* contexte, const TableDesRessources& ressources);
// Refuses navigation elsewhere and every new window.
void garderLaPageChezElle(WebKitWebView* vue);

}  // namespace ambrelune::hote
