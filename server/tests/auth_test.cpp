// The /api/auth calls, in process: what the sign-in, renewal, sign-out and password screens rely on.
#include <gtest/gtest.h>

#include <cstdio>

#include "comptes/essais.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// A row that is not found becomes a JSON null, which matches none of the values expected from it.
Json ligne(SocieteDeTest& s, const char* table, const std::string& id) {
  return s.lire([&](Connexion& c) { return lireLigne(c, table, id).value_or(Json()); });
}

// A sign-in from a network address, on a device given by its id (and its own secret unless told).
Reponse depuis(SocieteDeTest& s, const std::string& adresse, const std::string& motDePasse,
               const std::string& telephone = TELEPHONE, const std::string& appareil = POSTE,
               std::optional<std::string> secret = std::nullopt) {
  // The request is built by hand because the network address is one of its fields and the tests
  // below turn on it. Unless a test gives another secret, it is worked out from the device's id,
  // so the same id comes back as the same device.
  const Json corps = {{"telephone", telephone},
                      {"motDePasse", motDePasse},
                      {"appareil",
                       {{"id", appareil},
                        {"nom", "Poste du bureau"},
                        {"genre", "poste"},
                        {"secret", secret.value_or(secretDe(appareil))}}}};
  return s.api.traiter({"POST", "/api/auth/connexion", "keroval.localhost", "0.1.1", std::nullopt, corps.dump(), {}, adresse});
}

// The n-th of as many devices as a test needs.
std::string appareilNumero(int n) {
  // Thirty-six characters of UUID text and the closing zero. The number fills the last group,
  // padded to twelve digits: 7 gives "00000000-0000-4000-8000-000000000007".
  char id[37];
  std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
  return id;
}

// A bare address or plain "localhost" names no company, so the default one answers. A subdomain
// does name one, and when it is unknown the answer is 404, not the default company.
TEST(Auth, TheCompanyIsAnnouncedByItsHostOrAsTheDefault) {
  SocieteDeTest s;
  const Json attendu = {{"nom", "Keroval Carburants"}, {"modules", {{"marketeur", true}, {"transport", false}, {"station", false}}}};
  EXPECT_EQ(corpsDe(s.appeler("GET", "/api/auth/abonne")), attendu);
  EXPECT_EQ(corpsDe(s.appeler("GET", "/api/auth/abonne", nullptr, "", "127.0.0.1:8080")), attendu);
  EXPECT_EQ(corpsDe(s.appeler("GET", "/api/auth/abonne", nullptr, "", "localhost")), attendu);
  const Reponse inconnue = s.appeler("GET", "/api/auth/abonne", nullptr, "", "sabou.localhost:8080");
  EXPECT_EQ(inconnue.statut, 404);
  EXPECT_EQ(corpsDe(inconnue)["message"], "Aucune société ne porte ce code.");
}

TEST(Auth, UnknownAddressesAndMethodsAreRefusedInJson) {
  SocieteDeTest s;
  struct Cas {
    const char* methode;
    const char* chemin;
    int statut;
    const char* message;
  };
  // "/synchro" is refused although addresses under it exist: a path must match whole. A known path
  // called with the wrong method gives 405, which tells the two mistakes apart.
  const Cas cas[] = {
      {"GET", "/api/inconnue", 404, "Cette adresse n'existe pas sur le serveur."},
      {"GET", "/synchro", 404, "Cette adresse n'existe pas sur le serveur."},
      {"POST", "/api/auth/abonne", 405, "Cette adresse ne répond pas à cette méthode."},
      {"GET", "/api/auth/connexion", 405, "Cette adresse ne répond pas à cette méthode."},
  };
  for (const Cas& c : cas) {
    const Reponse r = s.appeler(c.methode, c.chemin);
    EXPECT_EQ(r.statut, c.statut) << c.chemin;
    EXPECT_EQ(corpsDe(r)["message"], c.message) << c.chemin;
  }
}

