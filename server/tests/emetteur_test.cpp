// A change of issuing desk: another workstation numbers the delivery notes, and the sequence continues
// after the last note the former desk said it numbered.
#include <gtest/gtest.h>

#include "emetteur/changement_d_emetteur.h"
#include "hasard.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

constexpr const char* NOUVEAU_POSTE = "a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a";
constexpr const char* INSTANT = "2026-11-10T08:00:00.000Z";

// A marketer company whose issuing desk signed in first, then another workstation and a phone.
struct Bureau : SocieteDeTest {
  explicit Bureau(NouvelleSociete societe = societeKeroval()) : SocieteDeTest(std::move(societe)) {
    jetonDuPoste = jeton();
    jeton(MOT_DE_PASSE, NOUVEAU_POSTE);
    jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone");
  }

  // What the former desk says of its last note.
  void direLeDernierBon(const Json& dernierBon) {
    // An upload without lots still carries the last note, and a null one says nothing about it.
    const Reponse r =
        appeler("POST", "/api/sync/remontee", {{"lots", Json::array()}, {"dernierBon", dernierBon}}, jetonDuPoste);
    // A setup that fails throws, so that it is not mistaken for a wrong result of the change
    // itself.
    if (r.statut != 200) throw std::logic_error(r.corps);
  }

  // Delivery notes the server holds, by year and number.
  void bonsRecus(std::int64_t annee, std::initializer_list<std::int64_t> numeros) {
    // The rows go straight into the company's database, not through an upload, so a test can leave
    // gaps in the numbers as it likes.
    annuaire.societe("keroval")->ecrire([&](Connexion& c) {
      for (const std::int64_t numero : numeros) {
        creerLigne(c, "bons_livraison", {{"id", nouvelUuid()}, {"abonne_id", abonneId}, {"annee", annee}, {"numero", numero}},
                   INSTANT);
      }
    });
  }

  // Answers either the change made or the sentence that refuses it. `INSTANT` is fixed so that the
  // stored time can be compared exactly.
  std::variant<ChangementDEmetteur, std::string> changer(const char* appareil = NOUVEAU_POSTE) {
    return annuaire.societe("keroval")->ecrire([&](Connexion& c) { return changerDePosteEmetteur(c, appareil, INSTANT); });
  }

  // The row must exist, because the optional is dereferenced without a check.
  Json ligne(const char* table, const std::string& id) {
    return lire([&](Connexion& c) { return *lireLigne(c, table, id); });
  }

  std::string jetonDuPoste;
};

TEST(Emetteur, TheNewDeskContinuesAfterTheFormerDesksLastNote) {
  Bureau s;
  // The former desk numbered up to 40 and the server holds 36 and 37, so the sequence resumes
  // after 40 and 38 to 40 are reported missing. Number 90 belongs to 2025 and must not weigh on
  // 2026, though it is higher.
  s.direLeDernierBon({{"annee", 2026}, {"numero", 40}});
  s.bonsRecus(2026, {36, 37});
  s.bonsRecus(2025, {90});

  const auto resultat = s.changer();
  ASSERT_TRUE(std::holds_alternative<ChangementDEmetteur>(resultat));
  const auto& changement = std::get<ChangementDEmetteur>(resultat);
  EXPECT_EQ(changement.suite, (DernierBon{2026, 40}));
  EXPECT_EQ(changement.manquants, (NumerosManquants{2026, 38, 40}));
  // Both workstations carry the same name here, hence the same words twice in the first sentence.
  EXPECT_EQ(compteRendu(changement),
            "Le poste « Poste du bureau » émet désormais les bons de livraison, à la place de « Poste du bureau ».\n"
            "Les bons de 2026 reprennent après le n° 40.\n"
            "Les n° 38 à 40, numérotés par l'ancien poste, ne sont pas arrivés au serveur : la suite les saute.\n");

  // The former desk loses the role in the same change that gives it to the new one, so two devices
  // never number the same sequence.
  EXPECT_EQ(s.ligne("appareils", POSTE)["emetteur"], 0);
  EXPECT_EQ(s.ligne("appareils", NOUVEAU_POSTE)["emetteur"], 1);
  const Json reglages = s.ligne("reglages_marketeur", s.abonneId);
  EXPECT_EQ(reglages["bons_suite_annee"], 2026);
  EXPECT_EQ(reglages["bons_suite_numero"], 40);
  // The missing range is stored as JSON text in its column, so it is parsed before it is compared.
  EXPECT_EQ(Json::parse(reglages["bons_manquants"].get<std::string>()), Json({{"annee", 2026}, {"de", 38}, {"a", 40}}));
  EXPECT_EQ(reglages["modifie_le"], INSTANT);

  // The new desk's session says so at its next renewal.
  const std::string jeton = s.jeton(MOT_DE_PASSE, NOUVEAU_POSTE);
  EXPECT_EQ(corpsDe(s.appeler("GET", "/api/auth/session", nullptr, jeton))["appareil"]["emetteur"], true);
}

