/*
 * Reads the sheets of a workbook into rows of cell texts. The workbook member gives the list of
 * sheets and the date system; relations, shared texts and date styles are loaded next, and the
 * sheets come last because their cells are turned into text with these tables. Each helper drives
 * a LecteurXml over its member, and those that read a nested element consume its events up to its
 * closing tag, so the caller's loop resumes right after it. A single count in Classeur bounds the
 * rows and cells of all the sheets together.
 */
#include "socle/classeur/lire_xlsx.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "socle/calendrier.h"
#include "socle/classeur/archive_lue.h"
#include "socle/classeur/classeur_illisible.h"
#include "socle/classeur/colonnes.h"
#include "socle/classeur/lecteur_xml.h"
#include "socle/classeur/nombres_du_classeur.h"

namespace ambrelune::socle {

namespace {

using Evenement = LecteurXml::Evenement;

constexpr const char* VRAI = "VRAI";
constexpr const char* FAUX = "FAUX";
constexpr const char* FEUILLE = "Feuille ";
// The built-in number formats that show a date.
constexpr int FORMATS_DE_DATE[] = {14, 15, 16, 17, 22, 45, 46, 47};
// 1899-12-30, day 0 of the workbook's dates, counted from 1970-01-01; the 1904 system starts 1462 days later.
constexpr std::int64_t JOUR_ZERO = -25569;
constexpr std::int64_t DECALAGE_1904 = 1462;

// A whole number of digits only (saturating past `maximum`), or null.
std::optional<std::int64_t> lireEntier(const std::optional<std::string>& texte, std::int64_t maximum) {
  if (!texte || texte->empty()) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : *texte) {
    if (c < '0' || c > '9') return std::nullopt;
    // Stopping at maximum + 1 prevents overflow and lets the caller tell a value that is too
    // large: with a maximum of 1048576, "9999999" gives 1048577.
    n = std::min(n * 10 + (c - '0'), maximum + 1);
  }
  return n;
}

// The text of the element just opened (<si>, <is>): its <t> runs, phonetic runs (<rPh>) left out.
std::string texteDesRuns(LecteurXml& xml) {
  std::string texte;
  int profondeur = 0;
  int dansUnT = 0;
  int dansUnRph = 0;
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e == Evenement::Ouverture) {
      ++profondeur;
      if (xml.nom() == "t") ++dansUnT;
      if (xml.nom() == "rPh") ++dansUnRph;
    } else if (e == Evenement::Fermeture) {
      // At depth 0 the closing tag is that of the element the caller opened; it is consumed here
      // and the caller does not see it.
      if (profondeur-- == 0) break;
      if (xml.nom() == "t" && dansUnT > 0) --dansUnT;
      if (xml.nom() == "rPh" && dansUnRph > 0) --dansUnRph;
    } else if (e == Evenement::Texte && dansUnT > 0 && dansUnRph == 0) {
      texte += xml.texte();
    }
  }
  return texte;
}

std::vector<std::string> textesPartages(const std::optional<std::string>& membre) {
  std::vector<std::string> textes;
  if (!membre) return textes;
  LecteurXml xml(*membre);
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    // An empty <si> still adds an entry, because cells refer to these texts by their rank.
    if (e == Evenement::Ouverture && xml.nom() == "si") textes.push_back(texteDesRuns(xml));
  }
  return textes;
}

// A custom format shows a date when, without its quoted texts and bracketed sections, it holds d or y.
bool formatDeDate(std::string_view code) {
  // The character that ends the section being skipped, or 0 outside one. In [Red]0.00 the d of Red
  // is skipped, so the format is not taken for a date.
  char fermeture = 0;
  for (const char c : code) {
    if (fermeture != 0) {
      if (c == fermeture) fermeture = 0;
    } else if (c == '"') {
      fermeture = '"';
    } else if (c == '[') {
      fermeture = ']';
    } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
      return true;
    }
  }
  return false;
}

// Which cell formats of cellXfs, counted from 0, show a date.
std::vector<bool> stylesDeDate(const std::optional<std::string>& membre) {
  std::vector<bool> dates;
  if (!membre) return dates;
  std::map<std::int64_t, bool> formats;
  // The built-in formats go in first, so a numFmt that declares the same id replaces them.
  for (const int f : FORMATS_DE_DATE) formats[f] = true;
  std::vector<std::int64_t> formatsDesStyles;
  LecteurXml xml(*membre);
  bool dansCellXfs = false;
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e == Evenement::Ouverture && xml.nom() == "numFmt") {
      const auto id = lireEntier(xml.attribut("numFmtId"), INT32_MAX);
      if (id) formats[*id] = formatDeDate(xml.attribut("formatCode").value_or(""));
    } else if (e == Evenement::Ouverture && xml.nom() == "cellXfs") {
      dansCellXfs = true;
    } else if (e == Evenement::Fermeture && xml.nom() == "cellXfs") {
      // Cells count their styles within cellXfs alone, so an xf found elsewhere must not be added,
      // or the ranks would shift.
      dansCellXfs = false;
    } else if (e == Evenement::Ouverture && xml.nom() == "xf" && dansCellXfs) {
      formatsDesStyles.push_back(lireEntier(xml.attribut("numFmtId"), INT32_MAX).value_or(0));
    }
  }
  // Resolved once the whole member is read, so the formats may be declared before or after the
  // styles. An id that is neither built in nor declared shows no date.
  for (const std::int64_t f : formatsDesStyles) dates.push_back(formats.contains(f) && formats[f]);
  return dates;
}

