/*
 * Chooses the article, the short place name or the elision that the haulier's sentences need.
 * Place names are judged by their first word in lower case, which both auLieu and lieuDuDepotage
 * rely on.
 */
#include "transport/mots_du_transport.h"

#include <array>

#include "socle/unicode.h"
#include "transport/etape_voyage.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

namespace unicode = socle::unicode;

// Entries are compared with a lowered first word, so each must be a single word in lower case.
constexpr std::array<std::string_view, 8> MOTS_D_UN_LIEU = {"station", "minoterie",   "brasserie", "cimenterie",
                                                            "usine",   "boulangerie", "mine",      "société"};

// The name's first word (its leading letters), in lower case.
std::string premierMot(std::string_view nom) {
  // `fin` is a byte offset: reading a character moves `i` past it, so the cut falls after a whole
  // letter even when it takes several bytes. A name that starts with a digit gives an empty word.
  std::size_t fin = 0;
  for (std::size_t i = 0; i < nom.size();) {
    if (!unicode::estLettre(unicode::lire(nom, i))) break;
    fin = i;
  }
  return unicode::enMinuscules(nom.substr(0, fin));
}

bool commenceParUnLieu(std::string_view nom) {
  const std::string mot = premierMot(nom);
  for (const std::string_view lieu : MOTS_D_UN_LIEU) {
    if (mot == lieu) return true;
  }
  return false;
}

}  // namespace

std::string auLieu(const Json& station) {
  const std::string nom = texteRogne(station, "nom");
  return commenceParUnLieu(nom) ? "la " + nom : nom;
}

std::string lieuDuDepotage(const Json& station) {
  if (station.is_null()) return "";
  const std::string nom = texteRogne(station, "nom");
  if (texteRogne(station, "genre") != "station" && premierMot(nom) != "station") return auLieu(station);
  const std::string court = nomCourtStation(nom);
  const std::string localite = texteRogne(station, "localite");
  const std::string courtEnMinuscules = unicode::enMinuscules(court);
  const std::string localiteEnMinuscules = unicode::enMinuscules(localite);
  // When the short name and the locality are equal but for case, the short name is kept as
  // written.
  const bool parLaLocalite = !localite.empty() && courtEnMinuscules != localiteEnMinuscules &&
                             courtEnMinuscules.starts_with(localiteEnMinuscules);
  return parLaLocalite ? localite : court;
}

std::string deProduit(std::string_view nom) {
  const std::string minuscules = unicode::enMinuscules(unicode::rogner(nom));
  std::size_t position = 0;
  std::u32string lettre;
  // Decomposing puts the base letter first, so "é" is tested as "e" and takes "d'". An empty name
  // is not read at all and ends as "de ".
  if (!minuscules.empty()) unicode::decomposer(unicode::lire(minuscules, position), lettre);
  const bool elision = !lettre.empty() && std::u32string_view(U"aeiouyh").find(lettre[0]) != std::u32string_view::npos;
  return (elision ? "d'" : "de ") + minuscules;
}

}  // namespace ambrelune::transport