// Follows one sign-in on both sides: the session answered to the device, then the device and user
// rows left in the company's file. A second sign-in an hour later shows which dates move and which
// stay.
TEST(Auth, SigningInGivesTheSessionAndKeepsTheDeviceAndTheAccountUpToDate) {
  SocieteDeTest s;
  const Reponse r = s.seConnecter();
  ASSERT_EQ(r.statut, 200) << r.corps;
  const Json session = corpsDe(r);
  EXPECT_EQ(session["jeton"].get<std::string>().size(), 43U);
  // Thirty days after the test clock's 9 November, 10:00.
  EXPECT_EQ(session["expireLe"], "2026-12-09T10:00:00.000Z");
  EXPECT_EQ(session["utilisateur"]["nom"], "Awa Camara");
  EXPECT_EQ(session["utilisateur"]["telephone"], TELEPHONE);
  EXPECT_EQ(session["utilisateur"]["role"], "Direction");
  EXPECT_EQ(session["utilisateur"]["administrateur"], true);
  EXPECT_EQ(session["utilisateur"]["motDePasseProvisoire"], false);
  EXPECT_EQ(session["abonne"]["id"], s.abonneId);
  EXPECT_EQ(session["abonne"]["sousDomaine"], "keroval");
  EXPECT_EQ(session["abonne"]["nomCourt"], nullptr);
  EXPECT_EQ(session["abonne"]["modules"], Json({{"marketeur", true}, {"transport", false}, {"station", false}}));
  EXPECT_EQ(session["appareil"], Json({{"id", POSTE}, {"nom", "Poste du bureau"}, {"genre", "poste"}, {"emetteur", true}}));

  const Json appareil = ligne(s, "appareils", POSTE);
  EXPECT_EQ(appareil["abonne_id"], s.abonneId);
  EXPECT_EQ(appareil["utilisateur_id"], session["utilisateur"]["id"]);
  EXPECT_EQ(appareil["vu_le"], "2026-11-09T10:00:00.000Z");
  EXPECT_EQ(appareil["version_application"], "0.1.1");
  EXPECT_EQ(appareil["emetteur"], 1);
  EXPECT_TRUE(appareil["version"].is_number_integer());
  const Json utilisateur = ligne(s, "utilisateurs", session["utilisateur"]["id"].get<std::string>());
  EXPECT_EQ(utilisateur["premiere_connexion_le"], "2026-11-09T10:00:00.000Z");

  // The second sign-in moves the device's `vu_le` to 11:00, while `premiere_connexion_le` keeps
  // 10:00: it is written once.
  s.horloge.avancer(1h);
  ASSERT_EQ(s.seConnecter().statut, 200);
  EXPECT_EQ(ligne(s, "utilisateurs", utilisateur["id"].get<std::string>())["premiere_connexion_le"],
            "2026-11-09T10:00:00.000Z");
  EXPECT_EQ(ligne(s, "appareils", POSTE)["vu_le"], "2026-11-09T11:00:00.000Z");
}

TEST(Auth, TheFirstWorkstationOfAMarketerToSignInBecomesTheIssuingDesk) {
  struct Cas {
    const char* nom;
    bool marketeur;
    bool transport;
    std::vector<std::pair<const char*, const char*>> appareils;  // id, genre, in sign-in order
    std::vector<bool> emetteurs;
  };
  const char* autrePoste = "a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a";
  // In the first case the phone signs in before the workstation and does not use up the role. In
  // the second, the first workstation comes back after another one and is still the issuing desk:
  // the role stays with its device and does not follow the latest sign-in.
  const Cas cas[] = {
      {"a phone never issues", true, false, {{TELEPHONE_PORTABLE, "telephone"}, {POSTE, "poste"}}, {false, true}},
      {"one issuing desk only", true, false, {{POSTE, "poste"}, {autrePoste, "poste"}, {POSTE, "poste"}}, {true, false, true}},
      {"a haulier issues no note", false, true, {{POSTE, "poste"}}, {false}},
  };
  for (const Cas& c : cas) {
    NouvelleSociete societe = SocieteDeTest::societeKeroval();
    societe.marketeur = c.marketeur;
    societe.transport = c.transport;
    SocieteDeTest s(societe);
    // The devices sign in one after the other on the same company, because the answer depends on
    // who came before. The index in the message tells the two sign-ins of one workstation apart.
    for (std::size_t i = 0; i < c.appareils.size(); ++i) {
      const Reponse r = s.seConnecter(MOT_DE_PASSE, c.appareils[i].first, c.appareils[i].second);
      ASSERT_EQ(r.statut, 200) << c.nom;
      EXPECT_EQ(corpsDe(r)["appareil"]["emetteur"], c.emetteurs[i]) << c.nom << " " << i;
    }
  }
}

