// The download credential and the sync stream, in process: the stream's turns are driven by hand and
// what it sends is collected, line by line.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "http/cadre.h"
#include "localdb/protocole.h"
#include "remontee/lots_recus.h"
#include "socle/catalogue.h"
#include "socle/unicode.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"
#include "synchro/flux.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// The id of the client that the tests create, change and delete through uploads; a shared id lets
// a later lot aim at the row of an earlier one.
constexpr const char* CLIENT = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";

// The lines a stream sent, each parsed, and the length of the longest.
struct Reception {
  std::vector<Json> lignes;
  std::size_t plusLongue = 0;
  bool ouvert = true;  // false once the client is gone
  // The callback keeps a pointer to this object, so the Reception must outlive the turn it is
  // passed to. Once `ouvert` is false it records nothing and answers false, which is how a stream
  // learns that its client has gone.
  std::function<bool(std::string_view)> envoyer() {
    return [this](std::string_view octets) {
      if (!ouvert) return false;
      std::size_t debut = 0;
      // One send may carry several lines. For "{}\n[]\n", `debut` goes 0, 3, 6 and ends equal to
      // the size; a send cut inside a line would leave it short and fail the check below. The
      // length kept leaves out the newline.
      for (std::size_t fin; (fin = octets.find('\n', debut)) != std::string_view::npos; debut = fin + 1) {
        lignes.push_back(Json::parse(octets.substr(debut, fin - debut)));
        plusLongue = std::max(plusLongue, fin - debut);
      }
      EXPECT_EQ(debut, octets.size()) << "un envoi finit au milieu d'une ligne";
      return true;
    };
  }
  std::vector<std::string> types() const {
    std::vector<std::string> t;
    for (const Json& l : lignes) t.push_back(l["type"]);
    return t;
  }
};

// Runs the API without a network: requests go straight to `api.traiter`, and a test moves a stream
// forward by calling `continuer` on the Suite it was answered.
class Synchro : public ::testing::Test {
 protected:
  // The keep-alive delay of an hour keeps `veille` lines out of tests that compare exact lists of
  // types. The closing 2 is the number of streams a device may hold open, which the cap test
  // relies on.
  explicit Synchro(ReglagesDuFlux reglages = {1h, 1ms, 6, 4, 2})
      : diffusion(std::make_shared<Diffusion>(reglages)),
        api({s.annuaire, s.horloge, motsDePasseDesTests(), diffusion}),
        jetonDeSession(jetonDe(api)) {}

  // Signs in as the test device and returns the session token. The constructor calls it to fill
  // `jetonDeSession`, so it may use nothing declared after `api`.
  std::string jetonDe(Api& avec) {
    Requete r{"POST",
              "/api/auth/connexion",
              "keroval.localhost",
              "0.1.1",
              std::nullopt,
              Json{{"telephone", TELEPHONE},
                   {"motDePasse", MOT_DE_PASSE},
                   {"appareil",
                    {{"id", POSTE}, {"nom", "Poste du bureau"}, {"genre", "poste"}, {"secret", secretDe(POSTE)}}}}
                  .dump()};
    return corpsDe(avec.traiter(r))["jeton"];
  }

  // Parameters are a list of pairs rather than a map, so that a test can send the same name twice.
  Reponse appeler(const std::string& methode, const std::string& chemin, const std::string& corps,
                  const std::optional<std::string>& autorisation,
                  std::vector<std::pair<std::string, std::string>> parametres = {}) {
    return api.traiter({methode, chemin, "keroval.localhost", "0.1.1", autorisation, corps, std::move(parametres)});
  }

  // Needs the session token, while opening the stream needs the short-lived credential answered
  // here; the two are not interchangeable.
  Reponse demanderUnJeton(const std::string& corps = R"({"dernierBon":null})") {
    return appeler("POST", "/api/sync/jeton", corps, "Bearer " + jetonDeSession);
  }

  std::string jetonDeSynchro() { return corpsDe(demanderUnJeton())["jeton"]; }

  Reponse ouvrir(const std::string& jeton, std::vector<std::pair<std::string, std::string>> parametres = {}) {
    return appeler("GET", "/synchro/flux", "", "Bearer " + jeton, std::move(parametres));
  }

  // Takes a new credential at each call, so advancing the clock or opening an earlier stream does
  // not affect it. The Suite is shared, so it outlives the Reponse it came in.
  std::shared_ptr<Suite> flux(std::vector<std::pair<std::string, std::string>> parametres = {}) {
    Reponse r = ouvrir(jetonDeSynchro(), std::move(parametres));
    EXPECT_EQ(r.statut, 200) << r.corps;
    EXPECT_EQ(r.typeDeContenu, "application/x-ndjson");
    return r.suite;
  }

