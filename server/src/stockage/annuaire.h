// The companies this server holds. Each is one file, societes/{code}.db, registered in annuaire.db once
// complete (a file being created is never served); the national tables live in national.db, shared by
// all. The default company answers requests whose host name names none. Opened files stay open for
// the life of the server; companies created meanwhile by the administration command are found on
// their first request.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "stockage/base_societe.h"

namespace ambrelune::serveur {

class Annuaire {
 public:
  // Creates the folder, the registry and an empty national file when missing.
  explicit Annuaire(std::filesystem::path dossier);

  // The registered company of that code, or null.
  std::shared_ptr<BaseSociete> societe(std::string_view code);
  std::optional<std::string> codeParDefaut();
  bool inscrite(std::string_view code);
  // Registers a complete company file; the first company registered is the default one.
  void inscrire(std::string_view code, std::string_view instant);

  std::filesystem::path fichierDe(std::string_view code) const;
  std::filesystem::path fichierNational() const;

 private:
  std::filesystem::path dossier_;
  std::mutex mutex_;
  std::unique_ptr<Connexion> registre_;
  std::map<std::string, std::shared_ptr<BaseSociete>, std::less<>> ouvertes_;
};

// A company code: 1 to 63 lower-case letters, digits and inner dashes (the first label of an address).
bool codeDeSocieteValide(std::string_view code);
// The company named by a Host header: its first label in lower case, or none for an address without
// a company (an IP address, a single label such as localhost).
std::optional<std::string> codeDansLHote(std::string_view hote);

}  // namespace ambrelune::serveur
