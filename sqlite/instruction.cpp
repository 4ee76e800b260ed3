/*
 * Wraps one prepared SQLite statement, from its compilation to its release, and converts between
 * JSON and SQLite values both ways. A caller prepares, binds from position 1, then steps with
 * avancer and reads the current row, or lets lignes gather all that remain. To run it again,
 * reinitialiser comes first. valeurSimple chooses the SQLite type on the way in, and valeur the
 * JSON type on the way out. Errors from SQLite go through echouer, which reads the connection's
 * message before another call can replace it.
 */
#include "sqlite/instruction.h"

#include <limits>
#include <new>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "pont/appel.h"
#include "sqlite/connexion.h"

namespace ambrelune::sqlite {

namespace {

[[noreturn]] void echouer(sqlite3* base, std::string_view quoi) {
  throw ErreurSqlite(std::string(quoi) + " : " + (base ? sqlite3_errmsg(base) : "mémoire épuisée"));
}

// Says whether what follows the first statement can be ignored. A trailing SQL comment is not
// blank, so it is refused just like a second statement.
bool seulementDesBlancs(std::string_view reste) {
  for (char c : reste) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != ';') return false;
  }
  return true;
}

}  // namespace

// For a string, the result only borrows the characters of `valeur`, which must therefore outlive
// it.
ValeurSimple valeurSimple(const Json& valeur) {
  switch (valeur.type()) {
    case Json::value_t::null:
      return std::monostate{};
    case Json::value_t::string:
      return std::string_view(valeur.get_ref<const std::string&>());
    case Json::value_t::boolean:
      return std::int64_t{valeur.get<bool>() ? 1 : 0};
    case Json::value_t::number_integer:
      return valeur.get<std::int64_t>();
    case Json::value_t::number_unsigned:
      // SQLite integers are signed 64-bit: 9223372036854775807 still fits, while
      // 9223372036854775808 is bound as a double and may lose its last digits in exchange for its
      // size.
      if (valeur.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return valeur.get<std::int64_t>();
      }
      return valeur.get<double>();
    case Json::value_t::number_float:
      return valeur.get<double>();
    default:
      throw std::invalid_argument("une valeur liée à une requête est nulle, un texte, un nombre ou un booléen");
  }
}

Instruction::Instruction(Connexion& connexion, std::string_view sql, unsigned options) {
  const char* reste = nullptr;
  if (sqlite3_prepare_v3(connexion.brut(), sql.data(), static_cast<int>(sql.size()), options, &instruction_, &reste) !=
      SQLITE_OK) {
    echouer(connexion.brut(), "Requête refusée par SQLite");
  }
  // SQLite accepts blank or comment-only text and returns no statement, which is not an error code
  // and needs its own check.
  if (instruction_ == nullptr) throw ErreurSqlite("Requête vide");
  // `reste` points just after the first statement: for "SELECT 1; SELECT 2" it is " SELECT 2",
  // which is refused instead of being silently skipped.
  if (!seulementDesBlancs(std::string_view(reste, static_cast<std::size_t>(sql.data() + sql.size() - reste)))) {
    // The destructor does not run when a constructor throws, so the statement is released by hand.
    sqlite3_finalize(instruction_);
    throw ErreurSqlite("Une seule instruction SQL à la fois");
  }
}

// The source is left null, and finalizing null does nothing, so the statement is released once.
Instruction::Instruction(Instruction&& autre) noexcept : instruction_(std::exchange(autre.instruction_, nullptr)) {}

Instruction::~Instruction() { sqlite3_finalize(instruction_); }

void Instruction::echec() const { echouer(sqlite3_db_handle(instruction_), "Erreur de SQLite"); }

Instruction& Instruction::lier(int position, const Json& valeur) {
  // A list or an object is stored as its JSON text. The temporary string lives until the end of
  // this full expression, which is long enough because the binding copies it.
  if (valeur.is_structured()) return lierSimple(position, std::string_view(pont::enTexte(valeur)));
  return lierSimple(position, valeurSimple(valeur));
}

Instruction& Instruction::lierSimple(int position, const ValeurSimple& valeur) {
  int resultat = SQLITE_OK;
  if (const auto* n = std::get_if<std::int64_t>(&valeur)) {
    resultat = sqlite3_bind_int64(instruction_, position, *n);
  } else if (const auto* r = std::get_if<double>(&valeur)) {
    resultat = sqlite3_bind_double(instruction_, position, *r);
  } else if (const auto* t = std::get_if<std::string_view>(&valeur)) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, since the view may point to a string
    // that is gone by the time the statement runs.
    resultat = sqlite3_bind_text64(instruction_, position, t->data(), t->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    resultat = sqlite3_bind_null(instruction_, position);
  }
  if (resultat != SQLITE_OK) echec();
  return *this;
}

