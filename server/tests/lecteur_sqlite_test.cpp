// The rules' reader on the server sees rows as the device does, inside the replay's transaction.
#include "stockage/lecteur_sqlite.h"

#include <gtest/gtest.h>

#include "socle/profils.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

constexpr const char* CLIENT = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";

TEST(LecteurSqlite, RowsComeBackAsTheDeviceReadsThemWithoutTheServerColumns) {
  SocieteDeTest s;
  s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    creerLigne(c, "clients", {{"id", CLIENT}, {"abonne_id", s.abonneId}, {"nom", "Station Kaloum"}, {"actif", 1}},
               "2026-11-09T10:00:00.000Z");
    const LecteurSqlite lecteur(c);  // sees the row written in this same transaction

    const auto client = lecteur.ligne("clients", CLIENT);
    ASSERT_TRUE(client);
    std::vector<std::string> colonnes;
    for (const auto& [nom, valeur] : client->items()) colonnes.push_back(nom);
    EXPECT_EQ(colonnes, (std::vector<std::string>{"id", "abonne_id", "nom", "genre", "telephone", "proprietaire",
                                                  "transporteur_id", "plafond_credit", "actif", "cree_le"}));
    EXPECT_EQ((*client)["nom"], "Station Kaloum");
    EXPECT_EQ(lecteur.ligne("clients", "absent"), std::nullopt);

    EXPECT_EQ(lecteur.lignes("clients", "abonne_id", s.abonneId).size(), 1U);
    EXPECT_EQ(lecteur.lignes("clients", "actif", 1).size(), 1U);
    EXPECT_TRUE(lecteur.lignes("clients", "telephone", nullptr).empty());
    EXPECT_EQ(lecteur.lignes("profils", "abonne_id", s.abonneId).size(), socle::profilsFournis({true, false}).size());

    EXPECT_THROW(lecteur.ligne("serveur_sessions", "x"), std::invalid_argument);
    EXPECT_THROW(lecteur.lignes("clients", "version", 1), std::invalid_argument);
  });
}

}  // namespace
}  // namespace ambrelune::serveur
