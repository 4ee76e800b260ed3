// The HTTP frame over loopback: CORS, limits, JSON errors, the web application beside the API, and the
// headers handed to the API.
#include "http/cadre.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "connexion_brute.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

// Exercises the HTTP frame through real sockets, with a server thread started for each test and
// stopped after it. Ordinary requests go through `client()`, while malformed, pipelined or slow
// ones are written byte by byte on raw connections. The limits are set very low (a 4096-byte body,
// a 1 s read, 8 connections per address), so that a test reaches them quickly. The web folder
// holds an index page and one stylesheet with known contents, which lets a test tell from the body
// which file was served.
class CadreSurLeReseau : public ::testing::Test {
 protected:
  // The web files are written before the frame is built, and the port is bound before the thread
  // starts, so `port` is known when the test body runs.
  CadreSurLeReseau() {
    std::filesystem::create_directories(web.chemin() / "assets");
    std::ofstream(web.chemin() / "index.html") << "<html>";
    std::ofstream(web.chemin() / "assets" / "a.css") << "body{}";
    ReglagesDuCadre reglages;
    // Port 0 lets the system choose a free port, which `lier` returns; runs side by side do not
    // collide.
    reglages.port = 0;
    reglages.web = web.chemin();
    reglages.origines = {"http://127.0.0.1:5173"};
    reglages.corpsMax = 4096;
    reglages.lecture = std::chrono::seconds(1);
    reglages.connexionsParAdresse = 8;
    cadre = std::make_unique<Cadre>(societe.api, reglages);
    port = cadre->lier();
    fil = std::thread([this] { cadre->servir(); });
  }
  // Stopping must come before joining: the thread is inside `servir`, and `join` would wait for
  // it.
  ~CadreSurLeReseau() override {
    cadre->arreter();
    fil.join();
  }

  // The default Host names the company whose API answers. Calling `set_default_headers` again
  // replaces the whole set, so a test that does so must give Host again.
  httplib::Client client() {
    httplib::Client c("127.0.0.1", port);
    c.set_default_headers({{"Host", "keroval.localhost"}});
    return c;
  }

  // A connection of our own, raw bytes in and out.
  int connecter() const { return connecterEnBrut(port); }
  // Sends what it can of `envoi` (the server may stop reading and close), then reads the answer until the
  // server closes; answers its status, 0 for none.
  int statutDe(const std::string& envoi) const {
    const int s = connecter();
    // A server that refuses early may close while bytes are still being sent. MSG_NOSIGNAL turns
    // the resulting SIGPIPE into an error return, and the loop then stops sending and goes on to
    // read the answer.
    for (std::size_t envoye = 0; envoye < envoi.size();) {
      const ssize_t n = send(s, envoi.data() + envoye, std::min<std::size_t>(envoi.size() - envoye, 65536), MSG_NOSIGNAL);
      if (n <= 0) break;
      envoye += static_cast<std::size_t>(n);
    }
    std::string recu;
    char tampon[4096];
    // Ends only when the server closes or the connection fails, so this helper suits requests
    // after which the server hangs up.
    for (ssize_t n; (n = recv(s, tampon, sizeof tampon, 0)) > 0;) recu.append(tampon, static_cast<std::size_t>(n));
    close(s);
    // "HTTP/1.1 " is 9 characters long, so for "HTTP/1.1 413 ..." the conversion starts at the 4
    // and stops at the space, giving 413.
    return recu.starts_with("HTTP/1.1 ") ? std::atoi(recu.c_str() + 9) : 0;
  }

  // `societe` owns the API the frame is built on, and is declared before it so that it outlives
  // it.
  SocieteDeTest societe;
  DossierTemporaire web;
  std::unique_ptr<Cadre> cadre;
  int port = 0;
  std::thread fil;
};

TEST_F(CadreSurLeReseau, PreflightsAreAnsweredForTheHostAndTheGivenOriginsOnly) {
  struct Cas {
    const char* origine;
    bool admise;
  };
  // The first origin is admitted without being in `reglages.origines`; the second is admitted
  // because the fixture lists it.
  const Cas cas[] = {{"ambrelune://localhost", true}, {"http://127.0.0.1:5173", true}, {"https://ailleurs.example", false}};
  for (const Cas& c : cas) {
    const auto r = client().Options("/api/auth/connexion", {{"Origin", c.origine},
                                                            {"Access-Control-Request-Method", "POST"},
                                                            {"Access-Control-Request-Headers", "authorization"}});
    ASSERT_TRUE(r) << c.origine;
    // An origin that is not admitted gets the same 204. The refusal lies in the missing
    // Allow-Origin header, read here as an empty string, and it is the browser that enforces it.
    EXPECT_EQ(r->status, 204);
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), c.admise ? c.origine : "") << c.origine;
    // The full list comes back even though the request asked for authorization alone.
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Headers"), "authorization, content-type, x-ambrelune-version");
    // The ordinary answer needs the header as well: after a successful preflight, a browser still
    // withholds a response that lacks it.
    const auto get = client().Get("/api/auth/abonne", {{"Origin", c.origine}});
    EXPECT_EQ(get->get_header_value("Access-Control-Allow-Origin"), c.admise ? c.origine : "") << c.origine;
  }
}

