/*
 * Checks the path from a typed station form to a record ready to be written, along with the help
 * text and short name shown around it. saisieDeLaStation converts each field and leaves null where
 * it can't read one, then stationComplete decides from those nulls whether there is anything to
 * write. Amounts per litre are typed in francs and held in hundredths, which the help line
 * converts back for display.
 */
#include "marketeur/clients/saisie_de_la_station.h"

#include <gtest/gtest.h>

#include "marketeur/clients/mentions_client.h"

namespace ambrelune::marketeur {
namespace {

// The fields as a new station form holds them, with a destination chosen.
Json valeur(const Json& plus = Json::object()) {
  // The amount per litre is filled in although no person is chosen, so a case that sets just
  // apporteurId already has a readable amount of 50.
  Json v = {{"nom", ""},          {"destinationId", "kindia"}, {"adresse", ""},      {"gerant", ""},
            {"gerante", false},   {"telephoneGerant", ""},     {"remiseEssence", ""}, {"remiseGasoil", ""},
            {"apporteurId", ""},  {"parLitre", "50"}};
  v.update(plus);
  return v;
}

TEST(SaisieDeLaStation, ReadsEachTypedField) {
  struct Cas {
    const char* nom;
    Json valeur;
    const char* colonne;
    Json attendu;
  };
  // A discount is read with its spaces dropped and its comma as the decimal mark, then multiplied
  // by 100: "1 200,50" gives 120050. Empty means 0, while "abc" gives null, so the two stay
  // distinct. Some fields depend on another: the gender is null without a manager's name, and the
  // amount per litre is null without a person, even when "25" was typed.
  const Cas cas[] = {
      {"a name trimmed", valeur({{"nom", "  Kaloum  "}}), "nom", "Kaloum"},
      {"no name: the default name, trimmed", valeur(), "nom", "Total Kaloum"},
      {"no destination", valeur({{"destinationId", ""}}), "destination_id", nullptr},
      {"an empty address", valeur({{"adresse", "  "}}), "adresse", nullptr},
      {"an empty discount is the network price", valeur(), "remise_essence", 0},
      {"a discount with thousands and a comma", valeur({{"remiseGasoil", "1 200,50"}}), "remise_gasoil", 120050},
      {"an unreadable discount", valeur({{"remiseEssence", "abc"}}), "remise_essence", nullptr},
      {"nine digits in groups", valeur({{"telephoneGerant", "622 12 34 56"}}), "telephone_gerant", "622123456"},
      {"eight digits kept as typed", valeur({{"telephoneGerant", " 62212345 "}}), "telephone_gerant", "62212345"},
      {"no telephone", valeur(), "telephone_gerant", nullptr},
      {"no manager: no gender whatever the switch", valeur({{"gerante", true}}), "gerante", nullptr},
      {"a woman manager", valeur({{"gerant", "Awa"}, {"gerante", true}}), "gerante", 1},
      {"a man manager", valeur({{"gerant", "Sekou"}}), "gerante", 0},
      {"nobody brought it: no amount", valeur({{"parLitre", "25"}}), "apporteur_par_litre", nullptr},
      {"a person's amount", valeur({{"apporteurId", "p1"}, {"parLitre", "25"}}), "apporteur_par_litre", 2500},
      {"a person without amount", valeur({{"apporteurId", "p1"}, {"parLitre", ""}}), "apporteur_par_litre", nullptr},
  };
  // The default name has blanks on both sides, so the case without a name also shows that the
  // default is trimmed.
  for (const Cas& c : cas) EXPECT_EQ(saisieDeLaStation(c.valeur, " Total Kaloum ")[c.colonne], c.attendu) << c.nom;
}

TEST(StationComplete, WritesNothingWhileAFieldCannotBeRead) {
  struct Cas {
    const char* nom;
    Json valeur;
    bool complete;
  };
  // A null amount blocks the write just when a person is chosen. The first case has neither person
  // nor amount in its record and is still complete.
  const Cas cas[] = {
      {"every field readable", valeur({{"remiseGasoil", "100"}}), true},
      {"no destination", valeur({{"destinationId", ""}}), false},
      {"an unreadable discount", valeur({{"remiseEssence", "abc"}}), false},
      {"a person without amount", valeur({{"apporteurId", "p1"}, {"parLitre", " "}}), false},
      {"a person with an amount", valeur({{"apporteurId", "p1"}}), true},
  };
  for (const Cas& c : cas) {
    const Json saisie = saisieDeLaStation(c.valeur, "Kaloum");
    const auto station = stationComplete(saisie);
    EXPECT_EQ(station.has_value(), c.complete) << c.nom;
    // A complete station is the same record handed back, with nothing added or converted.
    if (station) EXPECT_EQ(*station, saisie) << c.nom;
  }
}

TEST(AideDeLaRemise, GivesTheDaysPriceAndWarnsUnderTheDepotExitPrice) {
  struct Cas {
    const char* remise;
    std::optional<std::int64_t> reseau;
    const char* prix;  // null: no help line
    const char* sousLaSortie;
  };
  // For "11 600" the price is 1170000 − 1160000 = 10000, shown as 100. That is under the exit
  // price of 1000000, so the warning follows. "11 700" would leave a price of zero and gives no
  // help at all, like unreadable text or an unknown network price.
  const Cas cas[] = {
      {"11 600", 1170000, "Prix du jour : 100 · réseau − 11\u202F600",
       ", sous votre prix de sortie du dépôt (10\u202F000) : vérifiez la remise"},
      {"100", 1170000, "Prix du jour : 11\u202F600 · réseau − 100", nullptr},
      {"", 1170000, "Prix du jour : 11\u202F700 · réseau", nullptr},
      {"11 700", 1170000, nullptr, nullptr},
      {"abc", 1170000, nullptr, nullptr},
      {"100", std::nullopt, nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    const auto aide = aideDeLaRemise(c.remise, c.reseau, 1000000);
    // ASSERT ends the test on a mismatch, so the reads through aide below happen when it holds a
    // value.
    ASSERT_EQ(aide.has_value(), c.prix != nullptr) << c.remise;
    if (!aide) continue;
    EXPECT_EQ(aide->prix, c.prix);
    // The null pointer is turned into an empty optional first, because a std::string can't be
    // built from null.
    EXPECT_EQ(aide->sousLaSortie, c.sousLaSortie ? std::optional<std::string>(c.sousLaSortie) : std::nullopt) << c.remise;
  }
}

TEST(NomCourt, DropsTheLeadingStationWords) {
  struct Cas {
    const char* nom;
    const char* court;
  };
  // The word is dropped together with its particle, in either case, with a straight or curly
  // apostrophe and with ordinary or non-breaking spaces. Without a particle, or when nothing would
  // be left after it, the name comes back unchanged.
  const Cas cas[] = {
      {"Station de Kaloum", "Kaloum"},
      {"STATION D'Anta", "Anta"},
      {"station d\u2019Anta", "Anta"},
      {"Station du  Port", "Port"},
      {"Station des Almadies", "Almadies"},
      {"Station\u00A0de Coyah", "Coyah"},
      {"Station Kaloum", "Station Kaloum"},
      {"Stationnement de Dixinn", "Stationnement de Dixinn"},
      {"Station de ", "Station de "},
      {"Total Kaloum", "Total Kaloum"},
  };
  for (const Cas& c : cas) EXPECT_EQ(nomCourt(c.nom), c.court) << c.nom;
}

}  // namespace
}  // namespace ambrelune::marketeur
