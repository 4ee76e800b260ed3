// The /api/utilisateurs calls, in process: what the users card and the new-user screen rely on.
#include <gtest/gtest.h>

#include "societe_de_test.h"
#include "socle/formats.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// Runs the account calls against an in-process company: each TEST_F gets a fresh Comptes fixture
// with its administrator signed in, sends requests, then reads the database directly to see what
// was stored. The helpers build on one another: cree posts an account and finds its id by
// telephone, jetonDe signs it in, jetonChoisi also replaces its temporary password, and geste acts
// on it by id. attendreRefus checks a refusal's status, message and field together. The cases of a
// table run in order on one company, so a case that alters it has to put it back.
constexpr const char* TELEPHONE_MOUSSA = "622112233";
constexpr const char* PROVISOIRE = "provisoire-1";
// A second device identifier, given to connexion so that one account holds two sessions at once.
constexpr const char* AUTRE_POSTE = "a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a";
// Well formed as a UUID but matching no profile, so it tests absence rather than syntax; one test
// also plants an account of another company under it.
constexpr const char* INCONNU = "3b241101-e2bb-4255-8caf-4136c566a962";
constexpr const char* PAS_LE_GESTE = "Votre profil ne permet pas de gérer les comptes et les profils.";
constexpr const char* SON_PROPRE_COMPTE =
    "Ce geste ne se fait pas sur votre propre compte : voyez avec une autre personne qui gère les comptes.";
constexpr const char* PROFIL_ABSENT =
    "Ce profil n'est pas arrivé au serveur : attendez que vos saisies partent, puis réessayez.";

// A company whose administrator (Direction) is signed in, with the calls of the account screens.
class Comptes : public ::testing::Test {
 protected:
  Comptes() : administrateur(s.jeton()) {}

  // The lookup goes by the `fourni` column. at(0) throws when nothing matches, so a misspelt name
  // stops the test instead of sending an empty id.
  std::string profil(const char* fourni) {
    return s.lire(
        [&](Connexion& c) { return lireLignes(c, "profils", "fourni", fourni).at(0).at("id").get<std::string>(); });
  }
  // Reads the row itself rather than asking the API. The telephone must be in its stored form,
  // digits without spaces; nullopt means that no row carries it.
  std::optional<Json> compte(const std::string& telephone) {
    return s.lire([&](Connexion& c) -> std::optional<Json> {
      auto lignes = lireLignes(c, "utilisateurs", "telephone", telephone);
      if (lignes.empty()) return std::nullopt;
      return lignes[0];
    });
  }
  std::string idDe(const std::string& telephone) { return compte(telephone).value().at("id").get<std::string>(); }