TEST_F(CadreSurLeReseau, EveryRefusalIsJsonWithAFrenchMessage) {
  struct Cas {
    const char* methode;
    const char* chemin;
    std::string corps;
    int statut;
    const char* message;
  };
  // The pairs show which check comes first. Without a session, the deactivation route answers 401
  // to "{}" but 413 to 5000 spaces, so size is judged before the session. A POST to /marketeur is
  // a 404, although a GET of an address outside the API yields the application.
  const Cas cas[] = {
      {"POST", "/api/inconnue", "{}", 404, "Cette adresse n'existe pas sur le serveur."},
      {"GET", "/api/inconnue", "", 404, "Cette adresse n'existe pas sur le serveur."},
      {"POST", "/marketeur", "{}", 404, "Cette adresse n'existe pas sur le serveur."},
      {"POST", "/api/auth/connexion", std::string(5000, ' '), 413, "La demande est trop grosse pour le serveur."},
      {"POST", "/api/auth/connexion", "[[[[", 400, "La demande n'est pas lisible."},
      {"POST", "/api/utilisateurs/3b241101-e2bb-4255-8caf-4136c566a962/desactiver", "{}", 401,
       "Votre session est terminée : reconnectez-vous."},
      {"POST", "/api/utilisateurs/3b241101-e2bb-4255-8caf-4136c566a962/desactiver", std::string(5000, ' '), 413,
       "La demande est trop grosse pour le serveur."},
      {"POST", "/api/utilisateurs/3b241101/desactiver/encore", "{}", 404, "Cette adresse n'existe pas sur le serveur."},
  };
  for (const Cas& c : cas) {
    const httplib::Headers origine = {{"Origin", "ambrelune://localhost"}};
    const auto r = std::string(c.methode) == "GET" ? client().Get(c.chemin, origine)
                                                   : client().Post(c.chemin, origine, c.corps, "application/json");
    ASSERT_TRUE(r) << c.chemin;
    // Exactly one: browsers reject an answer that carries Allow-Origin twice, which could happen
    // if both the frame and an error path added it.
    EXPECT_EQ(r->get_header_value_count("Access-Control-Allow-Origin"), 1U) << c.chemin;
    EXPECT_EQ(r->status, c.statut) << c.chemin;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=utf-8") << c.chemin;
    EXPECT_EQ(Json::parse(r->body)["message"], c.message) << c.chemin;
  }
}

TEST_F(CadreSurLeReseau, TheApplicationAnswersEveryNavigationOutsideTheApi) {
  EXPECT_EQ(client().Get("/assets/a.css")->body, "body{}");
  EXPECT_EQ(client().Get("/assets/a.css")->get_header_value("Content-Type"), "text/css; charset=utf-8");
  // No such file exists in the web folder: the index page is served so that the application can
  // route the address itself. The last case shows that /synchro is not covered by this fallback.
  EXPECT_EQ(client().Get("/marketeur/bons-de-livraison?page=2")->body, "<html>");
  EXPECT_EQ(client().Get("/")->body, "<html>");
  EXPECT_EQ(client().Get("/synchro/ailleurs")->status, 404);
}

