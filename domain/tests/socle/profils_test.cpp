#include "socle/profils.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

constexpr ModulesDeLAbonne MARKETEUR{true, false};
constexpr ModulesDeLAbonne TRANSPORT{false, true};
constexpr ModulesDeLAbonne LES_DEUX{true, true};

// A `profils` row as the server stores a profile: rights as JSON text.
Json ligneDe(std::string_view fourni, const DroitsDuProfil& droits) {
  return {{"nom", "P"}, {"fourni", fourni}, {"zones", zonesEnJson(droits).dump()}, {"gestes", gestesEnJson(droits).dump()}};
}

const DefinitionProfilFourni& leFourni(const std::vector<DefinitionProfilFourni>& profils, std::string_view cle) {
  for (const auto& p : profils) {
    if (p.fourni == cle) return p;
  }
  throw std::logic_error("profil fourni absent");
}

TEST(ProfilsFournis, EachModuleSetGetsItsProfilesInOrder) {
  struct Cas {
    const char* nom;
    ModulesDeLAbonne modules;
    std::vector<std::string_view> fournis;
  };
  const Cas cas[] = {
      {"marketer", MARKETEUR, {"direction", "operationnel", "comptable", "suivi"}},
      {"both", LES_DEUX, {"direction", "operationnel", "comptable", "suivi", "terrain"}},
      {"haulier", TRANSPORT, {"direction", "bureau", "terrain"}},
  };
  for (const Cas& c : cas) {
    const auto profils = profilsFournis(c.modules);
    std::vector<std::string_view> fournis;
    for (const auto& p : profils) {
      fournis.push_back(p.fourni);
      EXPECT_EQ(p.droits.zones.size(), zonesDe(c.modules).size()) << c.nom << " " << p.fourni << " lists every zone";
    }
    EXPECT_EQ(fournis, c.fournis) << c.nom;
  }
  const auto profils = profilsFournis(LES_DEUX);
  EXPECT_EQ(profils[1].nom, "Opérationnel");
  EXPECT_EQ(profils[1].description, "Les bons de commande et de livraison, le dépôt, les fiches");
  EXPECT_EQ(profils[4].description, "Les voyages ; le reste en lecture");
}

TEST(ProfilsFournis, GiveTheLevelsOfTheirTable) {
  struct Cas {
    ModulesDeLAbonne modules;
    const char* fourni;
    const char* zone;
    Niveau niveau;
  };
  const Cas cas[] = {
      {LES_DEUX, "direction", "reprise", Niveau::saisie},
      {LES_DEUX, "direction", "reglages_transport", Niveau::saisie},
      {LES_DEUX, "operationnel", "bons_livraison", Niveau::saisie},
      {LES_DEUX, "operationnel", "apporteurs", Niveau::saisie},
      {LES_DEUX, "operationnel", "charges", Niveau::lecture},
      {LES_DEUX, "operationnel", "reglages", Niveau::aucun},
      {LES_DEUX, "operationnel", "voyages", Niveau::saisie},
      {LES_DEUX, "operationnel", "rentabilite", Niveau::lecture},
      {LES_DEUX, "operationnel", "reglages_transport", Niveau::aucun},
      {MARKETEUR, "comptable", "charges", Niveau::saisie},
      {MARKETEUR, "comptable", "resultat", Niveau::lecture},
      {MARKETEUR, "comptable", "reprise", Niveau::aucun},
      {LES_DEUX, "comptable", "factures", Niveau::saisie},
      {LES_DEUX, "comptable", "voyages", Niveau::lecture},
      {LES_DEUX, "suivi", "reglages", Niveau::lecture},
      {TRANSPORT, "bureau", "voyages", Niveau::saisie},
      {TRANSPORT, "bureau", "reglages_transport", Niveau::lecture},
      {TRANSPORT, "bureau", "rentabilite", Niveau::lecture},
      {LES_DEUX, "terrain", "bons_livraison", Niveau::aucun},
      {LES_DEUX, "terrain", "voyages", Niveau::saisie},
      {TRANSPORT, "terrain", "camions", Niveau::lecture},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(niveauDe(leFourni(profilsFournis(c.modules), c.fourni).droits, c.zone), c.niveau)
        << c.fourni << " " << c.zone;
  }
}