  // Returns the raw response so that a test can examine a refusal; an empty token stands for a
  // caller without a session.
  Reponse creer(const Json& corps, const std::string& jeton) {
    return s.appeler("POST", "/api/utilisateurs", corps, jeton);
  }
  // A complete body, which the refusal test uses as its starting point before spoiling a single
  // member.
  Json nouveau(const char* nom, const char* telephone, const char* fourni) {
    return {{"nom", nom}, {"telephone", telephone}, {"profilId", profil(fourni)}, {"motDePasse", PROVISOIRE}};
  }
  // Creates the account and answers its id.
  std::string cree(const char* nom, const char* telephone, const char* fourni) {
    const Reponse r = creer(nouveau(nom, telephone, fourni), administrateur);
    // gtest's ASSERT macros need a function returning void, so a helper that returns a value
    // throws instead, and gtest reports the exception as a failure of the running test.
    if (r.statut != 204) throw std::logic_error("création refusée : " + r.corps);
    // The creation answers 204 without a body, so the id is read back by telephone; callers must
    // therefore pass the number already in its stored form.
    return idDe(telephone);
  }
  // `quoi` is the last segment of the path. The body defaults to an empty object for the gestures
  // that carry no data.
  Reponse geste(const std::string& id, const char* quoi, const std::string& jeton, const Json& corps = Json::object()) {
    return s.appeler("POST", "/api/utilisateurs/" + id + "/" + quoi, corps, jeton);
  }
  Reponse connexion(const char* telephone, const std::string& motDePasse, const char* appareil = POSTE) {
    return s.seConnecter(motDePasse, appareil, "poste", telephone);
  }
  std::string jetonDe(const char* telephone, const std::string& motDePasse = PROVISOIRE, const char* appareil = POSTE) {
    const Reponse r = connexion(telephone, motDePasse, appareil);
    if (r.statut != 200) throw std::logic_error("connexion refusée : " + r.corps);
    return corpsDe(r)["jeton"].get<std::string>();
  }
  // The token of an account that replaced its temporary password (by "definitif-1"), which opens the rest.
  std::string jetonChoisi(const char* telephone) {
    // Signs in with PROVISOIRE, so the account must still have the password that cree gave it.
    const std::string jeton = jetonDe(telephone);
    const Json corps = {{"ancien", PROVISOIRE}, {"nouveau", "definitif-1"}};
    const Reponse r = s.appeler("POST", "/api/auth/mot-de-passe", corps, jeton);
    if (r.statut != 204) throw std::logic_error("mot de passe refusé : " + r.corps);
    // The token from before the change is returned: a session that changes its own password stays
    // open, whereas a temporary password set by a manager closes the sessions.
    return jeton;
  }
  bool ouverte(const std::string& jeton) { return s.appeler("GET", "/api/auth/session", nullptr, jeton).statut == 200; }
  std::vector<Json> journal() {
    return s.lire([](Connexion& c) { return lireLignes(c, "journal_gestes", "table_cible", "utilisateurs"); });
  }

  // Must stay declared before `administrateur`: members are built in declaration order, and the
  // constructor takes the token from `s`.
  SocieteDeTest s;
  std::string administrateur;
};

void attendreRefus(const Reponse& r, int statut, const char* message, const char* champ, const std::string& cas) {
  EXPECT_EQ(r.statut, statut) << cas << " : " << r.corps;
  // Without a body there is no message to compare, so the status alone decides.
  if (r.corps.empty()) return;
  EXPECT_EQ(corpsDe(r)["message"], message) << cas;
  // A null `champ` is a check too: value() gives a null for an absent member, so the answer must
  // then name no field.
  EXPECT_EQ(corpsDe(r).value("champ", Json()), champ ? Json(champ) : Json()) << cas;
}

TEST(CheminsDeLApi, AnIdStandsForExactlyOneNonEmptySegment) {
  struct Cas {
    const char* modele;
    const char* chemin;
    bool attendu;
    const char* parametre;
  };
  // A mismatch must leave the parameter empty even when an id was met on the way:
  // ".../abc/reactiver" against ".../{id}/profil" answers false and must not leave "abc" behind.
  // The last case has a path shorter than its template.
  const Cas cas[] = {
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs/abc/profil", true, "abc"},
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs//profil", false, ""},
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs/a/b/profil", false, ""},
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs/abc/profil/", false, ""},
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs/abc", false, ""},
      {"/api/utilisateurs/{id}/profil", "/api/utilisateurs/abc/reactiver", false, ""},
      {"/api/utilisateurs", "/api/utilisateurs", true, ""},
      {"/api/utilisateurs", "/api/utilisateurs/", false, ""},
      {"/api/auth/abonne", "/api/auth", false, ""},
  };
  for (const Cas& c : cas) {
    // Declared inside the loop so that each case starts from an empty view and cannot pass on the
    // id of the case before.
    std::string_view parametre;
    EXPECT_EQ(correspond(c.modele, c.chemin, &parametre), c.attendu) << c.chemin;
    EXPECT_EQ(parametre, c.parametre) << c.chemin;
  }
}

