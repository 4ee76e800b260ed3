#include "stockage/schema.h"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "socle/catalogue.h"
#include "socle/lecteur.h"
#include "socle/schema.h"
#include "sqlite/cles.h"

namespace ambrelune::serveur {

namespace {

constexpr const char* SEQUENCE = R"sql(
CREATE TABLE IF NOT EXISTS serveur_sequence (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  derniere_version INTEGER NOT NULL
);
INSERT OR IGNORE INTO serveur_sequence (id, derniere_version) VALUES (1, 0);
CREATE TABLE IF NOT EXISTS serveur_suppressions (
  table_cible TEXT NOT NULL,
  ligne_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  PRIMARY KEY (table_cible, ligne_id)
);
CREATE INDEX IF NOT EXISTS serveur_suppressions_version ON serveur_suppressions (version);
)sql";

constexpr const char* TABLES_DU_SERVEUR = R"sql(
CREATE TABLE IF NOT EXISTS serveur_mots_de_passe (
  utilisateur_id TEXT PRIMARY KEY,
  empreinte TEXT NOT NULL,
  change_le TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS serveur_sessions (
  empreinte TEXT PRIMARY KEY,
  utilisateur_id TEXT NOT NULL,
  appareil_id TEXT NOT NULL,
  ouverte_le TEXT NOT NULL,
  expire_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS serveur_sessions_utilisateur ON serveur_sessions (utilisateur_id);
CREATE TABLE IF NOT EXISTS serveur_secrets_appareils (
  appareil_id TEXT PRIMARY KEY,
  empreinte TEXT NOT NULL,
  lie_le TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS serveur_appareils_des_comptes (
  utilisateur_id TEXT NOT NULL,
  appareil_id TEXT NOT NULL,
  lie_le TEXT NOT NULL,
  PRIMARY KEY (utilisateur_id, appareil_id)
);
CREATE TABLE IF NOT EXISTS serveur_essais_connexion (
  telephone TEXT PRIMARY KEY,
  echecs INTEGER NOT NULL,
  dernier_echec_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS serveur_lots_decides (
  appareil_id TEXT NOT NULL,
  lot_id TEXT NOT NULL,
  empreinte TEXT NOT NULL,
  accepte INTEGER NOT NULL,
  decide_le TEXT NOT NULL,
  PRIMARY KEY (appareil_id, lot_id, empreinte)
);
CREATE TABLE IF NOT EXISTS serveur_points_d_ecriture (
  appareil_id TEXT PRIMARY KEY,
  dernier_lot_decide INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS serveur_jetons_synchro (
  empreinte TEXT PRIMARY KEY,
  session TEXT NOT NULL,
  expire_ms INTEGER NOT NULL
);
)sql";

// The values the rules look rows up by that no column designates (a reference's column is indexed for
// that it designates), and the server's numberings.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> VALEURS_CHERCHEES = {{
    {"sommiers", "code"},
    {"camions", "immatriculation"},
    {"situations_sgp", "date_situation"},
    {"dossiers_reception", "demande_id"},
    {"voyages", "trajet_id"},
    {"factures_clients", "annee, numero"},
}};

// The uniqueness checks of the rules, by key (see sqlite/cles.h).
constexpr std::array<std::tuple<std::string_view, std::string_view, socle::Cle>, 6> CLES_CHERCHEES = {{
    {"clients", "nom", socle::Cle::rognee},
    {"stations_client", "nom", socle::Cle::rognee},
    {"factures_recues", "numero", socle::Cle::rognee},
    {"forfaits_voyage", "destination_id", socle::Cle::rognee},
    {"stations_carburant", "nom", socle::Cle::lettres},
    {"marketeurs_clients", "nom", socle::Cle::lettres},
}};

// Whether an index of the table already begins with that column.
bool indexee(Connexion& connexion, std::string_view table, std::string_view colonne) {
  Instruction lecture(connexion,
                      "SELECT 1 FROM pragma_index_list(?1) l, pragma_index_info(l.name) i "
                      "WHERE i.seqno = 0 AND i.name = ?2");
  lecture.lier(1, table).lier(2, colonne);
  return lecture.avancer();
}

// What the rules search a company's rows by, so that each check of a write costs a look in an index
// whatever the number of rows: the columns that designate another row (but the company's, which every
// row holds), the values looked up, the keys of the uniqueness checks, and the transport invoices by
// the length of their number (see numeros_du_serveur.cpp).
void indexerLesRecherches(Connexion& connexion) {
  const auto indexer = [&](std::string_view table, const std::string& nom, const std::string& colonnes) {
    connexion.executer("CREATE INDEX IF NOT EXISTS " + nomSql(std::string(table) + "_" + nom) + " ON " + nomSql(table) +
                       " (" + colonnes + ")");
  };
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    if (table.portee != socle::Portee::abonne) continue;
    for (const socle::Colonne& colonne : table.colonnes) {
      if (colonne.pointeVers.empty() || colonne.nom == "abonne_id" || indexee(connexion, table.nom, colonne.nom)) continue;
      indexer(table.nom, std::string(colonne.nom), nomSql(colonne.nom));
    }
  }
  for (const auto& [table, colonnes] : VALEURS_CHERCHEES) {
    const std::string premiere(colonnes.substr(0, colonnes.find(',')));
    if (!indexee(connexion, table, premiere)) indexer(table, premiere, std::string(colonnes));
  }
  for (const auto& [table, colonne, cle] : CLES_CHERCHEES) {
    indexer(table, std::string(colonne) + "_" + std::string(sqlite::fonctionDeLaCle(cle)), sqlite::expressionDeLaCle(cle, colonne));
  }
  indexer("factures_transport", "numero_par_rang", "length(numero), numero");
}

// The sync stream reads each table's changes after a position in the order of `version`.
void indexerLesVersions(Connexion& connexion, socle::Portee portee) {
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    if (table.portee != portee) continue;
    connexion.executer("CREATE INDEX IF NOT EXISTS " + nomSql(std::string(table.nom) + "_version") + " ON " +
                       nomSql(table.nom) + " (version)");
  }
}

}  // namespace

void preparerFichierSociete(Connexion& connexion) {
  Transaction transaction(connexion, "BEGIN IMMEDIATE");
  for (const std::string& instruction : socle::schemaServeur(socle::Portee::abonne)) connexion.executer(instruction);
  indexerLesVersions(connexion, socle::Portee::abonne);
  indexerLesRecherches(connexion);
  connexion.executer(SEQUENCE);
  connexion.executer(TABLES_DU_SERVEUR);
  transaction.valider();
}

void preparerFichierNational(Connexion& connexion) {
  Transaction transaction(connexion, "BEGIN IMMEDIATE");
  for (const std::string& instruction : socle::schemaServeur(socle::Portee::nationale)) connexion.executer(instruction);
  indexerLesVersions(connexion, socle::Portee::nationale);
  connexion.executer(SEQUENCE);
  transaction.valider();
}

}  // namespace ambrelune::serveur
