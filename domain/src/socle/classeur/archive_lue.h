// Reading a zip archive from untrusted bytes: the central directory is walked and checked at once
// (every offset and length against the buffer); a member is inflated only when asked, within the caps.
// The archive keeps views into `octets`, which must outlive it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::size_t PLAFOND_D_UN_MEMBRE = std::size_t{64} << 20;
inline constexpr std::size_t PLAFOND_DE_L_ARCHIVE = std::size_t{128} << 20;

class ArchiveLue {
 public:
  // Throws ClasseurIllisible: PAS_UN_CLASSEUR when the bytes are not a zip, CLASSEUR_ABIME when its
  // directory is damaged.
  explicit ArchiveLue(std::string_view octets);

  // The content of the member `nom` (with or without a leading slash), or null when there is none or
  // it is compressed by another method than stored or deflate. Throws ClasseurIllisible(CLASSEUR_ABIME)
  // past the caps, FluxDeflateAbime for a damaged stream.
  std::optional<std::string> membre(std::string_view nom);

 private:
  struct Membre {
    unsigned methode;
    std::string_view donnees;
  };
  std::map<std::string, Membre, std::less<>> membres_;
  std::size_t lusEnTout_ = 0;
};

}  // namespace ambrelune::socle
