/*
 * Feeds lireLeManifeste a table of HTTP statuses and bodies, with 0.1.1 as the running version,
 * and checks which of three outcomes comes back. An answer is either an Echec with an exact French
 * sentence, an empty optional when nothing newer is published, or a Publication with its version
 * and URL. Each row is independent, so a new case is one more line in the table.
 */
#include "manifeste.h"

#include <gtest/gtest.h>

namespace ambrelune::hote {
namespace {

TEST(Manifeste, SeuleUneVersionPlusRecenteQueCelleQuiTourneEstPubliee) {
  struct Cas {
    long statut;
    const char* corps;
    std::optional<std::string> version;  // null: nothing newer
    // When set, the exact sentence expected, and version is then not looked at; when null, the
    // reading must succeed.
    std::optional<std::string> echec;
  };
  // The running version itself (0.1.1) and an older one give nothing, while 0.10.0 counts as newer
  // because its middle number 10 is above 1. A missing, empty or non-text field makes the whole
  // manifest unreadable, but a malformed version such as 0.1.2-beta has its own sentence quoting
  // it.
  const Cas cas[] = {
      {204, "", std::nullopt, std::nullopt},
      {200, R"({"version":"0.1.1","url":"https://x/p","signature":"s"})", std::nullopt, std::nullopt},
      {200, R"({"version":"0.1.0","url":"https://x/p","signature":"s"})", std::nullopt, std::nullopt},
      {200, R"({"version":"0.1.2","url":"https://x/p","signature":"s"})", "0.1.2", std::nullopt},
      {200, R"({"version":"0.10.0","url":"https://x/p","signature":"s"})", "0.10.0", std::nullopt},
      {500, "Erreur interne", std::nullopt, "Le serveur des mises à jour a répondu 500."},
      {404, "", std::nullopt, "Le serveur des mises à jour a répondu 404."},
      {200, "<html>", std::nullopt, "Le manifeste des mises à jour est illisible."},
      {200, R"(["0.1.2"])", std::nullopt, "Le manifeste des mises à jour est illisible."},
      {200, R"({"version":"0.1.2","url":"https://x/p"})", std::nullopt, "Le manifeste des mises à jour est illisible."},
      {200, R"({"version":"0.1.2","url":"","signature":"s"})", std::nullopt,
       "Le manifeste des mises à jour est illisible."},
      {200, R"({"version":12,"url":"https://x/p","signature":"s"})", std::nullopt,
       "Le manifeste des mises à jour est illisible."},
      {200, R"({"version":"0.1.2-beta","url":"https://x/p","signature":"s"})", std::nullopt,
       "La version publiée « 0.1.2-beta » est illisible."},
  };
  for (const auto& c : cas) {
    const auto lu = lireLeManifeste(c.statut, c.corps, "0.1.1");
    if (c.echec) {
      ASSERT_TRUE(std::holds_alternative<Echec>(lu)) << c.corps;
      EXPECT_EQ(std::get<Echec>(lu).texte, *c.echec);
      continue;
    }
    // The streamed message is evaluated only if the assertion fails, that is when lu holds the
    // Echec, so this std::get does not throw on a good reading.
    ASSERT_TRUE(std::holds_alternative<std::optional<Publication>>(lu)) << std::get<Echec>(lu).texte;
    const auto& publication = std::get<std::optional<Publication>>(lu);
    EXPECT_EQ(publication ? std::optional(publication->version) : std::nullopt, c.version) << c.corps;
    if (publication) {
      EXPECT_EQ(publication->url, "https://x/p");
    }
  }
}

}  // namespace
}  // namespace ambrelune::hote
