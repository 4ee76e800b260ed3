// The rules read through one reader on the device and on the server: given the same rows, a device's
// database and a company file (its national tables in the attached national file) answer the same,
// inside the transaction that wrote them as after it.
#include "sqlite/lecteur_sqlite.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "localdb/base.h"
#include "societe_de_test.h"
#include "socle/lecteur_memoire.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

// One instant for both sides: creerLigne takes it on the server, the write context on the device.
constexpr const char* INSTANT = "2026-11-09T10:00:00.000Z";

// Stored in this order: rows found by a column come back in it, whatever their ids.
const std::pair<const char*, Json> LIGNES[] = {
    {"stations_client",
     {{"id", "s3"}, {"abonne_id", "a1"}, {"client_id", "c1"}, {"nom", "Ratoma"}, {"remise_essence", 0}}},
    {"stations_client",
     {{"id", "s1"}, {"abonne_id", "a1"}, {"client_id", "c1"}, {"nom", "Madina"}, {"remise_essence", 1500}}},
    {"stations_client",
     {{"id", "s2"},
      {"abonne_id", "a1"},
      {"client_id", "c2"},
      {"nom", "Kipé"},
      {"adresse", "[1,2]"},
      {"remise_essence", 0}}},
    {"produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}}},
    {"produits", {{"id", "essence"}, {"nom", "Essence"}, {"litres_par_tonne", 1342}, {"ordre", 1}}},
};

// Every write accepted as it comes, as the rules would accept these rows.
socle::Verdict toutAccepter(const socle::Ecriture& ecriture, const socle::Lecteur&, const socle::ContexteEcriture&) {
  // The id travels in the write's own field, so it is taken out of the columns.
  Json donnees = ecriture.donnees;
  donnees.erase("id");
  return {true, std::move(donnees), {}, true, std::nullopt};
}

// Loads LIGNES twice: into the device's database as one lot of writes, and into the server's files
// row by row. surLesDeux then puts the same question to both, so a test states its expected answer
// once.
class LecteurSqlite : public testing::Test {
 protected:
  LecteurSqlite() : appareil((s.dossier.chemin() / "appareil.db").string(), toutAccepter) {
    std::vector<socle::Ecriture> ecritures;
    Connexion nationale(s.annuaire.fichierNational(), Connexion::Mode::lectureEcriture);
    s.annuaire.societe("keroval")->ecrire([&](Connexion& societe) {
      for (const auto& [table, ligne] : LIGNES) {
        // Both sides receive the rows in the order of LIGNES, which the tests on order depend on.
        ecritures.push_back({table, "PUT", ligne["id"], ligne});
        // The lookup is dereferenced unchecked, so a row added to LIGNES must name a table of the
        // catalogue. Its scope picks the file: produits goes to the national one, stations_client
        // to the company's.
        const bool nationaleSeulement = socle::tableDuCatalogue(table)->portee == socle::Portee::nationale;
        creerLigne(nationaleSeulement ? nationale : societe, table, ligne, INSTANT);
      }
    });
    EXPECT_TRUE(appareil.ecrire(ecritures, {"a1", "u1", "p1", false, INSTANT}).lot);
  }

  // What `lire` answers on the device, having checked that the server answers the same.
  template <class F>
  auto surLesDeux(F&& lire) {
    // lire runs once per reader and its two results are compared with ==. The server's reader is a
    // temporary around the connection, so lire must return a value of its own, not a reference
    // into the reader.
    auto surLAppareil = lire(appareil.lecteur());
    s.lire([&](Connexion& c) { EXPECT_EQ(lire(sqlite::LecteurSqlite(c)), surLAppareil) << "on the server"; });
    return surLAppareil;
  }

  // Must stay declared before appareil, whose path comes from s.dossier. Members are destroyed in
  // reverse order, so the device's database goes first.
  SocieteDeTest s;
  localdb::Base appareil;
};

TEST_F(LecteurSqlite, ReadsARowInTheShapeOfTheInMemoryReaderWithoutTheServerColumns) {
  // LIGNES is taken by position here: 1 is station s1 and 4 is the product essence. A row inserted
  // above them shifts these numbers. Whole rows are compared, so one extra column is enough to
  // fail.
  EXPECT_EQ(surLesDeux([](const socle::Lecteur& l) { return l.ligne("stations_client", "s1"); }),
            socle::ligneDe("stations_client", LIGNES[1].second));
  EXPECT_EQ(surLesDeux([](const socle::Lecteur& l) { return l.ligne("produits", "essence"); }),
            socle::ligneDe("produits", LIGNES[4].second));
  EXPECT_EQ(surLesDeux([](const socle::Lecteur& l) { return l.ligne("stations_client", "s9"); }), std::nullopt);
}

TEST_F(LecteurSqlite, FindsRowsByAColumnValueInTheOrderStored) {
  struct Cas {
    const char* nom;
    const char* table;
    const char* colonne;
    Json valeur;
    std::vector<std::string> ids;
  };
  // s3 is stored before s1, so a result sorted by id would fail the first case. The array 1, 2 is
  // written as [1,2], the very text in the adresse of s2. s1 and s3 have no adresse, and a search
  // for null still finds neither.
  const Cas cas[] = {
      {"by a text", "stations_client", "client_id", "c1", {"s3", "s1"}},
      {"by a number", "stations_client", "remise_essence", 0, {"s3", "s2"}},
      {"by the id", "stations_client", "id", "s2", {"s2"}},
      {"a list, as its JSON text", "stations_client", "adresse", Json::array({1, 2}), {"s2"}},
      {"null matches nothing, not even a null column", "stations_client", "adresse", nullptr, {}},
      {"a value no row has", "stations_client", "client_id", "c7", {}},
      {"a national table", "produits", "ordre", 2, {"gasoil"}},
  };
  for (const Cas& c : cas) {
    const auto lignes = surLesDeux([&](const socle::Lecteur& l) { return l.lignes(c.table, c.colonne, c.valeur); });
    std::vector<std::string> ids;
    for (const socle::Ligne& ligne : lignes) ids.push_back(ligne["id"]);
    EXPECT_EQ(ids, c.ids) << c.nom;
  }
}

// The uniqueness checks search by key: the same rows in memory, on the device and on the server, and
// the company file answers through an index.
TEST_F(LecteurSqlite, FindsRowsByKeyAsInMemoryAndThroughAnIndexOnTheServer) {
  // Filled in the same order as the two databases, because the lists are compared element by
  // element.
  socle::LecteurMemoire memoire;
  for (const auto& [table, ligne] : LIGNES) memoire.avec(table, ligne);
  struct Cas {
    const char* nom;
    socle::Cle cle;
    Json valeur;
    std::vector<std::string> ids;
  };
  // The trimmed key only drops the outer spaces, so kipe misses Kipé; the key by letters finds it
  // from KIPE, but one letter more, as in Kipés, is another key. Null searches for the empty text,
  // which no station here has as its nom.
  const Cas cas[] = {
      {"trimmed", socle::Cle::rognee, "  Madina ", {"s1"}},
      {"trimmed keeps case and accents", socle::Cle::rognee, "kipe", {}},
      {"by letters, blind to case and accents", socle::Cle::lettres, " KIPE", {"s2"}},
      {"by letters, not the same letters", socle::Cle::lettres, "Kipés", {}},
      {"a value that is not a text reads as the empty text", socle::Cle::rognee, nullptr, {}},
  };
  for (const Cas& c : cas) {
    const auto lire = [&](const socle::Lecteur& l) { return l.lignesDeCle("stations_client", "nom", c.cle, c.valeur); };
    const auto lignes = surLesDeux(lire);
    EXPECT_EQ(lignes, lire(memoire)) << c.nom;
    std::vector<std::string> ids;
    for (const socle::Ligne& ligne : lignes) ids.push_back(ligne["id"]);
    EXPECT_EQ(ids, c.ids) << c.nom;
  }
  s.lire([&](Connexion& c) {
    // SQLite uses an index on an expression only when the query writes the same expression, so
    // this text has to follow the indexed one. Column 3 of each plan row is its readable detail.
    Instruction plan(c, "EXPLAIN QUERY PLAN SELECT id FROM stations_client WHERE ambrelune_cle_rognee(\"nom\") = 'Madina'");
    std::string detail;
    while (plan.avancer()) detail += *plan.texte(3);
    EXPECT_NE(detail.find("USING INDEX"), std::string::npos) << detail;
  });
}

TEST_F(LecteurSqlite, RefusesANameOutsideTheCatalogue) {
  struct Cas {
    const char* table;
    const char* colonne;  // null: read by id
    const char* nom;
  };
  // Names match exactly. Case counts (Clients, Nom), the column must belong to the table asked
  // (remise_essence is one of stations_client), and version is refused although the server's rows
  // carry it.
  const Cas cas[] = {
      {"clients\" WHERE 1 --", nullptr, "clients\" WHERE 1 --"},
      {"Clients", nullptr, "Clients"},
      {"", nullptr, ""},
      {"saisies_locales", nullptr, "saisies_locales"},
      {"serveur_sessions", nullptr, "serveur_sessions"},
      {"sqlite_schema", nullptr, "sqlite_schema"},
      {"clients", "nom = nom OR 1", "nom = nom OR 1"},
      {"clients", "remise_essence", "remise_essence"},
      {"clients", "version", "version"},
      {"clients", "Nom", "Nom"},
  };
  for (const Cas& c : cas) {
    // The refusal is turned into a value so that surLesDeux can compare both sides. The declared
    // std::string matters: it copies the message before the exception that owns it is destroyed.
    const std::string message = surLesDeux([&](const socle::Lecteur& l) -> std::string {
      try {
        if (c.colonne) {
          l.lignes(c.table, c.colonne, nullptr);
        } else {
          l.ligne(c.table, "c1");
        }
      } catch (const std::invalid_argument& e) {
        return e.what();
      }
      return "accepted";
    });
    EXPECT_EQ(message, "Nom invalide : " + std::string(c.nom));
  }
}

TEST_F(LecteurSqlite, SeesTheRowsWrittenEarlierInTheSameTransaction) {
  s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    creerLigne(c, "stations_client", {{"id", "s4"}, {"client_id", "c1"}}, INSTANT);
    // The reader wraps the connection that is writing, so it sees the uncommitted s4 beside s3 and
    // s1 from the fixture: three rows.
    EXPECT_EQ(sqlite::LecteurSqlite(c).lignes("stations_client", "client_id", "c1").size(), 3U);
  });
}

}  // namespace
}  // namespace ambrelune::serveur
