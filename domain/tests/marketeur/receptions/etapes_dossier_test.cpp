/*
 * Checks how far a reception file has come, judged from its stored fields. The steps run in a
 * fixed order: claim, validation, pro-forma, guarantee obtained, guarantee handed over, ship in.
 * etatDuDossier follows that order until sommiers exist, then judges the sommiers themselves. The
 * remaining tests cover the file's displayed name and the age of a sommier.
 */
#include "marketeur/receptions/etapes_dossier.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

using E = EtatEtape;
using Etapes = std::array<EtatEtape, NOMBRE_ETAPES_DOSSIER>;

const Json GARANTIE_OBTENUE = {{"obtenue_le", "2026-10-25"}, {"remise_le", nullptr}};
const Json GARANTIE_REMISE = {{"obtenue_le", "2026-10-25"}, {"remise_le", "2026-10-28"}};

Json dossier(Json pretention, Json validee, Json proforma, Json garantie, bool aDesSommiers) {
  return {{"pretention_tonnes", pretention}, {"validee_tonnes", validee}, {"proforma", proforma},
          {"garantie", garantie}, {"aDesSommiers", aDesSommiers}};
}

// Without sommiers the first absent step is a_saisir and what follows stays a_venir, even if its
// paper is stored. Once sommiers exist no step is waited for: absent ones become manquante and
// make the file incomplete.
TEST(EtapesDuDossier, FollowTheirOrderUntilTheShipThenSayWhatIsMissing) {
  struct Cas {
    const char* nom;
    Json dossier;
    Etapes etapes;
    std::int64_t franchies;
    bool incomplet;
  };
  // A guarantee that was obtained counts as handed over once sommiers exist, though remise_le is
  // null: in the last row, validation, both guarantee steps and the ship make 4.
  const Cas cas[] = {
      {"nothing claimed", dossier(nullptr, nullptr, nullptr, nullptr, false),
       {E::a_saisir, E::a_venir, E::a_venir, E::a_venir, E::a_venir, E::a_venir}, 0, false},
      {"a claim of 0 t is none", dossier(0, nullptr, nullptr, nullptr, false),
       {E::a_saisir, E::a_venir, E::a_venir, E::a_venir, E::a_venir, E::a_venir}, 0, false},
      {"claimed", dossier(50, nullptr, nullptr, nullptr, false),
       {E::faite, E::a_saisir, E::a_venir, E::a_venir, E::a_venir, E::a_venir}, 1, false},
      {"a later paper does not skip a step", dossier(50, nullptr, 692312500, GARANTIE_OBTENUE, false),
       {E::faite, E::a_saisir, E::a_venir, E::a_venir, E::a_venir, E::a_venir}, 1, false},
      {"guarantee obtained", dossier(50, 50, 692312500, GARANTIE_OBTENUE, false),
       {E::faite, E::faite, E::faite, E::faite, E::a_saisir, E::a_venir}, 4, false},
      {"guarantee handed over", dossier(50.25, 50, 692312500, GARANTIE_REMISE, false),
       {E::faite, E::faite, E::faite, E::faite, E::faite, E::a_saisir}, 5, false},
      {"all six, the guarantee counted handed over once the ship is in",
       dossier(50, 50, 692312500, GARANTIE_OBTENUE, true), {E::faite, E::faite, E::faite, E::faite, E::faite, E::faite},
       6, false},
      {"started by its ship", dossier(nullptr, nullptr, nullptr, nullptr, true),
       {E::manquante, E::manquante, E::manquante, E::manquante, E::manquante, E::faite}, 1, true},
      {"started by its ship, validated and guaranteed without pro-forma",
       dossier(nullptr, 40, nullptr, GARANTIE_OBTENUE, true),
       {E::manquante, E::faite, E::manquante, E::faite, E::faite, E::faite}, 4, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(etapesDuDossier(c.dossier), c.etapes) << c.nom;
    EXPECT_EQ(etapesFranchies(c.dossier), c.franchies) << c.nom;
    EXPECT_EQ(dossierIncomplet(c.dossier), c.incomplet) << c.nom;
  }
}

// dossier is taken by value, so the keys added here stay out of the caller's object.
Json entree(Json dossier, Json sommiers, bool produitBas = false) {
  dossier["sommiers"] = std::move(sommiers);
  dossier["produitBas"] = produitBas;
  return dossier;
}

// Being closed is judged before a low product, as the last row shows. One open sommier beside an
// empty one keeps the file open, even with papers missing. Steps 1 and 2 share one state.
TEST(EtatDuDossier, ComesFromTheStepToEnterThenFromItsSommiers) {
  const Json ouvert = {{"ferme_le", nullptr}, {"solde", 12000}};
  const Json vide = {{"ferme_le", nullptr}, {"solde", 0}};
  // The closing date alone closes this one, since 1200 litres remain.
  const Json fermeALaMain = {{"ferme_le", "2026-11-08"}, {"solde", 1200}};
  struct Cas {
    const char* nom;
    Json entree;
    EtatDossier etat;
    const char* libelle;
  };
  const Cas cas[] = {
      {"step 1", entree(dossier(nullptr, nullptr, nullptr, nullptr, false), Json::array()),
       EtatDossier::validation_attendue, "Validation attendue"},
      {"step 2", entree(dossier(50, nullptr, nullptr, nullptr, false), Json::array()),
       EtatDossier::validation_attendue, "Validation attendue"},
      {"step 3", entree(dossier(50, 50, nullptr, nullptr, false), Json::array()), EtatDossier::proforma_attendue,
       "Proforma attendue"},
      {"step 4", entree(dossier(50, 50, 1, nullptr, false), Json::array()), EtatDossier::garantie_a_deposer,
       "Garantie à obtenir"},
      {"step 5", entree(dossier(50, 50, 1, GARANTIE_OBTENUE, false), Json::array()),
       EtatDossier::garantie_a_remettre, "Garantie à remettre"},
      {"step 6", entree(dossier(50, 50, 1, GARANTIE_REMISE, false), Json::array()), EtatDossier::bateau_attendu,
       "Bateau attendu"},
      {"open sommiers", entree(dossier(nullptr, nullptr, nullptr, nullptr, true), {ouvert, vide}),
       EtatDossier::sommiers_recus, "Sommiers reçus"},
      {"its product low", entree(dossier(50, 50, 1, GARANTIE_REMISE, true), {ouvert}, true),
       EtatDossier::bientot_epuise, "Bientôt épuisé"},
      {"every sommier emptied or closed by hand, even with the product low",
       entree(dossier(50, 50, 1, GARANTIE_REMISE, true), {vide, fermeALaMain}, true), EtatDossier::clos, "Clos"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(etatDuDossier(c.entree), c.etat) << c.nom;
    EXPECT_EQ(libelleEtatDossier(c.etat), c.libelle) << c.nom;
  }
  // A file without sommiers is not closed, although a check that all of them are closed would hold
  // on an empty list.
  EXPECT_FALSE(dossierClos(Json::array()));
  // A balance at or below zero is enough to close: -5 does, 1 does not.
  EXPECT_TRUE(sommierFerme("", -5));
  EXPECT_FALSE(sommierFerme("", 1));
}

TEST(NomDuDossier, NamesItsShipsOrItsRequestDay) {
  const Json demande = {{"pretention_le", "2026-11-05"}, {"cree_le", "2026-11-06T08:00:00Z"}};
  // 23:30 at offset -01:00 is 00:30 UTC on 1 November, hence 01/11 and not 31/10 in the name.
  const Json parLeBateau = {{"pretention_le", nullptr}, {"cree_le", "2026-10-31T23:30:00-01:00"}};
  // The claim's day, the 5th, is preferred to the creation day, the 6th, which serves when there
  // is no claim day.
  EXPECT_EQ(nomDuDossier(demande, "Essence", {}), "Demande du 05/11 · essence");
  EXPECT_EQ(nomDuDossier(parLeBateau, "Gasoil", {}), "Demande du 01/11 · gasoil");
  EXPECT_EQ(nomDuDossier(demande, "Essence", {"Sea Star"}), "Sea Star · essence");
  EXPECT_EQ(nomDuDossier(demande, "Essence", {"Sea Star", "Ocean Pride"}), "Sea Star et Ocean Pride · essence");
  EXPECT_EQ(nomDuDossier(demande, "Pétrole", {"A", "B", "C"}), "A, B et C · pétrole");
}

TEST(Sommiers, AreOldBeyondThirtyDays) {
  // 10 October to 9 November is exactly 30 days, still not old; one day earlier makes 31.
  EXPECT_FALSE(sommierAncien("2026-10-10", "2026-11-09"));
  EXPECT_TRUE(sommierAncien("2026-10-09", "2026-11-09"));
  EXPECT_FALSE(sommierAncien("", "2026-11-09"));
  EXPECT_EQ(leDate("2026-11-09"), "le 09/11/2026");
  EXPECT_EQ(leDate(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::marketeur
