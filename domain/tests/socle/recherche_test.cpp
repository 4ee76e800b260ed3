/*
 * Checks the text search: how texts are reduced to a comparable form, how a query is cut into
 * words, and how those words select elements or merge spellings. Matching, filtering and removing
 * duplicates are all expected to ignore case and accents, which is the behaviour pinned by the
 * normalisation table. `sansAccent` is the milder form, which leaves punctuation and blanks in
 * place.
 */
#include "socle/recherche.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(Recherche, NormalisesAccentsCaseApostrophesAndSeparators) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  // Apostrophes vanish and join their neighbours, so N'Z becomes "nz", while other separators
  // become a single blank and those at the ends are dropped. The ligatures œ and æ are spelt out,
  // but capital ẞ only becomes ß. The literal with the invalid byte is cut in two because the
  // compiler would otherwise read the following b as part of the hexadecimal escape.
  const Cas cas[] = {
      {"N'Zérékoré", "nzerekore"},
      {"KVR/26/037", "kvr 26 037"},
      {"  Station de Coyah — Carrefour !  ", "station de coyah carrefour"},
      {"Œuvre Cœur ÆTHER", "oeuvre coeur aether"},
      {"L’Étoile d\u02BCor l`an l\u00B4été", "letoile dor lan lete"},
      {"Ça déçoit", "ca decoit"},
      {"E\u0301LISE", "elise"},  // already decomposed
      {"İSTANBUL", "istanbul"},
      {"STRAẞE", "straße"},
      {"655\u00A010\u202F20 30", "655 10 20 30"},
      {"RC 4521 AE", "rc 4521 ae"},
      {"...", ""},
      {"", ""},
      {"a\xFF"
       "b",
       "a b"},  // an invalid byte is no letter
  };
  for (const Cas& c : cas) EXPECT_EQ(normaliserPourRecherche(c.texte), c.attendu) << "« " << c.texte << " »";
}

TEST(SansAccent, DropsTheMarksAndLowersTheCaseButKeepsEverythingElse) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  // Unlike the search form, apostrophes, dashes, repeated blanks and the no-break space survive,
  // and œ stays one letter.
  const Cas cas[] = {
      {"Élodie N'Diaye", "elodie n'diaye"},
      {"  Station de COYAH — Km 36 ", "  station de coyah — km 36 "},
      {"Ça déçoit", "ca decoit"},
      {"E\u0301LISE", "elise"},  // already decomposed
      {"Œuvre", "œuvre"},
      {"STRAẞE", "straße"},
      {"655\u00A010", "655\u00A010"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(sansAccent(c.texte), c.attendu) << "« " << c.texte << " »";
}

TEST(Recherche, SplitsTheQueryIntoWords) {
  // The words come out already normalised; a query made only of separators gives none.
  EXPECT_EQ(motsDeRecherche(" Coyah, CARREFOUR "), (std::vector<std::string>{"coyah", "carrefour"}));
  EXPECT_TRUE(motsDeRecherche("").empty());
  EXPECT_TRUE(motsDeRecherche(" - ").empty());
}

TEST(Recherche, EveryWordMustOccurInTheTextsOrInThemWithoutBlanks) {
  const std::vector<std::string> station{"Station de Coyah Carrefour", "", "655 10 20 30", "RC 4521 AE"};
  struct Cas {
    const char* requete;
    bool attendu;
  };
  // Word order is free and a query without words matches everything. Dropping the blanks lets
  // "655102030" find "655 10 20 30", and also lets "carrefour655" run from the end of the first
  // text into the phone number, past the empty text between them. One missing word, such as
  // "kindia", is enough to fail.
  const Cas cas[] = {
      {"", true},
      {"  ", true},
      {"coyah carr", true},
      {"CARREFOUR coyah", true},
      {"coyah", true},
      {"côyah", true},
      {"655102030", true},
      {"rc4521", true},
      {"station kindia", false},
      {"carrefour655", true},  // across texts once the blanks are gone
      {"coyahz", false},
  };
  for (const Cas& c : cas) {
    // The explicit span selects the form that takes several texts; the two calls further down pass
    // a single text.
    EXPECT_EQ(correspondALaRecherche(std::span<const std::string>(station), c.requete), c.attendu) << c.requete;
  }
  EXPECT_TRUE(correspondALaRecherche("Station de Coyah", "de coy"));
  EXPECT_FALSE(correspondALaRecherche("", "coyah"));
}

TEST(Recherche, FiltrerParRechercheKeepsTheMatchingElementsInOrder) {
  struct Client {
    std::string nom;
    std::vector<std::string> stations;
  };
  const std::vector<Client> clients{
      {"Total Kaloum", {"Kaloum Port"}}, {"Star Oil", {"Matoto", "Kaloum Marché"}}, {"Shell Dixinn", {}}};
  // Gives the name and the stations together, so Star Oil is found by "kaloum" through its station
  // alone.
  const auto textes = [](const Client& c) {
    std::vector<std::string> t{c.nom};
    t.insert(t.end(), c.stations.begin(), c.stations.end());
    return t;
  };
  const auto noms = [](const std::vector<Client>& liste) {
    std::vector<std::string> n;
    for (const Client& c : liste) n.push_back(c.nom);
    return n;
  };
  EXPECT_EQ(noms(filtrerParRecherche(clients, "kaloum", textes)),
            (std::vector<std::string>{"Total Kaloum", "Star Oil"}));
  EXPECT_EQ(noms(filtrerParRecherche(clients, "marche", textes)), (std::vector<std::string>{"Star Oil"}));
  EXPECT_EQ(noms(filtrerParRecherche(clients, "", textes)).size(), 3u);
  EXPECT_TRUE(filtrerParRecherche(clients, "boké", textes).empty());
  // The function may also return one string instead of a list.
  EXPECT_EQ(filtrerParRecherche(clients, "dixinn", [](const Client& c) { return c.nom; }).size(), 1u);
}

TEST(Recherche, TextesDistinctsKeepsTheFirstSpellingOfTextsThatReadAlike) {
  // Blanks do not count when comparing, so "KindiaCentre" is the same text as "Kindia centre". The
  // spelling kept is the first one, trimmed and with its inner blanks reduced to one; empty texts
  // are dropped.
  const std::vector<std::string> textes{"Coyah",         "COYAH ",       "Cöyah", "  Kindia\t centre ", "", "  ",
                                        "Kindia Centre", "KindiaCentre", "Boké"};
  EXPECT_EQ(textesDistincts(textes), (std::vector<std::string>{"Coyah", "Kindia centre", "Boké"}));
}

}  // namespace
}  // namespace ambrelune::socle
