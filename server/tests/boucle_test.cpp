// The whole loop: the server binary on a loopback port and two devices, each a local database with its
// synchronisation, driven turn by turn on a hand-moved clock.
#include <gtest/gtest.h>

#include <memory>

#include "client_de_synchro.h"
#include "http/cadre.h"
#include "relais.h"
#include "serveur_lance.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// Checks upload, download and recovery end to end by comparing each device's local base with the
// server's own database, which the tests read through `s` without going over HTTP. A test writes
// into a device's base, then calls `tournerJusqua`, which is what makes the attached clients
// exchange anything. A device whose `client` is null is offline, yet can still be written to. Both
// devices act for the same user of the same company and differ by their id and session token.
constexpr const char* PORTABLE = TELEPHONE_PORTABLE;
constexpr const char* HOTE = "keroval.localhost";

// One device. `client` is declared after `base`, so it is destroyed first, while the base it was
// built on still exists.
struct Appareil {
  Appareil(const std::filesystem::path& fichier, std::string appareilId, std::string jeton)
      : base(fichier.string()), id(std::move(appareilId)), jetonDeSession(std::move(jeton)) {}

  localdb::Base base;
  std::string id;
  std::string jetonDeSession;
  std::unique_ptr<ClientDeSynchro> client;
};

class Boucle : public ::testing::Test {
 protected:
  // Order matters here: the clock of `s` is set first, the session tokens are then issued at that
  // time, and the server starts last on a folder that already holds those sessions.
  Boucle() {
    // The binary keeps time by the system clock: sessions are opened at its time.
    s.horloge.avancer(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() -
                                                                            s.horloge.maintenant()));
    utilisateurId = s.lire([&](Connexion& c) {
      return lireLignes(c, "utilisateurs", "telephone", TELEPHONE).front()["id"].get<std::string>();
    });
    a = std::make_unique<Appareil>(s.dossier.chemin() / "a.db", POSTE, s.jeton(MOT_DE_PASSE, POSTE, "poste"));
    b = std::make_unique<Appareil>(s.dossier.chemin() / "b.db", PORTABLE, s.jeton(MOT_DE_PASSE, PORTABLE, "telephone"));
    serveur.emplace(s.dossier.chemin());
  }

  // Attaches a new client, replacing the previous one. Only the first address can be diverted, for
  // example to a relay; the second stays the server's own. The server must be running, since its
  // address is read at this moment.
  void brancher(Appareil& appareil, const std::string& adresseApi = "") {
    const std::string direct = serveur->adresse();
    appareil.client = std::make_unique<ClientDeSynchro>(
        appareil.base,
        ReglagesDuClient{adresseApi.empty() ? direct : adresseApi, direct, HOTE, appareil.jetonDeSession}, horloge);
  }

  // Turns the connected devices until `fait` holds, the clock moving by the spacing of uploads each
  // turn, waiting for the network in between (never more than a few seconds in all).
  bool tournerJusqua(const std::function<bool()>& fait) {
    // Each turn runs the clients first and tests `fait` after, so even a condition that already
    // holds costs one turn. With both devices attached, 400 turns of two 10 ms waits come to about
    // 8 s before giving up with false.
    for (int tour = 0; tour < 400; ++tour) {
      for (Appareil* appareil : {a.get(), b.get()}) {
        if (appareil->client) appareil->client->tourner();
      }
      if (fait()) return true;
      horloge.avancer(ESPACEMENT_DES_ENVOIS);
      for (Appareil* appareil : {a.get(), b.get()}) {
        if (appareil->client) appareil->client->attendreLeReseau(10ms);
      }
    }
    return false;
  }

  // Writes are stamped with `horloge`, the clock handed to the clients, and not with the clock of
  // `s`.
  socle::ContexteEcriture contexte(const Appareil& appareil) {
    return {s.abonneId, utilisateurId, appareil.id, false, enTexteIso(horloge.maintenant())};
  }

  // The assertion leaves only this helper: a refused write marks the test as failed, but the
  // caller carries on with its next line.
  void ecrire(Appareil& appareil, const std::vector<socle::Ecriture>& ecritures) {
    const auto resultat = appareil.base.ecrire(ecritures, contexte(appareil));
    ASSERT_FALSE(resultat.refus) << resultat.refus->message;
  }

  socle::Ecriture nouveauClient(const std::string& id, const std::string& nom) {
    return {"clients", "PUT", id,
            Json{{"abonne_id", s.abonneId},
                 {"nom", nom},
                 {"genre", "station"},
                 {"actif", 1},
                 {"cree_le", "2026-11-09T09:58:00.000Z"}}};
  }

  // Takes the first column of the first row, so the query must return at least one row and should
  // select a single value.
  static std::int64_t compter(Appareil& appareil, const std::string& sql) {
    return appareil.base.lire(sql, Json::array())[0].begin()->get<std::int64_t>();
  }
  // Sorted by the query, so that tests can compare the whole list with a literal one.
  static std::vector<std::string> nomsDesClients(Appareil& appareil) {
    std::vector<std::string> noms;
    for (const Json& ligne : appareil.base.lire("SELECT nom FROM clients ORDER BY nom", Json::array())) {
      noms.push_back(ligne["nom"]);
    }
    return noms;
  }
  // Reads the database the running server writes to, so it sees what was stored, whatever the
  // device was told.
  std::int64_t compterAuServeur(const std::string& sql) {
    return s.lire([&](Connexion& c) {
      Instruction lecture(c, sql);
      lecture.avancer();
      return lecture.entier(0);
    });
  }
  // Both halves are needed: an empty queue says nothing about what is left to download, and a
  // matching position says nothing about lots still to upload. The position is text: if the
  // server's last version is 12, the device must stand at "12.0".
  bool aJour(Appareil& appareil) {
    return appareil.base.etat().lotsEnAttente == 0 && appareil.base.etat().position == s.lire([&](Connexion& c) {
      Instruction l(c, "SELECT derniere_version || '.0' FROM serveur_sequence");
      l.avancer();
      return l.texte(0);
    });
  }

  // Declared first and so destroyed last: its folder holds the device bases and the server's data,
  // which the members below use.
  SocieteDeTest s;
  HorlogeReglable horloge;
  std::string utilisateurId;
  std::unique_ptr<Appareil> a;
  std::unique_ptr<Appareil> b;
  std::optional<ServeurLance> serveur;
};

