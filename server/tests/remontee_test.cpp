// POST /api/sync/remontee, in process: what a device's upload queue relies on. A lot is decided once,
// all or nothing, with the same rules as on the device and a context the server takes from its own rows.
#include <gtest/gtest.h>

#include "localdb/protocole.h"
#include "socle/catalogue.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

using namespace std::chrono_literals;

// Ids must have the form of a UUID, or the write is refused as identifiant_invalide. Some tests
// also give AUTRE_CLIENT to a station: an id only has to be unique within its table.
constexpr const char* CLIENT = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
constexpr const char* AUTRE_CLIENT = "9b2f4e1a-7c3d-4e5f-8a6b-1c2d3e4f5a6b";
constexpr const char* AUTRE_POSTE = "a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a";

// One write as the device sends it. The nested braces become a JSON object because each inner pair
// starts with a string.
Json ecriture(const char* table, const char* operation, const std::string& id, const Json& donnees) {
  return {{"table", table}, {"operation", operation}, {"id", id}, {"donnees", donnees}};
}

// Lists as vectors: a braced list of one JSON value would be that value, not a list of it.
Json lot(const std::string& id, const std::vector<Json>& ecritures) {
  return {{"id", id}, {"ecritures", Json(ecritures)}};
}

// Each test starts from a fresh company and a session opened on POSTE. It sends lots with
// remonter, reads the verdicts with decisions, then looks at what was really stored with ligne and
// refus, since an answer alone does not prove that nothing was written.
class Remontee : public ::testing::Test {
 protected:
  Remontee() : jeton(s.jeton()) {}

  // A client complete enough to be accepted on its own. Its cree_le is two minutes before the test
  // clock's start at 10:00, so a date stamped by the server cannot be mistaken for the device's.
  Json nouveauClient(const std::string& id, const char* nom) {
    return ecriture("clients", "PUT", id,
                    {{"abonne_id", s.abonneId}, {"nom", nom}, {"genre", "station"}, {"actif", 1},
                     {"cree_le", "2026-11-09T09:58:00.000Z"}});
  }

  // An empty avec means the fixture's own session, so this helper cannot send an empty token. A
  // null dernierBon is sent as null, not left out.
  Reponse remonter(const std::vector<Json>& lots, const Json& dernierBon = nullptr, const std::string& avec = "") {
    return s.appeler("POST", "/api/sync/remontee", {{"lots", Json(lots)}, {"dernierBon", dernierBon}},
                     avec.empty() ? jeton : avec);
  }

  // The `accepte` of each lot of a 200 answer.
  std::vector<bool> decisions(const Reponse& r) {
    // The verdicts keep the order of resultats, and the tests compare them with the order in which
    // the lots were sent.
    EXPECT_EQ(r.statut, 200) << r.corps;
    const Json corps = corpsDe(r);
    std::vector<bool> accepte;
    for (const Json& resultat : corps["resultats"]) accepte.push_back(resultat["accepte"].get<bool>());
    return accepte;
  }

  // Empty when the row does not exist. Tests that dereference the result directly count on the row
  // being there.
  std::optional<Json> ligne(const char* table, const std::string& id) {
    return s.lire([&](Connexion& c) { return lireLigne(c, table, id); });
  }

  // The tests take back() for the latest refusal, so they count on the rows coming back in the
  // order stored.
  std::vector<Json> refus() {
    return s.lire([&](Connexion& c) { return lireLignes(c, "envois_refuses", "abonne_id", s.abonneId); });
  }

  // Takes the first user with TELEPHONE and copies the id out, as the list of rows is gone once
  // the statement ends.
  std::string utilisateurId() {
    return s.lire([&](Connexion& c) {
      return lireLignes(c, "utilisateurs", "telephone", TELEPHONE).front()["id"].get<std::string>();
    });
  }

  // Must stay declared before jeton, which the constructor obtains from it.
  SocieteDeTest s;
  std::string jeton;
};

