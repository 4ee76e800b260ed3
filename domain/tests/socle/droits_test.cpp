/*
 * Checks which zones and gestures a company's modules offer, and what a stored profile row allows.
 * Modules are a pair of flags that select the zones and gestures, with labels that can change with
 * them. A profile row is read into rights, which are then asked for a level or a gesture, or
 * written back as JSON; the tests compare that JSON to see what was kept. The last test ties the
 * map from tables to zones to the zones that exist.
 */
#include "socle/droits.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

// The first flag is the marketer's module, the second the haulier's.
constexpr ModulesDuProfil MARKETEUR{true, false};
constexpr ModulesDuProfil TRANSPORT{false, true};
constexpr ModulesDuProfil LES_DEUX{true, true};

// The views are used after the vector given here is gone, as in the last test, so the keys must
// refer to text that outlives it.
std::vector<std::string_view> cles(const std::vector<Zone>& zones) {
  std::vector<std::string_view> resultat;
  for (const Zone& z : zones) resultat.push_back(z.cle);
  return resultat;
}

TEST(Droits, TheZonesAreThoseOfTheCompanysModulesMarketerFirst) {
  const auto marketeur = zonesDe(MARKETEUR);
  const auto transport = zonesDe(TRANSPORT);
  const auto lesDeux = zonesDe(LES_DEUX);
  // The sizes are asserted because the lines below index into the lists. 17 and 8 make 25: with
  // both modules no zone is merged or dropped, and index 17 is the first of the haulier's.
  ASSERT_EQ(marketeur.size(), 17u);
  ASSERT_EQ(transport.size(), 8u);
  ASSERT_EQ(lesDeux.size(), 25u);
  EXPECT_EQ(marketeur.front().cle, "bons_commande");
  EXPECT_EQ(marketeur.back().cle, "reprise");
  EXPECT_EQ(transport.front().cle, "voyages");
  EXPECT_EQ(lesDeux[17].cle, "voyages");
  EXPECT_EQ(lesDeux[17].groupe, "Le travail");
  EXPECT_EQ(lesDeux[6].libelle, "Ceux qui rapportent l'affaire");
  EXPECT_TRUE(zonesDe({}).empty());
}

TEST(Droits, TheGesturesOfferedAndTheirLabelsFollowTheModules) {
  struct Cas {
    const char* nom;
    ModulesDuProfil modules;
    std::vector<std::pair<Geste, std::string_view>> attendus;
  };
  // The same gesture can carry another label: annuler speaks of a règlement for the marketer and
  // of a facture for the haulier. Printing delivery notes is offered to the marketer alone.
  const Cas cas[] = {
      {"marketer",
       MARKETEUR,
       {{Geste::imprimer_bons, "Imprimer les bons de livraison"},
        {Geste::annuler, "Annuler un règlement ou une charge"},
        {Geste::fiches, "Supprimer ou désactiver une fiche"},
        {Geste::comptes, "Gérer les comptes et les profils"}}},
      {"haulier",
       TRANSPORT,
       {{Geste::annuler, "Annuler une facture ou un paiement"},
        {Geste::fiches, "Supprimer ou désactiver une fiche"},
        {Geste::comptes, "Gérer les comptes et les profils"}}},
  };
  for (const Cas& c : cas) {
    const auto gestes = gestesDe(c.modules);
    // Stops before the loop if the sizes differ, since gestes and the expected list are read with
    // the same index.
    ASSERT_EQ(gestes.size(), c.attendus.size()) << c.nom;
    for (std::size_t i = 0; i < gestes.size(); ++i) {
      EXPECT_EQ(gestes[i].geste, c.attendus[i].first) << c.nom;
      EXPECT_EQ(gestes[i].libelle, c.attendus[i].second) << c.nom;
    }
  }
  EXPECT_EQ(gestesDe(LES_DEUX).size(), 4u);
}