  // Sends one lot of one write and returns the verdict on it. The request itself succeeds even
  // when the lot is refused, and `lot` is the number that comes back as `dernierLotDecide`.
  bool remonter(const std::string& lot, const Json& ecriture) {
    const Json corps = {{"lots", Json::array({{{"id", lot}, {"ecritures", Json::array({ecriture})}}})},
                        {"dernierBon", nullptr}};
    const Reponse r = appeler("POST", "/api/sync/remontee", corps.dump(), "Bearer " + jetonDeSession);
    return corpsDe(r)["resultats"][0]["accepte"];
  }

  // The id stands beside `donnees`, not inside it, as the upload format wants. Callers that write
  // the row directly must add "id" to the data themselves.
  Json nouveauClient(const std::string& id, const char* nom) {
    return {{"table", "clients"},
            {"operation", "PUT"},
            {"id", id},
            {"donnees",
             {{"abonne_id", s.abonneId},
              {"nom", nom},
              {"genre", "station"},
              {"actif", 1},
              {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
  }

  // `nombre` stations of some 400 bytes a line, client-0 onwards.
  void creerDesClients(int nombre) {
    // The rows go in through a single write, so they are one commit for the streams, and they
    // bypass the upload path.
    s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
      for (int i = 0; i < nombre; ++i) {
        Json ligne = nouveauClient("", "Station")["donnees"];
        ligne["id"] = "client-" + std::to_string(i);
        ligne["nom"] = "Station " + std::to_string(i) + " " + std::string(100, 'x');
        creerLigne(c, "clients", ligne, "2026-11-09T10:00:00.000Z");
      }
    });
  }

  // The order of these four is needed: members are built in declaration order, `api` takes the
  // company and `diffusion`, and the session token is obtained through `api`.
  SocieteDeTest s;
  std::shared_ptr<Diffusion> diffusion;
  Api api;
  std::string jetonDeSession;
};

TEST_F(Synchro, ACredentialNeedsASessionAndAReadableNote) {
  struct Cas {
    const char* nom;
    std::optional<std::string> autorisation;
    std::string corps;
    int statut;
  };
  const std::string session = "Bearer " + jetonDeSession;
  // The case with a readable note must stay last: the row read after the loop has to show its
  // number, 41. In the unreadable note the year is a string instead of a number.
  for (const Cas& cas : std::vector<Cas>{
           {"sans session", std::nullopt, R"({"dernierBon":null})", 401},
           {"jeton inconnu", "Bearer " + std::string(43, 'a'), R"({"dernierBon":null})", 401},
           {"corps illisible", session, "[]", 400},
           {"bon illisible", session, R"({"dernierBon":{"annee":"2026","numero":3}})", 400},
           {"sans bon", session, R"({"dernierBon":null})", 200},
           {"bon du poste émetteur", session, R"({"dernierBon":{"annee":2026,"numero":41}})", 200},
       }) {
    const Reponse r = appeler("POST", "/api/sync/jeton", cas.corps, cas.autorisation);
    EXPECT_EQ(r.statut, cas.statut) << cas.nom << " : " << r.corps;
  }
  const Json appareil = *s.lire([&](Connexion& c) { return lireLigne(c, "appareils", POSTE); });
  EXPECT_EQ(appareil["dernier_bon_numero"], 41);
}

TEST_F(Synchro, TheCredentialIsKeptOnlyAsAHashAndLastsAMinute) {
  const std::string jeton = jetonDeSynchro();
  const auto enClair = s.lire([&](Connexion& c) {
    // Looks for the credential itself in the hash column; finding it there would mean it was
    // stored in clear.
    Instruction l(c, "SELECT count(*) FROM serveur_jetons_synchro WHERE empreinte = ?");
    l.lier(1, jeton).avancer();
    return l.entier(0);
  });
  EXPECT_EQ(enClair, 0);
  EXPECT_EQ(ouvrir(jeton).statut, 200);
  // The test clock is moved, so nothing really waits. The same credential was accepted just
  // before, so its age is what makes it refused now.
  s.horloge.avancer(61s);
  EXPECT_EQ(ouvrir(jeton).statut, 401);
  EXPECT_EQ(ouvrir(jetonDeSession).statut, 401) << "a session token is not a download credential";
}

TEST_F(Synchro, AnUnreadablePositionIsRefused) {
  const std::string jeton = jetonDeSynchro();
  // A readable position is two plain whole numbers joined by one dot. Signs, exponents, spaces and
  // a missing half are refused, and so is a number of 16 digits.
  for (const char* depuis : {"", "12", "12.", ".3", "1.2.3", "-1.0", "1e3.0", "a.b", "1234567890123456.0", " 1.0"}) {
    EXPECT_EQ(ouvrir(jeton, {{"depuis", depuis}}).statut, 400) << depuis;
  }
  // Each value is good by itself; giving the parameter twice is what is refused. The last request
  // then shows that the credential was valid all along, so the 400s came from the position.
  EXPECT_EQ(ouvrir(jeton, {{"depuis", "0.0"}, {"depuis", "0.0"}}).statut, 400);
  EXPECT_EQ(ouvrir(jeton, {{"depuis", "0.0"}}).statut, 200);
}

TEST_F(Synchro, TheFirstTurnSendsEveryRowThenACheckpoint) {
  Reception recue;
  // The test company is small enough for its whole content to fit in one turn, so the checkpoint
  // is already the last line.
  ASSERT_TRUE(flux()->continuer(recue.envoyer()));
  ASSERT_GE(recue.lignes.size(), 2u);
  const Json& point = recue.lignes.back();
  EXPECT_EQ(point["type"], "point");
  EXPECT_EQ(point["dernierLotDecide"], 0);
  std::int64_t precedente = 0;
  bool abonne = false;
  // Stops before the last line, which is the checkpoint. The comparison is strict, so two rows
  // with the same version would fail too.
  for (std::size_t i = 0; i + 1 < recue.lignes.size(); ++i) {
    const Json& ligne = recue.lignes[i];
    EXPECT_EQ(ligne["type"], "ligne");
    EXPECT_GT(ligne["version"].get<std::int64_t>(), precedente) << "in the order of the changes";
    precedente = ligne["version"];
    abonne = abonne || (ligne["table"] == "abonnes" && ligne["id"] == s.abonneId);
  }
  EXPECT_TRUE(abonne);
  const std::string position = point["position"];
  // The position joins the last company version sent and the national one, still 0 here: if the
  // last row has version 57, it reads "57.0".
  EXPECT_EQ(position, std::to_string(precedente) + ".0");
}

TEST_F(Synchro, LaterTurnsSendEachCommitWithTheWriteCheckpoint) {
  auto suite = flux();
  Reception recue;
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  recue.lignes.clear();
  // A turn with nothing to send still answers true: the stream stays open, and silence is not an
  // end.
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  EXPECT_TRUE(recue.lignes.empty()) << "nothing new, no keep-alive before its time";

  // The client, then the journal row of its creation's gesture (`actif`).
  ASSERT_TRUE(remonter("7", nouveauClient(CLIENT, "Station Kaloum")));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_EQ(recue.types(), (std::vector<std::string>{"ligne", "ligne", "point"}));
  EXPECT_EQ(recue.lignes[0]["table"], "clients");
  EXPECT_EQ(recue.lignes[0]["ligne"]["nom"], "Station Kaloum");
  EXPECT_EQ(recue.lignes[1]["table"], "journal_gestes");
  EXPECT_EQ(recue.lignes[2]["dernierLotDecide"], 7);

  // A refused lot moves the write checkpoint and sends its refusal.
  recue.lignes.clear();
  // The boolean is what gets this lot refused, since `actif` travels as a number; the same change
  // written with 0 is accepted in the journal test below. A refused lot still counts as decided,
  // so the checkpoint moves to 8 and the device need not send it again.
  ASSERT_FALSE(
      remonter("8", {{"table", "clients"}, {"operation", "PATCH"}, {"id", CLIENT}, {"donnees", {{"actif", true}}}}));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_EQ(recue.types(), (std::vector<std::string>{"ligne", "point"}));
  EXPECT_EQ(recue.lignes[0]["table"], "envois_refuses");
  EXPECT_EQ(recue.lignes[1]["dernierLotDecide"], 8);

  recue.lignes.clear();
  // A deletion comes down as a `suppression` line, and unlike the creation it brings no journal
  // row with it.
  ASSERT_TRUE(remonter("9", {{"table", "clients"}, {"operation", "DELETE"}, {"id", CLIENT}, {"donnees", nullptr}}));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_EQ(recue.types(), (std::vector<std::string>{"suppression", "point"}));
  EXPECT_EQ(recue.lignes[0]["id"], CLIENT);
}

// The refusal of any body the frame accepts (8 MiB) keeps its texts within their columns' bounds: its
// line fits the stream, escaping included, whatever the lot held.
TEST_F(Synchro, TheRefusalOfAnyAcceptedBodyFitsAStreamLine) {
  const std::size_t corpsMax = ReglagesDuCadre{}.corpsMax;
  std::string controles;  // each escaped in six bytes, and the JSON of the lot escaped again in the line
  // With a limit of 8388608 bytes this makes 1398001 characters, or 8388006 bytes once escaped,
  // and leaves 602 bytes for the rest of the body. The size check in the loop below guards that
  // margin.
  for (std::size_t i = 0; i < corpsMax / 6 - 100; ++i) controles += '\x01';
  std::vector<Json> beaucoup;
  // Fills the lot to one write short of its maximum; the refused change added after the loop
  // completes it. Adding `i` to a twelve-digit number keeps the ids well formed and distinct.
  for (std::size_t i = 0; i + 1 < ECRITURES_PAR_LOT_MAX; ++i) {
    beaucoup.push_back(nouveauClient("c1a2b3c4-0000-4000-8000-" + std::to_string(100000000000 + i), "Station"));
  }
  beaucoup.push_back({{"table", "clients"}, {"operation", "PATCH"}, {"id", CLIENT}, {"donnees", {{"actif", true}}}});
  struct Cas {
    const char* nom;
    std::vector<Json> ecritures;
  };
  const Cas cas[] = {
      {"a column unknown under a long name",
       {{{"table", "clients"}, {"operation", "PATCH"}, {"id", CLIENT}, {"donnees", {{controles, 1}}}}}},
      {"a table unknown under a long name", {{{"table", controles}, {"operation", "PUT"}, {"id", CLIENT}, {"donnees", Json::object()}}}},
      {"an id that is no id", {{{"table", "clients"}, {"operation", "PUT"}, {"id", controles}, {"donnees", Json::object()}}}},
      {"a lot of many writes, the last refused", beaucoup},
  };
  auto suite = flux();
  Reception premiere;
  // Takes the company's existing rows out of the way, so that the turns below hold nothing but
  // each refusal.
  ASSERT_TRUE(suite->continuer(premiere.envoyer()));
  int numero = 0;
  for (const Cas& c : cas) {
    // Lots are numbered 1 to 4 across the cases, so each one is new to the server and gets a
    // verdict of its own.
    const Json corps = {{"lots", Json::array({{{"id", std::to_string(++numero)}, {"ecritures", Json(c.ecritures)}}})},
                        {"dernierBon", nullptr}};
    const std::string texte = corps.dump();
    ASSERT_LE(texte.size(), corpsMax) << c.nom;
    const Reponse r = appeler("POST", "/api/sync/remontee", texte, "Bearer " + jetonDeSession);
    ASSERT_EQ(r.corps, R"({"resultats":[{"accepte":false}]})") << c.nom;

    // A fresh Reception for each case, so the longest line measured belongs to that refusal alone.
    // The loop accepts a refusal spread over several turns.
    Reception recue;
    while (recue.lignes.empty() || recue.lignes.back()["type"] != "point") ASSERT_TRUE(suite->continuer(recue.envoyer()));
    EXPECT_LE(recue.plusLongue, localdb::protocole::LONGUEUR_MAX_DE_LIGNE) << c.nom;
    ASSERT_EQ(recue.types(), (std::vector<std::string>{"ligne", "point"})) << c.nom;
    const Json& refus = recue.lignes[0]["ligne"];
    EXPECT_EQ(recue.lignes[0]["table"], "envois_refuses") << c.nom;
    for (const char* colonne : {"table_cible", "ligne_id", "operation", "code", "message", "a_faire", "donnees"}) {
      // Columns that do not apply to a refusal may be null, and those have no length to check.
      if (!refus[colonne].is_string()) continue;
      const socle::Colonne* decrite = socle::tableDuCatalogue("envois_refuses")->colonne(colonne);
      EXPECT_LE(socle::unicode::longueur(refus[colonne].get<std::string>()), socle::longueurMax(*decrite))
          << c.nom << " " << colonne;
    }
    // `donnees` is itself JSON text stored in a column. Shortening it to fit must leave it
    // parseable with `ecritures` still an array; cutting the text at the bound would break that.
    EXPECT_TRUE(Json::parse(refus["donnees"].get<std::string>())["ecritures"].is_array()) << c.nom;
  }
}

// Every stored text keeps within its column's bound, so the widest row of any table, each text filled
// with characters that escape in six bytes, still fits a line of the stream.
TEST(LigneDuFlux, TheWidestRowOfEveryTableFitsALine) {
  // The smallest 64-bit integer is the longest to write, at 20 characters with its sign.
  constexpr std::int64_t GRAND = std::numeric_limits<std::int64_t>::min();
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    Json ligne = {{"id", std::string(36, '\x01')}};
    for (const socle::Colonne& colonne : table.colonnes) {
      ligne[std::string(colonne.nom)] =
          colonne.type == socle::TypeLocal::text ? Json(std::string(socle::longueurMax(colonne), '\x01')) : Json(GRAND);
    }
    // The envelope is measured along with the row, since the limit applies to the whole line.
    const Json envoyee = {{"type", "ligne"}, {"table", table.nom}, {"id", ligne["id"]}, {"version", GRAND}, {"ligne", ligne}};
    EXPECT_LE(envoyee.dump().size(), localdb::protocole::LONGUEUR_MAX_DE_LIGNE) << table.nom;
  }
}

// A first download far larger than a turn comes in several, each read in its own snapshot; what the
// company wrote between them comes before the checkpoint, which holds the state of the last snapshot.
TEST_F(Synchro, ADownloadCutIntoTurnsMissesNothingWrittenBetweenThem) {
  // About 800 KB at some 400 bytes a line, enough to spread the download over several turns.
  creerDesClients(2000);
  auto suite = flux();
  std::map<std::string, Json> clients;  // as the device would hold them
  int tours = 0;
  // `recue` belongs to the loop and is emptied before each turn, so the condition looks at the
  // last line of the latest turn. The first test passes because nothing has been received yet.
  for (Reception recue; recue.lignes.empty() || recue.lignes.back()["type"] != "point"; ++tours) {
    recue.lignes.clear();
    ASSERT_TRUE(suite->continuer(recue.envoyer()));
    for (const Json& ligne : recue.lignes) {
      if (ligne["table"] != "clients") continue;
      // Applies lines in the order received: a row sent again replaces the earlier copy, and a
      // deletion removes it. Swapping that order would bring back old names or deleted rows.
      if (ligne["type"] == "ligne") clients[ligne["id"]] = ligne["ligne"]["nom"];
      if (ligne["type"] == "suppression") clients.erase(ligne["id"]);
    }
    // `tours` goes up after the body, so this runs once, after the second turn has been received
    // and before the third.
    if (tours == 1) {  // between two turns: a row already sent changes, another goes, a new one comes
      s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
        modifierLigne(c, "clients", "client-0", {{"nom", "Station renommée"}}, "2026-11-09T10:01:00.000Z");
        supprimerLigne(c, "clients", "client-1");
        Json ligne = nouveauClient("", "Station nouvelle")["donnees"];
        ligne["id"] = "client-nouveau";
        creerLigne(c, "clients", ligne, "2026-11-09T10:01:00.000Z");
      });
    }
  }
  EXPECT_GT(tours, 3) << "the download came in several turns";
  const auto serveur = s.lire([&](Connexion& c) {
    std::map<std::string, Json> lignes;
    Instruction lecture(c, "SELECT id, nom FROM clients");
    while (lecture.avancer()) lignes[*lecture.texte(0)] = *lecture.texte(1);
    return lignes;
  });
  // Comparing whole maps catches both a row that was missed and one that should have gone, and the
  // names show that the renamed row came down again.
  EXPECT_EQ(clients, serveur);
}