TEST_F(Comptes, ANewAccountHasItsProfileATemporaryPasswordAndSignsIn) {
  // The name has stray spaces and the number is typed in groups: they are stored as "Moussa
  // Diallo" and 622112233, which is why the lookup by TELEPHONE_MOUSSA finds the row.
  const Reponse r = creer(nouveau("  Moussa Diallo ", "622 11 22 33", "operationnel"), administrateur);
  ASSERT_EQ(r.statut, 204) << r.corps;
  EXPECT_TRUE(r.corps.empty());
  const Json ligne = compte(TELEPHONE_MOUSSA).value();
  EXPECT_EQ(ligne["abonne_id"], s.abonneId);
  EXPECT_EQ(ligne["nom"], "Moussa Diallo");
  EXPECT_EQ(ligne["profil_id"], profil("operationnel"));
  // The request sends only a profilId, so the role text has to come from the profile.
  EXPECT_EQ(ligne["role"], "Opérationnel");
  EXPECT_EQ(ligne["actif"], 1);
  EXPECT_EQ(ligne["administrateur"], 0);
  EXPECT_EQ(ligne["mot_de_passe_provisoire"], 1);
  // Creating the account does not count as a sign-in, so this column stays null.
  EXPECT_EQ(ligne["premiere_connexion_le"], nullptr);
  EXPECT_TRUE(ligne["version"].is_number_integer());

  const Reponse session = connexion(TELEPHONE_MOUSSA, PROVISOIRE);
  ASSERT_EQ(session.statut, 200) << session.corps;
  EXPECT_EQ(corpsDe(session)["utilisateur"]["role"], "Opérationnel");
  EXPECT_EQ(corpsDe(session)["utilisateur"]["motDePasseProvisoire"], true);
}

TEST_F(Comptes, ANewAccountIsRefusedInTheWordsOfTheFormAndNothingIsWritten) {
  cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  // This account has already replaced its temporary password, so the 403 below can only come from
  // the right its profile lacks.
  const std::string operationnel = jetonChoisi(TELEPHONE_MOUSSA);
  const std::string illisible = "La demande n'est pas lisible.";
  const std::string telephoneIllisible(socle::TELEPHONE_ILLISIBLE);
  struct Cas {
    const char* nom;
    Json corps;
    std::string jeton;
    int statut;
    std::string message;
    const char* champ;
  };
  // Changes one member of an otherwise acceptable body, so that the refusal can only be due to
  // that member.
  const auto avec = [&](const char* champ, const Json& valeur) {
    Json corps = nouveau("Fatou Bah", "655102030", "comptable");
    corps[champ] = valeur;
    return corps;
  };
  // Erasing a member is not the same as leaving it blank: a missing motDePasse answers 400 without
  // a field, while an empty profilId answers 422 and names it.
  const auto sans = [&](const char* champ) {
    Json corps = nouveau("Fatou Bah", "655102030", "comptable");
    corps.erase(champ);
    return corps;
  };
  // 422 is for a readable form with a bad value, 409 for a number already taken, 403 and 401 for
  // the caller, 400 for a body of the wrong shape. "622 11 22 33" collides with the stored
  // 622112233, so uniqueness is judged on the cleaned number. The two cases about the caller set
  // the name to the value it already had, which leaves the body acceptable.
  const Cas cas[] = {
      {"nom vide", avec("nom", "   "), administrateur, 422, "Donnez le prénom et le nom.", "nom"},
      {"huit chiffres", avec("telephone", "65510203"), administrateur, 422, telephoneIllisible, "telephone"},
      {"mot de passe court", avec("motDePasse", "court"), administrateur, 422,
       "Le mot de passe fait au moins 8 caractères.", "motDePasse"},
      {"sans profil", avec("profilId", ""), administrateur, 422, "Choisissez son profil.", "profilId"},
      {"profil pas arrivé", avec("profilId", INCONNU), administrateur, 422, PROFIL_ABSENT, "profilId"},
      {"profil illisible", avec("profilId", "direction"), administrateur, 422, PROFIL_ABSENT, "profilId"},
      {"téléphone pris", avec("telephone", "622 11 22 33"), administrateur, 409,
       "Ce numéro de téléphone est déjà celui d'un autre compte.", "telephone"},
      {"téléphone de l'administrateur", avec("telephone", TELEPHONE), administrateur, 409,
       "Ce numéro de téléphone est déjà celui d'un autre compte.", "telephone"},
      {"sans le geste comptes", avec("nom", "Fatou Bah"), operationnel, 403, PAS_LE_GESTE, nullptr},
      {"sans session", avec("nom", "Fatou Bah"), "", 401, "Votre session est terminée : reconnectez-vous.", nullptr},
      {"téléphone en nombre", avec("telephone", 655102030), administrateur, 400, illisible, nullptr},
      {"sans mot de passe", sans("motDePasse"), administrateur, 400, illisible, nullptr},
  };
  for (const Cas& c : cas) attendreRefus(creer(c.corps, c.jeton), c.statut, c.message.c_str(), c.champ, c.nom);
  EXPECT_FALSE(compte("655102030"));
}

