/*
 * Covers the text exchanged with the server in both directions. Downward, each line of the stream
 * is turned into one alternative of a variant, where a malformed line and a well-formed line of
 * unknown type are separate outcomes rather than exceptions. Upward, a pending lot becomes a JSON
 * body, and the reply is reduced to a decision or to nothing. The parsers are strict on the fields
 * they use and indifferent to the ones they do not know.
 */
#include "localdb/protocole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::localdb::protocole {
namespace {

TEST(Protocole, ReadsEachKindOfStreamLine) {
  // std::get throws if the line was read as another kind, so each call also checks the type
  // chosen.
  const auto changement = std::get<ChangementDescendu>(lireLigneDeFlux(
      R"({"type":"ligne","table":"clients","id":"c1","version":42,"ligne":{"nom":"Kaloum","actif":true,"recu_le":null}})"));
  EXPECT_EQ(changement.table, "clients");
  EXPECT_EQ(changement.id, "c1");
  EXPECT_EQ(changement.version, 42);
  ASSERT_TRUE(changement.ligne);
  // The row comes out of its packed form, hence 1 where the line said true.
  EXPECT_EQ(changement.ligne->enJson(), Json::parse(R"({"nom":"Kaloum","actif":1,"recu_le":null})"));

  const auto tombe =
      std::get<ChangementDescendu>(lireLigneDeFlux(R"({"type":"suppression","table":"t","id":"c1","version":0})"));
  // A deletion is the same type as a change, with no row; the empty optional is what tells them
  // apart.
  EXPECT_FALSE(tombe.ligne);

  const auto point =
      std::get<Point>(lireLigneDeFlux(R"({"type":"point","position":"1520.37-a_b~","dernierLotDecide":12})"));
  EXPECT_EQ(point.position, "1520.37-a_b~");
  EXPECT_EQ(point.dernierLotDecide, 12);

  // Fields nobody knows yet are skipped wherever they stand and however deeply they nest, so the
  // server can add some without breaking this reader.
  const auto avecDesChampsFuturs = std::get<Point>(lireLigneDeFlux(
      R"({"futur":{"a":[1,{"b":[]}]},"type":"point","position":"p","dernierLotDecide":0,"aussi":[[{}]]})"));
  EXPECT_EQ(avecDesChampsFuturs.position, "p");

  EXPECT_EQ(std::get<Etape>(lireLigneDeFlux(R"({"type":"etape","position":"845.0","dernierLotDecide":3})")).position,
            "845.0");

  EXPECT_TRUE(std::holds_alternative<Veille>(lireLigneDeFlux(R"({"type":"veille"})")));
  // A type that is a string but not a known one is kept apart from a malformed line, so a caller
  // can treat the two differently.
  EXPECT_TRUE(std::holds_alternative<TypeInconnu>(lireLigneDeFlux(R"({"type":"annonce","texte":"…"})")));
}

TEST(Protocole, RejectsMalformedAndTruncatedLines) {
  const std::string longue(LONGUEUR_MAX_D_ID + 1, 'a');
  // Some cases are less plain than a missing field. 9007199254740992 is 2^53, one past the largest
  // integer a double holds without ambiguity, so it is refused as a version. A repeated "ligne"
  // counts by its last value, here 5, which is not an object. The byte 0xff is not UTF-8, and the
  // 100000 nested brackets must end in a refusal, not a stack overflow.
  const std::string lignes[] = {
      "",
      "pas du JSON",
      R"({"type":"ligne","table":"clients","id":"c1","version":1,"ligne":{"nom":"Ka)",
      R"([{"type":"veille"}])",
      R"({"table":"clients"})",
      R"({"type":3})",
      R"({"type":"ligne","table":"clients","version":1,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"","version":1,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":")" + longue + R"(","version":1,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"c1","ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"c1","version":-1,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"c1","version":1.5,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"c1","version":9007199254740992,"ligne":{}})",
      R"({"type":"ligne","table":"clients","id":"c1","version":1})",
      R"({"type":"ligne","table":"clients","id":"c1","version":1,"ligne":[]})",
      R"({"type":"ligne","table":"clients","id":"c1","version":1,"ligne":{"nom":{"a":1}}})",
      R"({"type":"ligne","table":"clients","id":"c1","version":1,"ligne":{"nom":["a"]}})",
      R"({"type":"ligne","table":7,"id":"c1","version":1,"ligne":{}})",
      R"({"type":"suppression","table":"clients","id":"c1"})",
      R"({"type":"point","position":"a b","dernierLotDecide":1})",
      R"({"type":"point","position":"../x","dernierLotDecide":1})",
      R"({"type":"point","position":"","dernierLotDecide":1})",
      R"({"type":"point","position":")" + std::string(LONGUEUR_MAX_DE_POSITION + 1, '1') + R"(","dernierLotDecide":1})",
      R"({"type":"point","position":"12"})",
      R"({"type":"point","position":"12","dernierLotDecide":"3"})",
      R"({"type":"etape"})",
      R"({"type":"etape","position":"a/b"})",
      "{\"type\":\"ligne\",\"table\":\"clients\",\"id\":\"c\xff\",\"version\":1,\"ligne\":{}}",
      R"({"type":"ligne","table":"clients","id":"c1","version":1,"ligne":{"nom":"x"},"ligne":5})",
      R"({"type":"ligne","table":"clients","id":"c1","version":"1","ligne":{}})",
      R"({"type":"veille"} {"type":"veille"})",
      R"({"type":"veille"}])",
      "42",
      std::string(100000, '[') + std::string(100000, ']'),
  };
  for (const std::string& ligne : lignes) {
    EXPECT_TRUE(std::holds_alternative<LigneMalformee>(lireLigneDeFlux(ligne))) << ligne.substr(0, 120);
  }
}

