// Hostile loads over loopback: what a client may hold of the server's places, threads and memory, and
// what it costs the others. Each figure is bounded by a real deadline on real sockets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <thread>

#include "administration/societes.h"
#include "connexion_brute.h"
#include "http/cadre.h"
#include "remontee/lots_recus.h"
#include "serveur_lance.h"
#include "socle/formats.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// Measures how much one company's heavy or silent clients cost another, in elapsed time and in
// memory. The fixture runs a frame and two companies inside the test process: requests go straight
// to the `Api` object, and the streams go over loopback sockets to the frame built on that same
// object, so a change uploaded one way reaches a stream opened the other way. The last test uses
// the separate server process. Loads are built first, then the time is taken around a single
// request from the other party.
void envoyer(int s, const std::string& octets) {
  ASSERT_EQ(send(s, octets.data(), octets.size(), MSG_NOSIGNAL), static_cast<ssize_t>(octets.size()));
}

// The resident memory of this process, in bytes.
std::int64_t memoireResidente() {
  // statm counts in pages and its second field is the resident part: with 4096-byte pages, 2560
  // pages give 10,485,760 bytes. As the fixture's frame runs in this process, the figure covers
  // the server and the test together.
  std::ifstream statm("/proc/self/statm");
  std::int64_t taille = 0, residente = 0;
  statm >> taille >> residente;
  return residente * sysconf(_SC_PAGESIZE);
}