TEST_F(Comptes, OnlyAManagerActsAndOnlyOnAnotherAccountOfTheCompany) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string fatou = cree("Fatou Bah", "655102030", "comptable");
  const std::string operationnel = jetonChoisi(TELEPHONE_MOUSSA);
  const std::string awa = idDe(TELEPHONE);
  // Written with SQL because an account created through the API belongs to the caller's company.
  // It is active and has the Direction profile, so only its company can explain the 404.
  s.executer(
      "INSERT INTO utilisateurs (id, abonne_id, nom, telephone, role, administrateur, actif, "
      "mot_de_passe_provisoire, profil_id) VALUES ('" +
      std::string(INCONNU) +
      "', 'ailleurs', 'Ibrahima Sow', "
      "'664000000', 'Direction', 1, 1, 0, '" +
      profil("direction") + "')");
  const Json profilComptable = {{"profilId", profil("comptable")}};
  struct Cas {
    const char* nom;
    std::string id;
    std::string jeton;
    int statut;
    const char* message;
  };
  // An account of another company gets the same words as an unknown one. An id that is not a UUID
  // is refused earlier, as an address that does not exist.
  const Cas cas[] = {
      {"sans le geste comptes", fatou, operationnel, 403, PAS_LE_GESTE},
      {"son propre compte", awa, administrateur, 403, SON_PROPRE_COMPTE},
      {"un compte d'une autre société", INCONNU, administrateur, 404, "Ce compte n'existe pas dans votre société."},
      {"un compte inconnu", "7d444840-9dc0-41b1-a1b2-c1d2e3f4a5b6", administrateur, 404,
       "Ce compte n'existe pas dans votre société."},
      {"un id qui n'est pas un UUID", "moussa", administrateur, 404, "Cette adresse n'existe pas sur le serveur."},
      {"sans session", moussa, "", 401, "Votre session est terminée : reconnectez-vous."},
  };
  for (const char* quoi : {"profil", "desactiver", "reactiver", "supprimer", "mot-de-passe-provisoire"}) {
    // Each gesture gets a body of the shape it expects, so that none of these refusals can be
    // about the body.
    const Json corps = std::string(quoi) == "profil"                    ? profilComptable
                       : std::string(quoi) == "mot-de-passe-provisoire" ? Json{{"motDePasse", "provisoire-2"}}
                                                                        : Json::object();
    for (const Cas& c : cas)
      attendreRefus(geste(c.id, quoi, c.jeton, corps), c.statut, c.message, nullptr, std::string(quoi) + " : " + c.nom);
  }
  // After the 30 refused requests (5 gestures by 6 cases), the targeted accounts still have their
  // profile and state.
  EXPECT_EQ(compte("655102030").value()["profil_id"], profil("comptable"));
  EXPECT_EQ(compte(TELEPHONE).value()["actif"], 1);
  EXPECT_EQ(compte(TELEPHONE).value()["profil_id"], profil("direction"));
  // The path exists but answers POST, so GET gets 405 and not 404.
  EXPECT_EQ(s.appeler("GET", "/api/utilisateurs/" + moussa + "/desactiver", nullptr, administrateur).statut, 405);
}