TEST_F(Remontee, AnAcceptedLotIsStoredWithTheServerStamps) {
  s.horloge.avancer(2min);
  // Patches the row that the first write of the same lot creates, so writes apply in order and see
  // one another. The version 999 is there to be ignored: the server gives versions itself.
  Json changement = ecriture("clients", "PATCH", CLIENT, {{"telephone", "622000111"}, {"version", 999}});
  EXPECT_EQ(decisions(remonter({lot("1", {nouveauClient(CLIENT, "Station Kaloum"), changement})})),
            std::vector<bool>{true});

  const Json client = *ligne("clients", CLIENT);
  EXPECT_EQ(client["nom"], "Station Kaloum");
  EXPECT_EQ(client["telephone"], "622000111");
  EXPECT_EQ(client["recu_le"], "2026-11-09T10:02:00.000Z");
  EXPECT_EQ(client["modifie_le"], "2026-11-09T10:02:00.000Z");
  const std::int64_t version = client["version"].get<std::int64_t>();
  EXPECT_NE(version, 999);
  // Versions are comparable across tables: the client stored just now is above the device's row,
  // which was there before it.
  EXPECT_GT(version, (*ligne("appareils", POSTE))["version"].get<std::int64_t>());

  // A PUT on a row that exists writes the columns it carries and keeps the others.
  s.horloge.avancer(1min);
  EXPECT_EQ(decisions(remonter({lot("2", {ecriture("clients", "PUT", CLIENT, {{"nom", "Station Kaloum 2"}})})})),
            std::vector<bool>{true});
  const Json change = *ligne("clients", CLIENT);
  EXPECT_EQ(change["nom"], "Station Kaloum 2");
  EXPECT_EQ(change["telephone"], "622000111");
  // The clock now stands at 10:03. recu_le keeps the first arrival at 10:02, while modifie_le
  // follows the latest write.
  EXPECT_EQ(change["recu_le"], "2026-11-09T10:02:00.000Z");
  EXPECT_EQ(change["modifie_le"], "2026-11-09T10:03:00.000Z");
  EXPECT_GT(change["version"].get<std::int64_t>(), version);
  EXPECT_TRUE(refus().empty());
}

