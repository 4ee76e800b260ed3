// Rows of the marketer's tables for tests, shaped as the local database reads them back: every column
// of the table, null unless given.
#pragma once

#include <string>

#include "socle/lecteur_memoire.h"

namespace ambrelune::marketeur::essai {

// A row of `table` with the columns given as JSON text (an `id` is added when absent).
inline Json ligne(const char* table, const char* colonnes) {
  Json j = Json::parse(colonnes);
  if (!j.contains("id")) j["id"] = "x";
  return socle::ligneDe(table, j);
}

// A delivery note.
inline Json bon(const char* colonnes) { return ligne("bons_livraison", colonnes); }

// Several rows of one table from a JSON list of objects.
inline Json lignes(const char* table, const char* liste) {
  Json resultat = Json::array();
  int rang = 0;
  for (Json j : Json::parse(liste)) {
    if (!j.contains("id")) j["id"] = std::string(table) + "-" + std::to_string(++rang);
    resultat.push_back(socle::ligneDe(table, j));
  }
  return resultat;
}

}  // namespace ambrelune::marketeur::essai
