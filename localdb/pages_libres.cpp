/*
 * Weighs the free pages against the file's size and, when enough are free, gives them back by a
 * bounded incremental vacuum or by rewriting the whole file.
 */
#include "localdb/pages_libres.h"

#include <algorithm>
#include <string>

namespace ambrelune::localdb {

namespace {

std::int64_t pragma(Connexion& connexion, const std::string& nom) {
  Instruction& lecture = connexion.enCache("PRAGMA " + nom);
  lecture.avancer();
  const auto valeur = lecture.valeur(0).get<std::int64_t>();
  // Left in progress, this cached read would make a later VACUUM fail.
  lecture.reinitialiser();
  return valeur;
}

// Fewer are left for the next rows, which would take them again.
constexpr std::int64_t PAGES_LIBRES_GARDEES = 64;

bool valentLaPeine(std::int64_t libres, std::int64_t pages) {
  // In a file of 2000 pages, 100 free are exactly a twentieth and not enough; 101 are.
  return libres > PAGES_LIBRES_GARDEES && libres * 20 > pages;
}

constexpr std::int64_t AUTO_VACUUM_INCREMENTAL = 2;

}  // namespace

bool recupererDesPagesLibres(Connexion& connexion, std::int64_t pages) {
  const std::int64_t libres = pragma(connexion, "freelist_count");
  if (!valentLaPeine(libres, pragma(connexion, "page_count"))) return false;
  if (pragma(connexion, "auto_vacuum") == AUTO_VACUUM_INCREMENTAL) {
    connexion.executer("PRAGMA incremental_vacuum(" + std::to_string(std::min(libres, pages)) + ")");
  } else {
    connexion.executer("VACUUM");
  }
  return true;
}

}  // namespace ambrelune::localdb
