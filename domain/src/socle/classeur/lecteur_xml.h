// A small pull reader of XML, enough for the members of a workbook: elements by their local name
// ("x:row" reads as "row"), attributes in either quote style, text with its entities replaced.
// Declarations, comments and doctypes are skipped; no entity is defined by the document. A document
// must be whole: one root element, every tag, comment, section and quote closed, closing tags matching
// their opening ones, no control character but tab and line ends, at most PROFONDEUR_MAX elements
// deep; otherwise the reader throws ClasseurIllisible (CLASSEUR_ABIME) at the damage, so nothing of a
// damaged member is taken. Bounded: never reads past its bytes. Invalid UTF-8 reads as U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// Far deeper than any workbook member nests (a sheet's text is seven elements down).
inline constexpr std::size_t PROFONDEUR_MAX = 256;

// The entities &amp; &lt; &gt; &quot; &apos; and numeric references (decimal, or hexadecimal after &#x),
// case-insensitively; a reference past U+10FFFF or to a surrogate gives U+FFFD; others stay as written.
std::string decoderXml(std::string_view texte);

class LecteurXml {
 public:
  enum class Evenement { Ouverture, Fermeture, Texte, Fin };

  // `xml` must outlive the reader. A byte order mark before the document is skipped.
  explicit LecteurXml(std::string_view xml);

  // An empty element (<a/>) gives its Ouverture, then its Fermeture. Fin comes once the root element
  // has closed and only blanks, comments and declarations follow it.
  Evenement suivant();

  // The local name of the element just opened or closed.
  std::string_view nom() const { return nom_; }
  // An attribute of the element just opened, by local name, its entities replaced.
  std::optional<std::string> attribut(std::string_view nomLocal) const;
  // The text just read, its entities replaced (a CDATA section as it is).
  const std::string& texte() const { return texte_; }

 private:
  struct Attribut {
    std::string_view nom;
    std::string_view valeur;
  };

  void sauterJusqua(std::string_view fin);
  void lireBalise();
  void lireFermeture();

  std::string_view xml_;
  std::size_t position_ = 0;
  std::string_view nom_;
  std::vector<Attribut> attributs_;
  std::string texte_;
  bool fermeturePendante_ = false;
  std::vector<std::string_view> ouverts_;  // the names of the elements open, as written
  bool racineLue_ = false;
};

}  // namespace ambrelune::socle