// What the cells of every sheet need, filled by lireXlsx before the first sheet is read, except
// `cellules`, which grows with the sheets.
struct Classeur {
  bool systeme1904 = false;
  std::map<std::string, std::string> relations;  // Id → member
  std::vector<std::string> textes;
  std::vector<bool> dates;
  std::size_t cellules = 0;
};

// Called before each resize, so that a reference far to the right or far down is refused before
// its memory is taken.
void compter(Classeur& classeur, std::size_t nombre) {
  classeur.cellules += nombre;
  if (classeur.cellules > PLAFOND_DE_CELLULES) throw ClasseurIllisible(CLASSEUR_ABIME);
}

std::string date(const Classeur& classeur, double valeur) {
  static const std::int64_t premier = numeroDuJour({0, 1, 1});
  static const std::int64_t dernier = numeroDuJour({9999, 12, 31});
  // The fraction, which is the time of day, is dropped. 45292 gives 45292 - 25569 = 19723, that is
  // 2024-01-01; in the 1904 system day 0 gives -24107, that is 1904-01-01.
  const double jour = std::floor(valeur) + static_cast<double>(JOUR_ZERO + (classeur.systeme1904 ? DECALAGE_1904 : 0));
  // Compared as doubles before the cast, since converting a value too large for the integer type
  // is undefined. A number outside years 0 to 9999 is written as a number.
  if (jour < static_cast<double>(premier) || jour > static_cast<double>(dernier)) return ecrireNombre(valeur);
  return ecrireJour(jourDuNumero(static_cast<std::int64_t>(jour)));
}

std::string texteDeLaCellule(const Classeur& classeur, const std::string& type, std::optional<std::int64_t> style,
                             const std::optional<std::string>& valeur, const std::string& enLigne) {
  if (type == "s") {
    const auto rang = lireEntier(valeur, INT32_MAX);
    // For type "s" the value is a rank in the shared texts; one that is missing, malformed or too
    // large gives an empty cell.
    return rang && static_cast<std::size_t>(*rang) < classeur.textes.size() ? classeur.textes[*rang] : "";
  }
  if (type == "inlineStr") return enLigne;
  if (type == "str" || type == "e") return valeur.value_or("");
  if (type == "b") return valeur == "1" ? VRAI : FAUX;
  if (!valeur) return "";
  // A cell without a style, or with one past the table, is treated as a plain number.
  if (style && static_cast<std::size_t>(*style) < classeur.dates.size() && classeur.dates[*style]) {
    if (const auto nombre = lireNombreDuClasseur(*valeur)) return date(classeur, *nombre);
  }
  return nombreDuClasseur(*valeur);
}

// The cell just opened, read to its end: its text and its reference.
void lireCellule(LecteurXml& xml, Classeur& classeur, std::vector<std::string>& ligne, std::int64_t& colonne) {
  const auto reference = xml.attribut("r");
  const std::string type = xml.attribut("t").value_or("n");
  const auto style = lireEntier(xml.attribut("s"), INT32_MAX);
  // The row of the reference is only checked against the limit; the cell goes into the row being
  // read. Without a readable reference it takes the column after the previous cell.
  if (const auto ref = reference ? lireReference(*reference) : std::nullopt) {
    if (ref->ligne > DERNIERE_LIGNE) throw ClasseurIllisible(CLASSEUR_ABIME);
    colonne = ref->colonne;
  } else {
    ++colonne;
  }
  // Covers both ways of finding the column: lireReference stops one past XFD, and counting on from
  // XFD gives 16384.
  if (colonne > DERNIERE_COLONNE) throw ClasseurIllisible(CLASSEUR_ABIME);

  std::optional<std::string> valeur;
  std::string enLigne;
  int profondeur = 0;
  bool dansV = false;
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e == Evenement::Ouverture) {
      if (xml.nom() == "is") {
        // texteDesRuns also consumes the closing tag of <is>, so the depth must not be raised for
        // it.
        enLigne += texteDesRuns(xml);
        continue;
      }
      ++profondeur;
      if (xml.nom() == "v") {
        dansV = true;
        // Makes an empty <v/> differ from no <v> at all, and gives the text below a string to
        // append to.
        valeur.emplace();
      }
    } else if (e == Evenement::Fermeture) {
      if (profondeur-- == 0) break;
      if (xml.nom() == "v") dansV = false;
    } else if (e == Evenement::Texte && dansV) {
      *valeur += xml.texte();
    }
  }

  const auto rang = static_cast<std::size_t>(colonne);
  if (ligne.size() <= rang) {
    // Only the cells added are counted: a cell in column D of an empty row adds 4, and the three
    // skipped before it stay empty. A column met again overwrites its text and adds nothing.
    compter(classeur, rang + 1 - ligne.size());
    ligne.resize(rang + 1);
  }
  ligne[rang] = texteDeLaCellule(classeur, type, style, valeur, enLigne);
}