TEST_F(Remontee, ARefusedLotStoresNothingButOneRefusalOfTheWriteAtFault) {
  struct Cas {
    const char* nom;
    Json fautive;
    const char* code;
    Json champ;
  };
  // champ names the column when one value is at fault, and is null when the whole write is. A JSON
  // true is refused in actif, where nouveauClient's 1 is accepted.
  const Cas cas[] = {
      {"identifiant invalide", nouveauClient("pas-un-uuid", "Station Dixinn"), "identifiant_invalide", nullptr},
      {"autre société",
       ecriture("clients", "PUT", AUTRE_CLIENT,
                {{"abonne_id", "0d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6"}, {"nom", "Ailleurs"}, {"genre", "station"},
                 {"actif", 1}, {"cree_le", "2026-11-09T09:58:00.000Z"}}),
       "autre_abonne", nullptr},
      {"table que nul appareil n'écrit", ecriture("appareils", "PATCH", POSTE, {{"emetteur", 0}}), "table_non_modifiable",
       nullptr},
      {"type invalide", ecriture("clients", "PATCH", CLIENT, {{"actif", true}}), "type_invalide", "actif"},
      {"texte trop long", ecriture("clients", "PATCH", CLIENT, {{"nom", std::string(201, 'a')}}),
       "valeur_trop_longue", "nom"},
  };
  // Serves twice: as a new lot number for each case, so that none is answered from an earlier
  // decision, and as the number of refusals expected so far, one per case.
  int numero = 0;
  for (const Cas& c : cas) {
    const std::string id = std::to_string(++numero);
    // The valid client comes first and the write at fault second, so the absence of CLIENT
    // afterwards shows that the first write was undone. The two PATCH cases on clients also need
    // it, as the row exists only within the lot.
    const std::vector<Json> ecritures = {nouveauClient(CLIENT, "Station Kaloum"), c.fautive};
    EXPECT_EQ(decisions(remonter({lot(id, ecritures)})), std::vector<bool>{false}) << c.nom;
    EXPECT_EQ(ligne("clients", CLIENT), std::nullopt) << c.nom;

    const Json refuse = refus().back();
    EXPECT_EQ(refus().size(), static_cast<std::size_t>(numero)) << c.nom;
    EXPECT_EQ(refuse["code"], c.code) << c.nom;
    EXPECT_EQ(refuse["table_cible"], c.fautive["table"]) << c.nom;
    EXPECT_EQ(refuse["ligne_id"], c.fautive["id"]) << c.nom;
    EXPECT_EQ(refuse["operation"], c.fautive["operation"]) << c.nom;
    // The other columns describe the write at fault alone, but donnees keeps every write of the
    // lot with the champ. It is stored as text, so it is parsed before comparing and the order of
    // keys does not matter.
    EXPECT_EQ(Json::parse(refuse["donnees"].get<std::string>()), Json({{"ecritures", Json(ecritures)}, {"champ", c.champ}}))
        << c.nom;
    EXPECT_FALSE(refuse["message"].get<std::string>().empty()) << c.nom;
    EXPECT_EQ(refuse["refuse_le"], "2026-11-09T10:00:00.000Z") << c.nom;
    EXPECT_EQ(refuse["appareil_id"], POSTE) << c.nom;
    EXPECT_EQ(refuse["utilisateur_id"], utilisateurId()) << c.nom;
    EXPECT_EQ(refuse["corrige_le"], nullptr) << c.nom;
    EXPECT_TRUE(refuse["version"].is_number_integer()) << c.nom;
  }
}

TEST_F(Remontee, ALotIsDecidedOnceAndAnsweredFromMemoryWhenSentAgain) {
  const Json accepte = lot("7", {nouveauClient(CLIENT, "Station Kaloum")});
  // Refused because no client has this id: a PATCH does not create the row it aims at.
  const Json refuse = lot("8", {ecriture("clients", "PATCH", AUTRE_CLIENT, {{"nom", "Nulle part"}})});
  EXPECT_EQ(decisions(remonter({accepte, refuse})), (std::vector<bool>{true, false}));
  // The whole row is kept for comparison. Five minutes later a replay would show in modifie_le and
  // version even if the client's own columns were the same.
  const Json avant = *ligne("clients", CLIENT);

  s.horloge.avancer(5min);
  EXPECT_EQ(decisions(remonter({accepte, refuse})), (std::vector<bool>{true, false}));
  EXPECT_EQ(*ligne("clients", CLIENT), avant);
  EXPECT_EQ(refus().size(), 1U);

  // The same number with other writes is answered with that number's decision, replays nothing, and
  // leaves its trace in the server's log.
  testing::internal::CaptureStderr();
  // Both lots now carry a client that would be accepted under a new number. Lot 8 stays refused
  // all the same, and lot 7 is called accepted although its new client is not stored.
  EXPECT_EQ(decisions(remonter({lot("7", {nouveauClient(AUTRE_CLIENT, "Station Matam")}),
                                lot("8", {nouveauClient(AUTRE_CLIENT, "Station Matam")})})),
            (std::vector<bool>{true, false}));
  // Ends the capture, which GoogleTest allows only one at a time. It comes before the checks so
  // that their own messages reach the real output.
  const std::string journal = testing::internal::GetCapturedStderr();
  EXPECT_NE(journal.find("le lot 7 de l'appareil " + std::string(POSTE) + " revient avec d'autres écritures"),
            std::string::npos)
      << journal;
  EXPECT_NE(journal.find("le lot 8 "), std::string::npos) << journal;
  EXPECT_EQ(ligne("clients", AUTRE_CLIENT), std::nullopt);
  EXPECT_EQ(refus().size(), 1U);

  // Another device's lot of the same number and writes is its own.
  const std::string autreJeton = s.jeton(MOT_DE_PASSE, AUTRE_POSTE);
  // A decision is remembered per device and number, so lot 7 from AUTRE_POSTE is applied anew. Its
  // PUT falls on the existing client, hence the higher version below.
  EXPECT_EQ(decisions(remonter({accepte}, nullptr, autreJeton)), std::vector<bool>{true});
  EXPECT_GT((*ligne("clients", CLIENT))["version"], avant["version"]);
}