class SynchroAEtapes : public Synchro {
 protected:
  // The last value sets the distance between steps to four turns' worth, short enough for the 4000
  // rows of the test to cross at least two.
  SynchroAEtapes() : Synchro({1h, 1ms, 6, 4, 2, 8, 4 * TOUR_DU_FLUX}) {}
};

// A long pass is cut by steps, each at the end of a turn, about every few turns; a stream resumed from a
// step's position sends the rest of the pass.
TEST_F(SynchroAEtapes, ALongPassIsCutByStepsFromWhichAStreamResumes) {
  creerDesClients(4000);
  auto suite = flux();
  // Starts with one empty set for the clients sent before the first step, and each step opens
  // another; N steps therefore give N + 1 sets, the last holding what came between the final step
  // and the checkpoint.
  std::vector<std::set<std::string>> entreLesEtapes(1);
  std::vector<std::string> positions;
  for (Reception recue; recue.lignes.empty() || recue.lignes.back()["type"] != "point";) {
    recue.lignes.clear();
    ASSERT_TRUE(suite->continuer(recue.envoyer()));
    for (std::size_t i = 0; i < recue.lignes.size(); ++i) {
      const Json& ligne = recue.lignes[i];
      if (ligne["type"] == "ligne" && ligne["table"] == "clients") entreLesEtapes.back().insert(ligne["id"]);
      if (ligne["type"] != "etape") continue;
      EXPECT_EQ(i, recue.lignes.size() - 1) << "a step ends its turn";
      positions.push_back(ligne["position"]);
      entreLesEtapes.emplace_back();
    }
  }
  ASSERT_GE(positions.size(), 2u);
  // Leaves out the last set, which may be small because the pass simply ran out of rows.
  for (std::size_t i = 0; i + 1 < entreLesEtapes.size(); ++i) EXPECT_GT(entreLesEtapes[i].size(), 100u) << "several turns a step";

  std::set<std::string> reprises;
  // A new stream knows nothing of the first one but the position string, as a device would after
  // losing its connection.
  auto reprise = flux({{"depuis", positions.front()}});
  for (Reception recue; recue.lignes.empty() || recue.lignes.back()["type"] != "point";) {
    recue.lignes.clear();
    ASSERT_TRUE(reprise->continuer(recue.envoyer()));
    for (const Json& ligne : recue.lignes)
      if (ligne["type"] == "ligne" && ligne["table"] == "clients") reprises.insert(ligne["id"]);
  }
  std::set<std::string> apres;
  // Skips set 0, which was sent before the position resumed from. `merge` moves the elements out
  // of the sets, so this has to come after the size checks.
  for (std::size_t i = 1; i < entreLesEtapes.size(); ++i) apres.merge(entreLesEtapes[i]);
  // Equality works both ways: a client missing from the resumed pass fails, and so does one that
  // had already come before the step.
  EXPECT_EQ(reprises, apres);
}

