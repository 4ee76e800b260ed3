// The rules' `Lecteur` over SQLite, on the device's file as on a company file of the server (where the
// national tables are attached): it reads through the connection, so inside a write transaction it sees
// the rows written earlier in the same lot. Rows come back as `id` then every column in catalogue
// order, whatever order the file's columns have and without the server's own columns; rows found by a
// column come in the order they were stored, and a null value finds none; a search by key reads the
// column through the key's SQL function (cles.h). A name outside the catalogue throws
// std::invalid_argument "Nom invalide : {nom}"; a database failure throws ErreurSqlite. The connection
// must outlive the reader.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "socle/lecteur.h"
#include "sqlite/connexion.h"

namespace ambrelune::sqlite {

class LecteurSqlite final : public socle::Lecteur {
 public:
  explicit LecteurSqlite(Connexion& connexion) : connexion_(connexion) {}

  std::optional<socle::Ligne> ligne(std::string_view table, std::string_view id) const override;
  std::vector<socle::Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const override;
  std::vector<socle::Ligne> lignesDeCle(std::string_view table, std::string_view colonne, socle::Cle cle,
                                        const Json& valeur) const override;

 private:
  Connexion& connexion_;
};

}  // namespace ambrelune::sqlite
