/*
 * Picks a content type from the last extension of the file name, ignoring ASCII case, and falls
 * back to the leading bytes when the extension is missing or not in the table. The result views
 * constant text, so it stays valid after the arguments are gone.
 */
#include "socle/types_de_contenu.h"

#include <array>
#include <utility>

namespace ambrelune::socle {
namespace {

constexpr std::string_view TEXTE_BRUT = "text/plain; charset=utf-8";
constexpr std::string_view OCTETS = "application/octet-stream";

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> PAR_EXTENSION{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", TEXTE_BRUT},
    {".xml", "application/xml"},
}};

bool commencePar(std::span<const std::uint8_t> octets, std::string_view signature) {
  if (octets.size() < signature.size()) return false;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    if (octets[i] != static_cast<std::uint8_t>(signature[i])) return false;
  }
  return true;
}

// Binary signatures are tried before the text guess, and unrecognised or empty content gives the
// generic octet type.
std::string_view parLeContenu(std::span<const std::uint8_t> debut) {
  // The explicit length is needed: the signature starts with a NUL, where a plain literal would
  // end.
  if (commencePar(debut, std::string_view("\0asm", 4))) return "application/wasm";
  if (commencePar(debut, "\x89PNG")) return "image/png";
  if (commencePar(debut, "wOF2")) return "font/woff2";
  std::size_t i = 0;
  while (i < debut.size() && (debut[i] == ' ' || debut[i] == '\t' || debut[i] == '\r' || debut[i] == '\n')) ++i;
  // After leading blanks, any `<` counts as HTML.
  if (i < debut.size() && debut[i] == '<') return "text/html; charset=utf-8";
  return OCTETS;
}

}  // namespace

std::string_view typeDeContenu(std::string_view chemin, std::span<const std::uint8_t> debut) {
  const auto barre = chemin.rfind('/');
  const auto nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
  const auto point = nom.rfind('.');
  // A name whose only dot comes first, such as ".json", has no extension and is judged by content.
  if (point != std::string_view::npos && point > 0) {
    const auto extension = nom.substr(point);
    for (const auto& [connue, type] : PAR_EXTENSION) {
      // Equal sizes keep ".js" from matching ".json" and the indexing below within bounds.
      if (extension.size() == connue.size()) {
        bool egale = true;
        for (std::size_t i = 0; i < connue.size() && egale; ++i) {
          const char c = extension[i];
          egale = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == connue[i];
        }
        if (egale) return type;
      }
    }
  }
  return parLeContenu(debut);
}

}  // namespace ambrelune::socle
