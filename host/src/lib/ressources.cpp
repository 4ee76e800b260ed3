/*
 * Looks up an embedded file by binary search and unpacks it with brotli. A request tries up to
 * four paths in turn, each by the same exact search, so an address that names no file ends at the
 * application's page.
 */
#include "ressources.h"

#include <brotli/decode.h>

#include <algorithm>
#include <string>

namespace ambrelune::hote {

// `lower_bound` gives the first entry not below the path, hence the equality check. On an unsorted
// table it could miss an entry that is there.
const Ressource* TableDesRessources::exacte(std::string_view chemin) const {
  const auto trouvee = std::lower_bound(ressources_.begin(), ressources_.end(), chemin,
                                        [](const Ressource& r, std::string_view c) { return r.chemin < c; });
  return trouvee != ressources_.end() && trouvee->chemin == chemin ? &*trouvee : nullptr;
}

const Ressource* TableDesRessources::servir(std::string_view chemin) const {
  const std::string demande(chemin);
  // "/connexion" tries "/connexion", "/connexion.html", "/connexion/index.html", then
  // "/index.html".
  for (const std::string& essai : {demande, demande + ".html", demande + "/index.html", std::string("/index.html")}) {
    if (const Ressource* trouvee = exacte(essai)) return trouvee;
  }
  return nullptr;
}

std::optional<std::vector<std::uint8_t>> decompresser(const Ressource& ressource) {
  // The buffer has exactly the declared size: a longer stream fails to decompress, and a shorter
  // one is caught by comparing `taille` afterwards.
  std::vector<std::uint8_t> octets(ressource.taille);
  std::size_t taille = octets.size();
  if (BrotliDecoderDecompress(ressource.compresse.size(), ressource.compresse.data(), &taille, octets.data()) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      taille != ressource.taille) {
    return std::nullopt;
  }
  return octets;
}

}  // namespace ambrelune::hote
