/*
 * Checks how the program's arguments become options. lireLaCommande answers with a commande, a
 * variant holding the options of one command, or with an erreur to show; the tests look at
 * commande before taking the expected alternative out of it. A leading word such as demo or
 * emetteur picks the command, and arguments that start with an option describe serving.
 * lireLEcoute, which splits the listening address, is also tested alone.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace ambrelune::serveur {
namespace {

TEST(Options, ServingReadsTheFolderTheAddressTheWebAndRepeatedOrigins) {
  // --origine adds up when repeated, whereas a second --donnees is refused.
  const auto lecture = lireLaCommande({"--donnees", "/srv/a", "--ecoute", "0.0.0.0:0", "--web", "web/dist",
                                       "--origine", "http://127.0.0.1:5173", "--origine", "http://localhost:5173"});
  ASSERT_TRUE(lecture.commande) << lecture.erreur;
  const auto& o = std::get<OptionsServir>(*lecture.commande);
  EXPECT_EQ(o.donnees, "/srv/a");
  EXPECT_EQ(o.adresse, "0.0.0.0");
  EXPECT_EQ(o.port, 0);
  EXPECT_EQ(o.web, std::filesystem::path("web/dist"));
  EXPECT_EQ(o.origines.size(), 2U);

  const auto defaut = std::get<OptionsServir>(*lireLaCommande({"--donnees", "d"}).commande);
  EXPECT_EQ(defaut.adresse, "127.0.0.1");
  EXPECT_EQ(defaut.port, 8080);
}

TEST(Options, CompanyCreationAndDemonstrationAndHelp) {
  const auto creation = lireLaCommande({"societe", "creer", "--donnees", "d", "--code", "keroval", "--nom", "Keroval",
                                        "--modules", "marketeur,transport", "--administrateur", "Awa Camara",
                                        "--telephone", "622102030"});
  ASSERT_TRUE(creation.commande) << creation.erreur;
  const auto& c = std::get<OptionsCreation>(*creation.commande);
  // The outer parentheses are needed: the preprocessor would take the comma between the braces for
  // one between macro arguments.
  EXPECT_EQ(c.modules, (std::vector<std::string>{"marketeur", "transport"}));
  EXPECT_EQ(c.telephone, "622102030");
  EXPECT_EQ(std::get<OptionsDemo>(*lireLaCommande({"demo", "--donnees", "d"}).commande).maintenant, std::nullopt);
  const auto demo = lireLaCommande({"demo", "--donnees", "d", "--maintenant", "2026-11-09T10:52:00.000Z"});
  ASSERT_TRUE(demo.commande) << demo.erreur;
  // Milliseconds since 1970 in UTC: 20,766 days of 86,400 s, plus 39,120 s for 10:52, times 1000.
  EXPECT_EQ(std::get<OptionsDemo>(*demo.commande).maintenant, 1'794'221'520'000);
  // Help is given even though societe without creer would otherwise be a mistake.
  EXPECT_TRUE(std::holds_alternative<Aide>(*lireLaCommande({"societe", "--help"}).commande));
}

TEST(Options, ChangingTheIssuingDeskNamesTheCompanyAndOptionallyTheWorkstation) {
  const auto liste = lireLaCommande({"emetteur", "--donnees", "d", "--societe", "keroval"});
  ASSERT_TRUE(liste.commande) << liste.erreur;
  EXPECT_EQ(std::get<OptionsEmetteur>(*liste.commande).appareil, std::nullopt);
  const auto changement = std::get<OptionsEmetteur>(
      *lireLaCommande({"emetteur", "--donnees", "d", "--societe", "keroval", "--appareil", "a8098c1a"}).commande);
  EXPECT_EQ(changement.societe, "keroval");
  EXPECT_EQ(changement.appareil, "a8098c1a");
}

TEST(Options, MistakesAreSaidNotThrown) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string erreur;
  };
  // Messages are compared whole. An unknown option is reported before a missing one: the case with
  // --mot-de-passe also lacks --donnees. Port 65536 is one above the highest.
  const Cas cas[] = {
      {{}, "il manque --donnees"},
      {{"--ecoute", "127.0.0.1:80"}, "il manque --donnees"},
      {{"--donnees"}, "il manque la valeur de --donnees"},
      {{"--donnees", "d", "--port", "80"}, "option inconnue : --port"},
      {{"--donnees", "d", "--donnees", "e"}, "l'option --donnees est donnée deux fois"},
      {{"--donnees", "d", "--ecoute", "127.0.0.1:65536"}, "--ecoute s'écrit ADRESSE:PORT, comme 127.0.0.1:8080"},
      {{"societe", "supprimer"}, "la commande s'écrit « societe creer … »"},
      {{"societe", "creer", "--donnees", "d", "--code", "k"}, "il manque --nom"},
      {{"societe", "creer", "--mot-de-passe", "secret"}, "option inconnue : --mot-de-passe"},
      {{"emetteur", "--donnees", "d"}, "il manque --societe"},
      {{"demo", "--donnees", "d", "--maintenant", "09/11/2026"}, "--maintenant s'écrit comme 2026-11-09T10:52:00.000Z"},
  };
  for (const Cas& c : cas) {
    const auto lecture = lireLaCommande(c.arguments);
    EXPECT_FALSE(lecture.commande);
    EXPECT_EQ(lecture.erreur, c.erreur);
  }
}

TEST(Options, TheListeningAddressTakesIPv4NamesAndBracketedIPv6) {
  EXPECT_EQ(lireLEcoute("127.0.0.1:8080"), std::make_pair(std::string("127.0.0.1"), 8080));
  EXPECT_EQ(lireLEcoute("[::1]:0"), std::make_pair(std::string("::1"), 0));
  EXPECT_EQ(lireLEcoute("localhost:65535"), std::make_pair(std::string("localhost"), 65535));
  // The port must be digits to the end, so 8o80 gives nothing rather than port 8. 123456 exceeds
  // 65535, and :8080 has no host.
  for (const char* faux : {"8080", ":8080", "127.0.0.1:", "127.0.0.1:-1", "127.0.0.1:8o80", "127.0.0.1:123456"}) {
    EXPECT_EQ(lireLEcoute(faux), std::nullopt) << faux;
  }
}

}  // namespace
}  // namespace ambrelune::serveur
