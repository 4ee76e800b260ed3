/*
 * Walks an XML text once from left to right and gives its caller one event per call, holding the
 * name, attributes or text that go with it until a later call replaces them. The characters at
 * position_ decide whether markup is skipped or a tag is read, and the stack of open names ties
 * each closing tag to its opening one. Names and raw attribute values stay views into the caller's
 * bytes; entities are decoded when text is delivered or an attribute is asked for. Damage throws
 * when it is reached, so a caller may already have received events from the same document.
 */
#include "socle/classeur/lecteur_xml.h"

#include <algorithm>
#include <cstdint>

#include "socle/classeur/classeur_illisible.h"
#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

std::string_view nomLocal(std::string_view nom) {
  const std::size_t deuxPoints = nom.rfind(':');
  return deuxPoints == std::string_view::npos ? nom : nom.substr(deuxPoints + 1);
}

bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A control character an XML document may not hold.
bool estInterdit(char c) { return static_cast<unsigned char>(c) < 0x20 && !estBlanc(c); }

// Any byte from 0x80 up is accepted, so names with accented letters in UTF-8 pass without being
// decoded.
bool debutDeNom(char c) {
  const auto o = static_cast<unsigned char>(c);
  return (o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || o == '_' || o == ':' || o >= 0x80;
}

bool suiteDeNom(char c) { return debutDeNom(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

[[noreturn]] void abime() { throw ClasseurIllisible(CLASSEUR_ABIME); }

constexpr std::string_view MARQUE_D_ORDRE = "\xEF\xBB\xBF";

// Only `a` is folded to lower case, so `b` must already be in lower case.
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
    // Held at 0x110000, one past the last code point, so a long run of digits cannot overflow and
    // still ends as U+FFFD below.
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
      // The window includes the semicolon, which leaves 31 characters for the entity. An & with no
      // semicolon that near is kept as plain text.
      const std::size_t fin = texte.substr(i + 1, ENTITE_MAX).find(';');
      if (fin != std::string_view::npos) {
        if (const auto c = entite(texte.substr(i + 1, fin))) {
          unicode::ecrire(sortie, *c);
          // For "&amp;" fin is 3, so i moves on by 5. The character written is not read again:
          // "&amp;lt;" gives "&lt;".
          i += fin + 2;
          continue;
        }
      }
    }
    // The loop has no increment of its own; it relies on unicode::lire to move i forward.
    unicode::ecrire(sortie, unicode::lire(texte, i));
  }
  return sortie;
}

LecteurXml::LecteurXml(std::string_view xml) : xml_(xml) {
  if (xml_.starts_with(MARQUE_D_ORDRE)) position_ = MARQUE_D_ORDRE.size();
  // Checked over the whole text at once, so a forbidden control character fails in the
  // constructor, before any event is given.
  if (std::any_of(xml_.begin(), xml_.end(), estInterdit)) abime();
}

void LecteurXml::sauterJusqua(std::string_view fin) {
  const std::size_t trouve = xml_.find(fin, position_);
  if (trouve == std::string_view::npos) abime();
  position_ = trouve + fin.size();
}

std::optional<std::string> LecteurXml::attribut(std::string_view nom) const {
  // When two attributes share a local name, the first one written wins.
  for (const Attribut& a : attributs_) {
    if (nomLocal(a.nom) == nom) return decoderXml(a.valeur);
  }
  return std::nullopt;
}

