// The spreadsheet functions over the bridge. Files cross as bytes (Octets): lireXlsx and crc32 read
// the bytes handed in; classeurXlsx, archiveZip and enUtf8 hand theirs back. A workbook that does not
// read is an answer ({"illisible": sentence}), not an error; a damaged deflate stream is an error.
#include <cstdint>

#include "pont/arguments.h"
#include "pont/groupes.h"
#include "socle/classeur/archive_zip.h"
#include "socle/classeur/classeur_illisible.h"
#include "socle/classeur/classeur_xlsx.h"
#include "socle/classeur/colonnes.h"
#include "socle/classeur/crc32.h"
#include "socle/classeur/lire_xlsx.h"
#include "socle/classeur/texte_xml.h"

namespace ambrelune::pont {

namespace {

// The order of the tests matters: is_number_integer is also true of unsigned numbers, and
// is_number of integers, so the narrower cases come first. A boolean, a list or an object matches
// none of them and throws.
socle::Cellule cellule(const Json& valeur) {
  if (valeur.is_null()) return std::monostate{};
  if (valeur.is_string()) return valeur.get<std::string>();
  if (valeur.is_number_integer() && !valeur.is_number_unsigned()) return valeur.get<std::int64_t>();
  // An unsigned number past INT64_MAX does not fit the signed type; it falls to the next test and
  // becomes a double, which may round it.
  if (valeur.is_number_unsigned() && valeur.get<std::uint64_t>() <= INT64_MAX) return valeur.get<std::int64_t>();
  if (valeur.is_number()) return valeur.get<double>();
  throw std::invalid_argument("une cellule est un texte, un nombre ou null");
}

// Checks each level's shape before reading it. Rows keep their own lengths, and an empty row stays
// in its place, so row numbers do not shift.
socle::FeuilleDuClasseur feuille(const Json& arguments) {
  const Json& f = argument(arguments, 0);
  if (!f.is_object()) attendu(0, "une feuille {nom, lignes}");
  const Json& nom = champ(f, "nom");
  const Json& lignes = champ(f, "lignes");
  if (!nom.is_string() || !lignes.is_array()) attendu(0, "une feuille {nom, lignes}");
  socle::FeuilleDuClasseur resultat{nom.get<std::string>(), {}};
  resultat.lignes.reserve(lignes.size());
  for (const Json& ligne : lignes) {
    if (!ligne.is_array()) attendu(0, "une feuille dont chaque ligne est une liste");
    // The reference holds while this row is filled, because the next row is only added on the next
    // turn of the loop.
    auto& cellules = resultat.lignes.emplace_back();
    cellules.reserve(ligne.size());
    for (const Json& valeur : ligne) cellules.push_back(cellule(valeur));
  }
  return resultat;
}

// Sheets and rows go out in the order they were read.
Json feuillesLues(const std::vector<socle::FeuilleLue>& feuilles) {
  Json liste = Json::array();
  for (const socle::FeuilleLue& f : feuilles) liste.push_back({{"nom", f.nom}, {"lignes", f.lignes}});
  return liste;
}

}  // namespace

Groupe groupeClasseur() {
  using namespace socle;
  return {
      {"crc32", [](const Json&, Octets& o) -> Json { return crc32(o.recus); }},
      {"enUtf8",
       [](const Json& a, Octets& o) -> Json {
         // The result leaves through o.rendus, and the JSON answer is null; archiveZip and
         // classeurXlsx below do the same.
         o.rendus = enUtf8(texte(a, 0));
         return nullptr;
       }},
      {"archiveZip",
       [](const Json& a, Octets& o) -> Json {
         std::vector<FichierZip> fichiers;
         // Every entry is checked before the archive is built, so a malformed one leaves o.rendus
         // untouched.
         for (const Json& f : liste(a, 0)) {
           const Json& nom = champ(f, "nom");
           const Json& contenu = champ(f, "contenu");
           if (!nom.is_string() || !contenu.is_string()) attendu(0, "une liste de fichiers {nom, contenu}");
           fichiers.push_back({nom.get<std::string>(), contenu.get<std::string>()});
         }
         o.rendus = archiveZip(fichiers);
         return nullptr;
       }},
      {"colonneDuClasseur", [](const Json& a) -> Json { return colonneDuClasseur(entier(a, 0)); }},
      {"classeurXlsx",
       [](const Json& a, Octets& o) -> Json {
         o.rendus = classeurXlsx(feuille(a));
         return nullptr;
       }},
      {"lireXlsx",
       [](const Json&, Octets& o) -> Json {
         try {
           return {{"feuilles", feuillesLues(lireXlsx(o.recus))}};
         } catch (const ClasseurIllisible& e) {
           // The key tells the caller which answer it got: "feuilles" or "illisible". Only this
           // exception becomes an answer; others pass through to whoever called.
           return {{"illisible", e.what()}};
         }
       }},
  };
}

}  // namespace ambrelune::pont