TEST_F(CadreSurLeReseau, AWebFileTravelsAsItsCompressedCopyAndA304CarriesNoBody) {
  // The contents are a marker and not real gzip data, so the body proves which file was sent. The
  // copy appears after the server has started, so it has to be found without a restart.
  std::ofstream(web.chemin() / "assets" / "a.css.gz") << "GZbody{}";
  auto c = client();
  // Without this the HTTP client would try to decompress the marker and fail.
  c.set_decompress(false);
  const auto fichier = c.Get("/assets/a.css", {{"Accept-Encoding", "gzip, br"}});
  ASSERT_EQ(fichier->status, 200);
  EXPECT_EQ(fichier->body, "GZbody{}");
  EXPECT_EQ(fichier->get_header_value("Content-Encoding"), "gzip");
  EXPECT_EQ(fichier->get_header_value("Content-Type"), "text/css; charset=utf-8");
  EXPECT_EQ(fichier->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
  const std::string etiquette = fichier->get_header_value("ETag");

  // The 304 and the request after it on one raw connection (the HTTP client of the tests reads a 304
  // without a length up to the end of the connection): the 304 ends at its blank line and the
  // connection goes on.
  const int s = connecter();
  // The second request asks for the connection to be closed, which is what ends the read loop
  // below.
  const std::string deux = "GET /assets/a.css HTTP/1.1\r\nHost: keroval.localhost\r\nAccept-Encoding: gzip, br\r\n"
                           "If-None-Match: " + etiquette + "\r\n\r\n"
                           "GET / HTTP/1.1\r\nHost: keroval.localhost\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(send(s, deux.data(), deux.size(), MSG_NOSIGNAL), static_cast<ssize_t>(deux.size()));
  std::string recu;
  char tampon[4096];
  for (ssize_t n; (n = recv(s, tampon, sizeof tampon, 0)) > 0;) recu.append(tampon, static_cast<std::size_t>(n));
  close(s);
  // Everything after the first blank line must belong to the second answer. Had the 304 carried a
  // body, `second` would begin with it and not with a status line.
  const auto finDuPremier = recu.find("\r\n\r\n");
  ASSERT_NE(finDuPremier, std::string::npos) << recu;
  // The 4 characters of the blank line are kept, so that the ETag search, which includes a line
  // end, also matches when it is the last header.
  const std::string premier = recu.substr(0, finDuPremier + 4);
  const std::string second = recu.substr(finDuPremier + 4);
  EXPECT_TRUE(premier.starts_with("HTTP/1.1 304")) << recu;
  EXPECT_EQ(premier.find("Content-Length"), std::string::npos) << premier;
  EXPECT_NE(premier.find("ETag: " + etiquette + "\r\n"), std::string::npos) << premier;
  EXPECT_TRUE(second.starts_with("HTTP/1.1 200")) << recu;
  EXPECT_TRUE(second.ends_with("<html>")) << recu;
}

TEST_F(CadreSurLeReseau, TheHostTheBearerAndTheVersionReachTheApi) {
  const Json corps = {{"telephone", TELEPHONE},
                      {"motDePasse", MOT_DE_PASSE},
                      {"appareil",
                       {{"id", POSTE}, {"nom", "Poste du bureau"}, {"genre", "poste"}, {"secret", secretDe(POSTE)}}}};
  auto c = client();
  // These defaults go with both the login and the renewal, and the device row must then hold this
  // version.
  c.set_default_headers({{"Host", "keroval.localhost"}, {"X-Ambrelune-Version", "0.1.7"}});
  const auto connexion = c.Post("/api/auth/connexion", corps.dump(), "application/json");
  ASSERT_EQ(connexion->status, 200) << connexion->body;
  const std::string jeton = Json::parse(connexion->body)["jeton"];
  const auto renouvelee = c.Get("/api/auth/session", {{"Authorization", "Bearer " + jeton}});
  EXPECT_EQ(renouvelee->status, 200);
  EXPECT_EQ(societe.lire([](Connexion& x) { return lireLigne(x, "appareils", POSTE)->at("version_application"); }),
            "0.1.7");
  auto ailleurs = client();
  // This fixture creates no company for that host, so the address is unknown even though the path
  // is valid.
  ailleurs.set_default_headers({{"Host", "sabou.localhost"}});
  EXPECT_EQ(ailleurs.Get("/api/auth/abonne")->status, 404);
}

TEST_F(CadreSurLeReseau, HostileRequestsGetTheirBoundsAnswerAndTheServerGoesOn) {
  const std::string debut = "POST /api/auth/connexion HTTP/1.1\r\nHost: keroval.localhost\r\n";
  std::string morceaux;  // 5 MB in chunks of 1000 bytes, past a 4 KiB body
  // 3e8 is 1000 in hexadecimal, the size line of each chunk. The closing zero-size chunk is left
  // out, so the refusal has to come before the end of the body.
  for (int i = 0; i < 5000; ++i) morceaux += "3e8\r\n" + std::string(1000, ' ') + "\r\n";
  std::string entetes;  // 20 000 headers
  // Each line is 35 to 39 bytes long, about 770 KB in all.
  for (int i = 0; i < 20000; ++i) entetes += "X-En-Tete-" + std::to_string(i) + ": " + std::string(20, 'a') + "\r\n";
  struct Cas {
    const char* nom;
    std::string envoi;
    int statut;
  };
  // The declared body of 50,000,000 bytes is followed by a single one: the 413 must come from the
  // declared length, without waiting for the rest. The header block that never ends gets its 408
  // once the server stops waiting for the blank line.
  const Cas cas[] = {
      {"a chunked body past the bound", debut + "Transfer-Encoding: chunked\r\n\r\n" + morceaux, 413},
      {"a declared body past the bound", debut + "Content-Length: 50000000\r\n\r\n{", 413},
      {"a compressed body", debut + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\n\x1f\x8b\x08\x00", 415},
      {"a transfer coding other than chunked", debut + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 415},
      {"twenty thousand headers", debut + entetes + "\r\n", 431},
      {"an address past the header bound", "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"a header block that never ends", debut + "X-Lent: 1\r\n", 408},
      {"bytes that are no HTTP", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 400},
      {"a NUL in the address", std::string("GET /a%00b HTTP/1.1\r\n\r\n"), 400},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(statutDe(c.envoi), c.statut) << c.nom;
    // A normal request after each case shows that the refusal left the server able to serve
    // others.
    EXPECT_EQ(client().Get("/assets/a.css")->status, 200) << "after " << c.nom;
  }
}

TEST_F(CadreSurLeReseau, ABodyThatTricklesInIsCutAtItsDeadline) {
  const int s = connecter();
  // 4000 is under the 4096-byte limit, so the size check lets it through and only the pace can be
  // at fault.
  const std::string entete = "POST /api/auth/connexion HTTP/1.1\r\nHost: keroval.localhost\r\nContent-Length: 4000\r\n\r\n";
  ASSERT_EQ(send(s, entete.data(), entete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(entete.size()));
  // One byte every 200 ms: each wait is well within the read timeout (1 s), the rate far below the least.
  const auto debut = std::chrono::steady_clock::now();
  std::string recu;
  char tampon[4096];
  // At about 5 bytes a second the body would take some 800 s. The 8 s bound only keeps the test
  // from hanging; the real limit is the 3 s checked at the end.
  while (recu.empty() && std::chrono::steady_clock::now() - debut < std::chrono::seconds(8)) {
    if (send(s, " ", 1, MSG_NOSIGNAL) != 1) break;
    const timeval attente{0, 200 * 1000};
    // The receive timeout sets the pace: `recv` waits up to 200 ms for an early answer, then
    // fails, and the next byte is sent.
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
    const ssize_t n = recv(s, tampon, sizeof tampon, 0);
    if (n > 0) recu.append(tampon, static_cast<std::size_t>(n));
  }
  close(s);
  EXPECT_TRUE(recu.starts_with("HTTP/1.1 408")) << recu;
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(3));
}

TEST_F(CadreSurLeReseau, ConnectionsPerAddressAreCappedAndComeBack) {
  std::vector<int> ouvertes;
  // Eight silent connections fill the cap set in the fixture, so the ninth is turned away with
  // 503.
  for (int i = 0; i < 8; ++i) ouvertes.push_back(connecter());
  EXPECT_EQ(statutDe("GET /assets/a.css HTTP/1.1\r\n\r\n"), 503);
  for (int s : ouvertes) close(s);
  // The server sees them close as it reads them.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Starts at 503 to enter the loop, which then retries on a new connection until a place is free
  // or 10 s have passed.
  int statut = 503;
  while (statut == 503 && std::chrono::steady_clock::now() < limite) statut = client().Get("/assets/a.css")->status;
  EXPECT_EQ(statut, 200);
}

TEST_F(CadreSurLeReseau, RequestsSentTogetherAreAnsweredInOrderOnOneConnection) {
  const int s = connecter();
  const std::string deux = "GET /assets/a.css HTTP/1.1\r\nHost: keroval.localhost\r\n\r\n"
                           "GET /inconnue HTTP/1.1\r\nHost: keroval.localhost\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(send(s, deux.data(), deux.size(), MSG_NOSIGNAL), static_cast<ssize_t>(deux.size()));
  std::string recu;
  char tampon[4096];
  for (ssize_t n; (n = recv(s, tampon, sizeof tampon, 0)) > 0;) recu.append(tampon, static_cast<std::size_t>(n));
  close(s);
  // Searching from position 1 skips the status line of the first answer and finds that of the
  // second.
  const auto second = recu.find("HTTP/1.1 ", 1);
  ASSERT_NE(second, std::string::npos) << recu;
  EXPECT_TRUE(recu.starts_with("HTTP/1.1 200")) << recu;
  EXPECT_NE(recu.find("body{}"), std::string::npos);
  EXPECT_EQ(recu.substr(second, 12), "HTTP/1.1 200") << "an address outside the API gets the application";
}

}  // namespace
}  // namespace ambrelune::serveur