TEST_F(Remontee, OnlyAValidSessionOfAnAcceptedVersionWithAReadableBodyIsHeard) {
  struct Cas {
    const char* nom;
    std::optional<std::string> autorisation;
    std::optional<std::string> version;
    std::string corps;
    int statut;
  };
  const std::string bearer = "Bearer " + jeton;
  // A lot that would be accepted. The first three cases send it with a bad session or version, so
  // finding no client afterwards shows that they were stopped before the writes.
  const std::string unLot = Json({{"lots", Json::array({lot("1", {nouveauClient(CLIENT, "Station Kaloum")})})}}).dump();
  // Each case spoils one thing in a request that is otherwise heard. A lot's number must be a text
  // holding a positive integer, so the JSON number 1 is refused too. 9007199254740993 is 2^53 + 1,
  // which a double cannot hold exactly.
  const Cas cas[] = {
      {"sans jeton", std::nullopt, "0.1.1", unLot, 401},
      {"jeton inconnu", "Bearer " + std::string(43, 'A'), "0.1.1", unLot, 401},
      {"version trop ancienne", bearer, "0.0.9", unLot, 426},
      {"lots absents", bearer, "0.1.1", R"({"dernierBon":null})", 400},
      {"lot sans id", bearer, "0.1.1", R"({"lots":[{"ecritures":[]}]})", 400},
      {"id de lot en nombre", bearer, "0.1.1", R"({"lots":[{"id":1,"ecritures":[]}]})", 400},
      {"id de lot qui n'est pas un nombre", bearer, "0.1.1", R"({"lots":[{"id":"lot-1","ecritures":[]}]})", 400},
      {"lot numéro 0", bearer, "0.1.1", R"({"lots":[{"id":"0","ecritures":[]}]})", 400},
      {"lot négatif", bearer, "0.1.1", R"({"lots":[{"id":"-3","ecritures":[]}]})", 400},
      {"lot au-delà des entiers sûrs", bearer, "0.1.1", R"({"lots":[{"id":"9007199254740993","ecritures":[]}]})", 400},
      {"écriture sans table", bearer, "0.1.1", R"({"lots":[{"id":"1","ecritures":[{"operation":"PUT"}]}]})", 400},
      {"dernier bon illisible", bearer, "0.1.1", R"({"lots":[],"dernierBon":{"annee":"2026","numero":3}})", 400},
      {"pas du JSON", bearer, "0.1.1", "{lots", 400},
  };
  for (const Cas& c : cas) {
    // Calls the API directly, because the version and the authorization have to be absent or wrong
    // in some cases.
    const Reponse r = s.api.traiter({"POST", "/api/sync/remontee", "keroval.localhost", c.version, c.autorisation, c.corps});
    EXPECT_EQ(r.statut, c.statut) << c.nom;
    EXPECT_TRUE(corpsDe(r)["message"].is_string()) << c.nom;
    // An outdated device is also told which version it needs: 0.0.9 is below 0.1.0, and the 0.1.1
    // of the other cases is above.
    if (c.statut == 426) {
      EXPECT_EQ(corpsDe(r)["versionMinimale"], "0.1.0") << c.nom;
    }
  }
  EXPECT_EQ(ligne("clients", CLIENT), std::nullopt);

  // The parentheses make 101 copies of one empty lot; braces would make a list of two elements.
  // The upload is refused as a whole, with no verdict per lot.
  const std::vector<Json> tropDeLots(101, lot("1", {}));
  EXPECT_EQ(remonter(tropDeLots).statut, 400);

  // A version the server cannot read is heard (a script, a test).
  const Reponse illisible = s.api.traiter({"POST", "/api/sync/remontee", "keroval.localhost", "dev", bearer, unLot});
  // Accepted under number 1, although requests carrying that number were turned away above: a
  // request that is not heard leaves no decision behind.
  EXPECT_EQ(decisions(illisible), std::vector<bool>{true});

  ASSERT_EQ(s.appeler("POST", "/api/auth/deconnexion", nullptr, jeton).statut, 204);
  // The number and the client are both new, so the 401 can only come from the session closed just
  // before.
  EXPECT_EQ(remonter({lot("2", {nouveauClient(AUTRE_CLIENT, "Station Matam")})}).statut, 401);
  EXPECT_EQ(ligne("clients", AUTRE_CLIENT), std::nullopt);
}

