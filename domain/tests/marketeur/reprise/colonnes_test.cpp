/*
 * Checks the first steps of importing a file from an earlier tool: titles are normalised, columns
 * are matched to fields, missing required fields are listed, and cells are read as whole numbers
 * or days. A match is a list with one entry per column, in file order, where an empty entry means
 * the column feeds no field.
 */
#include "marketeur/reprise/colonnes.h"

#include <gtest/gtest.h>

#include "marketeur/reprise/normaliser.h"
#include "marketeur/reprise/valeurs_du_fichier.h"

namespace ambrelune::marketeur {
namespace {

TEST(Normaliser, KeepsRunsOfLettersAndDigitsWithoutAccents) {
  const std::pair<const char*, const char*> cas[] = {
      {"N°", "n"},
      {"  Quantité (en litres) ", "quantite en litres"},
      {"DÉLAI-de_paiement", "delai de paiement"},
      {"N'Zérékoré", "n zerekore"},
      {"Qté", "qte"},
      {"KVR/26/037", "kvr 26 037"},
      {"\xE2\x80\xAF", ""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(normaliser(texte), attendu) << texte;
}

// A field is given once: "Date" takes the date, so "Date du bon" after it feeds nothing. The same
// title can mean different fields by kind of file, as "Fournisseur" is the issuer among invoices
// and the name among carriers.
TEST(ReconnaitreLesColonnes, GivesEachFieldToTheFirstColumnThatNamesIt) {
  EXPECT_EQ(reconnaitreLesColonnes(SorteDeReprise::bons, {"N°", "Date", "Date du bon", "Qté", "Chauffeur", "Station"}),
            (Correspondance{"numero", "date", std::nullopt, "litres", std::nullopt, "client"}));
  EXPECT_EQ(reconnaitreLesColonnes(SorteDeReprise::factures, {"Fournisseur", "N°", "Payé le", "Délai"}),
            (Correspondance{"emetteur", "numero", "payee", "delai"}));
  EXPECT_EQ(reconnaitreLesColonnes(SorteDeReprise::clients, {"Raison sociale", "Client", "Tél."}),
            (Correspondance{"nom", std::nullopt, "telephone"}));
  EXPECT_EQ(reconnaitreLesColonnes(SorteDeReprise::fournisseurs, {"Fournisseur", "TVA", "Mode"}),
            (Correspondance{"nom", "cle_tva", "mode"}));
}

// The first argument is the field found from the title, the second the one now set; a column
// counts as recognised while both agree.
TEST(EtatsDesColonnes, SayWhatTheUserChoseAndSumUp) {
  EXPECT_EQ(etatDeLaColonne("date", "date"), EtatDeColonne::reconnue);
  EXPECT_EQ(etatDeLaColonne(std::nullopt, "date"), EtatDeColonne::choisie);
  EXPECT_EQ(etatDeLaColonne("date", "client"), EtatDeColonne::choisie);
  EXPECT_EQ(etatDeLaColonne("date", std::nullopt), EtatDeColonne::laissee);
  using enum EtatDeColonne;
  // The word "colonne" goes with the recognised count alone, groups with none are dropped, and the
  // wording agrees with each number.
  EXPECT_EQ(phraseDesColonnes({reconnue, reconnue, choisie, laissee, laissee}),
            "2 colonnes reconnues d'elles-mêmes, 1 choisie par vous, 2 laissées de côté");
  EXPECT_EQ(phraseDesColonnes({reconnue, choisie, choisie}), "1 colonne reconnue d'elle-même, 2 choisies par vous");
  EXPECT_EQ(phraseDesColonnes({laissee}), "1 laissée de côté");
  EXPECT_EQ(phraseDesColonnes({}), "");
}

// The payment delay is unmatched here too but not listed, since it is not required.
TEST(ChampsManquants, AreTheRequiredFieldsNoColumnFeeds) {
  std::vector<std::string> manquants;
  for (const ChampDeReprise& c : champsManquants(SorteDeReprise::factures, {"numero", std::nullopt, "date", "objet"})) {
    manquants.emplace_back(c.id);
  }
  EXPECT_EQ(manquants, (std::vector<std::string>{"emetteur", "montant"}));
  EXPECT_TRUE(champsManquants(SorteDeReprise::fournisseurs, {"nom"}).empty());
}

// Decimals pass when they are all zeros: "38 000,0" gives 38000, while "38 000,5" is refused
// rather than rounded. A number too big for 64 bits is refused as well. Dates are read day first,
// a two-digit year 26 becomes 2026, and 30 February is rejected.
TEST(ValeursDuFichier, ReadWholeNumbersAndDaysAsEarlierToolsWroteThem) {
  const std::pair<const char*, std::optional<std::int64_t>> entiers[] = {
      {"38 000", 38000}, {"38000", 38000}, {"38 000,0", 38000}, {"38000.00", 38000}, {"12,", 12},
      {"38 000,5", std::nullopt}, {"-5", std::nullopt}, {"", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& [texte, attendu] : entiers) EXPECT_EQ(entierDuFichier(texte), attendu) << texte;
  const std::pair<const char*, std::optional<std::string>> dates[] = {
      {" 2026-01-05 ", "2026-01-05"}, {"05/01/2026", "2026-01-05"}, {"5/1/26", "2026-01-05"},
      {"2026-02-30", std::nullopt},   {"05/01", std::nullopt},      {"demain", std::nullopt},
  };
  for (const auto& [texte, attendu] : dates) EXPECT_EQ(dateDuFichier(texte), attendu) << texte;
}

}  // namespace
}  // namespace ambrelune::marketeur