// Separates two kinds of refusal. A request of the right shape with wrong credentials gets 401 and
// one common text, whichever part is wrong, so the answer does not reveal which numbers have an
// account. A request of the wrong shape gets 400.
TEST(Auth, AWrongSignInSaysSoWithoutTellingWhichPartIsWrong) {
  SocieteDeTest s;
  struct Cas {
    const char* nom;
    Json corps;
    int statut;
    const char* message;
  };
  const Json appareil = {{"id", POSTE}, {"nom", "Poste du bureau"}, {"genre", "poste"}, {"secret", secretDe(POSTE)}};
  const char* refus = "Le numéro de téléphone ou le mot de passe n'est pas le bon.";
  const char* illisible = "La demande n'est pas lisible.";
  // An eight-digit number is still a text, so it is treated as a wrong number and gets 401,
  // whereas the right number sent as a JSON number gets 400. For the device's secret, both length
  // and case count: one character less is refused, and so are sixty-four capitals.
  const Cas cas[] = {
      {"mauvais mot de passe", {{"telephone", TELEPHONE}, {"motDePasse", "autre"}, {"appareil", appareil}}, 401, refus},
      {"numéro inconnu", {{"telephone", "655102030"}, {"motDePasse", MOT_DE_PASSE}, {"appareil", appareil}}, 401, refus},
      {"numéro de huit chiffres", {{"telephone", "62210203"}, {"motDePasse", MOT_DE_PASSE}, {"appareil", appareil}}, 401,
       refus},
      {"sans appareil", {{"telephone", TELEPHONE}, {"motDePasse", MOT_DE_PASSE}}, 400, illisible},
      {"appareil sans UUID",
       {{"telephone", TELEPHONE}, {"motDePasse", MOT_DE_PASSE}, {"appareil", {{"id", "1"}, {"nom", "P"}, {"genre", "poste"}}}},
       400, illisible},
      {"genre inconnu",
       {{"telephone", TELEPHONE}, {"motDePasse", MOT_DE_PASSE}, {"appareil", {{"id", POSTE}, {"nom", "P"}, {"genre", "tablette"}}}},
       400, illisible},
      {"appareil sans secret",
       {{"telephone", TELEPHONE}, {"motDePasse", MOT_DE_PASSE}, {"appareil", {{"id", POSTE}, {"nom", "P"}, {"genre", "poste"}}}},
       400, illisible},
      {"secret trop court",
       {{"telephone", TELEPHONE},
        {"motDePasse", MOT_DE_PASSE},
        {"appareil", {{"id", POSTE}, {"nom", "P"}, {"genre", "poste"}, {"secret", secretDe(POSTE).substr(1)}}}},
       400, illisible},
      {"secret en majuscules",
       {{"telephone", TELEPHONE},
        {"motDePasse", MOT_DE_PASSE},
        {"appareil", {{"id", POSTE}, {"nom", "P"}, {"genre", "poste"}, {"secret", std::string(64, 'A')}}}},
       400, illisible},
      {"numéro en nombre", {{"telephone", 622102030}, {"motDePasse", MOT_DE_PASSE}, {"appareil", appareil}}, 400, illisible},
      {"pas un objet", Json::array({1, 2}), 400, illisible},
  };
  // The cases share one company. Three of them end in 401, on three different numbers, which stays
  // under the five failures after which the next test meets a wait.
  for (const Cas& c : cas) {
    const Reponse r = s.appeler("POST", "/api/auth/connexion", c.corps);
    EXPECT_EQ(r.statut, c.statut) << c.nom;
    EXPECT_EQ(corpsDe(r)["message"], c.message) << c.nom;
  }
  // Sent as raw text, because a body built from a JSON value would be well formed and could not be
  // cut short like this one.
  Requete casse{"POST", "/api/auth/connexion", "keroval.localhost", std::nullopt, std::nullopt, "{\"telephone\":"};
  EXPECT_EQ(s.api.traiter(casse).statut, 400);
}