TEST_F(Synchro, TheGestureJournalComesDownWithTheRecordItNotes) {
  // The client is created before the stream opens, so the first turn carries both it and its
  // creation note, and the later turn holds the change alone.
  ASSERT_TRUE(remonter("1", nouveauClient(CLIENT, "Station Kaloum")));
  auto suite = flux();
  Reception recue;
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  recue.lignes.clear();

  ASSERT_TRUE(remonter("2", {{"table", "clients"}, {"operation", "PATCH"}, {"id", CLIENT}, {"donnees", {{"actif", 0}}}}));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_EQ(recue.types(), (std::vector<std::string>{"ligne", "ligne", "point"}));
  EXPECT_EQ(recue.lignes[0]["table"], "clients");
  const Json& note = recue.lignes[1];
  EXPECT_EQ(note["table"], "journal_gestes");
  EXPECT_EQ(note["ligne"]["ligne_id"], CLIENT);
  // The changed columns are stored as the text of a JSON array, so the comparison is with a
  // string.
  EXPECT_EQ(note["ligne"]["colonnes"], R"(["actif"])");
  EXPECT_TRUE(note["ligne"]["utilisateur_id"].is_string());
}

TEST_F(Synchro, AResumedStreamSendsOnlyWhatCameAfterItsPosition) {
  Reception premiere;
  ASSERT_TRUE(flux()->continuer(premiere.envoyer()));
  // The first stream is already gone by now, destroyed at the end of the statement that ran its
  // turn; the position is all that links the two.
  const std::string position = premiere.lignes.back()["position"];
  ASSERT_TRUE(remonter("1", nouveauClient(CLIENT, "Station Kaloum")));
  // Both lots are decided before the stream resumes, so the client's row no longer exists when it
  // is read. Its journal note still does, and comes first because its version is older.
  ASSERT_TRUE(remonter("2", {{"table", "clients"}, {"operation", "DELETE"}, {"id", CLIENT}, {"donnees", nullptr}}));

  Reception reprise;
  ASSERT_TRUE(flux({{"depuis", position}})->continuer(reprise.envoyer()));
  EXPECT_EQ(reprise.types(), (std::vector<std::string>{"ligne", "suppression", "point"}))
      << "the row deleted since: its tombstone only, after the journal of its creation";
  EXPECT_EQ(reprise.lignes[0]["table"], "journal_gestes");
  EXPECT_EQ(reprise.lignes.back()["dernierLotDecide"], 2);
}