TEST(Droits, AProfileRowIsReadLeniently) {
  struct Cas {
    const char* nom;
    Json profil;
    const char* zones;   // as stored back
    const char* gestes;
  };
  // Both columns may hold JSON text or values already parsed. Faults cost only the entry
  // concerned: "tout" and 3 are dropped, while "aucun" is a real level and stays. A column of the
  // wrong shape, unreadable or missing gives nothing, without an exception. Zones are written back
  // in the order given, clients before charges.
  const Cas cas[] = {
      {"JSON texts", {{"zones", R"({"clients":"saisie","charges":"lecture"})"}, {"gestes", R"(["fiches"])"}},
       R"({"clients":"saisie","charges":"lecture"})", R"(["fiches"])"},
      {"values taken as they are", {{"zones", {{"clients", "lecture"}}}, {"gestes", {"annuler", "comptes"}}},
       R"({"clients":"lecture"})", R"(["annuler","comptes"])"},
      {"unknown levels and gestures dropped",
       {{"zones", R"({"clients":"tout","voyages":"aucun","charges":3})"}, {"gestes", R"(["voler","comptes",1])"}},
       R"({"voyages":"aucun"})", R"(["comptes"])"},
      {"unreadable JSON is nothing", {{"zones", "{clients"}, {"gestes", "[comptes"}}, "{}", "[]"},
      {"a list is not zones, an object is not gestures",
       {{"zones", R"(["saisie"])"}, {"gestes", R"({"comptes":true})"}}, "{}", "[]"},
      {"missing columns", {{"nom", "Vide"}}, "{}", "[]"},
      {"no row", Json(), "{}", "[]"},
  };
  for (const Cas& c : cas) {
    const DroitsDuProfil droits = droitsDuProfil(c.profil);
    EXPECT_EQ(zonesEnJson(droits).dump(), c.zones) << c.nom;
    EXPECT_EQ(gestesEnJson(droits).dump(), c.gestes) << c.nom;
  }
}

TEST(Droits, AZoneNotGivenHasNoAccess) {
  const DroitsDuProfil droits = droitsDuProfil({{"zones", R"({"clients":"saisie"})"}, {"gestes", "[]"}});
  // A zone left out of the row reads as aucun, so rights have to be granted by name.
  EXPECT_EQ(niveauDe(droits, "clients"), Niveau::saisie);
  EXPECT_EQ(niveauDe(droits, "charges"), Niveau::aucun);
  EXPECT_FALSE(aLeGeste(droits, Geste::comptes));
}

TEST(Droits, LevelsAndGesturesHaveTheirKeysAndLabels) {
  EXPECT_EQ(libelleDuNiveau(Niveau::aucun), "Aucun accès");
  EXPECT_EQ(libelleDuNiveau(Niveau::saisie), "Saisie");
  EXPECT_EQ(niveauDepuisCle("lecture"), Niveau::lecture);
  // Keys are matched exactly, capitals included; an unknown one gives no value, not a default
  // level.
  EXPECT_EQ(niveauDepuisCle("Lecture"), std::nullopt);
  EXPECT_EQ(gesteDepuisCle("imprimer_bons"), Geste::imprimer_bons);
  EXPECT_EQ(cleDuGeste(Geste::comptes), "comptes");
}

TEST(Droits, EveryZoneNamedForATableIsAZone) {
  const auto zones = cles(zonesDe(LES_DEUX));
  // A zone misspelt in the map would match no zone a profile can be given, so each name is looked
  // up among those of both modules.
  for (const auto& [table, zonesDeLaTable] : ZONES_DES_TABLES) {
    for (const std::string_view zone : zonesDeLaTable) {
      EXPECT_NE(std::find(zones.begin(), zones.end(), zone), zones.end()) << table << " : " << zone;
    }
  }
  // A table added to or removed from the map changes this count, and profils must stay out of it.
  EXPECT_EQ(ZONES_DES_TABLES.size(), 47u);
  EXPECT_FALSE(ZONES_DES_TABLES.contains("profils"));
}

}  // namespace
}  // namespace ambrelune::socle
