// The native sync client's timings, on its hand-moved clock: uploads spaced by a second, a failed
// upload tried again after five, a stream that does not answer given up after thirty.
#include "client_de_synchro.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "http/cadre.h"
#include "relais.h"
#include "societe_de_test.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// Runs a real server on its own thread and puts a relay in front of the uploads alone, so a test
// can cut an upload while the stream stays up. Delays are counted on `horloge`, so thirty seconds
// pass without waiting.
class ClientDeSynchroTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration: the port is bound before the thread
  // serves it and before the relay is pointed at it.
  ClientDeSynchroTest()
      : cadre(s.api, reglages()),
        port(cadre.lier()),
        fil([this] { cadre.servir(); }),
        relais(port, [] {}),
        base((s.dossier.chemin() / "appareil.db").string()) {}
  // The client goes while the server still answers. `arreter` must come before `join`, which waits
  // for `servir` to return, and a thread left unjoined would end the whole program.
  ~ClientDeSynchroTest() override {
    client.reset();
    cadre.arreter();
    fil.join();
  }

  static ReglagesDuCadre reglages() {
    ReglagesDuCadre r;
    // Port 0 lets the system pick a free one, which `lier` then returns.
    r.port = 0;
    return r;
  }
  static std::string adresse(int port) { return "http://127.0.0.1:" + std::to_string(port); }

  // Uploads through the relay, the stream straight from the server (or from `synchro`).
  void brancher(std::optional<std::string> synchro = std::nullopt) {
    client = std::make_unique<ClientDeSynchro>(
        base, ReglagesDuClient{adresse(relais.port()), synchro.value_or(adresse(port)), "keroval.localhost", s.jeton()},
        horloge);
  }

  void tournerJusquaLaPremiereDescente() {
    // Up to 200 turns of 20 ms, about four seconds of real time; `horloge` does not move here. A
    // failed ASSERT leaves this helper only, not the test that called it.
    for (int i = 0; i < 200 && !base.etat().premiereDescenteFaite; ++i) {
      client->tourner();
      client->attendreLeReseau(20ms);
    }
    ASSERT_TRUE(base.etat().premiereDescenteFaite);
  }

  void ecrireUnLot() {
    const Json donnees = {{"abonne_id", s.abonneId},
                          {"nom", "Station " + std::to_string(++lots)},
                          {"genre", "station"},
                          {"actif", 1},
                          {"cree_le", "2026-11-09T09:58:00.000Z"}};
    // The counter, already raised for the name above, is the last digit of the id, which keeps the
    // length of a UUID up to nine lots.
    const std::string id = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8" + std::to_string(lots);
    ASSERT_FALSE(base.ecrire({{"clients", "PUT", id, donnees}},
                             {s.abonneId, std::nullopt, POSTE, false, "2026-11-09T10:00:00.000Z"})
                     .refus);
  }

  std::int64_t enAttente() { return base.etat().lotsEnAttente; }

  // Moves the clock by `duree` and turns once; answers the lots still queued.
  std::int64_t apres(std::chrono::milliseconds duree) {
    horloge.avancer(duree);
    client->tourner();
    return enAttente();
  }

  SocieteDeTest s;
  Cadre cadre;
  int port;
  std::thread fil;
  Relais relais;
  HorlogeReglable horloge;
  localdb::Base base;
  std::unique_ptr<ClientDeSynchro> client;
  int lots = 0;
};

TEST_F(ClientDeSynchroTest, UploadsOneLotAtATimeASecondApart) {
  brancher();
  tournerJusquaLaPremiereDescente();
  ecrireUnLot();
  ecrireUnLot();
  // The first turn sends one lot of the two. The other stays through 0 and 999 ms and leaves at
  // 1000.
  EXPECT_EQ(apres(0ms), 1);
  EXPECT_EQ(apres(0ms), 1);
  EXPECT_EQ(apres(999ms), 1);
  EXPECT_EQ(apres(1ms), 0);
}

TEST_F(ClientDeSynchroTest, AFailedUploadIsTriedAgainAfterFiveSeconds) {
  brancher();
  tournerJusquaLaPremiereDescente();
  ecrireUnLot();
  // The cut falls on the upload only, since the stream does not pass through the relay. The lot
  // stays queued at 4999 ms and leaves at 5000.
  relais.armer(Coupure::pendantLaRequete);
  EXPECT_EQ(apres(0ms), 1) << "no answer";
  EXPECT_TRUE(client->connecte()) << "the stream goes on";
  EXPECT_EQ(apres(4999ms), 1);
  EXPECT_EQ(apres(1ms), 0);
}

TEST_F(ClientDeSynchroTest, AStreamThatDoesNotAnswerIsGivenUpAfterThirtySeconds) {
  // A socket that accepts connections into its backlog and never answers.
  const int muet = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so `bind` picks one and `getsockname` reads it back below.
  sockaddr_in adresseMuette{};
  adresseMuette.sin_family = AF_INET;
  adresseMuette.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof adresseMuette;
  ASSERT_EQ(bind(muet, reinterpret_cast<sockaddr*>(&adresseMuette), taille), 0);
  ASSERT_EQ(listen(muet, 4), 0);
  getsockname(muet, reinterpret_cast<sockaddr*>(&adresseMuette), &taille);

  brancher(adresse(ntohs(adresseMuette.sin_port)));
  client->tourner();
  EXPECT_TRUE(client->enConnexion());
  horloge.avancer(29999ms);
  client->tourner();
  EXPECT_TRUE(client->enConnexion());
  horloge.avancer(1ms);
  client->tourner();
  EXPECT_FALSE(client->enConnexion()) << "given up";
  // The five seconds count from the moment of giving up, 30000 ms after the first turn: nothing at
  // 34999, a new attempt at 35000.
  horloge.avancer(4999ms);
  client->tourner();
  EXPECT_FALSE(client->enConnexion());
  horloge.avancer(1ms);
  client->tourner();
  EXPECT_TRUE(client->enConnexion()) << "tried again five seconds later";
  client.reset();
  close(muet);
}

}  // namespace
}  // namespace ambrelune::serveur
