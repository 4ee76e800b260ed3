/*
 * Checks with tables of addresses which ones count as the host's own origin, where the page may
 * navigate, and which address a page file is opened at. The first two questions are asked of the
 * same address, since the answers can differ.
 */
#include "origine.h"

#include <gtest/gtest.h>

namespace ambrelune::hote {
namespace {

TEST(Origine, LaPageNePeutAllerQueSurLOrigineDeLaCoque) {
  struct Cas {
    const char* adresse;
    bool deLaCoque;
    bool permise;
  };
  // Blob URLs of the host's origin and the two about: pages may be opened without being the host's
  // own. The host name must match whole and without a port: localhost.exemple.com and
  // localhost:8080 are both refused.
  const Cas cas[] = {
      {"ambrelune://localhost/index.html", true, true},
      {"ambrelune://localhost/marketeur/bons-de-livraison?page=2", true, true},
      {"ambrelune://localhost", true, true},
      {"blob:ambrelune://localhost/6f0c0c1e-1", false, true},
      {"about:blank", false, true},
      {"about:srcdoc", false, true},
      {"ambrelune://localhost.exemple.com/index.html", false, false},
      {"ambrelune://localhost:8080/index.html", false, false},
      {"ambrelune://autre/index.html", false, false},
      {"https://exemple.com/", false, false},
      {"http://localhost/index.html", false, false},
      {"blob:https://exemple.com/1", false, false},
      {"data:text/html,<p>", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"", false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(estDeLaCoque(c.adresse), c.deLaCoque) << c.adresse;
    EXPECT_EQ(navigationPermise(c.adresse), c.permise) << c.adresse;
  }
}

TEST(Origine, LaPageIndexSOuvreALAdresseDeSonDossier) {
  struct Cas {
    const char* url;
    const char* adresse;
  };
  // Only a last segment that is exactly index.html is dropped, leaving its folder with the final
  // slash; monindex.html merely ends the same way and is kept.
  const Cas cas[] = {
      {"index.html", "ambrelune://localhost/"},
      {"aide/index.html", "ambrelune://localhost/aide/"},
      {"apropos.html", "ambrelune://localhost/apropos.html"},
      {"monindex.html", "ambrelune://localhost/monindex.html"},
  };
  for (const auto& c : cas) EXPECT_EQ(adresseDeLaPage(c.url), c.adresse) << c.url;
}

}  // namespace
}  // namespace ambrelune::hote
