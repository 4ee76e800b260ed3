// A device is who it says it is: the secret bound at its first sign-in keeps any other from taking its
// place, the server takes from a device only what it may declare (the last numbered note from the
// issuing desk alone, lot numbers that follow its own), and a temporary password opens nothing but its
// own change and the sign-out.
#include <gtest/gtest.h>

#include "remontee/lots_decides.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

constexpr const char* EMPLOYE = "655102030";
constexpr const char* PROVISOIRE = "provisoire-1";
constexpr const char* DEFINITIF = "definitif-1";
constexpr const char* AUTRE_POSTE = "a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a";
constexpr const char* NOUVEAU_NAVIGATEUR = "3d594650-3436-4c1b-9bd8-0b1c9f1a2e11";
constexpr const char* CLIENT = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";

// A marketer company whose issuing desk signed in first, and an employee of the least profile whose
// account was just given a temporary password.
class Bureau : public ::testing::Test {
 protected:
  // The desk signs in here, before any other device, and that makes it the issuing desk. `s` must
  // stay declared before the token it provides.
  Bureau() : jetonDuBureau(s.jeton()) {
    // The profile's id is looked up by its supplied name. `at` throws if the profile is not there,
    // rather than letting the account be created with a wrong one.
    const std::string profil = s.lire([](Connexion& c) {
      return lireLignes(c, "profils", "fourni", "operationnel").at(0).at("id").get<std::string>();
    });
    const Json compte = {{"nom", "Fodé Sylla"}, {"telephone", EMPLOYE}, {"profilId", profil}, {"motDePasse", PROVISOIRE}};
    const Reponse r = s.appeler("POST", "/api/utilisateurs", compte, jetonDuBureau);
    if (r.statut != 204) throw std::logic_error(r.corps);
  }

  Reponse employeSeConnecte(const char* appareil, const char* genre, const char* motDePasse,
                            std::optional<std::string> secret = std::nullopt) {
    return s.seConnecter(motDePasse, appareil, genre, EMPLOYE, std::move(secret));
  }

  // The employee's session from the device, its temporary password already replaced.
  std::string jetonDeLEmploye(const char* appareil, const char* genre) {
    const Reponse r = employeSeConnecte(appareil, genre, PROVISOIRE);
    if (r.statut != 200) throw std::logic_error(r.corps);
    const std::string jeton = corpsDe(r)["jeton"];
    const Reponse change =
        s.appeler("POST", "/api/auth/mot-de-passe", {{"ancien", PROVISOIRE}, {"nouveau", DEFINITIF}}, jeton);
    if (change.statut != 204) throw std::logic_error(change.corps);
    return jeton;
  }

  // A null `dernierBon` says nothing of the last note; an empty list of lots is still a valid
  // upload.
  Reponse remonter(const std::string& jeton, const std::vector<Json>& lots, const Json& dernierBon = nullptr) {
    return s.appeler("POST", "/api/sync/remontee", {{"lots", Json(lots)}, {"dernierBon", dernierBon}}, jeton);
  }

  // A lot of a single write. The number is text, as the route receives it.
  Json lot(const std::string& numero, const Json& ecriture) {
    return {{"id", numero}, {"ecritures", Json::array({ecriture})}};
  }

