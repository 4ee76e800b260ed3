/*
 * Checks the form that records a person who brings in stations. It covers the list of stations on
 * offer, the validation of what was typed, and the conversion of a valid entry into the record to
 * save with its confirmation sentence. The helper saisie builds the raw form values, which are
 * texts even for the amount, and saisieDeLApporteur returns errors, record and confirmation
 * together, so each test reads the part it needs.
 */
#include "marketeur/argent/formulaire_apporteur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

TEST(StationsAOffrir, FreeStationsFirstByClientThenStationAndTheOthersNamingTheirPerson) {
  const Json clients = Json::array({{{"id", "c1"}, {"nom", "Total Kaloum"}}, {{"id", "c2"}, {"nom", "École de Boké"}},
                                    {{"id", "c3"}, {"nom", "Dixinn"}}});
  const Json apporteurs = Json::array({{{"id", "a1"}, {"nom", "Alpha Diallo"}}});
  const auto station = [](const char* id, const char* client, const char* nom, const Json& apporteur) {
    return Json{{"id", id}, {"client_id", client}, {"nom", nom}, {"apporteur_id", apporteur}};
  };
  // Station s2 already belongs to someone and comes last, though by name it would precede Matam of
  // the same client. École is filed under E: plain byte order would put it after Total.
  const Json offertes = stationsAOffrir(Json::array({station("s1", "c1", "Matam", nullptr), station("s2", "c1", "Kaloum", "a1"),
                                                     station("s3", "c2", "Boké centre", nullptr), station("s4", "c3", "Dixinn", nullptr)}),
                                        clients, apporteurs);
  std::vector<std::string> libelles;
  // The two texts are glued without a separator, so the " · déjà " expected below belongs to the
  // second one.
  for (const Json& o : offertes) libelles.push_back(o["libelle"].get<std::string>() + (o["deja"].is_null() ? "" : o["deja"].get<std::string>()));
  // A station named like its client is written once, as with Dixinn.
  EXPECT_EQ(libelles, (std::vector<std::string>{"Dixinn", "Boké centre, École de Boké", "Matam, Total Kaloum",
                                                "Kaloum, Total Kaloum · déjà Alpha Diallo"}));
}

// montant holds either a listed amount in centimes or the word "autre"; in that second case the
// text in autre is read, and it is in GNF.
Json saisie(bool creation, const char* nom, const char* telephone, const char* montant, const char* autre, const Json& stations) {
  return {{"creation", creation}, {"nom", nom}, {"telephone", telephone}, {"montant", montant}, {"autre", autre}, {"stations", stations}};
}

TEST(SaisieDeLApporteur, ChecksTheAmountOnlyForACreationWithStations) {
  struct Cas {
    const char* nom;
    Json saisie;
    Json erreurs;
  };
  // Starting from a complete object of null errors, each case compares all three fields, so an
  // unexpected extra error fails too.
  const Json aucune = {{"nom", nullptr}, {"telephone", nullptr}, {"montant", nullptr}};
  Json nulle = aucune;
  nulle["montant"] = "Le montant par litre est plus grand que zéro.";
  Json sansNom = aucune;
  sansNom["nom"] = "Donnez le prénom et le nom de la personne.";
  // Zero and unreadable text give the same message. Without a station the amount would apply to
  // nothing, so even a zero is accepted.
  const Cas cas[] = {
      {"another amount of 0 with a station", saisie(true, "Alpha", "", "autre", "0", Json::array({"s1"})), nulle},
      {"an unreadable amount with a station", saisie(true, "Alpha", "", "autre", "cinquante", Json::array({"s1"})), nulle},
      {"another amount of 0 without station", saisie(true, "Alpha", "", "autre", "0", Json::array()), aucune},
      {"a change, whose amount is not asked", saisie(false, "Alpha", "", "autre", "", Json::array()), aucune},
      {"a name of blanks", saisie(true, "  ", "", "5000", "", Json::array()), sansNom},
  };
  for (const Cas& c : cas) EXPECT_EQ(saisieDeLApporteur(c.saisie)["erreurs"], c.erreurs) << c.nom;
  // Only the presence of an error is checked for the short number, not its wording.
  EXPECT_FALSE(saisieDeLApporteur(saisie(true, "Alpha", "6221", "5000", "", Json::array()))["erreurs"]["telephone"].is_null());
}

TEST(SaisieDeLApporteur, ReadsTheChosenAmountInCentimesAndSaysHowManyStations) {
  const Json une = saisieDeLApporteur(saisie(true, " Alpha Diallo ", "622 10 20 30", "5000", "", Json::array({"s1"})));
  // The name loses its outer blanks, the phone its inner ones, and the chosen amount becomes a
  // number.
  EXPECT_EQ(une["apporteur"], (Json{{"nom", "Alpha Diallo"}, {"telephone", "622102030"},
                                    {"stations", Json::array({{{"id", "s1"}, {"parLitre", 5000}}})}}));
  EXPECT_EQ(une["confirmation"], "Personne qui rapporte l'affaire enregistrée : Alpha Diallo, une station.");
  const Json autre = saisieDeLApporteur(saisie(true, "Alpha", "", "autre", "37,5", Json::array({"s1", "s2"})));
  // The decimal comma is accepted: 37,5 GNF × 100 = 3750 centimes, given to the second station as
  // to the first.
  EXPECT_EQ(autre["apporteur"]["stations"][1]["parLitre"], 3750);
  EXPECT_EQ(autre["confirmation"], "Personne qui rapporte l'affaire enregistrée : Alpha, 2 stations.");
  EXPECT_EQ(saisieDeLApporteur(saisie(false, "Alpha", "", "", "", Json::array()))["confirmation"], "Fiche de Alpha modifiée.");
  const Json choix = montantsAOffrir();
  EXPECT_EQ(choix.size(), 3u);
  EXPECT_EQ(choix[0]["libelle"], "50 GNF");
  // The last choice carries the same word that saisieDeLApporteur recognises as a free amount; the
  // two must stay in step.
  EXPECT_EQ(choix[2]["valeur"], "autre");
}

}  // namespace
}  // namespace ambrelune::marketeur
