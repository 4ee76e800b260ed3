// The rules' `Lecteur` over a company file, on the connection of the replay's transaction: it sees the
// rows written earlier in the same lot, the company's rows and the national tables. Rows come back as
// the device reads them: `id`, then every column of the catalogue in its order, without the server's
// own columns. A table or a column outside the catalogue throws std::invalid_argument (a rule's
// mistake); a database failure throws ErreurSqlite. The connection must outlive the reader.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "socle/lecteur.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

class LecteurSqlite final : public socle::Lecteur {
 public:
  explicit LecteurSqlite(Connexion& connexion) : connexion_(connexion) {}

  std::optional<socle::Ligne> ligne(std::string_view table, std::string_view id) const override;
  std::vector<socle::Ligne> lignes(std::string_view table, std::string_view colonne, const Json& valeur) const override;

 private:
  Connexion& connexion_;
};

}  // namespace ambrelune::serveur
