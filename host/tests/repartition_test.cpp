/*
 * Sends named commands with JSON arguments through repartir_les_commandes and checks what is
 * answered and what reaches the printer. The fixture supplies fake services that record their
 * calls, and a task queue that runs only when the test says so. This separates three moments:
 * recognising the name, checking the arguments, and doing the work, which for an update may happen
 * in a later task.
 */
#include "repartition.h"

#include <gtest/gtest.h>

#include <vector>

#include "commandes_mise_a_jour.h"
#include "refus_du_pont.h"

namespace ambrelune::hote {
namespace {

// An update server that never publishes anything.
struct RienDePublie : ClientHttp {
  // A 204 means that nothing is published, so a preparation succeeds with null and no file is ever
  // fetched.
  OuEchec<ReponseHttp> obtenir(const std::string&, std::size_t) override { return ReponseHttp{204, {}}; }
};

// What one call answered, and what the fake printer saw.
struct Issue {
  // connue is what the dispatcher returned, and reponses counts both kinds of answer, which
  // catches a call answered twice or not at all.
  bool connue = false;
  std::optional<Json> resultat;
  std::optional<std::string> refus;
  int reponses = 0;
};

class Repartition : public ::testing::Test {
 protected:
  // Makes the call, then runs the tasks it queued, so the result is complete on return. The
  // callbacks hold a reference to the local issue, so those tasks must run before this function
  // ends.
  Issue appeler(std::string_view commande, const Json& arguments) {
    Issue issue;
    const Repondre repondre{
        [&issue](const Json& resultat) {
          issue.resultat = resultat;
          ++issue.reponses;
        },
        [&issue](const std::string& erreur) {
          issue.refus = erreur;
          ++issue.reponses;
        },
    };
    issue.connue = repartir_les_commandes(services, commande, arguments, repondre);
    for (auto& tache : taches) tache();
    taches.clear();
    return issue;
  }

  MiseAJourPrete prete;
  RienDePublie rienDePublie;
  // Declared after rienDePublie, whose reference it receives, and before services, which points to
  // it. Members are built in this order and destroyed in reverse.
  ComposantDeMiseAJour miseAJour{"http://127.0.0.1:1/latest.json", "clé", "0.1.1", rienDePublie,
                                 [](std::span<const std::uint8_t>) { return std::optional<std::string>(); }};
  std::vector<std::vector<std::uint8_t>> imprimes;
  std::vector<std::optional<std::string>> imprimantesDemandees;
  // Printing fails by default; a test sets this to null to make it succeed.
  std::optional<std::string> erreurDImpression = "Aucune imprimante n'est installée sur ce poste.";
  bool imprimanteOuverte = false;
  std::vector<std::function<void()>> taches;
  // Both printer functions add the requested name to imprimantesDemandees, so an empty list means
  // that neither was called. The lambdas read the fixture's members at each call, which lets a
  // test change the outcome midway.
  Services services{
      [this](const std::optional<std::string>& imprimante) {
        imprimantesDemandees.push_back(imprimante);
        return imprimanteOuverte;
      },
      [this](std::span<const std::uint8_t> octets, const std::optional<std::string>& imprimante) {
        imprimes.emplace_back(octets.begin(), octets.end());
        imprimantesDemandees.push_back(imprimante);
        return erreurDImpression;
      },
      &prete,
      [this](std::function<void()> tache) { taches.push_back(std::move(tache)); },
      &miseAJour,
  };
};

// Names are matched exactly, including case and trailing spaces. An unknown one returns false
// without answering, which leaves the caller free to deal with it.
TEST_F(Repartition, UnNomQuiNEstPasLUnDesQuatreNestNiTraiteNiRepondu) {
  for (const char* nom : {"Imprimer", "imprimer ", "imprime", "", "plugin:updater|check", "imprimante_pretes"}) {
    const Issue issue = appeler(nom, Json::object());
    EXPECT_FALSE(issue.connue) << nom;
    EXPECT_EQ(issue.reponses, 0) << nom;
  }
  EXPECT_TRUE(imprimantesDemandees.empty());
}

// A known command with bad arguments still counts as handled: it returns true and answers once,
// with a refusal naming the argument and the command.
TEST_F(Repartition, UnArgumentManquantOuMalTypeRejetteLAppelSansRienToucher) {
  struct Cas {
    const char* nom;
    const char* commande;
    const char* arguments;  // JSON
    const char* argument;
  };
  // A byte must be a JSON integer from 0 to 255, so 300, -1, 1.5, true and "27" are all refused,
  // as is a list that holds just one of them. The rows about imprimante use valid bytes or a
  // command that needs none, so that the check gets as far as the name.
  const Cas cas[] = {
      {"octets absent", "imprimer", "{}", "octets"},
      {"sans arguments", "imprimer", "null", "octets"},
      {"arguments en liste", "imprimer", "[[27]]", "octets"},
      {"octets nul", "imprimer", R"({"octets":null})", "octets"},
      {"octets en texte", "imprimer", R"({"octets":"ABC"})", "octets"},
      {"octet de 300", "imprimer", R"({"octets":[27,300]})", "octets"},
      {"octet négatif", "imprimer", R"({"octets":[-1]})", "octets"},
      {"octet à virgule", "imprimer", R"({"octets":[1.5]})", "octets"},
      {"octet booléen", "imprimer", R"({"octets":[true]})", "octets"},
      {"octet en texte", "imprimer", R"({"octets":["27"]})", "octets"},
      {"octets en objet", "imprimer", R"({"octets":{"0":27}})", "octets"},
      {"imprimante en nombre", "imprimer", R"({"octets":[27],"imprimante":3})", "imprimante"},
      {"imprimante en liste", "imprimante_prete", R"({"imprimante":["EPSON"]})", "imprimante"},
  };
  for (const auto& c : cas) {
    const Issue issue = appeler(c.commande, Json::parse(c.arguments));
    EXPECT_TRUE(issue.connue) << c.nom;
    EXPECT_EQ(issue.refus, argumentInvalide(c.argument, c.commande)) << c.nom;
    EXPECT_EQ(issue.reponses, 1) << c.nom;
  }
  EXPECT_TRUE(imprimantesDemandees.empty());
}

// An empty list is well formed, so it gets its own sentence instead of the one for an invalid
// argument.
TEST_F(Repartition, RienAImprimerEstRefuseAvantToutAppelDeLImprimante) {
  const Issue issue = appeler("imprimer", Json::parse(R"({"octets":[]})"));
  EXPECT_EQ(issue.refus, std::string(RIEN_A_IMPRIMER));
  EXPECT_TRUE(imprimes.empty());
}

TEST_F(Repartition, ImprimerPasseLesOctetsTelsQuelsEtRepondNulOuLaPhraseDeLImprimante) {
  // Includes 0 and 255, the two ends of the range, and a zero in the middle that must not cut the
  // data short.
  const Issue echec = appeler("imprimer", Json::parse(R"({"octets":[27,64,0,255]})"));
  EXPECT_EQ(echec.refus, "Aucune imprimante n'est installée sur ce poste.");

  erreurDImpression = std::nullopt;
  const Issue imprime = appeler("imprimer", Json::parse(R"({"octets":[65],"imprimante":"EPSON LQ"})"));
  // Success is a JSON null, which differs from an empty resultat, where no answer came.
  EXPECT_EQ(imprime.resultat, Json(nullptr));
  EXPECT_FALSE(imprime.refus);

  const std::vector<std::vector<std::uint8_t>> attendus{{27, 64, 0, 255}, {65}};
  EXPECT_EQ(imprimes, attendus);
  EXPECT_EQ(imprimantesDemandees, (std::vector<std::optional<std::string>>{std::nullopt, "EPSON LQ"}));
}

// Missing arguments and an explicit null both reach the printer function as an empty optional. A
// closed printer is a normal answer of false, not a refusal.
TEST_F(Repartition, ImprimantePreteRepondVraiOuFauxEtNulVautLImprimanteParDefaut) {
  EXPECT_EQ(appeler("imprimante_prete", nullptr).resultat, Json(false));
  imprimanteOuverte = true;
  EXPECT_EQ(appeler("imprimante_prete", Json::parse(R"({"imprimante":null})")).resultat, Json(true));
  EXPECT_EQ(appeler("imprimante_prete", Json::parse(R"({"imprimante":"EPSON"})")).resultat, Json(true));
  EXPECT_EQ(imprimantesDemandees, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "EPSON"}));
}