TEST_F(Comptes, ACallerWithoutAReadableProfileManagesNothing) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string direction = profil("direction");
  // The stored text is kept so that the last case can put it back exactly.
  const std::string gestes =
      s.lire([&](Connexion& c) { return lireLigne(c, "profils", direction)->at("gestes").get<std::string>(); });
  struct Cas {
    const char* nom;
    const char* table;
    const char* colonne;
    std::string id;
    Json valeur;
    Json avant;
  };
  // In turn: no profile at all, a profile id without a row, and a `gestes` column holding the bare
  // word "comptes". Naming the right is not enough when the text cannot be read as expected.
  const Cas cas[] = {
      {"sans profil", "utilisateurs", "profil_id", idDe(TELEPHONE), nullptr, direction},
      {"profil absent", "utilisateurs", "profil_id", idDe(TELEPHONE), INCONNU, direction},
      {"gestes illisibles", "profils", "gestes", direction, "comptes", gestes},
  };
  for (const Cas& c : cas) {
    // Writes to the row directly, without the API, which offers no way to make this damage and
    // would refuse the repair from an administrator without rights.
    const auto ecrire = [&](const Json& valeur) {
      s.annuaire.societe("keroval")->ecrire([&](Connexion& x) {
        modifierLigne(x, c.table, c.id, {{c.colonne, valeur}}, "2026-11-09T10:00:00.000Z");
      });
    };
    ecrire(c.valeur);
    attendreRefus(geste(moussa, "desactiver", administrateur), 403, PAS_LE_GESTE, nullptr, c.nom);
    // Repaired before the next case, otherwise its refusal could come from the damage of this one.
    ecrire(c.avant);
  }
  // The same token works again once the rows are restored: rights are looked up at each call and
  // not fixed when the session opens.
  EXPECT_EQ(geste(moussa, "desactiver", administrateur).statut, 204);
}

TEST_F(Comptes, DeactivatingClosesTheSessionsEverywhereAndTheJournalNamesWhoDidIt) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string ici = jetonDe(TELEPHONE_MOUSSA);
  const std::string ailleurs = jetonDe(TELEPHONE_MOUSSA, PROVISOIRE, AUTRE_POSTE);

  // The clock moves by hand, which gives the journal rows known and distinct times: it starts at
  // 10:00, so the deactivation falls at 11:00 and the reactivation at 12:00.
  s.horloge.avancer(1h);
  ASSERT_EQ(geste(moussa, "desactiver", administrateur).statut, 204);
  EXPECT_EQ(compte(TELEPHONE_MOUSSA).value()["actif"], 0);
  EXPECT_FALSE(ouverte(ici));
  EXPECT_FALSE(ouverte(ailleurs));
  // 403 and not 401: the password is right, but the account is inactive.
  EXPECT_EQ(connexion(TELEPHONE_MOUSSA, PROVISOIRE).statut, 403);
  EXPECT_TRUE(ouverte(administrateur));
  EXPECT_EQ(geste(moussa, "desactiver", administrateur).statut, 204);  // already so: nothing more

  s.horloge.avancer(1h);
  ASSERT_EQ(geste(moussa, "reactiver", administrateur).statut, 204);
  EXPECT_EQ(compte(TELEPHONE_MOUSSA).value()["actif"], 1);
  // The password given at creation still works, so deactivating did not touch it.
  EXPECT_EQ(connexion(TELEPHONE_MOUSSA, PROVISOIRE).statut, 200);

  const auto lignes = journal();
  // Three gestures answered 204 but only two rows exist: deactivating an inactive account adds
  // none, and neither do the creation or the sign-ins.
  ASSERT_EQ(lignes.size(), 2U);
  // Pairs each row with its expected time, which relies on lireLignes giving the older row first.
  for (const auto& [ligne, fait] :
       {std::pair{lignes[0], "2026-11-09T11:00:00.000Z"}, {lignes[1], "2026-11-09T12:00:00.000Z"}}) {
    EXPECT_EQ(ligne["abonne_id"], s.abonneId);
    // `utilisateur_id` is the person who acted and `ligne_id` the account acted on; swapping them
    // would blame the wrong person.
    EXPECT_EQ(ligne["utilisateur_id"], idDe(TELEPHONE));
    EXPECT_EQ(ligne["ligne_id"], moussa);
    EXPECT_EQ(ligne["colonnes"], "[\"actif\"]");
    EXPECT_EQ(ligne["fait_le"], fait);
  }
}

