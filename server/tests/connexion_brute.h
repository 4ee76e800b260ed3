// A raw connection of a test to the server on a loopback port: bytes in and out as the test writes
// them, from a loopback address of its choice and with a receive buffer as small as it asks, reads
// given up after ten seconds.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace ambrelune::serveur {

inline int connecterEnBrut(int port, const char* depuis = nullptr, int tamponDeReception = 0) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (tamponDeReception > 0) setsockopt(s, SOL_SOCKET, SO_RCVBUF, &tamponDeReception, sizeof tamponDeReception);
  if (depuis) {
    sockaddr_in locale{};
    locale.sin_family = AF_INET;
    inet_pton(AF_INET, depuis, &locale.sin_addr);
    EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&locale), sizeof locale), 0) << depuis;
  }
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(static_cast<std::uint16_t>(port));
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  const timeval delai{10, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  return s;
}

}  // namespace ambrelune::serveur
