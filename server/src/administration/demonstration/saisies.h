// The demonstration's writes, made as the company's office workstation would make them: each lot is
// replayed by the server's own upload path (`deciderDuLot`: every rule, the numbers the server gives,
// the gestures' journal) under the administrator's name, at the instant it is dated. Runs inside the one
// write transaction of the whole demonstration: a refused lot is a mistake of the demonstration, and
// throws, so that nothing of it stays.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

class Saisies {
 public:
  Saisies(Connexion& connexion, std::string abonneId, std::string utilisateurId);

  // Replays the lot, dated `instant`, as the issuing desk. Throws std::logic_error with the rule's words
  // when it is refused.
  void ecrire(const std::string& instant, std::vector<socle::Ecriture> ecritures);
  // The row as the server keeps it, with what it gave (an order's number); throws when there is none.
  Json ligne(std::string_view table, std::string_view id);
  // The rows a query reads in this transaction, national tables included; `parametres` a JSON list.
  Json lignes(std::string_view sql, const Json& parametres = Json::array());

  // The writes of a creation: the row with its company and, where the table has one, `cree_le`.
  socle::Ecriture creation(std::string_view table, const std::string& id, Json donnees,
                           const std::string& instant) const;
  static socle::Ecriture changement(std::string_view table, const std::string& id, Json donnees);

  // The next row id: from a generator seeded with a constant, so that the demonstration is the same
  // company whenever and wherever it is set up.
  std::string nouvelId();

  socle::ContexteEcriture contexte(const std::string& instant) const;
  const std::string& abonneId() const { return abonneId_; }
  const std::string& utilisateurId() const { return utilisateurId_; }
  Connexion& connexion() { return connexion_; }

 private:
  Connexion& connexion_;
  std::string abonneId_;
  std::string utilisateurId_;
  std::mt19937_64 hasard_;
  std::string appareilId_;
  std::int64_t lots_ = 0;
};

}  // namespace ambrelune::serveur