TEST(Auth, RepeatedFailuresOnOneTelephoneAreSlowedDownUntilTheWaitIsOver) {
  SocieteDeTest s;
  // Five wrong tries are checked and answered 401. The sixth call has the right password and still
  // gets 429: during a wait the password makes no difference.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.seConnecter("mauvais-1").statut, 401) << i;
  const Reponse attente = s.seConnecter();
  EXPECT_EQ(attente.statut, 429);
  EXPECT_EQ(corpsDe(attente)["message"], "Trop d'essais manqués pour ce numéro : réessayez dans 1 minute.");
  s.horloge.avancer(30s);
  // Thirty seconds are enough to end the first wait, so this wrong password is checked again and
  // gets 401. It also opens a new wait at once, which the next line meets with the right password.
  EXPECT_EQ(s.seConnecter("mauvais-1").statut, 401);
  EXPECT_EQ(corpsDe(s.seConnecter())["message"], "Trop d'essais manqués pour ce numéro : réessayez dans 1 minute.");
  // A full minute ends the second wait. The sign-in that succeeds then clears the count, and the
  // two lines after it show this: one more failure no longer makes the next try wait.
  s.horloge.avancer(60s);
  EXPECT_EQ(s.seConnecter().statut, 200);
  EXPECT_EQ(s.seConnecter("mauvais-1").statut, 401);  // the count started again
  EXPECT_EQ(s.seConnecter().statut, 200);
}

TEST(Auth, AStrangerElsewhereSlowsOnlyHisOwnTriesAndSprayingFromOneAddressIsSlowed) {
  SocieteDeTest s;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(depuis(s, "10.0.0.9", "mauvais-1").statut, 401) << i;
  EXPECT_EQ(depuis(s, "10.0.0.9", MOT_DE_PASSE).statut, 429) << "the stranger's own tries wait";
  // Both addresses present the same device and secret, and this device had not signed in before,
  // so the address alone explains the different answers.
  EXPECT_EQ(depuis(s, "10.0.0.7", MOT_DE_PASSE).statut, 200) << "the account's owner elsewhere is not locked out";

  // Each try names another telephone, from 622110000 upwards, so no number gathers enough failures
  // to be slowed by itself. What fills up is the count of the address.
  for (int i = 0; i < ESSAIS_LIBRES_PAR_ADRESSE; ++i) {
    EXPECT_EQ(depuis(s, "10.0.0.66", "mauvais-1", "6221" + std::to_string(10000 + i)).statut, 401) << i;
  }
  // The number has not been tried from here before, yet it waits, and the message speaks of the
  // network instead of the number.
  const Reponse ralenti = depuis(s, "10.0.0.66", "mauvais-1", "655102030");
  EXPECT_EQ(ralenti.statut, 429);
  EXPECT_EQ(corpsDe(ralenti)["message"], "Trop d'essais manqués depuis ce réseau : réessayez dans 1 minute.");
  // Thirty seconds let one more try through. It fails, which makes the address wait again for the
  // call that follows.
  s.horloge.avancer(30s);
  EXPECT_EQ(depuis(s, "10.0.0.66", "mauvais-1", "655102030").statut, 401);
  // A device that never signed in on the account is held by the address's count.
  EXPECT_EQ(depuis(s, "10.0.0.66", MOT_DE_PASSE, TELEPHONE, TELEPHONE_PORTABLE).statut, 429)
      << "each failure doubles the address's wait";
  s.horloge.avancer(60s);
  EXPECT_EQ(depuis(s, "10.0.0.66", MOT_DE_PASSE, TELEPHONE, TELEPHONE_PORTABLE).statut, 200)
      << "never longer than a minute";
}