TEST_F(Remontee, TheServerNumbersThePurchaseOrdersItAccepts) {
  const std::string destination = "d0000000-0000-4000-8000-000000000001";
  {
    // The product and the destination that the orders refer to live in the national file, so they
    // are put there directly, not uploaded. The block ends this connection's life before the first
    // upload.
    Connexion nationale(s.annuaire.fichierNational(), Connexion::Mode::lectureEcriture);
    creerLigne(nationale, "produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}},
               "2026-11-09T09:00:00.000Z");
    creerLigne(nationale, "destinations", {{"id", destination}, {"depot_id", "kaloum"}, {"nom", "Kindia"},
                                           {"nom_grille", "KINDIA"}, {"tarif", 100}, {"millesime", 2026}, {"ordre", 1}},
               "2026-11-09T09:00:00.000Z");
  }
  const Json station = ecriture("stations_client", "PUT", AUTRE_CLIENT,
                                {{"abonne_id", s.abonneId}, {"client_id", CLIENT}, {"nom", "Station Kaloum"},
                                 {"destination_id", destination}, {"remise_essence", 0}, {"remise_gasoil", 0},
                                 {"actif", 1}, {"cree_le", "2026-11-09T09:58:00.000Z"}});
  // A null numero leaves the key out of the write altogether, which is how a device asks the
  // server for a number.
  const auto commande = [&](const std::string& id, const Json& numero) {
    Json donnees = {{"abonne_id", s.abonneId},
                    {"recu_le_client", "2026-11-09"},
                    {"client_id", CLIENT},
                    {"station_id", AUTRE_CLIENT},
                    {"produit_id", "gasoil"},
                    {"quantite_litres", 33000},
                    {"destination_id", destination},
                    {"cree_le", "2026-11-09T09:58:00.000Z"}};
    if (!numero.is_null()) donnees["numero"] = numero;
    return ecriture("bons_commande", "PUT", id, donnees);
  };
  const std::string premiere = "11111111-1111-4111-8111-111111111111";
  const std::string deuxieme = "22222222-2222-4222-8222-222222222222";
  const std::string troisieme = "33333333-3333-4333-8333-333333333333";
  // Client, station and order go in this order because each refers to the one before. The count
  // runs on across lots and within one: lot 1 takes 1, then lot 2 takes 2 and 3.
  EXPECT_EQ(decisions(remonter({lot("1", {nouveauClient(CLIENT, "Station Kaloum"), station, commande(premiere, nullptr)}),
                                lot("2", {commande(deuxieme, nullptr), commande(troisieme, nullptr)})})),
            (std::vector<bool>{true, true}));
  EXPECT_EQ((*ligne("bons_commande", premiere))["numero"], 1);
  EXPECT_EQ((*ligne("bons_commande", deuxieme))["numero"], 2);
  EXPECT_EQ((*ligne("bons_commande", troisieme))["numero"], 3);

  // A change of an order is no creation: its number stays.
  EXPECT_EQ(decisions(remonter({lot("3", {ecriture("bons_commande", "PUT", premiere, {{"quantite_litres", 30000}})})})),
            std::vector<bool>{true});
  EXPECT_EQ((*ligne("bons_commande", premiere))["numero"], 1);
}

