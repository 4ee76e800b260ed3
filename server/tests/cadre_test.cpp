// The HTTP frame over loopback: CORS, limits, JSON errors, the web application beside the API, and the
// headers handed to the API.
#include "http/cadre.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

class CadreSurLeReseau : public ::testing::Test {
 protected:
  CadreSurLeReseau() {
    std::filesystem::create_directories(web.chemin() / "assets");
    std::ofstream(web.chemin() / "index.html") << "<html>";
    std::ofstream(web.chemin() / "assets" / "a.css") << "body{}";
    ReglagesDuCadre reglages;
    reglages.port = 0;
    reglages.web = web.chemin();
    reglages.origines = {"http://127.0.0.1:5173"};
    reglages.corpsMax = 4096;
    cadre = std::make_unique<Cadre>(societe.api, reglages);
    port = cadre->lier();
    fil = std::thread([this] { cadre->servir(); });
  }
  ~CadreSurLeReseau() override {
    cadre->arreter();
    fil.join();
  }

  httplib::Client client() {
    httplib::Client c("127.0.0.1", port);
    c.set_default_headers({{"Host", "keroval.localhost"}});
    return c;
  }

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
  const Cas cas[] = {{"ambrelune://localhost", true}, {"http://127.0.0.1:5173", true}, {"https://ailleurs.example", false}};
  for (const Cas& c : cas) {
    const auto r = client().Options("/api/auth/connexion", {{"Origin", c.origine},
                                                            {"Access-Control-Request-Method", "POST"},
                                                            {"Access-Control-Request-Headers", "authorization"}});
    ASSERT_TRUE(r) << c.origine;
    EXPECT_EQ(r->status, 204);
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), c.admise ? c.origine : "") << c.origine;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Headers"), "authorization, content-type, x-ambrelune-version");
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
    EXPECT_EQ(r->get_header_value_count("Access-Control-Allow-Origin"), 1U) << c.chemin;
    EXPECT_EQ(r->status, c.statut) << c.chemin;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=utf-8") << c.chemin;
    EXPECT_EQ(Json::parse(r->body)["message"], c.message) << c.chemin;
  }
}

TEST_F(CadreSurLeReseau, TheApplicationAnswersEveryNavigationOutsideTheApi) {
  EXPECT_EQ(client().Get("/assets/a.css")->body, "body{}");
  EXPECT_EQ(client().Get("/assets/a.css")->get_header_value("Content-Type"), "text/css; charset=utf-8");
  EXPECT_EQ(client().Get("/marketeur/bons-de-livraison?page=2")->body, "<html>");
  EXPECT_EQ(client().Get("/")->body, "<html>");
  EXPECT_EQ(client().Get("/synchro/ailleurs")->status, 404);
}

TEST_F(CadreSurLeReseau, TheHostTheBearerAndTheVersionReachTheApi) {
  const Json corps = {{"telephone", TELEPHONE},
                      {"motDePasse", MOT_DE_PASSE},
                      {"appareil",
                       {{"id", POSTE}, {"nom", "Poste du bureau"}, {"genre", "poste"}, {"secret", secretDe(POSTE)}}}};
  auto c = client();
  c.set_default_headers({{"Host", "keroval.localhost"}, {"X-Ambrelune-Version", "0.1.7"}});
  const auto connexion = c.Post("/api/auth/connexion", corps.dump(), "application/json");
  ASSERT_EQ(connexion->status, 200) << connexion->body;
  const std::string jeton = Json::parse(connexion->body)["jeton"];
  const auto renouvelee = c.Get("/api/auth/session", {{"Authorization", "Bearer " + jeton}});
  EXPECT_EQ(renouvelee->status, 200);
  EXPECT_EQ(societe.lire([](Connexion& x) { return lireLigne(x, "appareils", POSTE)->at("version_application"); }),
            "0.1.7");
  auto ailleurs = client();
  ailleurs.set_default_headers({{"Host", "sabou.localhost"}});
  EXPECT_EQ(ailleurs.Get("/api/auth/abonne")->status, 404);
}

}  // namespace
}  // namespace ambrelune::serveur