TEST_F(Synchro, TheNationalTablesComeDownWithTheirOwnSequence) {
  auto suite = flux();
  Reception recue;
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  const std::string position = recue.lignes.back()["position"];
  // The replacement of the last character at the end of this test is right only if the national
  // half is the single digit 0.
  ASSERT_TRUE(position.ends_with(".0"));

  // Writes through a connection of its own, outside the company's base, so the stream is not told
  // of the commit and must notice it when it looks.
  Connexion nationale(s.annuaire.fichierNational(), Connexion::Mode::lectureEcriture);
  creerLigne(nationale, "produits", {{"id", "essence"}, {"nom", "Essence"}, {"litres_par_tonne", 1342}, {"ordre", 1}},
             "2026-11-09T10:00:00.000Z");
  recue.lignes.clear();
  ASSERT_TRUE(suite->continuer(recue.envoyer())) << "a commit of another connection, found by looking";
  ASSERT_EQ(recue.types(), (std::vector<std::string>{"ligne", "point"}));
  EXPECT_EQ(recue.lignes[0]["table"], "produits");
  // The company half stays as it was and the national half goes from 0 to 1: "57.0" becomes
  // "57.1".
  EXPECT_EQ(recue.lignes[1]["position"], position.substr(0, position.size() - 1) + "1");
}