// One write in the form the upload route takes: the id stands beside `donnees`, not inside it.
Json nouveauClient(const std::string& abonneId, const std::string& id, const std::string& nom) {
  return {{"table", "clients"},
          {"operation", "PUT"},
          {"id", id},
          {"donnees",
           {{"abonne_id", abonneId}, {"nom", nom}, {"genre", "station"}, {"actif", 1}, {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
}

// The padding gives 8, 4, 4, 4 and 12 digits with four hyphens, 36 characters plus the terminator.
// For example, (9, 99999) gives 00000009-0000-4000-8000-000000099999.
std::string uuid(int rang, int n) {
  char id[37];
  std::snprintf(id, sizeof id, "%08d-0000-4000-8000-%012d", rang, n);
  return id;
}

// Two companies behind one frame with its default settings: Keroval, and Sabou beside it.
class DeuxSocietes : public ::testing::Test {
 protected:
  // `api` is built from the directory and clock of `s`, which is therefore declared before it. It
  // is a separate object from the API that `s` carries.
  DeuxSocietes() : api({s.annuaire, s.horloge, motsDePasseDesTests(), std::make_shared<Diffusion>()}) {
    // Only the code and the name change, so the same telephone and password open a session in
    // either company.
    NouvelleSociete sabou = SocieteDeTest::societeKeroval();
    sabou.code = "sabou";
    sabou.nom = "Sabou Pétrole";
    // `std::get` throws if the creation was refused, which stops the test before it runs with half
    // a setup.
    sabouId = std::get<SocieteCreee>(creerSociete(s.annuaire, motsDePasseDesTests(), sabou, s.horloge.maintenant())).abonneId;
    ReglagesDuCadre reglages;
    // Only the port is set: the tests run against the default caps.
    reglages.port = 0;
    cadre = std::make_unique<Cadre>(api, reglages);
    port = cadre->lier();
    fil = std::thread([this] { cadre->servir(); });
  }
  ~DeuxSocietes() override {
    cadre->arreter();
    fil.join();
  }

  // Calls the API without a socket. The company is chosen by the host name, a null body becomes an
  // empty one, and an empty token sends no Authorization at all.
  Reponse appeler(const std::string& societe, const std::string& methode, const std::string& chemin, const Json& corps,
                  const std::string& jeton = "") {
    return api.traiter({methode, chemin, societe + ".localhost", "0.1.1",
                        jeton.empty() ? std::nullopt : std::optional("Bearer " + jeton), corps.is_null() ? "" : corps.dump()});
  }
  std::string jeton(const std::string& societe, const std::string& appareil) {
    const Json corps = {{"telephone", TELEPHONE},
                        {"motDePasse", MOT_DE_PASSE},
                        {"appareil", {{"id", appareil}, {"nom", "Poste"}, {"genre", "poste"}, {"secret", secretDe(appareil)}}}};
    return corpsDe(appeler(societe, "POST", "/api/auth/connexion", corps))["jeton"];
  }
  // The stream is opened with this token, obtained from a session token, and not with the session
  // token itself.
  std::string jetonDeSynchro(const std::string& societe, const std::string& session) {
    return corpsDe(appeler(societe, "POST", "/api/sync/jeton", {{"dernierBon", nullptr}}, session))["jeton"];
  }
  // Sends a single lot, so its verdict is the first entry of `resultats`.
  Reponse remonter(const std::string& societe, const std::string& session, const std::string& lot,
                   const std::vector<Json>& ecritures) {
    return appeler(societe, "POST", "/api/sync/remontee",
                   {{"lots", Json::array({{{"id", lot}, {"ecritures", Json(ecritures)}}})}, {"dernierBon", nullptr}}, session);
  }

  SocieteDeTest s;
  std::string sabouId;
  Api api;
  std::unique_ptr<Cadre> cadre;
  int port = 0;
  std::thread fil;
};

TEST_F(DeuxSocietes, StreamsThatNeverReadCostTheirOwnBufferAndSlowNoOtherCompany) {
  // A first download far larger than what the sockets buffer.
  s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    // Written straight into the database, without going through uploads. The names alone make
    // 20,000 × 198 bytes, nearly 4 MB for each stream that downloads them.
    for (int i = 0; i < 20000; ++i) {
      Json ligne = nouveauClient(s.abonneId, "", "Station " + std::string(190, 'x'))["donnees"];
      ligne["id"] = "client-" + std::to_string(i);
      creerLigne(c, "clients", ligne, "2026-11-09T10:00:00.000Z");
    }
  });
  // Sabou's workstation follows its stream.
  const std::string sabou = jeton("sabou", POSTE);
  std::mutex mutex;
  std::condition_variable signal;
  std::string recu;
  // Declared outside the thread so that `stop` can be called on it from the test at the end.
  httplib::Client lecteur("127.0.0.1", port);
  std::thread suivi([&] {
    lecteur.Get("/synchro/flux", {{"Host", "sabou.localhost"}, {"Authorization", "Bearer " + jetonDeSynchro("sabou", sabou)}},
                [&](const char* octets, std::size_t taille) {
                  std::lock_guard verrou(mutex);
                  // Everything received is kept, so a text split between two chunks is still
                  // found, as is one that arrived before anyone waited for it.
                  recu.append(octets, taille);
                  signal.notify_all();
                  return true;
                });
  });
  const auto attendre = [&](std::string_view texte, std::chrono::milliseconds delai) {
    std::unique_lock verrou(mutex);
    return signal.wait_for(verrou, delai, [&] { return recu.find(texte) != std::string::npos; });
  };
  // Sabou's stream must have finished its first download before the load begins, or the delay
  // measured later would include it.
  ASSERT_TRUE(attendre("\"type\":\"point\"", 10s));

  // One Keroval account opens eight streams (four a device, as the caps allow) and reads none.
  const std::int64_t avant = memoireResidente();
  std::vector<int> muets;
  for (const char* appareil : {POSTE, TELEPHONE_PORTABLE}) {
    const std::string session = jeton("keroval", appareil);
    for (int i = 0; i < 4; ++i) {
      const int muet = connecterEnBrut(port, "127.0.0.1", 4096);
      envoyer(muet, "GET /synchro/flux HTTP/1.1\r\nHost: keroval.localhost\r\nAuthorization: Bearer " +
                        jetonDeSynchro("keroval", session) + "\r\n\r\n");
      char premier;
      // Blocks until the server has begun to answer, so all eight streams are active before the
      // measurement. MSG_PEEK leaves the byte in the socket, and nothing is ever consumed.
      ASSERT_EQ(recv(muet, &premier, 1, MSG_PEEK), 1) << "its answer began";
      muets.push_back(muet);
    }
  }

  const auto debut = Horloge::now();
  ASSERT_EQ(corpsDe(remonter("sabou", sabou, "1", {nouveauClient(sabouId, uuid(1, 1), "Station Dixinn")}))["resultats"][0]["accepte"],
            true);
  EXPECT_TRUE(attendre("Station Dixinn", 1s)) << "Sabou's change reaches its device at once";
  std::cout << "changement de l'autre société reçu en "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count() << " ms, mémoire +"
            << (memoireResidente() - avant) / (1024 * 1024) << " Mo\n";
  // The bound is for all eight unread streams together, a little over 6 MB each.
  EXPECT_LT(memoireResidente() - avant, 50 * 1024 * 1024);
  for (int muet : muets) close(muet);
  // Stopping the client makes the endless `Get` return; without it `join` would never finish.
  lecteur.stop();
  suivi.join();
}

TEST_F(DeuxSocietes, ALotAtTheWriteBoundIsReplayedQuicklyAndSlowsNoOtherCompany) {
  const std::string keroval = jeton("keroval", POSTE);
  const std::string sabou = jeton("sabou", POSTE);
  // A company that already holds many clients, grown lot after lot.
  const int lots = 10;
  for (int l = 1; l <= lots; ++l) {
    std::vector<Json> ecritures;
    // The bound is 2000 writes, so ten full lots leave Keroval with 20,000 clients before the
    // timing starts.
    for (std::size_t i = 0; i < ECRITURES_PAR_LOT_MAX; ++i) {
      ecritures.push_back(nouveauClient(s.abonneId, uuid(l, static_cast<int>(i)), "Client " + uuid(l, static_cast<int>(i))));
    }
    ASSERT_EQ(corpsDe(remonter("keroval", keroval, std::to_string(l), ecritures))["resultats"][0]["accepte"], true);
  }
  std::vector<Json> lot;
  for (std::size_t i = 0; i < ECRITURES_PAR_LOT_MAX; ++i) {
    lot.push_back(nouveauClient(s.abonneId, uuid(9, static_cast<int>(i)), "Client " + uuid(9, static_cast<int>(i))));
  }

  // Another company's device uploads one lot after the other all the while.
  std::atomic<bool> fini = false;
  // Needs no lock: only the neighbour's thread writes it while that thread runs, and the test
  // reads it after `join`.
  std::chrono::milliseconds plusLent{0};
  std::thread voisin([&] {
    for (int n = 1; !fini; ++n) {
      const auto debut = Horloge::now();
      remonter("sabou", sabou, std::to_string(n), {nouveauClient(sabouId, uuid(1, n), "Station " + std::to_string(n))});
      plusLent = std::max(plusLent, std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut));
    }
  });
  const auto debut = Horloge::now();
  // Runs while the neighbour uploads without pause, so both figures come from the same moment.
  const Reponse r = remonter("keroval", keroval, std::to_string(lots + 1), lot);
  const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut);
  fini = true;
  voisin.join();
  ASSERT_EQ(corpsDe(r)["resultats"][0]["accepte"], true);
  std::cout << "lot de " << ECRITURES_PAR_LOT_MAX << " créations après " << lots * ECRITURES_PAR_LOT_MAX
            << " clients : " << duree.count() << " ms ; envoi le plus lent de l'autre société : " << plusLent.count()
            << " ms\n";
  // Two separate limits: how long the large lot may take, and how long it may hold up a single
  // small upload of the other company.
  EXPECT_LT(duree, 2s);
  EXPECT_LT(plusLent, 500ms);

  // One write more than the bound: the lot is refused whole, and the device goes on with its queue.
  lot.push_back(nouveauClient(s.abonneId, uuid(9, 99999), "Un de trop"));
  EXPECT_EQ(corpsDe(remonter("keroval", keroval, std::to_string(lots + 2), lot))["resultats"][0]["accepte"], false);
  const Json refus = s.lire([&](Connexion& c) { return lireLignes(c, "envois_refuses", "abonne_id", s.abonneId); }).back();
  EXPECT_EQ(refus["code"], "lot_trop_grand");
  // The numbers go through the same formatter as the product's, so the comparison does not depend
  // on how thousands are separated.
  EXPECT_EQ(refus["message"], "Ce lot compte " + socle::formaterEntier(2'001) + " écritures : le serveur en reçoit " +
                                  socle::formaterEntier(2'000) + " au plus.");
}

// Over the binary: every place of the server held by bodies that trickle in.
TEST(ChargesHostiles, BodiesThatTrickleInNeverKeepOutAClientThatMakesProgress) {
  SocieteDeTest s;
  ServeurLance serveur(s.dossier.chemin());
  // Read for its default connection limit, so the number of slow clients follows that setting if
  // it changes.
  const ReglagesDuCadre parDefaut;
  std::vector<int> lentes;
  for (std::size_t i = 0; i < parDefaut.connexionsAuPlus; ++i) {
    // 500 from each address, under the cap of one address.
    const std::string depuis = "127.0.1." + std::to_string(1 + i / 500);
    const int lente = connecterEnBrut(serveur.port(), depuis.c_str());
    // Announces 100,000 bytes and sends one, which leaves the server waiting for the rest of the
    // body.
    envoyer(lente, "POST /api/sync/remontee HTTP/1.1\r\nHost: keroval.localhost\r\nContent-Length: 100000\r\n\r\n{");
    lentes.push_back(lente);
  }
  // Each held one byte more, so that none is idle.
  for (int lente : lentes) send(lente, " ", 1, MSG_NOSIGNAL);

  const auto debut = Horloge::now();
  // Comes from an address none of the slow connections use, so the per-address cap plays no part:
  // what is tested is whether the server finds it a place.
  httplib::Client frais("127.0.0.1", serveur.port());
  frais.set_connection_timeout(5s);
  const auto r = frais.Get("/api/auth/abonne", {{"Host", "keroval.localhost"}});
  const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut);
  // Checked before the status is read, because a refused or expired connection gives an empty
  // result.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // About 300 ms alone on two cores: three times that, so that a busy machine does not fail it.
  EXPECT_LT(duree, 3s);
  std::cout << "client frais servi en " << duree.count() << " ms parmi " << lentes.size() << " corps lents\n";
  for (int lente : lentes) close(lente);
}

}  // namespace
}  // namespace ambrelune::serveur