  // A client named after its id: two clients never share a name.
  Json nouveauClient(const std::string& id) {
    // `substr(30)` keeps the last six characters of a 36-character id: `CLIENT` gives "Station
    // 0c9f8a". Ids that differ only before that would share a name.
    return {{"table", "clients"},
            {"operation", "PUT"},
            {"id", id},
            {"donnees",
             {{"abonne_id", s.abonneId}, {"nom", "Station " + id.substr(30)}, {"genre", "station"}, {"actif", 1},
              {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
  }

  Json ligne(const char* table, const std::string& id) {
    // A missing row comes back as null, so a test can check that nothing was written.
    return s.lire([&](Connexion& c) { return lireLigne(c, table, id).value_or(Json()); });
  }

  // The number of the last lot decided for the device, from which the next ones are judged.
  std::int64_t pointDEcriture(const char* appareil) {
    return s.lire([&](Connexion& c) { return dernierLotDecide(c, appareil); });
  }

  SocieteDeTest s;
  std::string jetonDuBureau;
};

TEST_F(Bureau, ADeviceAnnouncingTheDesksIdWithAnotherSecretIsRefusedAndTheDeskKeepsItsRow) {
  // The whole row is kept for comparison, so a change in any column would show, not only in the
  // owner or the kind.
  const Json avant = ligne("appareils", POSTE);
  // The password is right and the id is known; only the secret differs from the one bound at the
  // desk's first sign-in.
  const Reponse r = employeSeConnecte(POSTE, "telephone", PROVISOIRE, std::string(64, 'e'));
  EXPECT_EQ(r.statut, 409);
  EXPECT_EQ(corpsDe(r)["message"],
            "Le serveur ne reconnaît pas cet appareil : il se présentera comme un nouvel appareil. Connectez-vous de "
            "nouveau.");
  // The answer names the device as the field at fault, not the password, so the client can tell
  // the two refusals apart.
  EXPECT_EQ(corpsDe(r)["champ"], "appareil");
  EXPECT_EQ(ligne("appareils", POSTE), avant);
  const auto sessionsDuBureau = s.lire([](Connexion& c) {
    // A refused sign-in must not leave a session behind: the one counted comes from the fixture's
    // constructor.
    Instruction lecture(c, "SELECT count(*) FROM serveur_sessions WHERE appareil_id = ?");
    lecture.lier(1, POSTE);
    lecture.avancer();
    return lecture.entier(0);
  });
  EXPECT_EQ(sessionsDuBureau, 1) << "the desk's own session only";

  // The desk itself signs in again, and stays the desk.
  const Reponse bureau = s.seConnecter();
  ASSERT_EQ(bureau.statut, 200) << bureau.corps;
  EXPECT_EQ(corpsDe(bureau)["appareil"]["emetteur"], true);
}

TEST_F(Bureau, ASignInNeverChangesAKnownDevicesNameOrKind) {
  ASSERT_EQ(s.seConnecter(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone").statut, 200);
  // The same phone now says it is a workstation. The sign-in succeeds, but the kind kept is the
  // one of the first time; otherwise a phone could pass for a workstation, the only kind that may
  // issue delivery notes.
  const Reponse r = s.seConnecter(MOT_DE_PASSE, TELEPHONE_PORTABLE, "poste");
  ASSERT_EQ(r.statut, 200) << r.corps;
  EXPECT_EQ(corpsDe(r)["appareil"]["genre"], "telephone");
  EXPECT_EQ(corpsDe(r)["appareil"]["emetteur"], false);
  EXPECT_EQ(ligne("appareils", TELEPHONE_PORTABLE)["genre"], "telephone");
}

TEST_F(Bureau, ANewBrowserSignsInAsANewDevice) {
  const Reponse r = employeSeConnecte(NOUVEAU_NAVIGATEUR, "poste", PROVISOIRE);
  ASSERT_EQ(r.statut, 200) << r.corps;
  EXPECT_EQ(corpsDe(r)["appareil"]["id"], NOUVEAU_NAVIGATEUR);
  EXPECT_EQ(corpsDe(r)["appareil"]["emetteur"], false);
  EXPECT_EQ(ligne("appareils", NOUVEAU_NAVIGATEUR)["genre"], "poste");

  // Only the secret's hash is kept, and apart from the rows every device receives.
  const auto gardee = s.lire([](Connexion& c) {
    // The hash sits in a table of its own, keyed by device, and not in `appareils`.
    Instruction lecture(c, "SELECT empreinte FROM serveur_secrets_appareils WHERE appareil_id = ?");
    lecture.lier(1, NOUVEAU_NAVIGATEUR);
    return lecture.avancer() ? lecture.texte(0) : std::nullopt;
  });
  ASSERT_TRUE(gardee.has_value());
  EXPECT_NE(*gardee, secretDe(NOUVEAU_NAVIGATEUR));
  // Searches the whole row as text, so the secret would be found under any column.
  EXPECT_EQ(ligne("appareils", NOUVEAU_NAVIGATEUR).dump().find(secretDe(NOUVEAU_NAVIGATEUR)), std::string::npos);
}

TEST_F(Bureau, OnlyTheIssuingDeskSaysWhichNoteItNumberedLast) {
  const std::string employe = jetonDeLEmploye(AUTRE_POSTE, "poste");
  const Json jusquA9000 = {{"annee", 2026}, {"numero", 9000}};
  // The employee's device is a workstation, but not the desk. Its claim is ignored rather than
  // refused: the upload answers 200 and the column stays null, or one device could push the
  // company's sequence up to 9000. The token renewal below carries the same claim and must ignore
  // it too.
  ASSERT_EQ(remonter(employe, {}, jusquA9000).statut, 200);
  ASSERT_EQ(s.appeler("POST", "/api/sync/jeton", {{"dernierBon", jusquA9000}}, employe).statut, 200);
  EXPECT_EQ(ligne("appareils", AUTRE_POSTE)["dernier_bon_numero"], nullptr);

  // The same message from the desk is stored, which shows that the silence above comes from the
  // role and not from the form of the request.
  ASSERT_EQ(remonter(jetonDuBureau, {}, {{"annee", 2026}, {"numero", 12}}).statut, 200);
  EXPECT_EQ(ligne("appareils", POSTE)["dernier_bon_numero"], 12);
}

TEST_F(Bureau, ALotFarBeyondTheDevicesLastIsRefusedWithoutMovingItsCheckpoint) {
  struct Cas {
    const char* nom;
    const char* numero;
    int statut;
    std::int64_t point;
    bool ecrit;  // its client stored
  };
  // The cases run in order on one device, each starting from the checkpoint the one before left. A
  // number may go up to 10000 beyond the last decided: from 13, 10013 passes; from 10013, 20014 is
  // one past the limit of 20013. Number 12 sent again answers 200 with its first decision, and its
  // new client is not written.
  const Cas cas[] = {
      {"the first lot may bear any number", "12", 200, 12, true},
      {"far beyond the last one", "999999999999999", 400, 12, false},
      {"the last one, with other writes: its earlier decision", "12", 200, 12, false},
      {"below the last one", "5", 400, 12, false},
      {"the next one", "13", 200, 13, true},
      {"the furthest the room allows", "10013", 200, 10013, true},
      {"one beyond that room", "20014", 400, 10013, false},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    // Adding 10 keeps the suffix at two digits, 11 to 17, so the ids have their full length and
    // each case has its own client.
    const std::string client = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f" + std::to_string(10 + ++rang);
    const Reponse r = remonter(jetonDuBureau, {lot(c.numero, nouveauClient(client))});
    EXPECT_EQ(r.statut, c.statut) << c.nom << ": " << r.corps;
    // The status alone does not tell: the repeated lot answers 200 and yet writes nothing.
    EXPECT_EQ(ligne("clients", client).is_null(), !c.ecrit) << c.nom;
    EXPECT_EQ(pointDEcriture(POSTE), c.point) << c.nom;
  }
  // A lot sent again after its answer was lost is answered from memory, whatever the checkpoint.
  const Reponse renvoi = remonter(jetonDuBureau, {lot("13", nouveauClient("5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f15"))});
  ASSERT_EQ(renvoi.statut, 200) << renvoi.corps;
  EXPECT_EQ(corpsDe(renvoi)["resultats"], Json::array({{{"accepte", true}}}));
}

TEST_F(Bureau, ATemporaryPasswordOpensOnlyItsChangeAndTheSignOut) {
  const Reponse connexion = employeSeConnecte(NOUVEAU_NAVIGATEUR, "poste", PROVISOIRE);
  ASSERT_EQ(connexion.statut, 200) << connexion.corps;
  EXPECT_EQ(corpsDe(connexion)["utilisateur"]["motDePasseProvisoire"], true);
  const std::string jeton = corpsDe(connexion)["jeton"];

  const char* aChanger = "Votre mot de passe est provisoire : choisissez le vôtre avant de continuer.";
  struct Appel {
    const char* methode;
    const char* chemin;
    Json corps;
  };
  // These bodies are not all valid, such as the profile "p", yet the answer is the same 403: the
  // temporary password stops the call before its content counts.
  const Appel fermes[] = {
      {"POST", "/api/sync/remontee", {{"lots", Json::array({lot("1", nouveauClient(CLIENT))})}, {"dernierBon", nullptr}}},
      {"POST", "/api/sync/jeton", {{"dernierBon", nullptr}}},
      {"GET", "/api/auth/session", nullptr},
      {"POST", "/api/utilisateurs", {{"nom", "X"}, {"telephone", "664102030"}, {"profilId", "p"}, {"motDePasse", "x"}}},
  };
  for (const Appel& a : fermes) {
    const Reponse r = s.appeler(a.methode, a.chemin, a.corps, jeton);
    EXPECT_EQ(r.statut, 403) << a.chemin;
    EXPECT_EQ(corpsDe(r)["message"], aChanger) << a.chemin;
  }
  // The refused upload must have written nothing, whatever its status said.
  EXPECT_TRUE(ligne("clients", CLIENT).is_null());

  // The change lifts the restriction from the session already open: the same token serves just
  // below without a new sign-in.
  EXPECT_EQ(s.appeler("POST", "/api/auth/mot-de-passe", {{"ancien", PROVISOIRE}, {"nouveau", DEFINITIF}}, jeton).statut,
            204);
  // Lot 1 goes again under the same number and is written this time, so the 403 above left no
  // decision for it.
  const Reponse ouverte = remonter(jeton, {lot("1", nouveauClient(CLIENT))});
  ASSERT_EQ(ouverte.statut, 200) << ouverte.corps;
  EXPECT_FALSE(ligne("clients", CLIENT).is_null());

  // Signing out stays open to a temporary password, which the administrator may give again.
  const std::string employe = ligne("appareils", NOUVEAU_NAVIGATEUR)["utilisateur_id"];
  const Reponse provisoire = s.appeler("POST", "/api/utilisateurs/" + employe + "/mot-de-passe-provisoire",
                                       {{"motDePasse", PROVISOIRE}}, jetonDuBureau);
  ASSERT_EQ(provisoire.statut, 204) << provisoire.corps;
  // A new sign-in with the password just given again, so this session is restricted as the first
  // one was.
  const std::string deNouveau = corpsDe(employeSeConnecte(NOUVEAU_NAVIGATEUR, "poste", PROVISOIRE))["jeton"];
  EXPECT_EQ(s.appeler("POST", "/api/auth/deconnexion", nullptr, deNouveau).statut, 204);
}

TEST_F(Bureau, TwoNotesNumberedByADeviceThatIsNotTheDeskAreBothRefused) {
  const std::string employe = jetonDeLEmploye(AUTRE_POSTE, "poste");
  // Both notes bear number 1 of 2026 on purpose. The second must be refused for the device that
  // sent it, not as a duplicate of the first.
  const auto bon = [&](const char* id) {
    return Json{{"table", "bons_livraison"},
                {"operation", "PUT"},
                {"id", id},
                {"donnees",
                 {{"abonne_id", s.abonneId}, {"numero", 1}, {"annee", 2026}, {"date_bon", "2026-11-09"},
                  {"client_id", CLIENT}, {"client_nom", "Station Kaloum"}, {"destination_id", "kindia"},
                  {"destination_nom", "Kindia"}, {"produit_id", "gasoil"}, {"quantite_litres", 5000},
                  {"regime_id", "ttc-reseau"}, {"depot_id", "kaloum"}, {"prix_vente", 12000},
                  {"tarif_destination", 0}, {"perequation", 0}, {"reimpressions", 0},
                  {"contre_plein_regle_sur_place", 0}, {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
  };
  const char* premier = "66666666-6666-4666-8666-666666666666";
  const char* second = "77777777-7777-4777-8777-777777777777";
  // The two lots go in one upload, which answers 200 as a whole; the refusals are in the results,
  // one per lot and in their order.
  const Reponse r = remonter(employe, {lot("1", bon(premier)), lot("2", bon(second))});
  ASSERT_EQ(r.statut, 200) << r.corps;
  EXPECT_EQ(corpsDe(r)["resultats"], Json::array({{{"accepte", false}}, {{"accepte", false}}}));
  EXPECT_TRUE(ligne("bons_livraison", premier).is_null());
  EXPECT_TRUE(ligne("bons_livraison", second).is_null());
  // The reason is read from the refusals stored for the device, since the results compared above
  // say only that the lots were not accepted.
  const auto codes = s.lire([&](Connexion& c) {
    std::vector<std::string> codes;
    for (const Json& refus : lireLignes(c, "envois_refuses", "appareil_id", AUTRE_POSTE)) {
      codes.push_back(refus["code"].get<std::string>());
    }
    return codes;
  });
  EXPECT_EQ(codes, (std::vector<std::string>{"poste_non_emetteur", "poste_non_emetteur"}));
}

}  // namespace
}  // namespace ambrelune::serveur