TEST_F(Repartition, PreparerLaMiseAJourRepondDepuisUneTacheEtNulQuandRienNEstPlusRecent) {
  // Fails the test if it is called at all. The queue is then cleared without being run, so this
  // checks that the dispatcher itself only queues the work and does not answer on the spot.
  const Repondre muet{[](const Json&) { FAIL() << "réponse avant la tâche"; },
                      [](const std::string&) { FAIL() << "réponse avant la tâche"; }};
  EXPECT_TRUE(repartir_les_commandes(services, "preparer_la_mise_a_jour", nullptr, muet));
  EXPECT_EQ(taches.size(), 1u);
  taches.clear();

  const Issue issue = appeler("preparer_la_mise_a_jour", nullptr);
  EXPECT_EQ(issue.resultat, Json(nullptr));
  EXPECT_EQ(issue.reponses, 1);
}

// Nothing was prepared, and a refused installation changes nothing, so the second call gets the
// same answer as the first.
TEST_F(Repartition, InstallerSansMiseAJourPreteRejetteAChaqueFois) {
  for (int fois = 0; fois < 2; ++fois) {
    const Issue issue = appeler("installer_la_mise_a_jour", nullptr);
    EXPECT_EQ(issue.refus, std::string(AUCUNE_MISE_A_JOUR_PRETE));
  }
}

// The two pointers are removed one at a time, and the refusal names the one that is absent:
// "prete" for the state, "app" for the component.
TEST_F(Repartition, SansEtatGereOuSansComposantLesCommandesDeMiseAJourSontRefusees) {
  services.prete = nullptr;
  for (const char* commande : {"preparer_la_mise_a_jour", "installer_la_mise_a_jour"}) {
    const Issue issue = appeler(commande, nullptr);
    EXPECT_EQ(issue.refus, etatAbsent("prete", commande)) << commande;
    EXPECT_TRUE(taches.empty());
  }
  // Put back so that the second half tests the missing component alone.
  services.prete = &prete;
  services.miseAJour = nullptr;
  for (const char* commande : {"preparer_la_mise_a_jour", "installer_la_mise_a_jour"}) {
    const Issue issue = appeler(commande, nullptr);
    EXPECT_EQ(issue.refus, etatAbsent("app", commande)) << commande;
    EXPECT_TRUE(taches.empty());
  }
}

}  // namespace
}  // namespace ambrelune::hote
