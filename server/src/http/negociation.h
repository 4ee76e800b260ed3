// What a browser's request headers say about the file it asks for, read within the header's own bytes
// and never throwing: which of the codings the server holds it prefers (Accept-Encoding), and whether
// it already holds the version the server has (If-None-Match).
#pragma once

#include <string_view>

namespace ambrelune::serveur {

enum class Codage { aucun, brotli, gzip };

// The accepted coding of the highest weight among those offered (brotli first when they weigh the same);
// `aucun` when neither is accepted or the header is absent. An element whose weight cannot be read
// counts as not accepted.
Codage codagePrefere(std::string_view codagesAcceptes, bool brotliOffert, bool gzipOffert);

// Whether the list of entity tags (or "*") names `etiquette`, weak tags ("W/") included.
bool etiquetteConnue(std::string_view etiquettesConnues, std::string_view etiquette);

}  // namespace ambrelune::serveur