TEST_F(Boucle, OfflineLotsLeaveInOrderARefusedOneComesBackAndADeletionReachesTheOther) {
  const std::string kaloum = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
  brancher(*a);
  brancher(*b);
  ASSERT_TRUE(tournerJusqua([&] { return a->client->connecte() && b->client->connecte() && aJour(*a) && aJour(*b); }));
  EXPECT_EQ(compter(*a, "SELECT count(*) FROM abonnes"), 1) << "the first download";

  ecrire(*b, {nouveauClient(kaloum, "Station Kaloum")});
  ASSERT_TRUE(tournerJusqua([&] { return nomsDesClients(*a) == std::vector<std::string>{"Station Kaloum"}; }));

  // A goes offline; B deletes the client meanwhile.
  a->client.reset();
  // B is still connected, so the deletion goes up in the turns that follow, while A keeps its copy
  // of the client.
  ecrire(*b, {{"clients", "DELETE", kaloum, nullptr}});
  ASSERT_TRUE(tournerJusqua([&] { return aJour(*b); }));

  // A writes three lots offline, the second changing the client B deleted: the server refuses it.
  const std::string premier = "11111111-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
  const std::string deuxieme = "22222222-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
  const std::string troisieme = "33333333-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
  ecrire(*a, {nouveauClient(premier, "Station Coyah")});
  // Two writes in one lot share one fate: refusing the PATCH also undoes the creation of Dubréka,
  // although nothing is wrong with that creation by itself.
  ecrire(*a,
         {nouveauClient(deuxieme, "Station Dubréka"), {"clients", "PATCH", kaloum, Json{{"telephone", "622000111"}}}});
  ecrire(*a, {nouveauClient(troisieme, "Station Matoto")});
  // Before reconnecting, A shows all its own writes plus Kaloum, because the deletion has not
  // reached it.
  EXPECT_EQ(nomsDesClients(*a),
            (std::vector<std::string>{"Station Coyah", "Station Dubréka", "Station Kaloum", "Station Matoto"}));

  brancher(*a);
  ASSERT_TRUE(tournerJusqua([&] { return aJour(*a) && aJour(*b); }));
  const std::vector<std::string> attendus{"Station Coyah", "Station Matoto"};
  EXPECT_EQ(nomsDesClients(*a), attendus) << "the refused creation gone, the deletion arrived";
  EXPECT_EQ(nomsDesClients(*b), attendus);
  EXPECT_EQ(compter(*a, "SELECT count(*) FROM envois_refuses WHERE ligne_id = '" + kaloum + "'"), 1);
  // The join gives one row only if both clients exist and the first has the lower version; a
  // missing client or a reversed order gives 0.
  EXPECT_EQ(compterAuServeur("SELECT count(*) FROM clients c1, clients c3 WHERE c1.id = '" + premier +
                             "' AND c3.id = '" + troisieme + "' AND c1.version < c3.version"),
            1)
      << "uploaded in entry order";
}