TEST_F(Remontee, TheServerGivesAnInvoiceTheNextRankOfItsYear) {
  const auto facture = [&](const std::string& id, const char* datee, const Json& numero) {
    // annee is read from the first four characters of the date, so 2027-01-04 gives 2027 and the
    // two cannot disagree.
    Json donnees = {{"abonne_id", s.abonneId}, {"client_id", CLIENT},
                    {"client_nom", "Station Kaloum"}, {"annee", std::stoi(std::string(datee).substr(0, 4))},
                    {"datee_du", datee},           {"cree_le", "2026-11-09T09:58:00.000Z"}};
    if (!numero.is_null()) donnees["numero"] = numero;
    return ecriture("factures_clients", "PUT", id, donnees);
  };
  const std::string premiere = "11111111-1111-4111-8111-111111111111";
  const std::string annulee = "22222222-2222-4222-8222-222222222222";
  const std::string troisieme = "33333333-3333-4333-8333-333333333333";
  const std::string autreAnnee = "44444444-4444-4444-8444-444444444444";
  const std::string numerotee = "55555555-5555-4555-8555-555555555555";
  // Lot 2 cancels the invoice of rank 2 before lot 3 asks for the next rank, so a count of live
  // invoices would give 2 again instead of 3. The invoice of 2027 starts again at 1, as each year
  // has its own count.
  EXPECT_EQ(decisions(remonter({lot("1", {nouveauClient(CLIENT, "Station Kaloum"), facture(premiere, "2026-11-02", nullptr),
                                          facture(annulee, "2026-11-03", nullptr)}),
                                lot("2", {ecriture("factures_clients", "PATCH", annulee,
                                                   {{"annule_le", "2026-11-09T10:00:00.000Z"}, {"annule_motif", "Erreur"}})}),
                                lot("3", {facture(troisieme, "2026-11-04", nullptr),
                                          facture(autreAnnee, "2027-01-04", nullptr)})})),
            (std::vector<bool>{true, true, true}));
  EXPECT_EQ((*ligne("factures_clients", premiere))["numero"], 1);
  EXPECT_EQ((*ligne("factures_clients", annulee))["numero"], 2);
  EXPECT_EQ((*ligne("factures_clients", troisieme))["numero"], 3);  // the cancelled one keeps its rank
  EXPECT_EQ((*ligne("factures_clients", autreAnnee))["numero"], 1);

  // A device never numbers an invoice.
  EXPECT_EQ(decisions(remonter({lot("4", {facture(numerotee, "2026-11-05", 5)})})), std::vector<bool>{false});
  EXPECT_EQ(ligne("factures_clients", numerotee), std::nullopt);
  const Json refuse = refus().back();
  EXPECT_EQ(refuse["code"], "numero_du_serveur");
  EXPECT_EQ(refuse["a_faire"], "Mettez l'application à jour, puis renvoyez.");
}

