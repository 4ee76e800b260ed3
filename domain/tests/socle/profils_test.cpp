/*
 * Checks the profiles supplied with each set of modules, the one-line summary of a stored profile,
 * and the rule that accepts or refuses writes to `profils`. The first tests read the rights
 * straight from `profilsFournis`; the summary tests turn those rights into a stored row, alter
 * them and see whether the row still passes for the supplied one. The last test replays writes
 * through `rejouer` on a small in-memory company, rebuilt for each case.
 */
#include "socle/profils.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

// The first flag is the marketer module, the second is transport.
constexpr ModulesDuProfil MARKETEUR{true, false};
constexpr ModulesDuProfil TRANSPORT{false, true};
constexpr ModulesDuProfil LES_DEUX{true, true};

// A `profils` row as the server stores a profile: rights as JSON text.
Json ligneDe(std::string_view fourni, const DroitsDuProfil& droits) {
  // The rights are dumped to strings, not nested as objects, because the stored columns are text
  // that `resumeDuProfil` has to parse.
  return {{"nom", "P"}, {"fourni", fourni}, {"zones", zonesEnJson(droits).dump()}, {"gestes", gestesEnJson(droits).dump()}};
}

// Returns a reference into the vector given. When the vector is a temporary, the result must be
// used or copied within the same expression, as the callers below do. An unknown mark throws, so a
// mistyped case fails instead of comparing against nothing.
const DefinitionProfilFourni& leFourni(const std::vector<DefinitionProfilFourni>& profils, std::string_view cle) {
  for (const auto& p : profils) {
    if (p.fourni == cle) return p;
  }
  throw std::logic_error("profil fourni absent");
}

TEST(ProfilsFournis, EachModuleSetGetsItsProfilesInOrder) {
  struct Cas {
    const char* nom;
    ModulesDuProfil modules;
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
      // A profile also lists the zones it has no right to, so its list is as long as the list of
      // zones of the modules.
      EXPECT_EQ(p.droits.zones.size(), zonesDe(c.modules).size()) << c.nom << " " << p.fourni << " lists every zone";
    }
    EXPECT_EQ(fournis, c.fournis) << c.nom;
  }
  EXPECT_TRUE(profilsFournis({}).empty());
  // With both modules the order checked above puts operationnel at 1, suivi at 3 and terrain at 4;
  // the indexes below rely on it.
  const auto profils = profilsFournis(LES_DEUX);
  EXPECT_EQ(zonesEnJson(profils[3].droits).begin().key(), "bons_commande") << "zones in menu order";
  EXPECT_EQ(profils[1].nom, "Opérationnel");
  EXPECT_EQ(profils[1].description, "Les bons de commande et de livraison, le dépôt, les fiches");
  EXPECT_EQ(profils[4].description, "Les voyages ; le reste en lecture");
}

TEST(ProfilsFournis, GiveTheLevelsOfTheirTable) {
  struct Cas {
    ModulesDuProfil modules;
    const char* fourni;
    const char* zone;
    Niveau niveau;
  };
  // The module set is part of each case because it decides which profiles exist: bureau comes only
  // with transport alone, operationnel needs the marketer. `aucun` is the level expected where the
  // profile gives no access, as for terrain on delivery notes.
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
    ModulesDuProfil modules;
    const char* fourni;
    const char* gestes;
  };
  // The comparison is on the dumped text, so the order of the gestures counts too. Direction has
  // `imprimer_bons` with both modules and loses it with transport alone, keeping the other three.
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
  // In the supplied comptable `resultat` is read only. Raising it moves one zone from reading to
  // writing, so 5 and 10 become 6 and 9.
  for (auto& [zone, niveau] : releve.zones) {
    if (zone == "resultat") niveau = Niveau::saisie;
  }
  DroitsDuProfil gestesDansLeDesordre = leFourni(profils, "direction").droits;
  // Holds the same gestures backwards: the summary must treat them as a set and still recognise
  // the supplied profile.
  std::reverse(gestesDansLeDesordre.gestes.begin(), gestesDansLeDesordre.gestes.end());
  DroitsDuProfil unGesteDePlus = comptable;
  // Leaves the zone counts at 5 and 10 but must be enough to lose the supplied description.
  unGesteDePlus.gestes.push_back(Geste::fiches);
  DroitsDuProfil avecUneZoneEtrangere = comptable;
  // `voyages` belongs to transport, so for a marketer it must neither break the match with the
  // supplied profile nor enter the counts.
  avecUneZoneEtrangere.zones.emplace_back("voyages", Niveau::saisie);

  struct Cas {
    const char* nom;
    Json profil;
    ModulesDuProfil modules;
    const char* resume;
  };
  // The description needs a mark that exists for these modules and rights equal to the supplied
  // ones; otherwise the zones of the current modules are counted. A level with no zone is left out
  // of the sentence, hence "2 en lecture" alone, and a row without gestures is still readable.
  // Rights that cannot be parsed give no zone: the `suivi` row with broken text reads "Aucune
  // zone", not the description of suivi.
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

