#include "stockage/sqlite.h"

#include <sqlite3.h>

#include "pont/appel.h"

namespace ambrelune::serveur {

namespace {

constexpr int ATTENTE_SI_OCCUPEE_MS = 5000;

[[noreturn]] void echouer(sqlite3* db, std::string_view quoi) {
  throw ErreurSqlite(std::string(quoi) + " : " + (db ? sqlite3_errmsg(db) : "mémoire épuisée"));
}

}  // namespace

Connexion::Connexion(const std::filesystem::path& fichier, Mode mode) {
  int drapeaux = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  if (mode == Mode::creation) drapeaux |= SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(fichier.c_str(), &db_, drapeaux, nullptr) != SQLITE_OK) {
    const std::string message = "ouverture de " + fichier.string() + " : " + (db_ ? sqlite3_errmsg(db_) : "mémoire épuisée");
    sqlite3_close(db_);
    throw ErreurSqlite(message);
  }
  sqlite3_busy_timeout(db_, ATTENTE_SI_OCCUPEE_MS);
  sqlite3_extended_result_codes(db_, 1);
}

Connexion::~Connexion() { sqlite3_close_v2(db_); }

void Connexion::executer(std::string_view sql) {
  char* erreur = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
    const std::string message = erreur ? erreur : sqlite3_errmsg(db_);
    sqlite3_free(erreur);
    throw ErreurSqlite(message);
  }
}

std::int64_t Connexion::changements() const { return sqlite3_changes64(db_); }

Instruction::Instruction(Connexion& connexion, std::string_view sql) : connexion_(connexion) {
  if (sqlite3_prepare_v3(connexion.brut(), sql.data(), static_cast<int>(sql.size()), 0, &stmt_, nullptr) !=
      SQLITE_OK) {
    echouer(connexion.brut(), "préparation");
  }
}

Instruction::~Instruction() { sqlite3_finalize(stmt_); }

Instruction& Instruction::lier(int rang, const Json& valeur) {
  int code = SQLITE_OK;
  if (valeur.is_null()) {
    code = sqlite3_bind_null(stmt_, rang);
  } else if (valeur.is_boolean()) {
    code = sqlite3_bind_int64(stmt_, rang, valeur.get<bool>() ? 1 : 0);
  } else if (valeur.is_number_integer()) {
    code = sqlite3_bind_int64(stmt_, rang, valeur.get<std::int64_t>());
  } else if (valeur.is_number_float()) {
    code = sqlite3_bind_double(stmt_, rang, valeur.get<double>());
  } else if (valeur.is_string()) {
    return lier(rang, std::string_view(valeur.get_ref<const std::string&>()));
  } else {
    return lier(rang, std::string_view(pont::enTexte(valeur)));
  }
  if (code != SQLITE_OK) echouer(connexion_.brut(), "liaison");
  return *this;
}

Instruction& Instruction::lier(int rang, std::string_view texte) {
  if (sqlite3_bind_text(stmt_, rang, texte.data(), static_cast<int>(texte.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    echouer(connexion_.brut(), "liaison");
  }
  return *this;
}

Instruction& Instruction::lier(int rang, std::int64_t entier) {
  if (sqlite3_bind_int64(stmt_, rang, entier) != SQLITE_OK) echouer(connexion_.brut(), "liaison");
  return *this;
}

bool Instruction::avancer() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  echouer(connexion_.brut(), "exécution");
}

void Instruction::executer() {
  while (avancer()) {
  }
}

Json Instruction::colonne(int rang) const {
  switch (sqlite3_column_type(stmt_, rang)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(stmt_, rang);
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt_, rang);
    case SQLITE_NULL:
      return nullptr;
    default:
      return *texte(rang);
  }
}

std::optional<std::string> Instruction::texte(int rang) const {
  const auto* octets = sqlite3_column_text(stmt_, rang);
  if (!octets) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(octets), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, rang)));
}

std::int64_t Instruction::entier(int rang) const { return sqlite3_column_int64(stmt_, rang); }

Json Instruction::ligne() const {
  Json ligne = Json::object();
  const int n = sqlite3_column_count(stmt_);
  for (int rang = 0; rang < n; ++rang) ligne[sqlite3_column_name(stmt_, rang)] = colonne(rang);
  return ligne;
}

Transaction::Transaction(Connexion& connexion, std::string_view debut) : connexion_(connexion) {
  connexion_.executer(debut);
}

Transaction::~Transaction() {
  if (!ouverte_) return;
  try {
    connexion_.executer("ROLLBACK");
  } catch (const ErreurSqlite&) {
    // A failed statement may already have ended the transaction.
  }
}

void Transaction::valider() {
  connexion_.executer("COMMIT");
  ouverte_ = false;
}

std::string identifiant(std::string_view nom) {
  std::string cite = "\"";
  for (char c : nom) {
    if (c == '"') cite += '"';
    cite += c;
  }
  return cite + "\"";
}

}  // namespace ambrelune::serveur