TEST(Emetteur, TheContinuationOnlyEverRaisesTheSequence) {
  struct Cas {
    const char* nom;
    Json dernierBon;                                // what the former desk said
    std::optional<std::pair<int, int>> enPlace;     // a continuation set by an earlier change
    std::optional<DernierBon> suite;
    std::optional<NumerosManquants> manquants;
  };
  // With notes 11 and 12 of 2026 on the server, a continuation at 40 leaves 13 to 40 missing, even
  // when the desk says 20 or nothing. The year counts before the number: 2027/2 replaces 2026/40,
  // and as no note of 2027 arrived the gap starts at 1. In the last case the two notes are there
  // too, but without a word from the desk or an earlier continuation they set none.
  const Cas cas[] = {
      {"every note arrived", {{"annee", 2026}, {"numero", 12}}, std::nullopt, DernierBon{2026, 12}, std::nullopt},
      {"the former desk said nothing", nullptr, std::pair{2026, 40}, DernierBon{2026, 40}, NumerosManquants{2026, 13, 40}},
      {"a higher continuation of the year stays", {{"annee", 2026}, {"numero", 20}}, std::pair{2026, 40},
       DernierBon{2026, 40}, NumerosManquants{2026, 13, 40}},
      {"a new year replaces the old one", {{"annee", 2027}, {"numero", 2}}, std::pair{2026, 40}, DernierBon{2027, 2},
       NumerosManquants{2027, 1, 2}},
      {"nothing numbered yet", nullptr, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Bureau s;
    s.direLeDernierBon(c.dernierBon);
    s.bonsRecus(2026, {11, 12});
    if (c.enPlace) {
      // Writes the continuation directly, as an earlier change would have left it, instead of
      // playing a whole change first.
      s.executer("UPDATE reglages_marketeur SET bons_suite_annee = " + std::to_string(c.enPlace->first) +
                 ", bons_suite_numero = " + std::to_string(c.enPlace->second));
    }
    // A refusal here would make `std::get` throw, which fails the test at once.
    const auto changement = std::get<ChangementDEmetteur>(s.changer());
    EXPECT_EQ(changement.suite, c.suite);
    EXPECT_EQ(changement.manquants, c.manquants);
    const Json reglages = s.ligne("reglages_marketeur", s.abonneId);
    // An empty `Json()` is null: without a continuation the column must stay null, not become
    // zero.
    EXPECT_EQ(reglages["bons_suite_numero"], c.suite ? Json(c.suite->numero) : Json());
    EXPECT_EQ(reglages["bons_manquants"].is_null(), !c.manquants);
  }
}

TEST(Emetteur, OnlyAnotherWorkstationOfAMarketerCanBecomeTheDesk) {
  struct Cas {
    const char* nom;
    bool marketeur;
    const char* appareil;
    const char* refus;
  };
  // The last case names a known workstation that would do for a marketer, so the missing module
  // alone explains its refusal. `POSTE` is refused because it signed in first and already holds
  // the role.
  const Cas cas[] = {
      {"un téléphone", true, TELEPHONE_PORTABLE,
       "Cet appareil est un téléphone : seul un poste du bureau émet les bons de livraison."},
      {"un appareil inconnu", true, "0d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6",
       "Aucun appareil de cette société ne porte cet identifiant."},
      {"le poste émetteur lui-même", true, POSTE, "Ce poste émet déjà les bons de livraison."},
      {"un transporteur", false, NOUVEAU_POSTE,
       "Cette société n'a pas le module marketeur : aucun poste n'y émet de bons de livraison."},
  };
  for (const Cas& c : cas) {
    NouvelleSociete societe = SocieteDeTest::societeKeroval();
    societe.marketeur = c.marketeur;
    // A company that is not a marketer gets the transport module instead, so it still has one.
    societe.transport = !c.marketeur;
    Bureau s(societe);
    const auto resultat = s.changer(c.appareil);
    ASSERT_TRUE(std::holds_alternative<std::string>(resultat)) << c.nom;
    EXPECT_EQ(std::get<std::string>(resultat), c.refus) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::serveur
