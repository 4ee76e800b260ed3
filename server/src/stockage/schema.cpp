#include "stockage/schema.h"

#include "socle/catalogue.h"
#include "socle/schema.h"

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
