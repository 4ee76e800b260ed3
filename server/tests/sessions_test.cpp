/*
 * Checks session tokens, the sessions kept in a company file, and the waits imposed after failed
 * tries. A session is opened for an account and a device, looked up by its token at a given time,
 * then renewed or closed. A try is counted before its outcome is known and taken back on success,
 * so the failures are what stays counted. The current time is passed in, so the tests move a clock
 * by hand instead of sleeping.
 */
#include "comptes/sessions.h"

#include <gtest/gtest.h>

#include "comptes/essais.h"
#include "hasard.h"
#include "outils.h"
#include "stockage/schema.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// Member order matters: the connection opens a file inside the folder, so dossier is built first
// and destroyed last.
class SurUnFichier : public ::testing::Test {
 protected:
  SurUnFichier() : connexion(dossier.chemin() / "societe.db", Connexion::Mode::creation) {
    preparerFichierSociete(connexion);
  }
  DossierTemporaire dossier;
  Connexion connexion;
  HorlogeReglable horloge;
};

// 32 bytes make 43 characters without padding: ten groups of three bytes give 40, the last two
// bytes give 3.
TEST(Jetons, ATokenIs256RandomBitsInBase64Url) {
  const std::string a = nouveauJeton();
  EXPECT_EQ(a.size(), 43U);
  EXPECT_NE(a, nouveauJeton());
  EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
  EXPECT_EQ(empreinteDuJeton(a).size(), 64U);
  EXPECT_NE(empreinteDuJeton(a), a);
}

TEST(Jetons, OnlyABearerHeaderWithAWellFormedTokenIsRead) {
  const std::string jeton = nouveauJeton();
  EXPECT_EQ(jetonDeLEntete("Bearer " + jeton), jeton);
  EXPECT_EQ(jetonDeLEntete("bearer " + jeton), jeton);
  // In turn: another scheme, 44 characters, 42, 43 with a padding sign, an empty header, and a
  // second space. The last drops a character so that what follows the first space is still 43
  // long.
  for (const std::string& faux : {std::string("Basic ") + jeton, "Bearer " + jeton + "x", "Bearer " + jeton.substr(1),
                                  "Bearer " + jeton.substr(1) + "=", std::string(""), "Bearer  " + jeton.substr(1)}) {
    EXPECT_EQ(jetonDeLEntete(faux), std::nullopt) << faux;
  }
}

TEST_F(SurUnFichier, ASessionLastsItsTermUnlessRenewedAndCloses) {
  const JetonRemis remis = ouvrirSession(connexion, "u1", "a1", horloge.maintenant());
  EXPECT_EQ(remis.expireLe, horloge.maintenant() + DUREE_DE_SESSION);
  ASSERT_TRUE(sessionDuJeton(connexion, remis.jeton, horloge.maintenant()));
  EXPECT_EQ(sessionDuJeton(connexion, remis.jeton, horloge.maintenant())->appareilId, "a1");
  EXPECT_EQ(sessionDuJeton(connexion, nouveauJeton(), horloge.maintenant()), std::nullopt);

  horloge.avancer(DUREE_DE_SESSION - 1s);
  const auto session = sessionDuJeton(connexion, remis.jeton, horloge.maintenant());
  ASSERT_TRUE(session);
  // Renewal counts from now, not from the old end. With a term D, renewing at D - 1 s moves the
  // end to 2D - 1 s: the session is open at 2D - 2 s and over at 2D - 1 s, the end itself being
  // excluded.
  EXPECT_EQ(prolongerSession(connexion, *session, horloge.maintenant()), horloge.maintenant() + DUREE_DE_SESSION);
  horloge.avancer(DUREE_DE_SESSION - 1s);
  EXPECT_TRUE(sessionDuJeton(connexion, remis.jeton, horloge.maintenant()));
  horloge.avancer(1s);
  EXPECT_FALSE(sessionDuJeton(connexion, remis.jeton, horloge.maintenant()));

  const JetonRemis autre = ouvrirSession(connexion, "u1", "a2", horloge.maintenant());
  fermerSession(connexion, *sessionDuJeton(connexion, autre.jeton, horloge.maintenant()));
  EXPECT_FALSE(sessionDuJeton(connexion, autre.jeton, horloge.maintenant()));
}