class SynchroSansAttente : public Synchro {
 protected:
  // With a delay of zero, a keep-alive is due at each turn that finds nothing new.
  SynchroSansAttente() : Synchro({0ms, 1ms, 6, 4, 2}) {}
};

TEST_F(SynchroSansAttente, AnIdleStreamSendsKeepAlives) {
  auto suite = flux();
  Reception recue;
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  const std::vector<std::string> types = recue.types();
  // Compares the last three lines, because the number of rows before the checkpoint depends on the
  // test company.
  EXPECT_EQ(std::vector<std::string>(types.end() - 3, types.end()),
            (std::vector<std::string>{"point", "veille", "veille"}));
}

TEST_F(Synchro, AStreamEndsWithItsSessionOrWhenTheClientIsGone) {
  auto suite = flux();
  Reception recue;
  ASSERT_TRUE(suite->continuer(recue.envoyer()));
  recue.ouvert = false;
  // The stream discovers that the client has left when a send fails, so it needs something to
  // send; with no commit and an hour before the keep-alive, the turn would stay quiet.
  ASSERT_TRUE(remonter("1", nouveauClient(CLIENT, "Station Kaloum")));
  EXPECT_FALSE(suite->continuer(recue.envoyer())) << "the client stopped reading";

  // The session is still valid here, so a second stream can open; signing out is then the one
  // thing that ends it.
  auto autre = flux();
  Reception deLAutre;
  ASSERT_TRUE(autre->continuer(deLAutre.envoyer()));
  ASSERT_EQ(appeler("POST", "/api/auth/deconnexion", "", "Bearer " + jetonDeSession).statut, 204);
  EXPECT_FALSE(autre->continuer(deLAutre.envoyer())) << "the session ended";
}

