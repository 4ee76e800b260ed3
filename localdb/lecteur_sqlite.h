// The rules' `Lecteur` over the local database: it reads through the connection, so inside a write
// transaction it sees the rows written earlier in the same lot. Rows come back as `id` then every
// column in catalogue order, whatever order the file's columns have. A name outside the catalogue
// throws "Nom invalide : {nom}"; a database failure throws ErreurBase. The connection must outlive it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "localdb/sqlite.h"
#include "socle/lecteur.h"

namespace ambrelune::localdb {

class LecteurSqlite : public socle::Lecteur {
 public:
  explicit LecteurSqlite(Connexion& connexion) : connexion_(connexion) {}

  std::optional<socle::Ligne> ligne(std::string_view table, std::string_view id) const override;
  std::vector<socle::Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const override;

 private:
  Connexion& connexion_;
};

}  // namespace ambrelune::localdb