// Mixes many successes with password changes from one address, then adds real failures to show
// that the address is still being counted. Had the successes counted, the failures below would
// meet a 429 before their loop ended.
TEST(Auth, OnlyFailuresCountAgainstAnAddressNotRightSignInsNorPasswordChanges) {
  SocieteDeTest s;
  // An office behind one address: 25 sign-ins with the right password, each on a device new to the account.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(depuis(s, "10.0.0.5", MOT_DE_PASSE, TELEPHONE, appareilNumero(i)).statut, 200) << i;
  // This session makes all the changes below. It can, because a password change leaves open the
  // session that asked for it.
  const std::string jeton = Json::parse(depuis(s, "10.0.0.5", MOT_DE_PASSE).corps)["jeton"];
  std::string motDePasse = MOT_DE_PASSE;
  // Six changes, one more than the five failures that slow down a telephone, each with the right
  // current password. `motDePasse` must follow every change, since the next one has to give it as
  // `ancien`.
  for (int i = 0; i < 6; ++i) {
    const std::string nouveau = "nouveau-mdp-" + std::to_string(i);
    Requete changement{"POST", "/api/auth/mot-de-passe", "keroval.localhost", "0.1.1", "Bearer " + jeton,
                       Json{{"ancien", motDePasse}, {"nouveau", nouveau}}.dump(), {}, "10.0.0.5"};
    ASSERT_EQ(s.api.traiter(changement).statut, 204) << i;
    motDePasse = nouveau;
  }
  // Numbers 25 to 49 are again devices the account has not seen, now with the last password set.
  for (int i = 25; i < 50; ++i) EXPECT_EQ(depuis(s, "10.0.0.5", motDePasse, TELEPHONE, appareilNumero(i)).statut, 200) << i;
  // Failures still count.
  for (int i = 0; i < ESSAIS_LIBRES_PAR_ADRESSE; ++i) {
    EXPECT_EQ(depuis(s, "10.0.0.5", "mauvais-1", "6221" + std::to_string(10000 + i)).statut, 401) << i;
  }
  // Number 50 has to be a new device: one that has already signed in on the account is not held
  // back by the address's count, as the next test shows.
  EXPECT_EQ(depuis(s, "10.0.0.5", motDePasse, TELEPHONE, appareilNumero(50)).statut, 429);
}

// Covers the limit kept for the account over all addresses, and its exception: a device that has
// already signed in on the account with its own secret has a separate count. Without the
// exception, anyone guessing at a number could keep its owner out.
TEST(Auth, GuessesSpreadOverAddressesAreLimitedPerAccountAndNeverHoldBackABoundDevice) {
  SocieteDeTest s;
  ASSERT_EQ(depuis(s, "10.0.0.5", MOT_DE_PASSE).statut, 200);  // the owner's workstation, now bound to the account
  // 40 addresses, 5 guesses each: past the account's free tries, every address waits.
  int verifies = 0;
  // Each address comes with its own device, none of them known to the account. The clock does not
  // move during the loops, so no wait ends and no try is given back.
  for (int a = 0; a < 40; ++a) {
    for (int i = 0; i < ESSAIS_LIBRES; ++i) {
      const int statut = depuis(s, "172.16.0." + std::to_string(a), "devine-" + std::to_string(i), TELEPHONE,
                                appareilNumero(100 + a)).statut;
      ASSERT_TRUE(statut == 401 || statut == 429) << statut;
      // Adds one for a 401, where the password was checked, and nothing for a 429.
      verifies += statut == 401;
    }
  }
  // The total is exact: once the account's free tries are spent, the remaining addresses get a
  // wait from their first guess.
  EXPECT_EQ(verifies, ESSAIS_LIBRES_PAR_COMPTE);
  // The address and the device are both new here and the password is right, so the account's own
  // count is what holds this call back.
  const Reponse bloquee = depuis(s, "172.16.0.77", MOT_DE_PASSE, TELEPHONE, TELEPHONE_PORTABLE);
  EXPECT_EQ(bloquee.statut, 429) << "a device new to the account waits, from anywhere";
  EXPECT_EQ(corpsDe(bloquee)["message"], "Trop d'essais manqués pour ce numéro : réessayez dans 1 minute.");
  // The owner's workstation behind the guesser's own address (one NAT) still signs in; with another
  // secret it is not that workstation.
  EXPECT_EQ(depuis(s, "172.16.0.3", MOT_DE_PASSE).statut, 200);
  // Same device id, same address and right password as the line above, but another secret: the id
  // alone does not earn the exception.
  EXPECT_EQ(depuis(s, "172.16.0.3", MOT_DE_PASSE, TELEPHONE, POSTE, std::string(64, 'e')).statut, 429);
  // The bound device's own failures hold it back, and its success starts its count again.
  for (int i = 0; i < ESSAIS_LIBRES; ++i) EXPECT_EQ(depuis(s, "172.16.0.3", "mauvais-1").statut, 401) << i;
  // Being known to the account does not give unlimited tries: after its own free failures the
  // workstation waits too, even with the right password.
  EXPECT_EQ(depuis(s, "172.16.0.3", MOT_DE_PASSE).statut, 429);
  s.horloge.avancer(30s);
  EXPECT_EQ(depuis(s, "172.16.0.3", MOT_DE_PASSE).statut, 200);
  // One failure followed directly by a success: the sign-in before it had cleared the device's
  // count.
  EXPECT_EQ(depuis(s, "172.16.0.3", "mauvais-1").statut, 401);
  EXPECT_EQ(depuis(s, "172.16.0.3", MOT_DE_PASSE).statut, 200);
}

