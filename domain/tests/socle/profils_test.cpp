#include "socle/profils.h"

#include <gtest/gtest.h>

#include <map>

namespace ambrelune::socle {
namespace {

std::vector<std::string_view> noms(const std::vector<DefinitionProfilFourni>& profils) {
  std::vector<std::string_view> n;
  for (const auto& p : profils) n.push_back(p.fourni);
  return n;
}

std::map<std::string_view, Niveau> niveaux(const DefinitionProfilFourni& profil) {
  return {profil.droits.zones.begin(), profil.droits.zones.end()};
}

const DefinitionProfilFourni& profil(const std::vector<DefinitionProfilFourni>& profils, std::string_view fourni) {
  for (const auto& p : profils) {
    if (p.fourni == fourni) return p;
  }
  throw std::out_of_range(std::string(fourni));
}

TEST(ProfilsFournis, EachModuleSetReceivesItsProfilesInOrder) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(noms(profilsFournis({true, false})), (V{"direction", "operationnel", "comptable", "suivi"}));
  EXPECT_EQ(noms(profilsFournis({true, true})), (V{"direction", "operationnel", "comptable", "suivi", "terrain"}));
  EXPECT_EQ(noms(profilsFournis({false, true})), (V{"direction", "bureau", "terrain"}));
  EXPECT_TRUE(profilsFournis({false, false}).empty());
  const auto deux = profilsFournis({true, true});
  EXPECT_EQ(profil(deux, "operationnel").nom, "Opérationnel");
  EXPECT_EQ(profil(deux, "terrain").description, "Les voyages ; le reste en lecture");
}

TEST(ProfilsFournis, EveryZoneOfTheCompanyIsGivenItsLevel) {
  const auto deux = profilsFournis({true, true});
  for (const auto& p : deux) EXPECT_EQ(p.droits.zones.size(), ZONES_MARKETEUR.size() + ZONES_TRANSPORT.size()) << p.fourni;
  struct Cas {
    const char* fourni;
    const char* zone;
    Niveau niveau;
  };
  const Cas cas[] = {
      {"direction", "reprise", Niveau::saisie},          {"direction", "reglages_transport", Niveau::saisie},
      {"operationnel", "sommiers", Niveau::saisie},      {"operationnel", "charges", Niveau::lecture},
      {"operationnel", "reglages", Niveau::aucun},       {"operationnel", "voyages", Niveau::saisie},
      {"operationnel", "rentabilite", Niveau::lecture},  {"operationnel", "reglages_transport", Niveau::aucun},
      {"comptable", "resultat", Niveau::lecture},        {"comptable", "charges", Niveau::saisie},
      {"comptable", "reprise", Niveau::aucun},           {"comptable", "factures", Niveau::saisie},
      {"comptable", "voyages", Niveau::lecture},         {"suivi", "bons_livraison", Niveau::lecture},
      {"suivi", "reglages_transport", Niveau::lecture},  {"terrain", "bons_livraison", Niveau::aucun},
      {"terrain", "voyages", Niveau::saisie},            {"terrain", "camions", Niveau::lecture},
  };
  for (const Cas& c : cas) EXPECT_EQ(niveaux(profil(deux, c.fourni)).at(c.zone), c.niveau) << c.fourni << " " << c.zone;

  const auto bureau = profil(profilsFournis({false, true}), "bureau");
  EXPECT_EQ(niveaux(bureau).at("rentabilite"), Niveau::lecture);
  EXPECT_EQ(niveaux(bureau).at("reglages_transport"), Niveau::lecture);
  EXPECT_EQ(niveaux(bureau).at("factures"), Niveau::saisie);
  EXPECT_EQ(niveaux(bureau).count("bons_livraison"), 0U);
}

TEST(ProfilsFournis, GesturesAndTheirJsonAsAProfileRowHoldsThem) {
  const auto marketeur = profilsFournis({true, false});
  EXPECT_EQ(gestesEnJson(profil(marketeur, "direction").droits),
            Json::parse(R"(["imprimer_bons","annuler","fiches","comptes"])"));
  EXPECT_EQ(gestesEnJson(profil(profilsFournis({false, true}), "direction").droits),
            Json::parse(R"(["annuler","fiches","comptes"])"));
  EXPECT_EQ(gestesEnJson(profil(marketeur, "operationnel").droits), Json::parse(R"(["imprimer_bons"])"));
  EXPECT_EQ(gestesEnJson(profil(marketeur, "comptable").droits), Json::parse(R"(["annuler"])"));
  EXPECT_EQ(gestesEnJson(profil(marketeur, "suivi").droits), Json::array());
  EXPECT_EQ(gestesEnJson(profil(profilsFournis({false, true}), "bureau").droits), Json::parse(R"(["annuler","fiches"])"));
  const Json zones = zonesEnJson(profil(marketeur, "suivi").droits);
  EXPECT_EQ(zones.begin().key(), "bons_commande");
  EXPECT_EQ(zones["reprise"], "lecture");
}

}  // namespace
}  // namespace ambrelune::socle