TEST_F(Comptes, ATemporaryPasswordReplacesTheOldOneAndClosesTheSessions) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string jeton = jetonDe(TELEPHONE_MOUSSA);
  ASSERT_EQ(
      s.appeler("POST", "/api/auth/mot-de-passe", {{"ancien", PROVISOIRE}, {"nouveau", "definitif-1"}}, jeton).statut,
      204);
  for (int i = 0; i < 6; ++i) connexion(TELEPHONE_MOUSSA, "oublie-1");  // forgotten, and now made to wait

  attendreRefus(geste(moussa, "mot-de-passe-provisoire", administrateur, {{"motDePasse", "court"}}), 422,
                "Le mot de passe fait au moins 8 caractères.", "motDePasse", "trop court");
  // The number has eight digits, so its length cannot be the cause: only its type is wrong, hence
  // 400 without a field.
  attendreRefus(geste(moussa, "mot-de-passe-provisoire", administrateur, {{"motDePasse", 12345678}}), 400,
                "La demande n'est pas lisible.", nullptr, "pas un texte");
  ASSERT_EQ(geste(moussa, "mot-de-passe-provisoire", administrateur, {{"motDePasse", "provisoire-2"}}).statut, 204);
  EXPECT_FALSE(ouverte(jeton));
  // The flag had been cleared by the person's own change of password and is set again here.
  EXPECT_EQ(compte(TELEPHONE_MOUSSA).value()["mot_de_passe_provisoire"], 1);
  EXPECT_EQ(connexion(TELEPHONE_MOUSSA, "definitif-1").statut, 401);
  // The clock has not moved since the six failed attempts, yet this sign-in answers 200: they do
  // not hold back the new password.
  const Reponse r = connexion(TELEPHONE_MOUSSA, "provisoire-2");
  ASSERT_EQ(r.statut, 200) << r.corps;
  EXPECT_EQ(corpsDe(r)["utilisateur"]["motDePasseProvisoire"], true);
}

TEST_F(Comptes, OnlyAnAccountThatNeverSignedInIsDeletedAndItLeavesATombstone) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string fatou = cree("Fatou Bah", "655102030", "comptable");
  // The token is not needed: having signed in once is what makes this account impossible to
  // delete.
  jetonDe("655102030");
  // Taken from the other account as a reference: the tombstone must carry a higher version, so
  // that whoever reads by version meets the deletion after this row.
  const std::int64_t versionAvant = compte("655102030").value()["version"];

  attendreRefus(geste(fatou, "supprimer", administrateur), 422,
                "Ce compte s'est déjà connecté : il ne se supprime pas, il se désactive.", nullptr, "déjà connecté");
  EXPECT_TRUE(compte("655102030"));

  ASSERT_EQ(geste(moussa, "supprimer", administrateur).statut, 204);
  EXPECT_FALSE(compte(TELEPHONE_MOUSSA));
  // A deleted account answers 401, unlike a deactivated one, which answers 403.
  EXPECT_EQ(connexion(TELEPHONE_MOUSSA, PROVISOIRE).statut, 401);
  const auto tombe = s.lire([](Connexion& c) {
    Instruction lecture(c, "SELECT table_cible, ligne_id, version FROM serveur_suppressions");
    return lecture.avancer() ? lecture.ligne() : Json();
  });
  EXPECT_EQ(tombe["table_cible"], "utilisateurs");
  EXPECT_EQ(tombe["ligne_id"], moussa);
  EXPECT_GT(tombe["version"].get<std::int64_t>(), versionAvant);
  EXPECT_EQ(geste(moussa, "supprimer", administrateur).statut, 404);
  EXPECT_EQ(creer(nouveau("Moussa Diallo", TELEPHONE_MOUSSA, "suivi"), administrateur).statut,
            204);  // the number is free
}

