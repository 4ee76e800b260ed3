#include "socle/classeur/lecteur_xml.h"

#include <algorithm>
#include <cstdint>

#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

std::string_view nomLocal(std::string_view nom) {
  const std::size_t deuxPoints = nom.rfind(':');
  return deuxPoints == std::string_view::npos ? nom : nom.substr(deuxPoints + 1);
}

bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool memeTexte(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x + 32 : x) == y;
         });
}

// The character of the entity `corps` (between & and ;), or null when it is not one.
std::optional<char32_t> entite(std::string_view corps) {
  if (memeTexte(corps, "amp")) return U'&';
  if (memeTexte(corps, "lt")) return U'<';
  if (memeTexte(corps, "gt")) return U'>';
  if (memeTexte(corps, "quot")) return U'"';
  if (memeTexte(corps, "apos")) return U'\'';
  if (corps.size() < 2 || corps[0] != '#') return std::nullopt;
  const bool hexa = corps[1] == 'x' || corps[1] == 'X';
  const std::string_view chiffres = corps.substr(hexa ? 2 : 1);
  if (chiffres.empty()) return std::nullopt;
  std::uint32_t code = 0;
  for (const char c : chiffres) {
    int valeur = -1;
    if (c >= '0' && c <= '9') valeur = c - '0';
    if (hexa && c >= 'a' && c <= 'f') valeur = c - 'a' + 10;
    if (hexa && c >= 'A' && c <= 'F') valeur = c - 'A' + 10;
    if (valeur < 0) return std::nullopt;
    code = std::min<std::uint32_t>(code * (hexa ? 16 : 10) + static_cast<std::uint32_t>(valeur), 0x110000);
  }
  if (code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return unicode::REMPLACEMENT;
  return static_cast<char32_t>(code);
}

// The longest entity we read: "#x" and the digits of a code point, with room for leading zeros.
constexpr std::size_t ENTITE_MAX = 32;

}  // namespace

std::string decoderXml(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    if (texte[i] == '&') {
      const std::size_t fin = texte.substr(i + 1, ENTITE_MAX).find(';');
      if (fin != std::string_view::npos) {
        if (const auto c = entite(texte.substr(i + 1, fin))) {
          unicode::ecrire(sortie, *c);
          i += fin + 2;
          continue;
        }
      }
    }
    unicode::ecrire(sortie, unicode::lire(texte, i));
  }
  return sortie;
}

void LecteurXml::sauterJusqua(std::string_view fin) {
  const std::size_t trouve = xml_.find(fin, position_);
  position_ = trouve == std::string_view::npos ? xml_.size() : trouve + fin.size();
}

std::optional<std::string> LecteurXml::attribut(std::string_view nom) const {
  for (const Attribut& a : attributs_) {
    if (nomLocal(a.nom) == nom) return decoderXml(a.valeur);
  }
  return std::nullopt;
}

LecteurXml::Evenement LecteurXml::suivant() {
  if (fermeturePendante_) {
    fermeturePendante_ = false;
    attributs_.clear();
    return Evenement::Fermeture;
  }
  while (position_ < xml_.size()) {
    if (xml_[position_] != '<') {
      const std::size_t fin = std::min(xml_.find('<', position_), xml_.size());
      texte_ = decoderXml(xml_.substr(position_, fin - position_));
      position_ = fin;
      return Evenement::Texte;
    }
    const std::string_view reste = xml_.substr(position_);
    if (reste.starts_with("<?")) {
      sauterJusqua("?>");
    } else if (reste.starts_with("<!--")) {
      sauterJusqua("-->");
    } else if (reste.starts_with("<![CDATA[")) {
      position_ += 9;
      const std::size_t fin = std::min(xml_.find("]]>", position_), xml_.size());
      texte_.clear();
      for (std::size_t i = position_; i < fin;) unicode::ecrire(texte_, unicode::lire(xml_, i));
      position_ = std::min(fin + 3, xml_.size());
      return Evenement::Texte;
    } else if (reste.starts_with("<!")) {
      // A doctype, its internal subset in brackets included.
      int crochets = 0;
      for (++position_; position_ < xml_.size(); ++position_) {
        const char c = xml_[position_];
        if (c == '[') ++crochets;
        if (c == ']') --crochets;
        if (c == '>' && crochets <= 0) break;
      }
      ++position_;
    } else if (reste.starts_with("</")) {
      const std::size_t fin = std::min(xml_.find('>', position_), xml_.size());
      std::string_view nom = xml_.substr(position_ + 2, fin - position_ - 2);
      while (!nom.empty() && estBlanc(nom.back())) nom.remove_suffix(1);
      nom_ = nomLocal(nom);
      attributs_.clear();
      position_ = std::min(fin + 1, xml_.size());
      return Evenement::Fermeture;
    } else {
      lireBalise();
      return Evenement::Ouverture;
    }
  }
  return Evenement::Fin;
}

void LecteurXml::lireBalise() {
  attributs_.clear();
  std::size_t i = position_ + 1;
  const std::size_t debutDuNom = i;
  while (i < xml_.size() && !estBlanc(xml_[i]) && xml_[i] != '/' && xml_[i] != '>') ++i;
  nom_ = nomLocal(xml_.substr(debutDuNom, i - debutDuNom));
  while (i < xml_.size()) {
    const char c = xml_[i];
    if (estBlanc(c)) {
      ++i;
    } else if (c == '>') {
      ++i;
      break;
    } else if (c == '/') {
      ++i;
      if (i < xml_.size() && xml_[i] == '>') {
        fermeturePendante_ = true;
        ++i;
        break;
      }
    } else {
      const std::size_t debut = i;
      while (i < xml_.size() && !estBlanc(xml_[i]) && xml_[i] != '=' && xml_[i] != '>' && xml_[i] != '/') ++i;
      const std::string_view nom = xml_.substr(debut, i - debut);
      while (i < xml_.size() && estBlanc(xml_[i])) ++i;
      if (i >= xml_.size() || xml_[i] != '=') continue;
      ++i;
      while (i < xml_.size() && estBlanc(xml_[i])) ++i;
      if (i >= xml_.size() || (xml_[i] != '"' && xml_[i] != '\'')) continue;
      const char guillemet = xml_[i++];
      const std::size_t fin = std::min(xml_.find(guillemet, i), xml_.size());
      attributs_.push_back({nom, xml_.substr(i, fin - i)});
      i = std::min(fin + 1, xml_.size());
    }
  }
  position_ = i;
}

}  // namespace ambrelune::socle
