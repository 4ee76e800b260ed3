/*
 * Runs lireCsv over a table of small texts and compares the whole result, row by row and field by
 * field, in a single test.
 */
#include "marketeur/reprise/lire_csv.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(LireCsv, ReadsRowsWithTheSeparatorOfTheFirstLine) {
  struct Cas {
    const char* nom;
    const char* texte;
    LignesDuFichier attendu;
  };
  // The first line alone chooses the separator: "a,b;c,d;e;f" has two commas and three semicolons,
  // so ; wins, and its commas stay inside the fields. In the no-break space case the literal is
  // cut after \xA0, because b is also a hexadecimal digit and would be read as part of the escape.
  const Cas cas[] = {
      {"two commas and three semicolons: ;", "a,b;c,d;e;f\n1;2",
       {{"a,b", "c,d", "e", "f"}, {"1", "2"}}},
      {"none of the three: ;", "Numero\nKVR/26/1;x", {{"Numero"}, {"KVR/26/1", "x"}}},
      {"tabs", "a\tb\tc;d\n1\t2", {{"a", "b", "c;d"}, {"1", "2"}}},
      {"commas", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a tie between ; and , goes to ;", "a;b,c\n1;2,3", {{"a", "b,c"}, {"1", "2,3"}}},
      {"a quoted line break and a doubled quote stay in one field", "a;\"Station \"\"Kaloum\"\"\nDixinn\";b\r\n1",
       {{"a", "Station \"Kaloum\"\nDixinn", "b"}, {"1"}}},
      {"a quoted separator", "\"38 000,0\",x\n1,2", {{"38 000,0", "x"}, {"1", "2"}}},
      {"the byte-order mark is dropped", "\xEF\xBB\xBFN\xC2\xB0;Date\n1;2", {{"N\xC2\xB0", "Date"}, {"1", "2"}}},
      {"fields are trimmed, no-break spaces too", "  a ; \xC2\xA0" "b\xC2\xA0\n", {{"a", "b"}}},
      {"CR, LF and CR LF end a row", "a\rb\nc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"blank lines at the end go, one in the middle keeps its place", "a;b\n\n1;2\n\n;\n\r\n",
       {{"a", "b"}, {""}, {"1", "2"}}},
      {"a final separator gives an empty last field", "a;b;\n", {{"a", "b", ""}}},
      {"an unclosed quote runs to the end", "a;\"b\nc", {{"a", "b\nc"}}},
      {"an empty file", "", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(lireCsv(c.texte), c.attendu) << c.nom;
}

}  // namespace
}  // namespace ambrelune::marketeur
