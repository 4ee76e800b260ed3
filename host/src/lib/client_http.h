// How the update component reaches the update server: one GET at a time, its body capped. The shipped
// program's client is libcurl's (client_curl.h); tests may put their own in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ou_echec.h"

namespace ambrelune::hote {

struct ReponseHttp {
  long statut = 0;
  std::vector<std::uint8_t> corps;
};

class ClientHttp {
 public:
  virtual ~ClientHttp() = default;
  // Any status is an answer; a transfer that fails, or a body above `plafond` bytes (announced or
  // received), is an error text.
  virtual OuEchec<ReponseHttp> obtenir(const std::string& adresse, std::size_t plafond) = 0;
};

}  // namespace ambrelune::hote
