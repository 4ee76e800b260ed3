// The update component's HTTP client over libcurl. TLS is always verified; a proxy comes from the
// environment as curl reads it. Only HTTPS is spoken, redirects included; the test build also allows
// plain HTTP to 127.0.0.1, never through a redirect. The connection must open within 30 s, and a
// transfer slower than 1 KB/s for 60 s is given up.
#pragma once

#include "client_http.h"

namespace ambrelune::hote {

class ClientCurl : public ClientHttp {
 public:
  explicit ClientCurl(bool bouclageLocalPermis) : bouclageLocalPermis_(bouclageLocalPermis) {}
  OuEchec<ReponseHttp> obtenir(const std::string& adresse, std::size_t plafond) override;

 private:
  bool bouclageLocalPermis_;
};

}  // namespace ambrelune::hote