TEST_F(Remontee, APhoneNumberingANoteIsRefused) {
  // The third argument opens the session as a telephone, unlike the fixture's own session.
  const std::string telephone = s.jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone");
  // CLIENT is never created in this test, yet the refusal expected is poste_non_emetteur: the
  // right to number a note is what gets reported, not the missing client.
  const Json bon = ecriture("bons_livraison", "PUT", "66666666-6666-4666-8666-666666666666",
                            {{"abonne_id", s.abonneId}, {"numero", 12}, {"annee", 2026}, {"date_bon", "2026-11-09"},
                             {"client_id", CLIENT}, {"client_nom", "Station Kaloum"}, {"destination_id", "kindia"},
                             {"destination_nom", "Kindia"}, {"produit_id", "gasoil"}, {"quantite_litres", 5000},
                             {"regime_id", "ttc-reseau"}, {"depot_id", "kaloum"}, {"prix_vente", 12000},
                             {"tarif_destination", 0}, {"perequation", 0}, {"reimpressions", 0},
                             {"contre_plein_regle_sur_place", 0}, {"cree_le", "2026-11-09T09:58:00.000Z"}});
  EXPECT_EQ(decisions(remonter({lot("1", {bon})}, nullptr, telephone)), std::vector<bool>{false});
  const Json refuse = refus().back();
  EXPECT_EQ(refuse["code"], "poste_non_emetteur");
  EXPECT_EQ(refuse["table_cible"], "bons_livraison");
  EXPECT_EQ(refuse["a_faire"], "Le poste du bureau lui donnera son numéro en l'imprimant.");
}

TEST_F(Remontee, TheLastNoteADeviceNumberedIsKeptOnItsRow) {
  // The three columns are read as one array, so that a single comparison shows they change or stay
  // together.
  const auto garde = [&] {
    const Json appareil = *ligne("appareils", POSTE);
    return Json::array({appareil["dernier_bon_annee"], appareil["dernier_bon_numero"], appareil["dernier_bon_le"]});
  };
  // An upload without lots is valid: it answers with no verdict and still records the last note.
  EXPECT_EQ(decisions(remonter({}, {{"annee", 2026}, {"numero", 12}})), std::vector<bool>{});
  EXPECT_EQ(garde(), Json::array({2026, 12, "2026-11-09T10:00:00.000Z"}));

  s.horloge.avancer(1min);
  const std::int64_t version = (*ligne("appareils", POSTE))["version"].get<std::int64_t>();
  // The same note again, this time with a lot that does write. The device's row must keep its
  // version, or each upload would make it look changed.
  remonter({lot("1", {nouveauClient(CLIENT, "Station Kaloum")})}, {{"annee", 2026}, {"numero", 12}});
  EXPECT_EQ((*ligne("appareils", POSTE))["version"], version);  // unchanged: not written again

  // Null means that the device has nothing to report, and does not erase what was kept.
  remonter({}, nullptr);
  EXPECT_EQ(garde(), Json::array({2026, 12, "2026-11-09T10:00:00.000Z"}));

  remonter({}, {{"annee", 2026}, {"numero", 13}});
  // The date moves with the number: the clock was advanced by one minute, so note 13 is dated
  // 10:01.
  EXPECT_EQ(garde(), Json::array({2026, 13, "2026-11-09T10:01:00.000Z"}));
}