LecteurXml::Evenement LecteurXml::suivant() {
  // The second half of an empty element: nom_ still holds its name from lireBalise, and ouverts_
  // was not touched.
  if (fermeturePendante_) {
    fermeturePendante_ = false;
    attributs_.clear();
    return Evenement::Fermeture;
  }
  while (position_ < xml_.size()) {
    if (xml_[position_] != '<') {
      // Text runs to the next tag or to the end of the input. A comment or CDATA section splits
      // it, so "a<!--x-->b" gives two Texte events and callers must append.
      const std::size_t fin = std::min(xml_.find('<', position_), xml_.size());
      const std::string_view brut = xml_.substr(position_, fin - position_);
      position_ = fin;
      if (ouverts_.empty()) {
        if (!std::all_of(brut.begin(), brut.end(), estBlanc)) abime();
        continue;
      }
      texte_ = decoderXml(brut);
      return Evenement::Texte;
    }
    const std::string_view reste = xml_.substr(position_);
    if (reste.starts_with("<?")) {
      position_ += 2;
      sauterJusqua("?>");
    } else if (reste.starts_with("<!--")) {
      position_ += 4;
      sauterJusqua("-->");
    } else if (reste.starts_with("<![CDATA[")) {
      if (ouverts_.empty()) abime();
      position_ += 9;
      const std::size_t fin = xml_.find("]]>", position_);
      if (fin == std::string_view::npos) abime();
      texte_.clear();
      for (std::size_t i = position_; i < fin;) unicode::ecrire(texte_, unicode::lire(xml_, i));
      position_ = fin + 3;
      return Evenement::Texte;
    } else if (reste.starts_with("<!")) {
      // A doctype, before the root, its internal subset in brackets included.
      if (racineLue_) abime();
      // A '>' within the brackets belongs to a declaration of the internal subset, so only one met
      // outside them ends the doctype.
      int crochets = 0;
      for (++position_; position_ < xml_.size(); ++position_) {
        const char c = xml_[position_];
        if (c == '[') ++crochets;
        if (c == ']') --crochets;
        if (c == '>' && crochets <= 0) break;
      }
      if (position_ >= xml_.size()) abime();
      ++position_;
    } else if (reste.starts_with("</")) {
      lireFermeture();
      return Evenement::Fermeture;
    } else {
      lireBalise();
      return Evenement::Ouverture;
    }
  }
  // The input may end only after a root was read and everything opened was closed.
  if (!racineLue_ || !ouverts_.empty()) abime();
  return Evenement::Fin;
}

void LecteurXml::lireFermeture() {
  const std::size_t fin = xml_.find('>', position_);
  if (fin == std::string_view::npos) abime();
  std::string_view nom = xml_.substr(position_ + 2, fin - position_ - 2);
  while (!nom.empty() && estBlanc(nom.back())) nom.remove_suffix(1);
  // Compared as written, prefix included: <x:row> is not closed by </row>, although both read as
  // "row".
  if (ouverts_.empty() || ouverts_.back() != nom) abime();
  ouverts_.pop_back();
  nom_ = nomLocal(nom);
  attributs_.clear();
  position_ = fin + 1;
}

void LecteurXml::lireBalise() {
  attributs_.clear();
  // Refuses a second root element, and an opening tag when PROFONDEUR_MAX elements are already
  // open.
  if ((ouverts_.empty() && racineLue_) || ouverts_.size() >= PROFONDEUR_MAX) abime();
  // Blanks, and whether there were any; the tag must go on after them.
  const auto sauterLesBlancs = [&](std::size_t& i) {
    const std::size_t debut = i;
    while (i < xml_.size() && estBlanc(xml_[i])) ++i;
    // Throwing at the end of the input is what lets the code below read xml_[i] right after a
    // call.
    if (i >= xml_.size()) abime();
    return i > debut;
  };
  const auto lireNom = [&](std::size_t& i) {
    const std::size_t debut = i;
    if (i >= xml_.size() || !debutDeNom(xml_[i])) abime();
    while (i < xml_.size() && suiteDeNom(xml_[i])) ++i;
    return xml_.substr(debut, i - debut);
  };
  std::size_t i = position_ + 1;
  const std::string_view nomEcrit = lireNom(i);
  nom_ = nomLocal(nomEcrit);
  for (;;) {
    const bool apresUnBlanc = sauterLesBlancs(i);
    if (xml_[i] == '>') {
      // An empty element is not pushed: its closing comes from fermeturePendante_ and not from a
      // tag that would pop it.
      ouverts_.push_back(nomEcrit);
      ++i;
      break;
    }
    if (xml_[i] == '/') {
      if (i + 1 >= xml_.size() || xml_[i + 1] != '>') abime();
      fermeturePendante_ = true;
      i += 2;
      break;
    }
    // Attributes must be set apart by a blank: <a b="1"c="2"> is refused, while <a> and <a/> have
    // already left the loop.
    if (!apresUnBlanc) abime();
    const std::string_view nomDeLAttribut = lireNom(i);
    sauterLesBlancs(i);
    if (xml_[i] != '=') abime();
    ++i;
    sauterLesBlancs(i);
    const char guillemet = xml_[i];
    if (guillemet != '"' && guillemet != '\'') abime();
    // The value ends at the same quote that opened it, so the other kind may appear inside.
    const std::size_t fin = xml_.find(guillemet, ++i);
    if (fin == std::string_view::npos) abime();
    const std::string_view valeur = xml_.substr(i, fin - i);
    if (valeur.find('<') != std::string_view::npos) abime();
    attributs_.push_back({nomDeLAttribut, valeur});
    i = fin + 1;
  }
  racineLue_ = true;
  position_ = i;
}

}  // namespace ambrelune::socle