std::vector<std::vector<std::string>> lignesDeLaFeuille(const std::string& membre, Classeur& classeur) {
  std::vector<std::vector<std::string>> lignes;
  LecteurXml xml(membre);
  std::vector<std::string>* ligne = nullptr;
  std::int64_t numero = 0;
  std::int64_t colonne = -1;
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e == Evenement::Ouverture && xml.nom() == "row") {
      // A row without a usable number follows the previous one. Numbers may skip ahead, leaving
      // empty rows between, or come back to a row already read.
      numero = lireEntier(xml.attribut("r"), DERNIERE_LIGNE).value_or(numero + 1);
      // Rows count from 1, and a 0 would make `rang - 1` below wrap around.
      if (numero == 0) numero = 1;
      if (numero > DERNIERE_LIGNE) throw ClasseurIllisible(CLASSEUR_ABIME);
      const auto rang = static_cast<std::size_t>(numero);
      if (lignes.size() < rang) {
        compter(classeur, rang - lignes.size());
        lignes.resize(rang);
      }
      // The pointer holds until `lignes` is resized, which happens only at a next <row>, where it
      // is set again.
      ligne = &lignes[rang - 1];
      colonne = -1;
    } else if (e == Evenement::Fermeture && xml.nom() == "row") {
      ligne = nullptr;
    } else if (e == Evenement::Ouverture && xml.nom() == "c" && ligne != nullptr) {
      lireCellule(xml, classeur, *ligne, colonne);
    }
  }
  return lignes;
}

// One sheet as the workbook lists it: its displayed name and the relation id that leads to its
// member.
struct Onglet {
  std::optional<std::string> nom;
  std::optional<std::string> relation;
};

std::vector<Onglet> lireLeClasseur(const std::string& membre, Classeur& classeur) {
  std::vector<Onglet> onglets;
  LecteurXml xml(membre);
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e != Evenement::Ouverture) continue;
    if (xml.nom() == "workbookPr") {
      const auto date1904 = xml.attribut("date1904");
      classeur.systeme1904 = date1904 == "1" || date1904 == "true";
    } else if (xml.nom() == "sheet") {
      // Attributes are looked up by local name, so "id" finds r:id and does not match sheetId.
      onglets.push_back({xml.attribut("name"), xml.attribut("id")});
    }
  }
  return onglets;
}

std::map<std::string, std::string> relations(const std::optional<std::string>& membre) {
  std::map<std::string, std::string> cibles;
  if (!membre) return cibles;
  LecteurXml xml(*membre);
  for (Evenement e = xml.suivant(); e != Evenement::Fin; e = xml.suivant()) {
    if (e != Evenement::Ouverture || xml.nom() != "Relationship") continue;
    const auto id = xml.attribut("Id");
    const auto cible = xml.attribut("Target");
    if (!id || !cible) continue;
    // A target is relative to xl/ unless it starts with a slash: both "worksheets/sheet1.xml" and
    // "/xl/worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml". The first of two equal ids is
    // kept.
    cibles.emplace(*id, cible->starts_with('/') ? cible->substr(1) : "xl/" + *cible);
  }
  return cibles;
}

}  // namespace

std::vector<FeuilleLue> lireXlsx(std::string_view octets) {
  ArchiveLue archive(octets);
  const auto membreDuClasseur = archive.membre("xl/workbook.xml");
  if (!membreDuClasseur) throw ClasseurIllisible(PAS_UN_CLASSEUR);
  Classeur classeur;
  const std::vector<Onglet> onglets = lireLeClasseur(*membreDuClasseur, classeur);
  classeur.relations = relations(archive.membre("xl/_rels/workbook.xml.rels"));
  classeur.textes = textesPartages(archive.membre("xl/sharedStrings.xml"));
  classeur.dates = stylesDeDate(archive.membre("xl/styles.xml"));

  std::vector<FeuilleLue> feuilles;
  for (const Onglet& onglet : onglets) {
    // A sheet whose relation or member cannot be found is left out, and the others are still read.
    const auto cible = onglet.relation ? classeur.relations.find(*onglet.relation) : classeur.relations.end();
    if (cible == classeur.relations.end()) continue;
    const auto membre = archive.membre(cible->second);
    if (!membre) continue;
    // The number in a default name counts the sheets kept so far, not the place in the workbook's
    // list.
    std::string nom = onglet.nom ? *onglet.nom : FEUILLE + std::to_string(feuilles.size() + 1);
    feuilles.push_back({std::move(nom), lignesDeLaFeuille(*membre, classeur)});
  }
  if (feuilles.empty()) throw ClasseurIllisible(AUCUNE_FEUILLE);
  return feuilles;
}

}  // namespace ambrelune::socle