// The usual line is read by a shortcut; whatever it is given, it answers as the general parser does.
TEST(Protocole, ReadsEveryLineAsTheGeneralParserDoes) {
  // Left open after the key "v": each value below is put in its place and "}}" closes the row and
  // the line, so 0 gives "ligne":{"v":0}}.
  const std::string debut = R"({"type":"ligne","table":"clients","id":"c1","version":7,"ligne":{"v":)";
  // Chosen where a hand-written reader tends to differ from a full parser: integers too long for a
  // double, numbers JSON forbids such as 01 and 1., escapes, a raw tab, and bad UTF-8. Among the
  // last are an overlong zero (c0 80), a surrogate (ed a0 80), a code point above U+10FFFF (f4 90
  // 80 80) and a sequence cut short (e2 82).
  const std::string valeurs[] = {
      R"("Kaloum Pétrole — Dépôt 🚚")", R"("")", "0", "-0", "-60", "33000", "9007199254740991", "9007199254740993",
      "999999999999999999", "1234567890123456789", "-1234567890123456789", "0.185", "1e3", "-1E-2", "01", "-",
      "1.", "true", "false", "null", "nul", R"("L\u00e9a \"K\"")", R"("a\\b")", "\"tab\there\"", "\"\xc0\x80\"",
      "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "\"\xf0\x9f\x9a\x9a\"", "\"\x7f\"", "[]", "{}",
      R"({"a":1})", R"("x",)", "\"x\"",
  };
  std::vector<std::string> lignes;
  for (const std::string& valeur : valeurs) lignes.push_back(debut + valeur + "}}");
  // These vary the shape of the line instead of a value: spaces, a byte order mark, fields in
  // another order, repeated keys, and text after the end.
  for (const std::string& ligne : {
           std::string(R"( { "type" : "point" , "position" : "12.3" , "dernierLotDecide" : 7 } )"),
           std::string("\t{\"type\":\"veille\"}\r"), std::string("\xef\xbb\xbf{\"type\":\"veille\"}"),
           std::string(R"({"type":"veille","futur":{"a":{"b":1}}})"), std::string(R"({"type":"veille","futur":{"a":1,"b":"c"}})"),
           std::string(R"({"type":"ligne","table":"t","id":"c1","version":1,"ligne":{"a":1},"ligne":{"b":2}})"),
           std::string(R"({"ligne":{"a":1},"version":1,"id":"c1","table":"t","type":"ligne"})"),
           std::string(R"({"type":"point","position":"p","dernierLotDecide":0,"type":"veille"})"),
           std::string(R"({"type":"ligne","table":"t","id":"c1","version":1,"ligne":{}})"), std::string(R"({})"),
           std::string(R"({"type":"veille"})") + " x", std::string(R"({"type":"veille")"), std::string(R"({"type":"veille",})"),
       })
    lignes.push_back(ligne);
  // Only agreement is checked here, for refused lines as for accepted ones; a change to one reader
  // has to be matched in the other.
  for (const std::string& ligne : lignes) EXPECT_EQ(lireLigneDeFlux(ligne), lireLigneDeFluxEnGeneral(ligne)) << ligne;
}