TEST_F(Synchro, OpenStreamsAreCappedPerDeviceAndGiveTheirPlaceBack) {
  const std::string jeton = jetonDeSynchro();
  // Keeping the answers keeps their streams open, since a place is held for as long as its Suite
  // lives. One credential serves for all the openings.
  std::vector<Reponse> ouverts;
  for (int i = 0; i < 2; ++i) ouverts.push_back(ouvrir(jeton));
  EXPECT_EQ(ouverts.back().statut, 200);
  EXPECT_EQ(ouvrir(jeton).statut, 503) << "two a device";
  // Destroying the answer frees its stream, with no closing call and no turn run.
  ouverts.pop_back();
  EXPECT_EQ(ouvrir(jeton).statut, 200) << "a closed stream gave its place back";
}

// Over loopback, with a worker pool of four and at most three streams.
class SynchroSurLeReseau : public Synchro {
 protected:
  // The hour without keep-alives also means that text received after the first checkpoints comes
  // from a commit.
  SynchroSurLeReseau() : Synchro({1h, 20ms, 3, 3, 3}) {
    ReglagesDuCadre reglages;
    // Port 0 lets the system pick a free one. `lier` returns it before the serving thread starts,
    // so clients have a port to connect to.
    reglages.port = 0;
    reglages.fils = 4;
    // A short write limit, so that a client that reads nothing is given up well within the time
    // its test allows.
    reglages.ecriture = 1s;
    cadre = std::make_unique<Cadre>(api, reglages);
    port = cadre->lier();
    fil = std::thread([this] { cadre->servir(); });
  }
  // The order matters. Stopping the clients makes the blocked reads return, so the readers can be
  // joined; the server stops after that. All this ends before the members of the base fixture go,
  // and `api` is still used by the serving thread until then.
  ~SynchroSurLeReseau() override {
    for (auto& client : clients) client->stop();
    for (std::thread& lecteur : lecteurs) lecteur.join();
    cadre->arreter();
    fil.join();
  }

  // Opens a stream read by a thread of its own; answers its status.
  int ouvrirSurLeReseau(const std::string& jeton) {
    // Clients are held by pointer because the reader thread keeps the address of its own, which
    // must not move when the vector grows.
    auto& client = clients.emplace_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    // Shared with the reader thread, which goes on after this function has returned.
    auto statut = std::make_shared<std::optional<int>>();
    lecteurs.emplace_back([this, c = client.get(), jeton, statut] {
      c->Get(
          "/synchro/flux", {{"Host", "keroval.localhost"}, {"Authorization", "Bearer " + jeton}},
          [&](const httplib::Response& r) {
            std::lock_guard verrou(mutex);
            *statut = r.status;
            signal.notify_all();
            return true;
          },
          [&](const char* octets, std::size_t taille) {
            std::lock_guard verrou(mutex);
            // The streams write into one common text, so the waits below count over all of them
            // and not for one in particular.
            recu.append(octets, taille);
            signal.notify_all();
            return true;
          });
      std::lock_guard verrou(mutex);
      // Counts the end of the request whatever its cause, a refused opening included, so a test
      // that waits on this number must count its refusals too.
      ++finis;
      signal.notify_all();
    });
    std::unique_lock verrou(mutex);
    signal.wait(verrou, [&] { return statut->has_value(); });
    return **statut;
  }

  // Waits until the streams together received `fois` times `texte`.
  bool recevoir(std::string_view texte, std::size_t fois) {
    std::unique_lock verrou(mutex);
    return signal.wait_for(verrou, 10s, [&] {
      std::size_t trouves = 0;
      // Counts from the beginning of the test, as `recu` is never emptied: the number expected is
      // a total, not what came since the last wait.
      for (std::size_t i = recu.find(texte); i != std::string::npos; i = recu.find(texte, i + 1)) ++trouves;
      return trouves >= fois;
    });
  }

  // Waits until `fois` streams ended.
  bool voirFinir(std::size_t fois) {
    std::unique_lock verrou(mutex);
    return signal.wait_for(verrou, 10s, [&] { return finis >= fois; });
  }

  std::unique_ptr<Cadre> cadre;
  int port = 0;
  std::thread fil;
  std::vector<std::unique_ptr<httplib::Client>> clients;
  std::vector<std::thread> lecteurs;
  std::mutex mutex;
  std::condition_variable signal;
  std::string recu;
  std::size_t finis = 0;
};