TEST(ProfilsFournis, GiveTheirGesturesPrintingOnlyWithTheMarketer) {
  struct Cas {
    ModulesDeLAbonne modules;
    const char* fourni;
    const char* gestes;
  };
  const Cas cas[] = {
      {LES_DEUX, "direction", R"(["imprimer_bons","annuler","fiches","comptes"])"},
      {TRANSPORT, "direction", R"(["annuler","fiches","comptes"])"},
      {MARKETEUR, "operationnel", R"(["imprimer_bons"])"},
      {MARKETEUR, "comptable", R"(["annuler"])"},
      {MARKETEUR, "suivi", "[]"},
      {TRANSPORT, "bureau", R"(["annuler","fiches"])"},
      {TRANSPORT, "terrain", "[]"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(gestesEnJson(leFourni(profilsFournis(c.modules), c.fourni).droits).dump(), c.gestes) << c.fourni;
  }
}

TEST(ResumeDuProfil, SaysTheDescriptionWhileTheProfileIsAsSuppliedElseCounts) {
  const auto profils = profilsFournis(MARKETEUR);
  const DroitsDuProfil comptable = leFourni(profils, "comptable").droits;
  DroitsDuProfil releve = comptable;
  for (auto& [zone, niveau] : releve.zones) {
    if (zone == "resultat") niveau = Niveau::saisie;
  }
  DroitsDuProfil gestesDansLeDesordre = leFourni(profils, "direction").droits;
  std::reverse(gestesDansLeDesordre.gestes.begin(), gestesDansLeDesordre.gestes.end());
  DroitsDuProfil unGesteDePlus = comptable;
  unGesteDePlus.gestes.push_back(Geste::fiches);
  DroitsDuProfil avecUneZoneEtrangere = comptable;
  avecUneZoneEtrangere.zones.emplace_back("voyages", Niveau::saisie);

  struct Cas {
    const char* nom;
    Json profil;
    ModulesDeLAbonne modules;
    const char* resume;
  };
  const Cas cas[] = {
      {"as supplied", ligneDe("comptable", comptable), MARKETEUR, "L'argent et les situations"},
      {"gestures in another order", ligneDe("direction", gestesDansLeDesordre), MARKETEUR, "Tout, et les comptes"},
      {"a zone of another module does not count", ligneDe("comptable", avecUneZoneEtrangere), MARKETEUR,
       "L'argent et les situations"},
      {"one zone raised", ligneDe("comptable", releve), MARKETEUR, "6 zones en saisie, 9 en lecture"},
      {"one gesture more", ligneDe("comptable", unGesteDePlus), MARKETEUR, "5 zones en saisie, 10 en lecture"},
      {"no supplied mark", {{"zones", zonesEnJson(comptable).dump()}, {"gestes", "[]"}}, MARKETEUR,
       "5 zones en saisie, 10 en lecture"},
      {"a mark of another module set", ligneDe("bureau", leFourni(profilsFournis(TRANSPORT), "bureau").droits),
       MARKETEUR, "Aucune zone"},
      {"one zone", {{"zones", R"({"clients":"saisie"})"}, {"gestes", "[]"}}, MARKETEUR, "1 zone en saisie"},
      {"reading only", {{"zones", R"({"clients":"lecture","charges":"lecture"})"}}, MARKETEUR, "2 en lecture"},
      {"unreadable", {{"fourni", "suivi"}, {"zones", "{"}, {"gestes", "["}}, MARKETEUR, "Aucune zone"},
      {"haulier as supplied", ligneDe("terrain", leFourni(profilsFournis(TRANSPORT), "terrain").droits), TRANSPORT,
       "Les voyages ; le reste en lecture"},
  };
  for (const Cas& c : cas) EXPECT_EQ(resumeDuProfil(c.profil, c.modules), c.resume) << c.nom;
}

}  // namespace
}  // namespace ambrelune::socle