TEST_F(Boucle, KillingTheServerInTheMiddleOfAnUploadLosesNothingAndAppliesNothingTwice) {
  // `nom` serves both as the trace label and as the name of the client created, and `id` differs
  // per case because both cases run on the same databases.
  struct Cas {
    const char* nom;
    Coupure coupure;
    const char* id;
  };
  for (const Cas& cas : {Cas{"pendant la requête", Coupure::pendantLaRequete, "44444444-2d4b-4c1e-9a7f-3b2e1d0c9f8a"},
                         Cas{"après la décision", Coupure::apresLaDecision, "55555555-2d4b-4c1e-9a7f-3b2e1d0c9f8a"}}) {
    SCOPED_TRACE(cas.nom);
    // The port is kept for the restart, since the relay and the client were both given addresses
    // that depend on it.
    const int port = serveur->port();
    Relais relais(port, [&] { serveur->tuer(); });
    brancher(*a, "http://127.0.0.1:" + std::to_string(relais.port()));
    ASSERT_TRUE(tournerJusqua([&] { return a->client->connecte() && aJour(*a); }));

    const std::string decides =
        "SELECT count(*) FROM serveur_lots_decides WHERE appareil_id = '" + std::string(POSTE) + "'";
    // Counted once A is up to date and before it writes, so the differences checked below come
    // from this lot alone, even in the second case.
    const std::int64_t decidesAvant = compterAuServeur(decides);
    const std::int64_t changementsAvant = compterAuServeur("SELECT derniere_version FROM serveur_sequence");
    ecrire(*a, {nouveauClient(cas.id, cas.nom)});
    // Armed after the connection and first exchange are over, so the cut falls on the upload.
    // `ecrire` only touched the local base; the lot leaves in the turns that follow.
    relais.armer(cas.coupure);
    ASSERT_TRUE(tournerJusqua([&] { return !a->client->connecte(); })) << "the server died";
    EXPECT_EQ(a->base.etat().lotsEnAttente, 1) << "no answer: the lot stays";

    serveur.reset();
    serveur.emplace(s.dossier.chemin(), port);
    ASSERT_TRUE(tournerJusqua([&] { return aJour(*a); }));
    // The resent lot must add a single decision whether or not the server had already decided it
    // before dying.
    EXPECT_EQ(compterAuServeur(decides), decidesAvant + 1) << "decided once";
    // The client and the journal row of its gesture `actif`.
    EXPECT_EQ(compterAuServeur("SELECT derniere_version FROM serveur_sequence"), changementsAvant + 2)
        << "one creation, stored once";
    // The device must also end with one copy, under the name it entered.
    EXPECT_EQ(compter(*a, "SELECT count(*) FROM clients WHERE id = '" + std::string(cas.id) + "' AND nom = '" +
                              cas.nom + "'"),
              1);
    // Detached before `relais` goes out of scope at the end of the iteration, so no client is left
    // pointing at a relay that is gone.
    a->client.reset();
  }
}

}  // namespace
}  // namespace ambrelune::serveur