TEST(Auth, ADeactivatedAccountNeitherSignsInNorRenews) {
  SocieteDeTest s;
  // Opened while the account is still active, to check at the end that deactivation also stops a
  // session already running.
  const std::string jeton = s.jeton();
  s.executer("UPDATE utilisateurs SET actif = 0");
  // The password is right, so the answer is 403 with the reason, not the common 401 of a wrong
  // sign-in.
  const Reponse r = s.seConnecter();
  EXPECT_EQ(r.statut, 403);
  EXPECT_EQ(corpsDe(r)["message"],
            "Ce compte est désactivé. Voyez avec la personne qui gère les comptes de votre société.");
  EXPECT_EQ(s.appeler("GET", "/api/auth/session", nullptr, jeton).statut, 401);
}

TEST(Auth, RenewalPushesTheExpiryBackAndAnExpiredOrUnknownTokenIsRefused) {
  SocieteDeTest s;
  const std::string jeton = s.jeton();
  // Twenty-nine days lead to 8 December, 10:00, one day before the session would end. Renewal
  // counts thirty days from that moment, hence 7 January, and keeps the same token.
  s.horloge.avancer(24h * 29);
  const Reponse r = s.appeler("GET", "/api/auth/session", nullptr, jeton);
  ASSERT_EQ(r.statut, 200) << r.corps;
  EXPECT_EQ(corpsDe(r)["jeton"], jeton);
  EXPECT_EQ(corpsDe(r)["expireLe"], "2027-01-07T10:00:00.000Z");
  EXPECT_EQ(corpsDe(r)["appareil"]["emetteur"], true);
  EXPECT_EQ(ligne(s, "appareils", POSTE)["vu_le"], "2026-12-08T10:00:00.000Z");

  // Lands exactly on the new expiry, 7 January at 10:00, and the session is already refused: the
  // instant of expiry is outside its life.
  s.horloge.avancer(24h * 30);
  const Reponse expiree = s.appeler("GET", "/api/auth/session", nullptr, jeton);
  EXPECT_EQ(expiree.statut, 401);
  EXPECT_EQ(corpsDe(expiree)["message"], "Votre session est terminée : reconnectez-vous.");
  // No token at all, then one that was never issued: both get the 401 of an expired session.
  EXPECT_EQ(s.appeler("GET", "/api/auth/session").statut, 401);
  EXPECT_EQ(s.appeler("GET", "/api/auth/session", nullptr, "pas-un-jeton").statut, 401);
}

