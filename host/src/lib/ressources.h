// The web application's files, built into the executable: each stored brotli-compressed under its path
// (text beginning with "/"), found by path with the fallbacks that let a reload of any address of the
// application's router open the page. The table is read-only and lives as long as the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ambrelune::hote {

struct Ressource {
  std::string_view chemin;
  std::string_view type;
  std::span<const std::uint8_t> compresse;
  std::size_t taille;  // once decompressed
};

class TableDesRessources {
 public:
  // `ressources` sorted by path, and outliving the table.
  explicit TableDesRessources(std::span<const Ressource> ressources) : ressources_(ressources) {}

  // The path as it is, then followed by ".html", then by "/index.html", then "/index.html" itself;
  // null when none is there.
  const Ressource* servir(std::string_view chemin) const;
  std::span<const Ressource> toutes() const { return ressources_; }

 private:
  const Ressource* exacte(std::string_view chemin) const;
  std::span<const Ressource> ressources_;
};

// The table built from the web application's build output.
const TableDesRessources& ressourcesEmbarquees();

// The build leaves beside its files the compressed copies the company's server sends (name.br, name.gz):
// the table holds the files, not those copies.
inline bool copiePourLeServeur(std::string_view chemin) { return chemin.ends_with(".br") || chemin.ends_with(".gz"); }

// The stored bytes decompressed in full; null when they are not the brotli stream of `taille` bytes.
std::optional<std::vector<std::uint8_t>> decompresser(const Ressource& ressource);

}  // namespace ambrelune::hote