// Null means no parameters. Unlike lier, this refuses a list or an object among the values,
// because valeurSimple throws on them.
Instruction& Instruction::lierTout(const Json& valeurs) {
  if (valeurs.is_null()) return *this;
  if (!valeurs.is_array()) throw std::invalid_argument("les paramètres d'une requête forment une liste");
  int position = 1;
  for (const Json& valeur : valeurs) lierSimple(position++, valeurSimple(valeur));
  return *this;
}

bool Instruction::avancer() {
  const int resultat = sqlite3_step(instruction_);
  if (resultat == SQLITE_ROW) return true;
  if (resultat == SQLITE_DONE) return false;
  echec();
}

void Instruction::executer() {
  // Steps to the end, since one step may stop at a row before the work is finished; the rows are
  // dropped.
  while (avancer()) {
  }
}

void Instruction::reinitialiser() {
  sqlite3_reset(instruction_);
  // A reset alone keeps the old bindings, and a parameter left unbound would silently reuse the
  // value of the previous run; once cleared it is NULL.
  sqlite3_clear_bindings(instruction_);
}

int Instruction::nombreDeColonnes() const { return sqlite3_column_count(instruction_); }

Json Instruction::valeur(int colonne) const {
  switch (sqlite3_column_type(instruction_, colonne)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(instruction_, colonne);
    case SQLITE_FLOAT:
      return sqlite3_column_double(instruction_, colonne);
    case SQLITE_TEXT: {
      std::optional<std::string> lu = texte(colonne);
      if (!lu) throw std::bad_alloc();  // SQLite had no memory for the text
      return std::move(*lu);  // the text moves into the value: no second copy per column of every row
    }
    case SQLITE_BLOB: {
      const auto* octets = static_cast<const unsigned char*>(sqlite3_column_blob(instruction_, colonne));
      // JSON text cannot carry raw bytes, so a blob becomes a list of numbers from 0 to 255; an
      // empty blob gives an empty list.
      Json liste = Json::array();
      for (int i = 0; i < sqlite3_column_bytes(instruction_, colonne); ++i) liste.push_back(octets[i]);
      return liste;
    }
    default:
      return nullptr;
  }
}

// nullopt stands for a NULL column, or for a lack of memory. The length is asked after the text,
// as SQLite may convert the value first, and it keeps any zero byte inside the text.
std::optional<std::string> Instruction::texte(int colonne) const {
  const auto* octets = sqlite3_column_text(instruction_, colonne);
  if (octets == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(octets),
                     static_cast<std::size_t>(sqlite3_column_bytes(instruction_, colonne)));
}

// A NULL column reads as 0, so a caller who must tell them apart needs valeur.
std::int64_t Instruction::entier(int colonne) const { return sqlite3_column_int64(instruction_, colonne); }

Json Instruction::ligne() const {
  Json ligne = Json::object();
  for (int i = 0; i < nombreDeColonnes(); ++i) ligne[sqlite3_column_name(instruction_, i)] = valeur(i);
  return ligne;
}

// Reads from the current position to the end: a row already reached with avancer is not included,
// and no rows give an empty list.
Json Instruction::lignes() {
  const int nombre = nombreDeColonnes();
  // Each column's key made once: the rows' members share its name.
  std::vector<membres::CleDeMembre> noms;
  for (int i = 0; i < nombre; ++i) noms.emplace_back(sqlite3_column_name(instruction_, i));
  // Names met twice (a join's two ids) leave one key, the last one's value, as `ligne` does.
  const bool distincts = std::set<std::string_view>(noms.begin(), noms.end()).size() == noms.size();
  Json lignes = Json::array();
  while (avancer()) {
    // The direct path below would put the same key twice in one object, so these rows take the
    // slower route, where a later column overwrites an earlier one.
    if (!distincts) {
      lignes.push_back(ligne());
      continue;
    }
    Json ligne = Json::object();
    // Straight into the object's list of pairs: no search for a key known to be new. With room for one
    // column more: a computation that answers the rows again with a column of its own (the notes' full
    // numbers) would otherwise move every row's members into a list of twice the room.
    auto& paires = static_cast<Json::object_t::Container&>(ligne.get_ref<Json::object_t&>());
    paires.reserve(noms.size() + 1);
    for (int i = 0; i < nombre; ++i) paires.emplace_back(noms[static_cast<std::size_t>(i)], valeur(i));
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

bool Instruction::lectureSeule() const { return sqlite3_stmt_readonly(instruction_) != 0; }

}  // namespace ambrelune::sqlite
