/*
 * Checks how the carrier form becomes writes, and what it tells the user when something is wrong.
 * The form holds text as typed, while the record holds numbers and 0 or 1. saisieDuTransporteur
 * turns the first into the second, and the batch builders then either create everything or write
 * only what differs from the record as it was opened. New rows take their ids from a list supplied
 * in order, so its length has to match the rows actually created.
 */
#include "marketeur/transporteurs/gestes_transporteurs.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

const std::string T = "t1", C1 = "c1", CH1 = "ch1", NOUVEAU = "n1", NOUVEAU2 = "n2";

// The fixed instant ends up in cree_le of the created rows, which lets whole writes be compared.
socle::ContexteEcriture contexte() {
  socle::ContexteEcriture c;
  c.abonneId = "a";
  c.maintenant = "2026-11-09T10:00:00.000Z";
  return c;
}

// The record as the form opened it: one truck and one driver.
Json avant() {
  // Values are in their stored form: the capacity is a number, the telephone has no spaces and the
  // missing licence is null.
  return {{"nom", "Transports Camara"},
          {"cle_tva", 1},
          {"mode_paiement", "cheque"},
          {"camions", {{{"id", C1}, {"immatriculation", "RC 4521 AE"}, {"capacite_litres", 38000}, {"compartiments", 3}}}},
          {"chauffeurs", {{{"id", CH1}, {"nom", "Mamadou Bah"}, {"telephone", "622000000"}, {"permis", nullptr}}}}};
}

// The form as typed from that record, with `plus` over it.
Json formulaire(const Json& plus = Json::object()) {
  // Says the same as avant() in the way a user types it: blanks around the name, "38 000 L", a
  // spaced telephone, an empty licence. Reading it must give back the record exactly, or the case
  // where nothing changed would produce writes.
  Json f = {{"nom", " Transports Camara "},
            {"cle_tva", true},
            {"mode_paiement", "cheque"},
            {"camions", {{{"id", C1}, {"immatriculation", "RC 4521 AE"}, {"capacite", "38 000 L"}, {"compartiments", "3"}}}},
            {"chauffeurs", {{{"id", CH1}, {"nom", "Mamadou Bah"}, {"telephone", "622 00 00 00"}, {"permis", ""}}}},
            {"camionsRetires", Json::array()},
            {"chauffeursRetires", Json::array()}};
  // The update replaces whole top-level entries and does not merge lists. A case that touches one
  // truck must therefore restate every truck it wants in the form.
  f.update(plus);
  return f;
}

// Runs the whole path of an edit: the form, its reading, then the comparison with the opened
// record. `ids` is needed only when rows are added.
std::vector<socle::Ecriture> modifier(const Json& plus, const std::vector<std::string>& ids = {}) {
  return lotModifierTransporteur(T, saisieDuTransporteur(formulaire(plus)), avant(), contexte(), ids);
}