TEST(Auth, SigningOutEndsThatSessionOnly) {
  SocieteDeTest s;
  const std::string ici = s.jeton();
  const std::string ailleurs = s.jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone");
  EXPECT_EQ(s.appeler("POST", "/api/auth/deconnexion", nullptr, ici).statut, 204);
  EXPECT_EQ(s.appeler("GET", "/api/auth/session", nullptr, ici).statut, 401);
  // The token died with the first sign-out, so a second one is refused like any call without a
  // session.
  EXPECT_EQ(s.appeler("POST", "/api/auth/deconnexion", nullptr, ici).statut, 401);
  // The same account's session on the phone is untouched: signing out closes one session, not the
  // account's others.
  EXPECT_EQ(s.appeler("GET", "/api/auth/session", nullptr, ailleurs).statut, 200);
}

TEST(Auth, APasswordChangeChecksTheFormAndTheCurrentPassword) {
  SocieteDeTest s;
  const std::string jeton = s.jeton();
  struct Cas {
    Json corps;
    int statut;
    const char* champ;
    const char* message;
  };
  // The 422 cases name the form field to mark, and that name is not the request's key: `ancien` is
  // reported as "actuel". A body without `nouveau` is a malformed request, so it gets 400 and no
  // field.
  const Cas cas[] = {
      {{{"ancien", "mauvais-mdp"}, {"nouveau", "nouveau-mdp"}}, 422, "actuel", "Le mot de passe actuel n'est pas le bon."},
      {{{"ancien", ""}, {"nouveau", "nouveau-mdp"}}, 422, "actuel", "Écrivez votre mot de passe actuel."},
      {{{"ancien", MOT_DE_PASSE}, {"nouveau", "court"}}, 422, "nouveau", "Le nouveau mot de passe fait au moins 8 caractères."},
      {{{"ancien", MOT_DE_PASSE}, {"nouveau", MOT_DE_PASSE}}, 422, "nouveau",
       "Le nouveau mot de passe doit être différent de l'actuel."},
      {{{"ancien", MOT_DE_PASSE}}, 400, nullptr, "La demande n'est pas lisible."},
  };
  // One token serves all the cases, which also shows that a refused change leaves the session
  // open.
  for (const Cas& c : cas) {
    const Reponse r = s.appeler("POST", "/api/auth/mot-de-passe", c.corps, jeton);
    EXPECT_EQ(r.statut, c.statut) << c.message;
    EXPECT_EQ(corpsDe(r)["message"], c.message);
    // An answer without "champ" reads as a JSON null. The case's null pointer is turned into one
    // by hand, because building a JSON text from a null pointer is not allowed.
    EXPECT_EQ(corpsDe(r).value("champ", Json()), c.champ ? Json(c.champ) : Json()) << c.message;
  }
  // The body is valid this time; the missing token alone makes it 401.
  EXPECT_EQ(s.appeler("POST", "/api/auth/mot-de-passe", {{"ancien", MOT_DE_PASSE}, {"nouveau", "nouveau-mdp"}}).statut, 401);
}

TEST(Auth, AChangedPasswordClosesTheOtherSessionsAndClearsTheTemporaryMark) {
  SocieteDeTest s;
  // Two sessions of one account on two devices: the first asks for the change, the second is there
  // to be closed by it.
  const std::string ici = s.jeton();
  const std::string ailleurs = s.jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone");
  const Reponse r = s.appeler("POST", "/api/auth/mot-de-passe", {{"ancien", MOT_DE_PASSE}, {"nouveau", "nouveau-mdp"}}, ici);
  ASSERT_EQ(r.statut, 204) << r.corps;
  EXPECT_TRUE(r.corps.empty());
  const Reponse renouvelee = s.appeler("GET", "/api/auth/session", nullptr, ici);
  ASSERT_EQ(renouvelee.statut, 200);
  EXPECT_EQ(corpsDe(renouvelee)["utilisateur"]["motDePasseProvisoire"], false);
  // A token obtained with the former password stops working as soon as the change is made, without
  // waiting for its expiry.
  EXPECT_EQ(s.appeler("GET", "/api/auth/session", nullptr, ailleurs).statut, 401);
  // The former password is now like any wrong one, and the new one opens a session straight after:
  // a single failure brings no wait.
  EXPECT_EQ(s.seConnecter(MOT_DE_PASSE).statut, 401);
  EXPECT_EQ(s.seConnecter("nouveau-mdp").statut, 200);
}

}  // namespace
}  // namespace ambrelune::serveur