// The company's profiles: a supplied Direction held by the writer, a supplied Comptable, and a profile
// of its own that manages accounts, held by an inactive account.
const std::string P_DIRECTION = essai::uuid(300), P_COMPTABLE = essai::uuid(301), P_EQUIPE = essai::uuid(302);
// The writer in every case of the rule's test. Its profile has the `comptes` gesture, so the
// rights let it change profiles and the verdict comes down to the profile rule.
const std::string U_DIRECTION = essai::uuid(400);

// The trailing 0 makes account 401 inactive. Équipe de nuit therefore has the `comptes` gesture
// with no active holder, and the writer is the only active manager of accounts; the cases on the
// last manager depend on this balance.
LecteurMemoire profilsDeLaSociete() {
  const DroitsDuProfil direction = profilsFournis(MARKETEUR)[0].droits;
  LecteurMemoire l;
  l.avec("profils", essai::profil(P_DIRECTION, "Direction", zonesEnJson(direction).dump().c_str(),
                                  gestesEnJson(direction).dump().c_str(), "direction"));
  l.avec("profils", essai::profil(P_COMPTABLE, "Comptable", R"({"charges":"saisie"})", R"(["annuler"])", "comptable"));
  l.avec("profils", essai::profil(P_EQUIPE, "Équipe de nuit", R"({"clients":"saisie"})", R"(["comptes"])"));
  l.avec("utilisateurs", essai::utilisateur(U_DIRECTION, P_DIRECTION));
  l.avec("utilisateurs", essai::utilisateur(essai::uuid(401), P_EQUIPE, 0));
  return l;
}

