/*
 * Turns the raw text of a client form into the columns of the client record and compares the
 * result with an expected value. One table checks saisieDeLaFiche alone. The other passes its
 * output on to problemesDeLaFiche, since unreadable input is handed over unchanged and left for
 * that check to refuse.
 */
#include "marketeur/clients/saisie_de_la_fiche.h"

#include <gtest/gtest.h>

#include "marketeur/clients/clients.h"

namespace ambrelune::marketeur {
namespace {

// The fields as a new client form holds them, named.
Json valeur(const Json& plus = Json::object()) {
  Json v = {{"nom", "Total Kaloum"}, {"genre", "station"}, {"telephone", ""},
            {"proprietaire", ""},    {"transporteurId", ""}, {"plafond", ""}};
  // The keys of plus replace those of the default form, so a case names just the field it is
  // about.
  v.update(plus);
  return v;
}

TEST(SaisieDeLaFiche, ReadsEachTypedField) {
  struct Cas {
    const char* nom;
    Json valeur;
    const char* colonne;
    Json attendu;
  };
  // Blank text becomes null, and digit groups are joined when they make nine digits. Eight digits
  // are trimmed but not rejected here. The ceiling loses its narrow and ordinary spaces and is not
  // scaled: "1 500 000" gives 1500000.
  const Cas cas[] = {
      {"a name trimmed", valeur({{"nom", "  Shell Matoto "}}), "nom", "Shell Matoto"},
      {"nine digits in groups", valeur({{"telephone", "622 12 34 56"}}), "telephone", "622123456"},
      {"eight digits kept as typed, trimmed", valeur({{"telephone", " 62212345 "}}), "telephone", "62212345"},
      {"no telephone", valeur({{"telephone", "  "}}), "telephone", nullptr},
      {"no owner", valeur({{"proprietaire", " "}}), "proprietaire", nullptr},
      {"an owner trimmed", valeur({{"proprietaire", " SOGECO, Awa Camara "}}), "proprietaire", "SOGECO, Awa Camara"},
      {"not a carrier", valeur(), "transporteur_id", nullptr},
      {"a carrier", valeur({{"transporteurId", "t1"}}), "transporteur_id", "t1"},
      {"no ceiling", valeur({{"plafond", " "}}), "plafond_credit", nullptr},
      {"a ceiling with display spaces", valeur({{"plafond", "1\u202F500 000"}}), "plafond_credit", 1500000},
      {"an unreadable ceiling stays as typed", valeur({{"plafond", " abc "}}), "plafond_credit", "abc"},
  };
  for (const Cas& c : cas) EXPECT_EQ(saisieDeLaFiche(c.valeur)[c.colonne], c.attendu) << c.nom;
}

TEST(SaisieDeLaFiche, LetsTheFicheCheckRefuseACeilingThatIsNoAmount) {
  struct Cas {
    const char* nom;
    const char* plafond;
    bool refuse;
  };
  const Cas cas[] = {
      {"empty: no ceiling", "", false},
      {"a whole amount", "2 000 000", false},
      {"letters", "abc", true},
      {"a negative amount", "-5", true},
      {"zero", "0", true},
  };
  for (const Cas& c : cas) {
    const auto problemes = problemesDeLaFiche(saisieDeLaFiche(valeur({{"plafond", c.plafond}})));
    // The ceiling's problem is looked for at the end of the list, so this relies on
    // problemesDeLaFiche reporting it last. The empty test comes first because back() needs an
    // element.
    const bool refuse = !problemes.empty() && problemes.back().champ == "plafond_credit";
    EXPECT_EQ(refuse, c.refuse) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