TEST_F(Remontee, AnAcceptedGestureIsNotedUnderTheUploadersNameAndARefusedLotNotesNone) {
  const std::string destination = "d0000000-0000-4000-8000-000000000001";
  {
    Connexion nationale(s.annuaire.fichierNational(), Connexion::Mode::lectureEcriture);
    creerLigne(nationale, "produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}},
               "2026-11-09T09:00:00.000Z");
    creerLigne(nationale, "destinations", {{"id", destination}, {"depot_id", "kaloum"}, {"nom", "Kindia"},
                                           {"nom_grille", "KINDIA"}, {"tarif", 100}, {"millesime", 2026}, {"ordre", 1}},
               "2026-11-09T09:00:00.000Z");
  }
  const std::string commande = "44444444-4444-4444-8444-444444444444";
  const Json station = ecriture("stations_client", "PUT", AUTRE_CLIENT,
                                {{"abonne_id", s.abonneId}, {"client_id", CLIENT}, {"nom", "Station Kaloum"},
                                 {"destination_id", destination}, {"remise_essence", 0}, {"remise_gasoil", 0},
                                 {"actif", 1}, {"cree_le", "2026-11-09T09:58:00.000Z"}});
  const Json nouvelleCommande =
      ecriture("bons_commande", "PUT", commande,
               {{"abonne_id", s.abonneId}, {"recu_le_client", "2026-11-09"}, {"client_id", CLIENT},
                {"station_id", AUTRE_CLIENT}, {"produit_id", "gasoil"}, {"quantite_litres", 33000},
                {"destination_id", destination}, {"cree_le", "2026-11-09T09:58:00.000Z"}});
  const Json annulation = ecriture("bons_commande", "PATCH", commande,
                                   {{"annule_le", "2026-11-09T10:01:00.000Z"}, {"annule_motif", "Doublon"}});
  // Searches by the order's id, so the client and the station uploaded beside it cannot add to the
  // result.
  const auto journal = [&] {
    return s.lire([&](Connexion& c) { return lireLignes(c, "journal_gestes", "ligne_id", commande); });
  };
  ASSERT_EQ(decisions(remonter({lot("1", {nouveauClient(CLIENT, "Station Kaloum"), station, nouvelleCommande})})),
            std::vector<bool>{true});
  EXPECT_TRUE(journal().empty()) << "an order created is no gesture";

  // The cancellation is valid and comes first, but the second write aims at a client that does not
  // exist. The note of the gesture must be undone with the rest of the lot.
  EXPECT_EQ(decisions(remonter({lot("2", {annulation, ecriture("clients", "PATCH", AUTRE_CLIENT, {{"nom", "Absent"}})})})),
            std::vector<bool>{false});
  EXPECT_TRUE(journal().empty());

  s.horloge.avancer(2min);
  // The same cancellation needs a new number: sent again as lot 2, it would only get the refusal
  // already decided.
  ASSERT_EQ(decisions(remonter({lot("3", {annulation})})), std::vector<bool>{true});
  const std::vector<Json> notes = journal();
  // Stops the test here if the count is wrong, since the next lines read notes[0].
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]["abonne_id"], s.abonneId);
  EXPECT_EQ(notes[0]["utilisateur_id"], utilisateurId());
  EXPECT_EQ(notes[0]["table_cible"], "bons_commande");
  // Only annule_le is listed although annule_motif was written too. The column holds a JSON text,
  // hence the parse.
  EXPECT_EQ(Json::parse(notes[0]["colonnes"].get<std::string>()), Json::array({"annule_le"}));
  // The server's clock at the upload, 10:02, not the 10:01 that the device put in annule_le.
  EXPECT_EQ(notes[0]["fait_le"], "2026-11-09T10:02:00.000Z");
}

// Every text within its bound, each character escaped at the most JSON takes (six bytes), and every
// column named: the stream's line for the largest row the replay accepts stays within the protocol.
TEST(BornesDesValeurs, TheLargestRowTheReplayAcceptsFitsAStreamLine) {
  // Goes through the whole catalogue, so a new table, a new column or a longer text bound is
  // checked without touching this test.
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    std::size_t octets = 1024;  // the line's own keys, the id, the server's columns
    for (const socle::Colonne& colonne : table.colonnes) {
      // The 8 covers the quotes, colon and comma around a name and its value, and 32 is more than
      // a 64-bit integer needs. A text column with a three-letter name and a bound of 200 would
      // count 3 + 8 + 6 × 200 = 1211 bytes.
      octets += colonne.nom.size() + 8 + (colonne.type == socle::TypeLocal::text ? 6 * socle::longueurMax(colonne) : 32);
    }
    EXPECT_LT(octets, localdb::protocole::LONGUEUR_MAX_DE_LIGNE) << table.nom;
  }
}

}  // namespace
}  // namespace ambrelune::serveur