TEST(LotModifierTransporteur, WritesOnlyWhatDiffersFromTheRecord) {
  struct Cas {
    const char* nom;
    Json plus;
    std::vector<std::string> ids;
    std::vector<socle::Ecriture> lot;
  };
  // A blank line has no id yet and no text, unlike an existing truck whose fields were emptied.
  const Json camionVide = {{"id", nullptr}, {"immatriculation", " "}, {"capacite", ""}, {"compartiments", ""}};
  // A changed truck is sent with its three columns together, but a changed carrier only with the
  // column that differs. Removing a driver sets actif to 0, so the row stays. An emptied existing
  // truck is not taken as a removal; that goes through the list of removed rows. The blank new
  // line uses up no id, which is why one id is enough for the last case.
  const Cas cas[] = {
      {"nothing changed", Json::object(), {}, {}},
      {"only the payment mode", {{"mode_paiement", "carburant"}}, {}, {{"transporteurs", "PATCH", T, {{"mode_paiement", "carburant"}}}}},
      {"the VAT key, as 0",
       {{"cle_tva", false}},
       {},
       {{"transporteurs", "PATCH", T, {{"cle_tva", 0}}}}},
      {"a removed driver",
       {{"chauffeurs", Json::array()}, {"chauffeursRetires", {CH1}}},
       {},
       {{"chauffeurs", "PATCH", CH1, {{"actif", 0}}}}},
      {"a truck's capacity: its three columns",
       {{"camions", {{{"id", C1}, {"immatriculation", "RC 4521 AE"}, {"capacite", "40000"}, {"compartiments", "3"}}}}},
       {},
       {{"camions", "PATCH", C1, {{"immatriculation", "RC 4521 AE"}, {"capacite_litres", 40000}, {"compartiments", 3}}}}},
      {"an existing truck left blank: kept as it is",
       {{"camions", {{{"id", C1}, {"immatriculation", ""}, {"capacite", ""}, {"compartiments", ""}}}}},
       {},
       {}},
      {"a new truck, and a new blank line ignored",
       {{"camions",
         {{{"id", C1}, {"immatriculation", "RC 4521 AE"}, {"capacite", "38000"}, {"compartiments", "3"}},
          {{"id", nullptr}, {"immatriculation", "rc 1 b"}, {"capacite", ""}, {"compartiments", ""}},
          camionVide}}},
       {NOUVEAU},
       {{"camions", "PUT", NOUVEAU,
         {{"abonne_id", "a"}, {"transporteur_id", T}, {"immatriculation", "rc 1 b"}, {"capacite_litres", nullptr},
          {"compartiments", nullptr}, {"actif", 1}, {"cree_le", "2026-11-09T10:00:00.000Z"}}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(modifier(c.plus, c.ids), c.lot);
  }
}

TEST(LotCreerTransporteur, WritesTheCarrierThenItsTrucksAndDriversInOneLot) {
  const Json f = formulaire({{"camions", {{{"id", nullptr}, {"immatriculation", "RC 4521 AE"}, {"capacite", "38 000 L"}, {"compartiments", ""}}}},
                             {"chauffeurs", {{{"id", nullptr}, {"nom", " Mamadou Bah "}, {"telephone", "622 00 00 00"}, {"permis", ""}}}}});
  // The ids are used in the order of the batch: carrier, truck, driver. The carrier comes first
  // and the other two carry its id in transporteur_id.
  const auto lot = lotCreerTransporteur(saisieDuTransporteur(f), contexte(), {T, NOUVEAU, NOUVEAU2});
  ASSERT_EQ(lot.size(), 3u);
  // The form has no telephone for the carrier itself, so the column is written as null instead of
  // being left out.
  EXPECT_EQ(lot[0], (socle::Ecriture{"transporteurs", "PUT", T,
                                     {{"abonne_id", "a"}, {"nom", "Transports Camara"}, {"cle_tva", 1}, {"mode_paiement", "cheque"},
                                      {"telephone", nullptr}, {"propre", 0}, {"actif", 1}, {"cree_le", "2026-11-09T10:00:00.000Z"}}}));
  EXPECT_EQ(lot[1].donnees["capacite_litres"], 38000);
  EXPECT_EQ(lot[1].donnees["transporteur_id"], T);
  EXPECT_EQ(lot[2], (socle::Ecriture{"chauffeurs", "PUT", NOUVEAU2,
                                     {{"abonne_id", "a"}, {"transporteur_id", T}, {"nom", "Mamadou Bah"}, {"telephone", "622000000"},
                                      {"permis", nullptr}, {"actif", 1}, {"cree_le", "2026-11-09T10:00:00.000Z"}}}));
  // Three rows with two ids throw, so the carrier is not created without its driver.
  EXPECT_THROW(lotCreerTransporteur(saisieDuTransporteur(f), contexte(), {T, NOUVEAU}), std::invalid_argument);
}

TEST(ProblemesDuTransporteur, SaysEachFieldsProblemInTheUsersWords) {
  // The first two plates are the same once case and spaces are ignored. The third line has a
  // capacity but no plate, and the last of each list is wholly blank.
  const Json p = problemesDuTransporteur(formulaire(
      {{"nom", "  "},
       {"cle_tva", nullptr},
       {"camions",
        {{{"id", nullptr}, {"immatriculation", "rc 4521 ae"}, {"capacite", "0"}, {"compartiments", "deux"}},
         {{"id", nullptr}, {"immatriculation", "RC4521AE"}, {"capacite", "38 000 l"}, {"compartiments", "2"}},
         {{"id", nullptr}, {"immatriculation", ""}, {"capacite", "1000"}, {"compartiments", ""}},
         {{"id", nullptr}, {"immatriculation", ""}, {"capacite", ""}, {"compartiments", ""}}}},
       {"chauffeurs",
        {{{"id", nullptr}, {"nom", ""}, {"telephone", "62"}, {"permis", ""}},
         {{"id", nullptr}, {"nom", ""}, {"telephone", ""}, {"permis", ""}}}}}));
  EXPECT_EQ(p["nom"], "Donnez le nom du transporteur.");
  EXPECT_EQ(p["cle_tva"], "Dites si ce transporteur a la clé TVA.");
  // Problems keep the position of their line, so the form can show each one beside its field. Both
  // lines of a repeated plate are marked, not just the second. A line with no problem, blank or
  // not, would give an empty object at its place.
  EXPECT_EQ(p["camions"][0], (Json{{"immatriculation", "Ce camion est déjà dans la liste."},
                                   {"capacite", "La capacité s'écrit en litres, plus grande que zéro."},
                                   {"compartiments", "Un nombre, plus grand que zéro."}}));
  EXPECT_EQ(p["camions"][1], (Json{{"immatriculation", "Ce camion est déjà dans la liste."}}));
  EXPECT_EQ(p["camions"][2], (Json{{"immatriculation", "Donnez l'immatriculation du camion."}}));
  EXPECT_EQ(p["camions"][3], Json::object());
  // Typing only a telephone is enough to make the line count, so the name becomes required; "62"
  // is reported as well.
  EXPECT_EQ(p["chauffeurs"][0]["nom"], "Donnez le prénom et le nom du chauffeur.");
  EXPECT_TRUE(p["chauffeurs"][0].contains("telephone"));
  EXPECT_EQ(p["chauffeurs"][1], Json::object());
  // The overall flag is true only when nothing is wrong, as with the unchanged form on the next
  // line.
  EXPECT_FALSE(p["aucun"]);
  EXPECT_TRUE(problemesDuTransporteur(formulaire())["aucun"]);
}

TEST(CapaciteDepuisTexte, ReadsLitresWithTheirDisplaySpacesAndUnit) {
  EXPECT_EQ(capaciteDepuisTexte("38 000 L"), 38000);
  // Text copied from the screen carries narrow and ordinary no-break spaces, so these are dropped
  // like plain ones, and the unit may be in either case.
  EXPECT_EQ(capaciteDepuisTexte("38\u202F000\u00A0l "), 38000);
  EXPECT_EQ(capaciteDepuisTexte("38000"), 38000);
  EXPECT_EQ(capaciteDepuisTexte("trente"), std::nullopt);
  // The unit alone leaves no digits, which gives no value and not 0.
  EXPECT_EQ(capaciteDepuisTexte("L"), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::marketeur
