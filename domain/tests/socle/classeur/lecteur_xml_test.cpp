// The small XML reader: names, attributes, entities, what it skips, and the documents it refuses.
#include "socle/classeur/lecteur_xml.h"

#include <gtest/gtest.h>

#include "socle/classeur/classeur_illisible.h"

namespace ambrelune::socle {
namespace {

using Evenement = LecteurXml::Evenement;

// The events of a document, one word each: "<a", "/a", "'texte'", then "abîmé" when it is refused.
std::vector<std::string> evenements(std::string_view xml) {
  std::vector<std::string> liste;
  // Events read before a refusal stay in the list, so each row also shows how far the reader got.
  // The try covers the constructor as well as suivant.
  try {
    LecteurXml lecteur(xml);
    for (Evenement e = lecteur.suivant(); e != Evenement::Fin; e = lecteur.suivant()) {
      if (e == Evenement::Ouverture) liste.push_back("<" + std::string(lecteur.nom()));
      if (e == Evenement::Fermeture) liste.push_back("/" + std::string(lecteur.nom()));
      if (e == Evenement::Texte) liste.push_back("'" + lecteur.texte() + "'");
    }
  } catch (const ClasseurIllisible& e) {
    // Every refusal met here must carry the same message, whatever the cause.
    EXPECT_STREQ(e.what(), CLASSEUR_ABIME);
    liste.push_back("abîmé");
  }
  return liste;
}

TEST(LecteurXml, ElementsParNomLocal) {
  struct Cas {
    const char* xml;
    std::vector<std::string> attendus;
  };
  // Names are reported without their prefix, yet <x:a></a> is refused: the closing tag must match
  // the name as written. A self-closed element gives both events, and CDATA is its own text event
  // with &amp; left undecoded. Text cut by the end of input is delivered before the refusal,
  // whereas the control character is refused before even the opening of <a> is reported.
  const Cas cas[] = {
      {R"(<?xml version="1.0"?><x:row r="1"><x:c/></x:row>)", {"<row", "<c", "/c", "/row"}},
      {"<!-- <a> --><!DOCTYPE d [<!ENTITY e \"<b>\">]><a>t<![CDATA[<&amp;>]]></a >", {"<a", "'t'", "'<&amp;>'", "/a"}},
      {"\xEF\xBB\xBF<a/>\r\n", {"<a", "/a"}},
      {"<a", {"abîmé"}},
      {"<a b='1", {"abîmé"}},
      {"<a b='1'c='2'/>", {"abîmé"}},
      {"<a b=1/>", {"abîmé"}},
      {"<a seul/>", {"abîmé"}},
      {"<a b='<'/>", {"abîmé"}},
      {"< a/>", {"abîmé"}},
      {"texte seul", {"abîmé"}},
      {"<a/>texte", {"<a", "/a", "abîmé"}},
      {"<a/><b/>", {"<a", "/a", "abîmé"}},
      {"<a><!-- jamais fermé", {"<a", "abîmé"}},
      {"<a><![CDATA[jamais fermé</a>", {"<a", "abîmé"}},
      {"<a>coupé au milieu d'un tex", {"<a", "'coupé au milieu d'un tex'", "abîmé"}},
      {"<a><b></a></b>", {"<a", "<b", "abîmé"}},
      {"<x:a></a>", {"<a", "abîmé"}},
      {"<a>\x01</a>", {"abîmé"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(evenements(c.xml), c.attendus) << c.xml;
}

TEST(LecteurXml, ProfondeurBornee) {
  // Builds n elements nested in one another, so n is also the greatest depth reached.
  const auto imbriques = [](std::size_t n) {
    std::string xml;
    for (std::size_t i = 0; i < n; ++i) xml += "<a>";
    for (std::size_t i = 0; i < n; ++i) xml += "</a>";
    return xml;
  };
  // Each element gives one opening and one closing, hence twice the depth. One level more must end
  // in a refusal.
  EXPECT_EQ(evenements(imbriques(PROFONDEUR_MAX)).size(), 2 * PROFONDEUR_MAX);
  EXPECT_EQ(evenements(imbriques(PROFONDEUR_MAX + 1)).back(), "abîmé");
}

TEST(LecteurXml, AttributsDansLesDeuxGuillemets) {
  LecteurXml lecteur(R"(<sheet name='A &amp; "B"' r:id="rId1" sheetId = "3" vide=""/>)");
  ASSERT_EQ(lecteur.suivant(), Evenement::Ouverture);
  // Attributes are asked for while the reader stands on the opening event. Values come back
  // decoded, and the other kind of quote is plain text inside them.
  EXPECT_EQ(lecteur.attribut("name"), R"(A & "B")");
  EXPECT_EQ(lecteur.attribut("id"), "rId1");
  EXPECT_EQ(lecteur.attribut("sheetId"), "3");
  // An attribute written empty is present with an empty value; one that is not written gives no
  // value at all.
  EXPECT_EQ(lecteur.attribut("vide"), "");
  EXPECT_FALSE(lecteur.attribut("absent"));
  EXPECT_EQ(lecteur.suivant(), Evenement::Fermeture);
  EXPECT_EQ(lecteur.suivant(), Evenement::Fin);
}

TEST(LecteurXml, Entites) {
  struct Cas {
    const char* ecrit;
    const char* lu;
  };
  // Entity names are read in either case, and 233 and E9 are the same letter (14 × 16 + 9). A
  // number that is no valid character, such as a surrogate, one past 10FFFF or one too long for an
  // integer, becomes a single U+FFFD. A reference that cannot be read stays as typed, and a cut
  // UTF-8 sequence is replaced.
  const Cas cas[] = {
      {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
      {"&AMP;&Lt;", "&<"},
      {"&#233;&#xE9;&#XE9;", "ééé"},
      {"&#x1F600;", "\xF0\x9F\x98\x80"},
      {"&#x110000;&#xD800;&#99999999999999999999;", "\uFFFD\uFFFD\uFFFD"},
      {"&inconnu; &#; &#x; &#12a; & seul", "&inconnu; &#; &#x; &#12a; & seul"},
      {"coupé \xC3", "coupé \uFFFD"},
  };
  for (const Cas& c : cas) EXPECT_EQ(decoderXml(c.ecrit), c.lu) << c.ecrit;
}

}  // namespace
}  // namespace ambrelune::socle
