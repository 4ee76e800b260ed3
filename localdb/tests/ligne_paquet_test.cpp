/*
 * Checks the packed form in which a row is held in memory. A JSON object goes in through depuis
 * and comes out through enJson with the same columns and values, except that booleans become
 * numbers. Anything other than an object of simple values is refused with invalid_argument.
 */
#include "localdb/ligne_paquet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ambrelune::localdb {
namespace {

// The values sit at the edges of the format: both ends of the 64-bit integers, an empty text
// beside a null, a 200-character name, and a 70000-byte text, longer than a 16-bit length could
// count.
TEST(LignePaquet, GivesBackEveryColumnAsItWasAddedWhateverItsSize) {
  const Json ligne = {{"id", "00000029-0000-4000-8000-000000000000"},
                      {"nom", "Kaloum Pétrole — Dépôt"},
                      {"vide", ""},
                      {"quantite_litres", 33000},
                      {"zero", 0},
                      {"manquant", -60},
                      {"plus_petit", std::numeric_limits<std::int64_t>::min()},
                      {"plus_grand", std::numeric_limits<std::int64_t>::max()},
                      {"taux", 0.185},
                      {"annule_le", nullptr},
                      {std::string(200, 'n'), "un nom trop long pour être partagé"},
                      {"long", std::string(70000, 'x')}};
  const LignePaquet paquet = LignePaquet::depuis(ligne);
  EXPECT_EQ(paquet.enJson(), ligne);
  EXPECT_EQ(LignePaquet::depuis(paquet.enJson()), paquet);
  // Booleans come back as 1 and 0, so a packed row does not tell true from 1.
  EXPECT_EQ(LignePaquet::depuis({{"actif", true}, {"clos", false}}).enJson(), Json({{"actif", 1}, {"clos", 0}}));
}

// What a whole company's download holds until its checkpoint: a note's packet is far smaller than
// its text, names and all.
TEST(LignePaquet, HoldsANoteInLessThanTwoThirdsOfItsText) {
  const Json bon = Json::parse(R"({"id":"00000029-0000-4000-8000-000000000000","abonne_id":"a0000000-0000-4000-8000-000000000001",
    "numero":1,"annee":2023,"date_bon":"2023-01-02","client_nom":"Kaloum Pétrole","quantite_litres":33000,
    "transporteur_nom":"Transports Mamou Pétrole","imprime_le":"2023-01-02T08:00:00.000Z","reimprime_le":null,
    "reimprime_motif":null,"charge_litres":33000,"manquant_litres":60,"contre_plein_regle_sur_place":1,"annule_le":null})");
  LignePaquet paquet = LignePaquet::depuis(bon);
  paquet.compacter();
  // Two thirds without a division: for a text of 600 bytes, the packet must stay under 400.
  EXPECT_LT(paquet.taille() * 3, bon.dump().size() * 2);
}

TEST(LignePaquet, RefusesARowThatIsNotAnObjectOfSimpleValues) {
  EXPECT_THROW(LignePaquet::depuis(Json::array()), std::invalid_argument);
  EXPECT_THROW(LignePaquet::depuis({{"a", Json::array()}}), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::localdb
