// What the engine's tests share: a database file of its own per test, a replay standing for the
// business rules, and small readers of the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localdb/base.h"
#include "socle/ecriture.h"

namespace ambrelune::localdb::essai {

// A fresh path under the test's temporary folder, unique to the running test and `suffixe`.
std::string fichierDEssai(const std::string& suffixe = "");

// Stands for the rules: a known table's write is accepted with its columns (less `id`) and one alert
// {"vu", id}, a PATCH of a missing row is refused "ligne_absente", a row named "REFUSÉ" is refused
// "nom_refuse" with `champ` "nom", an unknown table "table_inconnue". It reads through the `Lecteur`
// as the rules do.
socle::Verdict rejouerPourEssai(const socle::Ecriture& ecriture, const socle::Lecteur& lecteur,
                                const socle::ContexteEcriture& contexte);

socle::ContexteEcriture contexteDEssai(const std::string& maintenant = "2026-03-02T08:00:00.000Z");

socle::Ecriture put(const std::string& table, const std::string& id, Json donnees);
socle::Ecriture patch(const std::string& table, const std::string& id, Json donnees);
socle::Ecriture suppression(const std::string& table, const std::string& id);

// The first column of every row of a query, as JSON values.
std::vector<Json> colonne(Base& base, const std::string& sql, const Json& parametres = Json::array());
std::int64_t compter(Base& base, const std::string& sql);

}  // namespace ambrelune::localdb::essai
