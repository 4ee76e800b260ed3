// The server's one source of "now". Every instant the server writes or compares comes from an Horloge
// handed to it, so tests move time forward instead of waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ambrelune::serveur {

using Instant = std::chrono::system_clock::time_point;

class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual Instant maintenant() const = 0;
};

class HorlogeSysteme final : public Horloge {
 public:
  Instant maintenant() const override { return std::chrono::system_clock::now(); }
};

// ISO-8601 in UTC with milliseconds, as every synchronised instant is written: 2026-11-09T10:52:00.000Z.
std::string enTexteIso(Instant instant);
// Milliseconds since 1970, how server-only tables keep the instants they compare.
std::int64_t enMillisecondes(Instant instant);

}  // namespace ambrelune::serveur
