// Where the web view keeps the web application's storage (local and session storage, IndexedDB, its
// database) and its cache: folders named from the product's identifier under the user's XDG data and
// cache folders, so they stay the same in every version.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::hote {

struct DossiersDeLaVue {
  std::string donnees;
  std::string cache;
};

DossiersDeLaVue dossiersDeLaVue(std::string_view identifiant);

}  // namespace ambrelune::hote
