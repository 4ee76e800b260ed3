// A small pull reader of XML, enough for the members of a workbook: elements by their local name
// ("x:row" reads as "row"), attributes in either quote style, text with its entities replaced.
// Declarations, comments and doctypes are skipped; no entity is defined by the document. Lenient and
// bounded: a damaged document ends early, never reads past its bytes. Invalid UTF-8 reads as U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// The entities &amp; &lt; &gt; &quot; &apos; and numeric references (decimal, or hexadecimal after &#x),
// case-insensitively; a reference past U+10FFFF or to a surrogate gives U+FFFD; others stay as written.
std::string decoderXml(std::string_view texte);

class LecteurXml {
 public:
  enum class Evenement { Ouverture, Fermeture, Texte, Fin };

  // `xml` must outlive the reader.
  explicit LecteurXml(std::string_view xml) : xml_(xml) {}

  // An empty element (<a/>) gives its Ouverture, then its Fermeture.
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

  std::string_view xml_;
  std::size_t position_ = 0;
  std::string_view nom_;
  std::vector<Attribut> attributs_;
  std::string texte_;
  bool fermeturePendante_ = false;
};

}  // namespace ambrelune::socle
