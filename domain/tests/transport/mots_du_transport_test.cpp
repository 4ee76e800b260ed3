/*
 * Fixes the French wording of products and places inside sentences: elision after "de", the
 * article before a place, and the short name of an unloading site. Each test is a table of names
 * with the exact text expected.
 */
#include "transport/mots_du_transport.h"

#include <gtest/gtest.h>

namespace ambrelune::transport {
namespace {

TEST(MotsDuTransport, AProductAfterDeElidesBeforeAVowelYOrH) {
  // The name is trimmed and its first letter lowered, accents kept. An empty name still gives "de
  // " with its space.
  const std::pair<const char*, const char*> cas[] = {
      {"Essence", "d'essence"},
      {"Gasoil", "de gasoil"},
      {"Huile moteur", "d'huile moteur"},
      {"Éthanol", "d'éthanol"},
      {"Ypérite", "d'ypérite"},
      {"  Pétrole ", "de pétrole"},
      {"", "de "},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(deProduit(nom), attendu) << nom;
}

TEST(MotsDuTransport, APlaceNamedByItsKindTakesLa) {
  // The kind must be a whole word, so "Mine-de-Fria" takes the article and "Minerais" does not.
  // Case is ignored but accents count: "Societe" stays bare.
  const std::pair<const char*, const char*> cas[] = {
      {"Minoterie de Dubréka", "la Minoterie de Dubréka"},
      {"SOCIÉTÉ des Eaux", "la SOCIÉTÉ des Eaux"},
      {"BRASSERIE de Guinée", "la BRASSERIE de Guinée"},
      {"Mine-de-Fria", "la Mine-de-Fria"},
      {"Minerais de Boké", "Minerais de Boké"},
      {"Societe des Eaux", "Societe des Eaux"},
      {"Total Kaloum", "Total Kaloum"},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(auLieu({{"nom", nom}}), attendu) << nom;
}

TEST(MotsDuTransport, AnUnloadingNamesTheSiteTheStationOrItsLocality) {
  struct Cas {
    Json station;
    const char* attendu;
  };
  // A station whose name contains its locality is called by the locality; otherwise the "Station
  // de la" before the name is dropped.
  const Cas cas[] = {
      {nullptr, ""},
      {{{"nom", "Station de Coyah Carrefour"}, {"genre", "station"}, {"localite", "Coyah"}}, "Coyah"},
      {{{"nom", "Station de Coyah"}, {"genre", "station"}, {"localite", "Coyah"}}, "Coyah"},
      {{{"nom", "Station de la Minière"}, {"genre", "station"}, {"localite", "Conakry"}}, "Minière"},
      {{{"nom", "Total Kaloum"}, {"genre", "station"}, {"localite", nullptr}}, "Total Kaloum"},
      {{{"nom", "Cimenterie de Kamsar"}, {"genre", "industriel"}, {"localite", "Kamsar"}}, "la Cimenterie de Kamsar"},
      {{{"nom", "Station des Mines"}, {"genre", "industriel"}, {"localite", "Fria"}}, "Mines"},
  };
  for (const Cas& c : cas) EXPECT_EQ(lieuDuDepotage(c.station), c.attendu) << c.station.dump();
}

}  // namespace
}  // namespace ambrelune::transport