TEST_F(Comptes, AChangeOfProfileGivesTheRightsAndTheRoleOfTheNewProfile) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "operationnel");
  const std::string fatou = cree("Fatou Bah", "655102030", "comptable");
  const std::string jeton = jetonChoisi(TELEPHONE_MOUSSA);
  // The same call with the same token succeeds at the end of the test, so the change of profile is
  // the only thing that can explain the difference.
  attendreRefus(geste(fatou, "desactiver", jeton), 403, PAS_LE_GESTE, nullptr, "avant");

  attendreRefus(geste(moussa, "profil", administrateur, {{"profilId", INCONNU}}), 422, PROFIL_ABSENT, "profilId",
                "inconnu");
  // The value is a real profile id but the member is misnamed, so the body counts as unreadable
  // and no field is named.
  attendreRefus(geste(moussa, "profil", administrateur, {{"profil", profil("direction")}}), 400,
                "La demande n'est pas lisible.", nullptr, "sans profilId");
  ASSERT_EQ(geste(moussa, "profil", administrateur, {{"profilId", profil("direction")}}).statut, 204);
  EXPECT_EQ(compte(TELEPHONE_MOUSSA).value()["profil_id"], profil("direction"));
  EXPECT_EQ(compte(TELEPHONE_MOUSSA).value()["role"], "Direction");
  // Unlike a deactivation, a change of profile keeps the session, which then has the new rights
  // without another sign-in.
  EXPECT_TRUE(ouverte(jeton));
  EXPECT_EQ(geste(fatou, "desactiver", jeton).statut, 204);
}

// The caller always holds `comptes` and never acts on their own account: whatever the order of the
// gestures, one active person who manages accounts remains.
TEST_F(Comptes, TheCompanyAlwaysKeepsAnActiveAccountManager) {
  const std::string moussa = cree("Moussa Diallo", TELEPHONE_MOUSSA, "direction");
  const std::string awa = idDe(TELEPHONE);
  const std::string jetonMoussa = jetonChoisi(TELEPHONE_MOUSSA);
  ASSERT_EQ(geste(awa, "profil", jetonMoussa, {{"profilId", profil("suivi")}}).statut, 204);
  // Awa's token was issued while she managed accounts; it loses that right as soon as her profile
  // changes.
  attendreRefus(geste(moussa, "desactiver", administrateur), 403, PAS_LE_GESTE, nullptr, "Awa en Suivi");
  ASSERT_EQ(geste(awa, "desactiver", jetonMoussa).statut, 204);
  struct Cas {
    const char* nom;
    const char* quoi;
    Json corps;
  };
  // The three ways in which the last manager could remove himself. Moussa has already signed in,
  // so deleting him would otherwise answer 422: the 403 shows that the check on one's own account
  // comes first.
  const Cas cas[] = {
      {"se désactiver", "desactiver", Json::object()},
      {"se retirer le geste", "profil", {{"profilId", profil("suivi")}}},
      {"se supprimer", "supprimer", Json::object()},
  };
  for (const Cas& c : cas)
    attendreRefus(geste(moussa, c.quoi, jetonMoussa, c.corps), 403, SON_PROPRE_COMPTE, nullptr, c.nom);
  const Json dernier = compte(TELEPHONE_MOUSSA).value();
  EXPECT_EQ(dernier["actif"], 1);
  EXPECT_EQ(dernier["profil_id"], profil("direction"));
}

}  // namespace
}  // namespace ambrelune::serveur
