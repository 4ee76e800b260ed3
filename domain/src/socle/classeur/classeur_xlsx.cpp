/*
 * Turns one sheet of cells into the bytes of a workbook. classeurXlsx composes the XML of each
 * package member as a string and hands them all to archiveZip; feuilleDeCalcul walks the rows and
 * calls ecrireCellule for each cell. The members refer to each other by paths and ids repeated
 * across the builders, such as rId1 and sheet1.xml, so renaming one means changing each place that
 * cites it.
 */
#include "socle/classeur/classeur_xlsx.h"

#include <cmath>

#include "socle/classeur/archive_zip.h"
#include "socle/classeur/colonnes.h"
#include "socle/classeur/nombres_du_classeur.h"
#include "socle/classeur/texte_xml.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

constexpr const char* DECLARATION = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr const char* ESPACE_PRINCIPAL = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* RELATIONS_DU_PAQUET = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* RELATIONS_DU_DOCUMENT =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::size_t LONGUEUR_DU_NOM = 31;

// The Default entries type members by extension; the Overrides give the workbook, sheet and styles
// their own type in place of plain application/xml. PartName takes a leading slash, which the
// names in the zip do not have.
std::string typesDeContenu() {
  const std::string type = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
  return std::string(DECLARATION) +
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)"
         R"(<Override PartName="/xl/workbook.xml" ContentType=")" + type + R"(sheet.main+xml"/>)"
         R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType=")" + type + R"(worksheet+xml"/>)"
         R"(<Override PartName="/xl/styles.xml" ContentType=")" + type + R"(styles+xml"/>)"
         "</Types>";
}

// The arguments enter the attributes unescaped, so they must be free of XML special characters, as
// the literals passed below are.
std::string relation(const char* id, const char* type, const char* cible) {
  return std::string(R"(<Relationship Id=")") + id + R"(" Type=")" + RELATIONS_DU_DOCUMENT + "/" + type +
         R"(" Target=")" + cible + R"("/>)";
}

std::string relations(const std::string& contenu) {
  return std::string(DECLARATION) + R"(<Relationships xmlns=")" + RELATIONS_DU_PAQUET + R"(">)" + contenu +
         "</Relationships>";
}

std::string classeur(const std::string& nomDeLOnglet) {
  return std::string(DECLARATION) + R"(<workbook xmlns=")" + ESPACE_PRINCIPAL + R"(" xmlns:r=")" +
         RELATIONS_DU_DOCUMENT + R"("><sheets><sheet name=")" + echapperXml(nomDeLOnglet) +
         R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
}

// Cells are written without a style index, so they use entry 0 of cellXfs, the only one. The two
// fills, none and gray125, are those spreadsheet programs expect at the head of the list.
std::string styles() {
  return std::string(DECLARATION) + R"(<styleSheet xmlns=")" + ESPACE_PRINCIPAL + R"(">)"
         R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
         R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
         R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
         R"(<borders count="1"><border/></borders>)"
         R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
         R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
         "</styleSheet>";
}

// Blanks in place of the characters a tab's name may not hold, the first 31 characters, and a name for
// an empty one.
std::string nomDeLOnglet(std::string_view nom) {
  std::string propre;
  std::size_t caracteres = 0;
  // The limit counts characters, not bytes: unicode::lire moves i past a whole character, so a
  // two-byte "é" uses one of the 31 places.
  for (std::size_t i = 0; i < nom.size() && caracteres < LONGUEUR_DU_NOM; ++caracteres) {
    const char32_t c = unicode::lire(nom, i);
    const bool interdit = c == '\\' || c == '/' || c == '?' || c == '*' || c == '[' || c == ']' || c == ':';
    unicode::ecrire(propre, interdit ? U' ' : c);
  }
  return propre.empty() ? "Feuille 1" : propre;
}

// Null and empty text write nothing; the other cells keep their place because each carries its own
// reference. debut leaves the tag open so that each branch can finish it.
void ecrireCellule(std::string& sortie, const Cellule& cellule, const std::string& reference) {
  const std::string debut = R"(<c r=")" + reference + '"';
  if (const auto* entier = std::get_if<std::int64_t>(&cellule)) {
    sortie += debut + "><v>" + std::to_string(*entier) + "</v></c>";
    return;
  }
  std::string texte;
  if (const auto* reel = std::get_if<double>(&cellule)) {
    if (std::isfinite(*reel)) {
      sortie += debut + "><v>" + ecrireNombre(*reel) + "</v></c>";
      return;
    }
    // A numeric cell cannot hold these values, so they go out as text.
    texte = std::isnan(*reel) ? "NaN" : *reel > 0 ? "Infinity" : "-Infinity";
  } else if (const auto* t = std::get_if<std::string>(&cellule)) {
    texte = *t;
  }
  if (texte.empty()) return;
  // The text sits in the cell itself, which spares a shared strings member; xml:space keeps
  // leading and trailing blanks.
  sortie += debut + R"( t="inlineStr"><is><t xml:space="preserve">)" + echapperXml(texte) + "</t></is></c>";
}

std::string feuilleDeCalcul(const FeuilleDuClasseur& feuille) {
  std::string xml = std::string(DECLARATION) + R"(<worksheet xmlns=")" + ESPACE_PRINCIPAL + R"("><sheetData>)";
  for (std::size_t i = 0; i < feuille.lignes.size(); ++i) {
    const std::string numero = std::to_string(i + 1);
    xml += R"(<row r=")" + numero + R"(">)";
    const auto& cellules = feuille.lignes[i];
    for (std::size_t j = 0; j < cellules.size(); ++j) {
      // Column ranks start at 0 and row numbers at 1: i = 0 and j = 2 give C1.
      ecrireCellule(xml, cellules[j], colonneDuClasseur(static_cast<std::int64_t>(j)) + numero);
    }
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

}  // namespace

std::string classeurXlsx(const FeuilleDuClasseur& feuille) {
  // Relationship targets are relative to the folder of the part that owns them:
  // worksheets/sheet1.xml, cited by the workbook, means xl/worksheets/sheet1.xml.
  return archiveZip({
      {"[Content_Types].xml", typesDeContenu()},
      {"_rels/.rels", relations(relation("rId1", "officeDocument", "xl/workbook.xml"))},
      {"xl/workbook.xml", classeur(nomDeLOnglet(feuille.nom))},
      {"xl/_rels/workbook.xml.rels",
       relations(relation("rId1", "worksheet", "worksheets/sheet1.xml") + relation("rId2", "styles", "styles.xml"))},
      {"xl/styles.xml", styles()},
      {"xl/worksheets/sheet1.xml", feuilleDeCalcul(feuille)},
  });
}

}  // namespace ambrelune::socle
