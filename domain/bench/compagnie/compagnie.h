// The one company the benchmarks, the browser benchmarks and the scale tests measure: a fuel marketer
// that has worked four years (300 clients with 600 stations, 40 carriers, 150 sommiers, 20 000 orders,
// about 100 000 delivery notes, 30 000 client invoices with 90 000 lines, about 40 000 settlements, the
// carriers' invoices, received invoices, charges and the depot operator's statements) that is also a
// road haulier (20 trucks, 40 drivers, 15 000 trips with their stages, 5 000 invoices, the drivers' pay).
// Built the same on every call from its size alone, its rows are the ones the rules accept, written in
// the order the company's gestures wrote them (`histoire`), and read as the local database reads them
// back (`table`: `id` first, then every column of the catalogue).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/json.h"

namespace ambrelune::banc {

inline constexpr std::string_view ABONNE = "a0000000-0000-4000-8000-000000000001";
// The day the company is looked at: its last orders are still being served, its last invoices unpaid.
inline constexpr std::string_view AUJOURDHUI = "2026-11-20";
inline constexpr std::string_view MAINTENANT = "2026-11-20T10:00:00.000Z";

// One write of the company's history: the creation of a row (`colonnes` null: the row as it was created
// is its final state before its later changes), or a later change of some of its columns (`colonnes`,
// with `avant` their values before).
struct Changement {
  std::uint16_t table;  // index in socle::CATALOGUE
  std::uint32_t rang;   // the row's rank in its table
  Json colonnes;
  Json avant;
};

class Compagnie {
 public:
  // The company at its full size divided by `diviseur` (1: full size; 2: half; 5: a fifth), every count
  // divided alike but the national reference data; at least a few rows of each kind.
  explicit Compagnie(int diviseur = 1);

  // The rows of a catalogue table, in creation order (an empty array for a table the company never
  // wrote). Throws std::invalid_argument for a name the catalogue lacks.
  const Json& table(std::string_view nom) const;
  const std::vector<Changement>& histoire() const { return histoire_; }
  int diviseur() const { return diviseur_; }

  // For the builder (compagnie.cpp, marketeur.cpp, transport.cpp): the new row's rank, and a change of
  // some of a row's columns.
  std::uint32_t creer(std::string_view table, const Json& colonnes);
  void changer(std::string_view table, std::uint32_t rang, const Json& colonnes);
  std::string prochainId(std::string_view table) const;

 private:
  int diviseur_;
  std::array<Json, socle::NOMBRE_DE_TABLES> tables_;
  std::vector<Changement> histoire_;
};

// The company of that size, built once per process and size: the benchmarks share it.
const Compagnie& compagnie(int diviseur = 1);

// The id of the row `rang` of a table, a valid UUID that names the table and looks drawn at random as a
// device's are: the same on every build.
std::string uuid(std::string_view table, std::uint32_t rang);

// The download stream a device would receive of the whole company (protocole.h): one "ligne" line per
// row of every table, the national ones first, a step after about every `etape` bytes of them, as the
// server cuts a pass, then one checkpoint. Each line is passed to `ecrire` without its "\n".
void fluxDeLaCompagnie(const Compagnie& c, std::size_t etape, const std::function<void(std::string_view)>& ecrire);

}  // namespace ambrelune::banc