TEST(Protocole, BuildsTheBodyOfAnUpload) {
  // The integer lot 12 travels as the string "12", and a deletion keeps its "donnees" key with a
  // null.
  const LotEnAttente lot{12,
                         {{"clients", "PUT", "c1", {{"nom", "Kaloum"}}}, {"clients", "DELETE", "c2", nullptr}},
                         "2026-03-02T08:00:00.000Z"};
  EXPECT_EQ(corpsDeRemontee(lot, {{"annee", 2026}, {"numero", 37}}), Json::parse(R"({
    "lots": [{"id": "12", "ecritures": [
      {"table": "clients", "operation": "PUT", "id": "c1", "donnees": {"nom": "Kaloum"}},
      {"table": "clients", "operation": "DELETE", "id": "c2", "donnees": null}
    ]}],
    "dernierBon": {"annee": 2026, "numero": 37}
  })"));
}

TEST(Protocole, ReadsTheDecisionOnTheOneLotSentAndNothingElse) {
  struct Cas {
    const char* reponse;
    // Three outcomes: accepted, refused, or no decision at all. The last must not be taken for a
    // refusal, since a refusal also ends the lot's wait.
    std::optional<bool> decision;
  };
  // One lot is sent at a time, so exactly one result is expected and two are no answer. "accepte"
  // must be a real boolean: "true" and 1 are not converted.
  const Cas cas[] = {
      {R"({"resultats":[{"accepte":true}]})", true},
      {R"({"resultats":[{"accepte":false,"motif":"x"}],"autre":1})", false},
      {R"({})", std::nullopt},
      {R"({"resultats":[]})", std::nullopt},
      {R"({"resultats":[{"accepte":true},{"accepte":true}]})", std::nullopt},
      {R"({"resultats":[{"accepte":"true"}]})", std::nullopt},
      {R"({"resultats":[{"accepte":1}]})", std::nullopt},
      {R"({"resultats":[{}]})", std::nullopt},
      {R"({"resultats":{"accepte":true}})", std::nullopt},
      {R"([{"accepte":true}])", std::nullopt},
      {R"({"resultats":[{"accepte":true}])", std::nullopt},
      {"", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(lireReponseDeRemontee(c.reponse), c.decision) << c.reponse;
}

TEST(Protocole, ReadsADecimalNumberOfASafeSizeAndNothingElse) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> attendu;
  };
  // The limit is fifteen digits, which keeps the result below 2^53: 999999999999999 passes, and
  // 1000000000000000 is refused though it would still fit. Signs and spaces are refused too, so
  // only bare digits count.
  const Cas cas[] = {
      {"0", 0},           {"12", 12},           {"999999999999999", 999999999999999},
      {"", std::nullopt}, {"1000000000000000", std::nullopt}, {"-1", std::nullopt},
      {"+1", std::nullopt}, {" 1", std::nullopt}, {"1.5", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(entierDecimal(c.texte), c.attendu) << '"' << c.texte << '"';
}

}  // namespace
}  // namespace ambrelune::localdb::protocole