TEST_F(SurUnFichier, ClosingAnAccountsSessionsCanKeepOne) {
  const auto ici = ouvrirSession(connexion, "u1", "a1", horloge.maintenant());
  const auto ailleurs = ouvrirSession(connexion, "u1", "a2", horloge.maintenant());
  const auto autrui = ouvrirSession(connexion, "u2", "a3", horloge.maintenant());
  // The session to keep is named by its token's fingerprint, not by the token; without that
  // argument the kept one closes too.
  fermerLesSessionsDe(connexion, "u1", empreinteDuJeton(ici.jeton));
  EXPECT_TRUE(sessionDuJeton(connexion, ici.jeton, horloge.maintenant()));
  EXPECT_FALSE(sessionDuJeton(connexion, ailleurs.jeton, horloge.maintenant()));
  EXPECT_TRUE(sessionDuJeton(connexion, autrui.jeton, horloge.maintenant()));
  fermerLesSessionsDe(connexion, "u1");
  EXPECT_FALSE(sessionDuJeton(connexion, ici.jeton, horloge.maintenant()));
}

TEST_F(SurUnFichier, AfterFiveFailuresEachTryWaitsLongerUpToFifteenMinutes) {
  const Compteur compteur = compteurDuTelephone("622102030", "");
  const auto echouer = [&] {
    ASSERT_TRUE(std::holds_alternative<std::vector<EssaiCompte>>(compterLEssai(connexion, {compteur}, horloge.maintenant())));
  };
  for (int i = 0; i < ESSAIS_LIBRES; ++i) {
    EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), std::nullopt) << i;
    echouer();
  }
  EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), 30s);
  EXPECT_EQ(attenteAvantEssai(connexion, compteurDuTelephone("655102030", ""), horloge.maintenant()), std::nullopt);  // per telephone
  const auto refuse = compterLEssai(connexion, {compteur}, horloge.maintenant());
  ASSERT_TRUE(std::holds_alternative<Attente>(refuse)) << "a try that must wait counts nothing";
  EXPECT_EQ(std::get<Attente>(refuse).duree, 30s);
  // Half a second left is told as 1 s: rounding down would announce no wait while one still runs.
  horloge.avancer(29'500ms);
  EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), 1s);
  horloge.avancer(500ms);
  EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), std::nullopt);

  // The wait doubles from 30 s; after 480 s it would be 960 s, so it is capped at 900 s. Starting
  // at 60 s also shows that the refused try was not counted.
  const std::chrono::seconds attendues[] = {60s, 120s, 240s, 480s, 900s, 900s};
  for (const auto attendue : attendues) {
    echouer();
    EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), attendue);
    horloge.avancer(attendue);
  }
  // The right password: the person's count starts again.
  retirerLEssai(connexion, std::get<std::vector<EssaiCompte>>(compterLEssai(connexion, {compteur}, horloge.maintenant())));
  // Had the success removed just its own try, this failure would bring a wait again; none shows
  // that the count was cleared.
  echouer();
  EXPECT_EQ(attenteAvantEssai(connexion, compteur, horloge.maintenant()), std::nullopt);
}

// An account's or an address's count keeps the failures of others: a success takes back its own try alone.
TEST_F(SurUnFichier, ASuccessTakesBackOnlyItsOwnTryFromASharedCount) {
  const Compteur adresse = compteurDeLAdresse("10.0.0.5");
  for (int i = 0; i < ESSAIS_LIBRES_PAR_ADRESSE - 1; ++i) compterLEssai(connexion, {adresse}, horloge.maintenant());
  // The count sits one below the limit. Each success fills the last place and gives it back; a
  // trace left by one would get the next refused.
  for (int i = 0; i < 30; ++i) {
    const auto essai = compterLEssai(connexion, {adresse}, horloge.maintenant());
    ASSERT_TRUE(std::holds_alternative<std::vector<EssaiCompte>>(essai)) << i;
    retirerLEssai(connexion, std::get<std::vector<EssaiCompte>>(essai));
  }
  // One more failure reaches the limit and brings the first wait; had a success cleared the count,
  // there would be none.
  compterLEssai(connexion, {adresse}, horloge.maintenant());
  EXPECT_EQ(attenteAvantEssai(connexion, adresse, horloge.maintenant()), 30s) << "the failures before are all kept";
}

}  // namespace
}  // namespace ambrelune::serveur
