/*
 * Checks how a path gets its content type: by its extension if it has one, in either case,
 * otherwise by the first bytes of the content. When neither is recognised the answer is
 * application/octet-stream.
 */
#include "socle/types_de_contenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace ambrelune::socle {
namespace {

TEST(TypeDeContenu, ParLExtensionSinonParLesPremiersOctets) {
  struct Cas {
    const char* chemin;
    // A std::string with an explicit length, because the WebAssembly signature starts with a NUL
    // byte: built from the bare literal, it would be empty.
    std::string debut;
    const char* type;
  };
  // The last extension decides, so index-C1.js.map is JSON and not JavaScript. The HTML case
  // starts with a newline and spaces, which must not hide the doctype.
  const Cas cas[] = {
      {"/index.html", "", "text/html; charset=utf-8"},
      {"/assets/index-C1.js", "", "text/javascript; charset=utf-8"},
      {"/assets/base.worker-X.mjs", "", "text/javascript; charset=utf-8"},
      {"/assets/index-C1.css", "", "text/css; charset=utf-8"},
      {"/assets/index-C1.js.map", "", "application/json"},
      {"/donnees.json", "", "application/json"},
      {"/lisez-moi.txt", "", "text/plain; charset=utf-8"},
      {"/manifest.webmanifest", "", "application/manifest+json"},
      {"/assets/sqlite3-X.wasm", "", "application/wasm"},
      {"/icone.svg", "", "image/svg+xml"},
      {"/icone-192.png", "", "image/png"},
      {"/files/inter-latin-wght-normal.woff2", "", "font/woff2"},
      {"/ICONE.PNG", "", "image/png"},
      {"/module", std::string("\0asm\1\0\0\0", 8), "application/wasm"},
      {"/image", "\x89PNG\r\n", "image/png"},
      {"/police", "wOF2", "font/woff2"},
      {"/page", "\n  <!doctype html>", "text/html; charset=utf-8"},
      {"/.gitkeep", "", "application/octet-stream"},
      {"/donnees.inconnu", "xyz", "application/octet-stream"},
  };
  for (const auto& c : cas) {
    const auto debut = std::span(reinterpret_cast<const std::uint8_t*>(c.debut.data()), c.debut.size());
    EXPECT_EQ(typeDeContenu(c.chemin, debut), c.type) << c.chemin;
  }
}

}  // namespace
}  // namespace ambrelune::socle
