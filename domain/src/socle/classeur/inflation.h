// Inflating a raw deflate stream (RFC 1951), the same code natively and in WebAssembly. The stream is
// untrusted: every read is bounded by its bytes, and the output by the caller's cap.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ambrelune::socle {

// A damaged stream: a bad block type or code, a distance before the start, a cut stream.
class FluxDeflateAbime : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The inflated bytes, or null as soon as they would pass `plafond`. Throws FluxDeflateAbime.
std::optional<std::string> infler(std::string_view flux, std::size_t plafond);

}  // namespace ambrelune::socle