TEST_F(SynchroSurLeReseau, OpenStreamsLeaveAWorkerForUploadsAndReceiveTheirCommits) {
  const std::string jeton = jetonDeSynchro();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(ouvrirSurLeReseau(jeton), 200);
  EXPECT_EQ(ouvrirSurLeReseau(jeton), 503);
  // Waits for the three first downloads to finish, so that the commit below reaches streams that
  // are already idle.
  ASSERT_TRUE(recevoir("\"type\":\"point\"", 3));

  // The three open streams leave one worker out of four, and this upload has to be served by it.
  httplib::Client televerseur("127.0.0.1", port);
  const Json corps = {
      {"lots", Json::array({{{"id", "1"}, {"ecritures", Json::array({nouveauClient(CLIENT, "Station Kaloum")})}}})},
      {"dernierBon", nullptr}};
  const auto r = televerseur.Post(
      "/api/sync/remontee",
      {{"Host", "keroval.localhost"}, {"X-Ambrelune-Version", "0.1.1"}, {"Authorization", "Bearer " + jetonDeSession}},
      corps.dump(), "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"({"resultats":[{"accepte":true}]})");
  EXPECT_TRUE(recevoir("Station Kaloum", 3)) << "each open stream pushes the commit";
  EXPECT_TRUE(recevoir("\"dernierLotDecide\":1", 3));
}

TEST_F(SynchroSurLeReseau, AStreamWhoseTurnFailsEndsAloneAndTheServerGoesOn) {
  const std::string jeton = jetonDeSynchro();
  ASSERT_EQ(ouvrirSurLeReseau(jeton), 200);
  ASSERT_EQ(ouvrirSurLeReseau(jeton), 200);
  // Both first turns must be over before the table goes, so that the failure falls in a later turn
  // of a stream already answered with 200.
  ASSERT_TRUE(recevoir("\"type\":\"point\"", 2));
  // The next turn of each stream reads a table that is gone: an error inside the turn, woken by this commit.
  s.annuaire.societe("keroval")->ecrire([](Connexion& c) { c.executer("DROP TABLE serveur_points_d_ecriture"); });
  EXPECT_TRUE(voirFinir(2));

  httplib::Client autre("127.0.0.1", port);
  const auto r = autre.Get("/api/auth/session",
                           {{"Host", "keroval.localhost"}, {"Authorization", "Bearer " + jetonDeSession}});
  ASSERT_TRUE(r) << "the server still answers";
  EXPECT_EQ(r->status, 200);
  std::vector<Reponse> ouverts;
  // These openings skip the network but go through the same `api`, and so count against the same
  // three places. The third succeeds only if both failed streams gave theirs back.
  for (int i = 0; i < 3; ++i) ouverts.push_back(appeler("GET", "/synchro/flux", "", "Bearer " + jeton));
  EXPECT_EQ(ouverts.back().statut, 200) << "the failed streams gave their places back";
}

TEST_F(SynchroSurLeReseau, AClientThatStopsReadingIsDropped) {
  // More rows than the socket buffers hold, for a client that reads nothing.
  s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    // The names alone are 198 characters each, or 3960000 bytes for the 20000 rows.
    for (int i = 0; i < 20000; ++i) {
      Json ligne = nouveauClient("", "Station")["donnees"];
      ligne["id"] = "client-" + std::to_string(i);
      ligne["nom"] = "Station " + std::string(190, 'x');
      creerLigne(c, "clients", ligne, "2026-11-09T10:00:00.000Z");
    }
  });
  const int muet = socket(AF_INET, SOCK_STREAM, 0);
  const int petit = 4096;
  // Set before connecting, so that the small buffer already limits what the server may send from
  // the start. A plain socket is used because an HTTP client would read the answer.
  setsockopt(muet, SOL_SOCKET, SO_RCVBUF, &petit, sizeof petit);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(static_cast<uint16_t>(port));
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(muet, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  const std::string requete =
      "GET /synchro/flux HTTP/1.1\r\nHost: keroval.localhost\r\nAuthorization: Bearer " + jetonDeSynchro() + "\r\n\r\n";
  ASSERT_EQ(write(muet, requete.data(), requete.size()), static_cast<ssize_t>(requete.size()));
  char premier;
  // Waits for the first byte but leaves it in the buffer. This shows that the stream is open and
  // holds its place before the others are counted.
  ASSERT_EQ(recv(muet, &premier, 1, MSG_PEEK), 1) << "its answer began";

  // Its place comes back once the server gave up writing to it.
  const std::string jeton = jetonDeSynchro();
  ASSERT_EQ(ouvrirSurLeReseau(jeton), 200);
  ASSERT_EQ(ouvrirSurLeReseau(jeton), 200);
  // Two streams plus the silent one fill the three places; without this refusal, the success
  // awaited below would prove nothing.
  ASSERT_EQ(appeler("GET", "/synchro/flux", "", "Bearer " + jeton).statut, 503);
  const auto limite = std::chrono::steady_clock::now() + 20s;
  int statut = 503;
  while (statut == 503 && std::chrono::steady_clock::now() < limite) {
    // An opening that succeeds is dropped at once, its answer being a temporary, so trying again
    // does not itself use up places.
    statut = appeler("GET", "/synchro/flux", "", "Bearer " + jeton).statut == 200 ? 200 : 503;
  }
  EXPECT_EQ(statut, 200);
  // Closed after the check and not before: otherwise the place could have come back because the
  // client left, not because the server gave up on it.
  close(muet);
}

}  // namespace
}  // namespace ambrelune::serveur
