/*
 * Turns host names into company codes, and codes into opened company files. A code is checked for
 * form, then sought among the opened files, then in the registry, and its file is opened on first
 * use. One mutex guards both the registry connection and the map of opened files. The constructor
 * prepares the national file first, because each company connection attaches it read-only.
 */
#include "stockage/annuaire.h"

#include "stockage/schema.h"

namespace ambrelune::serveur {

namespace {

bool minusculeOuChiffre(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool adresseIp(std::string_view hote) {
  if (hote.find(':') != std::string_view::npos) return true;  // IPv6, once the brackets are gone
  for (char c : hote) {
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

}  // namespace

// The ends are tested apart because a dash may only stand inside: `a-b` passes, `-ab` does not.
// Neither a dot nor a slash passes, so a valid code names a file directly inside `societes`.
bool codeDeSocieteValide(std::string_view code) {
  if (code.empty() || code.size() > 63) return false;
  if (!minusculeOuChiffre(code.front()) || !minusculeOuChiffre(code.back())) return false;
  for (char c : code) {
    if (!minusculeOuChiffre(c) && c != '-') return false;
  }
  return true;
}

std::optional<std::string> codeDansLHote(std::string_view hote) {
  if (hote.size() > 255) return std::nullopt;
  if (!hote.empty() && hote.front() == '[') {
    return std::nullopt;  // [::1]:8080
  }
  // Without a port, `find` gives npos and the whole text is kept. `Nord.exemple.fr:8080` ends as
  // `nord`; the label's form is left to `societe` to check.
  hote = hote.substr(0, hote.find(':'));
  std::string minuscules;
  for (char c : hote) minuscules += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const auto point = minuscules.find('.');
  if (point == std::string::npos || adresseIp(minuscules)) return std::nullopt;
  return minuscules.substr(0, point);
}

Annuaire::Annuaire(std::filesystem::path dossier) : dossier_(std::move(dossier)) {
  std::filesystem::create_directories(dossier_ / "societes");
  registre_ = std::make_unique<Connexion>(dossier_ / "annuaire.db", Connexion::Mode::creation);
  reglerLeJournal(*registre_);
  registre_->executer(
      "CREATE TABLE IF NOT EXISTS societes (code TEXT PRIMARY KEY, par_defaut INTEGER NOT NULL, inscrite_le TEXT NOT NULL)");
  Connexion national(fichierNational(), Connexion::Mode::creation);
  reglerLeJournal(national);
  preparerFichierNational(national);
}

std::filesystem::path Annuaire::fichierDe(std::string_view code) const {
  return dossier_ / "societes" / (std::string(code) + ".db");
}

std::filesystem::path Annuaire::fichierNational() const { return dossier_ / "national.db"; }

bool Annuaire::inscrite(std::string_view code) {
  std::lock_guard verrou(mutex_);
  Instruction lecture(*registre_, "SELECT 1 FROM societes WHERE code = ?");
  lecture.lier(1, code);
  return lecture.avancer();
}

std::shared_ptr<BaseSociete> Annuaire::societe(std::string_view code) {
  if (!codeDeSocieteValide(code)) return nullptr;
  std::lock_guard verrou(mutex_);
  if (const auto ouverte = ouvertes_.find(code); ouverte != ouvertes_.end()) return ouverte->second;
  Instruction lecture(*registre_, "SELECT 1 FROM societes WHERE code = ?");
  lecture.lier(1, code);
  if (!lecture.avancer()) return nullptr;
  // Opened under the mutex, so that two first requests for a company share one `BaseSociete` and
  // its single writer.
  auto base = std::make_shared<BaseSociete>(fichierDe(code), fichierNational());
  ouvertes_.emplace(std::string(code), base);
  return base;
}

std::optional<std::string> Annuaire::codeParDefaut() {
  std::lock_guard verrou(mutex_);
  Instruction lecture(*registre_, "SELECT code FROM societes WHERE par_defaut = 1");
  if (!lecture.avancer()) return std::nullopt;
  return lecture.texte(0);
}

void Annuaire::inscrire(std::string_view code, std::string_view instant) {
  std::lock_guard verrou(mutex_);
  // NOT EXISTS gives 1 while there is no default company and 0 afterwards. The primary key rejects
  // a code already registered.
  Instruction(*registre_,
              "INSERT INTO societes (code, par_defaut, inscrite_le) "
              "VALUES (?, NOT EXISTS (SELECT 1 FROM societes WHERE par_defaut = 1), ?)")
      .lier(1, code)
      .lier(2, instant)
      .executer();
}

}  // namespace ambrelune::serveur
