/*
 * Gives the tests a clean database path, a small replay in place of the business rules, builders
 * for the three kinds of write, and readers of query results. The replay keeps no state: its
 * verdict depends on the write and on the row it reads through the `Lecteur`.
 */
#include "base_essai.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "socle/catalogue.h"

namespace ambrelune::localdb::essai {

// The test `InterfaceC.X` with the suffix `2` gets `InterfaceC.X2.db`. Two databases within one
// test need different suffixes, since a second call with the same one deletes the first file.
std::string fichierDEssai(const std::string& suffixe) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string nom =
      std::string(test ? test->test_suite_name() : "hors_test") + "." + (test ? test->name() : "") + suffixe;
  // Names of parameterised tests contain slashes, which would be taken for folders.
  for (char& c : nom) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path chemin = std::filesystem::path(testing::TempDir()) / (nom + ".db");
  // With the write-ahead log a former run may have left beside it.
  for (const char* suite : {"", "-wal", "-shm"}) std::filesystem::remove(chemin.string() + suite);
  return chemin.string();
}

socle::Verdict rejouerPourEssai(const socle::Ecriture& ecriture, const socle::Lecteur& lecteur,
                                const socle::ContexteEcriture&) {
  const auto refus = [](std::string code, std::optional<std::string> champ = std::nullopt) {
    return socle::Verdict{false, nullptr, {}, false, socle::Refus{std::move(code), "Refusé pour l'essai.", {}, champ}};
  };
  // This check comes first, so the reader is never asked for a table outside the catalogue.
  if (!socle::tableConnue(ecriture.table)) return refus("table_inconnue");
  const auto avant = lecteur.ligne(ecriture.table, ecriture.id);
  // A PUT or a DELETE of an absent row passes; a PATCH needs a row to change.
  if (ecriture.operation == "PATCH" && !avant) return refus("ligne_absente");
  Json donnees = nullptr;
  if (ecriture.operation != "DELETE") {
    // Data that is not an object counts as an empty one, since `erase` and `value` below would
    // throw on null.
    donnees = ecriture.donnees.is_object() ? ecriture.donnees : Json::object();
    donnees.erase("id");
    if (donnees.value("nom", Json()) == "REFUSÉ") return refus("nom_refuse", "nom");
  }
  // The fourth field is true when no row was there before the write. After a DELETE the data stays
  // null.
  return socle::Verdict{true, donnees, {{"vu", ecriture.id}}, !avant, std::nullopt};
}

socle::ContexteEcriture contexteDEssai(const std::string& maintenant) { return {"a1", "u1", "p1", false, maintenant}; }

socle::Ecriture put(const std::string& table, const std::string& id, Json donnees) {
  return {table, "PUT", id, std::move(donnees)};
}

socle::Ecriture patch(const std::string& table, const std::string& id, Json donnees) {
  return {table, "PATCH", id, std::move(donnees)};
}

socle::Ecriture suppression(const std::string& table, const std::string& id) { return {table, "DELETE", id, nullptr}; }

std::vector<Json> colonne(Base& base, const std::string& sql, const Json& parametres) {
  std::vector<Json> valeurs;
  // The first entry of each row object is taken, so a query that selects a single column leaves no
  // doubt about which value comes back.
  for (const Json& ligne : base.lire(sql, parametres)) valeurs.push_back(ligne.begin().value());
  return valeurs;
}

// `at` throws when the query gives no row; a COUNT without GROUP BY gives one even on an empty
// table.
std::int64_t compter(Base& base, const std::string& sql) { return colonne(base, sql).at(0).get<std::int64_t>(); }

}  // namespace ambrelune::localdb::essai