TEST(RegleProfil, NamesMarksRightsAndTheLastManager) {
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    Json donnees;
    essai::Attendu attendu;
    Json autresComptes = Json::array();  // accounts added to the company for this case
  };
  // Builds a complete row for a PUT that creates a profile. Keys passed in replace the defaults,
  // so a case states only what it is about.
  const auto nouveau = [](Json plus) {
    Json donnees = {{"abonne_id", essai::SOCIETE}, {"nom", "Nouveau"}, {"zones", "{}"}, {"gestes", "[]"}};
    for (const auto& [cle, valeur] : plus.items()) donnees[cle] = valeur;
    return donnees;
  };
  // Shared by the cases where zones or gestures cannot be read or hold an unknown value. The
  // remedy is to update the device, and no field is named.
  const essai::Attendu droitsInvalides{
      "droits_invalides",
      "Les droits de ce profil sont mal écrits : cet appareil n'a pas la même version que le serveur.", nullptr,
      essai::METTEZ_A_JOUR};
  const essai::Attendu dernier{
      "dernier_a_gerer",
      "Personne d'autre ne gère les comptes : gardez ce geste à ce profil, ou donnez-le d'abord à un autre.",
      "gestes"};
  // An empty expectation means the write is accepted. Names are compared without regard to case or
  // surrounding blanks, and a profile does not clash with itself. The `fourni` mark may be
  // restated but not gained, lost or swapped, even by a new profile. Unknown levels and gestures
  // are refused, yet an unknown zone passes, so a newer device can send `stations`. For the last
  // manager, account 402 on Équipe de nuit allows the change because that profile has `comptes`;
  // the same account on Comptable does not.
  const Cas cas[] = {
      {"a blank name", "PATCH", P_COMPTABLE, {{"nom", "  "}}, {"nom_manquant", "Donnez le nom du profil.", "nom"}},
      {"another profile's name in another case", "PATCH", P_EQUIPE, {{"nom", "COMPTABLE"}},
       {"nom_pris", "Un autre profil porte déjà ce nom.", "nom"}},
      {"with accented capitals and blanks", "PUT", essai::uuid(310), nouveau({{"nom", " ÉQUIPE DE NUIT "}}),
       {"nom_pris", nullptr, "nom"}},
      {"keeping its own name", "PATCH", P_COMPTABLE, {{"nom", "comptable"}}, {}},
      {"a new profile", "PUT", essai::uuid(310), nouveau({}), {}},
      {"created with a supplied mark", "PUT", essai::uuid(310), nouveau({{"fourni", "suivi"}}),
       {"profil_fourni", "Un profil fourni le reste : son nom et ses droits se changent."}},
      {"losing its mark", "PATCH", P_COMPTABLE, {{"fourni", nullptr}}, {"profil_fourni"}},
      {"taking another mark", "PATCH", P_EQUIPE, {{"fourni", "suivi"}}, {"profil_fourni"}},
      {"restating no mark", "PATCH", P_EQUIPE, {{"fourni", nullptr}}, {}},
      {"a supplied profile renamed and given rights", "PATCH", P_COMPTABLE,
       {{"nom", "Comptabilité"}, {"fourni", "comptable"}, {"zones", R"({"charges":"lecture"})"}}, {}},
      {"zones as a list", "PATCH", P_EQUIPE, {{"zones", "[]"}}, droitsInvalides},
      {"an unknown level", "PATCH", P_EQUIPE, {{"zones", R"({"clients":"tout"})"}}, droitsInvalides},
      {"an unknown gesture", "PATCH", P_EQUIPE, {{"gestes", R"(["voler"])"}}, droitsInvalides},
      {"unreadable rights", "PATCH", P_EQUIPE, {{"zones", "{"}}, droitsInvalides},
      {"a zone of a later version passes", "PATCH", P_EQUIPE, {{"zones", R"({"stations":"saisie"})"}}, {}},
      {"the last active manager keeps the gesture", "PATCH", P_DIRECTION, {{"gestes", R"(["annuler"])"}}, dernier},
      {"unless another active account manages", "PATCH", P_DIRECTION, {{"gestes", R"(["annuler"])"}}, {},
       Json::array({essai::utilisateur(essai::uuid(402), P_EQUIPE)})},
      {"an active account on a profile without the gesture does not count", "PATCH", P_DIRECTION,
       {{"gestes", "[]"}}, dernier, Json::array({essai::utilisateur(essai::uuid(402), P_COMPTABLE)})},
      {"a profile no active account holds may lose it", "PATCH", P_EQUIPE, {{"gestes", "[]"}}, {}},
  };
  for (const Cas& c : cas) {
    // Each case needs its own company. If account 402 stayed on Équipe de nuit after its case, the
    // next one would find another active manager and its refusal would not come.
    LecteurMemoire lecteur = profilsDeLaSociete();
    for (const Json& compte : c.autresComptes) lecteur.avec("utilisateurs", compte);
    const Verdict verdict =
        rejouer({"profils", c.operation, c.id, c.donnees}, lecteur, essai::contexte(U_DIRECTION), REGLES());
    essai::verifierVerdict(verdict, c.attendu, c.nom);
  }
}

}  // namespace
}  // namespace ambrelune::socle
