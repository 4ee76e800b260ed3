/*
 * Checks how the balances copied from the SGP are compared with the local ones, how they are typed
 * and summed up, and which writes the rules accept. The pure comparisons come first; the rule
 * tests then share avecUneSituation, a supply with one stored position and its lines. The last
 * test goes the other way round: it builds lots with the gesture functions and replays them
 * through the same rules, so a lot that a rule would refuse shows up here.
 */
#include "marketeur/receptions/situation_sgp.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"
#include "marketeur/receptions/gestes_sommiers.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::essai::verifierVerdict;

TEST(ComparerLigne, IsInGapStrictlyBeyondTheThresholdEitherWay) {
  struct Cas {
    std::int64_t local, sgp;
    ComparaisonLigne attendue;
    const char* ecrit;
  };
  // The gap is local minus SGP, so a positive one means more litres here. With the default
  // threshold of 50, 28,750 - 28,800 = -50 still agrees and 28,851 - 28,800 = 51 does not. The
  // text uses the true minus sign U+2212, a narrow no-break space between thousands and a no-break
  // space before the unit; an ordinary hyphen or space would fail the comparison.
  const Cas cas[] = {
      {28750, 28800, {-50, EtatLigneSituation::d_accord}, "\u221250\u00A0L"},
      {28851, 28800, {51, EtatLigneSituation::ecart}, "+51\u00A0L"},
      {28700, 28600, {100, EtatLigneSituation::ecart}, "+100\u00A0L"},
      {28800, 28800, {0, EtatLigneSituation::d_accord}, "0\u00A0L"},
      {0, 1200, {-1200, EtatLigneSituation::ecart}, "\u22121\u202F200\u00A0L"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(comparerLigne(c.local, c.sgp, SEUIL_ECART_SGP_PAR_DEFAUT), c.attendue) << c.ecrit;
    EXPECT_EQ(formaterEcart(c.attendue.ecart), c.ecrit);
  }
  EXPECT_EQ(libelleEtatLigne(EtatLigneSituation::ecart), "Écart à contrôler");
  // Absent settings fall back to 50, but a stored 0 is a real threshold and must not be taken for
  // a missing one.
  EXPECT_EQ(seuilEcartSgp(nullptr), 50);
  EXPECT_EQ(seuilEcartSgp({{"seuil_ecart_sgp_litres", 0}}), 0);
}

TEST(ResumerSituation, CountsTheBalancesCopiedInAgreementOrInGap) {
  const Json lignes = Json::parse(R"([
    {"soldeLocal": 100, "soldeSgp": 100}, {"soldeLocal": 100, "soldeSgp": null},
    {"soldeLocal": 100, "soldeSgp": 0}, {"soldeLocal": 100, "soldeSgp": 150}
  ])");
  // Three balances are copied, two agree and one is in gap. The null one is not copied and counts
  // nowhere, whereas an SGP balance of 0 is a real figure: 100 - 0 = 100 is beyond 50. The last
  // line, at 100 - 150 = -50, sits on the threshold and agrees.
  EXPECT_EQ(resumerSituation(lignes, 50), (ResumeSituation{3, 2, 1}));
  // Spaces of every kind tried here, narrow and no-break included, are dropped before reading, so
  // a figure pasted as displayed is understood. Decimals, a sign and an empty entry give no value
  // rather than 0.
  EXPECT_EQ(lireSoldeSaisi("28\u202F800"), 28800);
  EXPECT_EQ(lireSoldeSaisi(" 1 200\u00A0"), 1200);
  EXPECT_EQ(lireSoldeSaisi("12,5"), std::nullopt);
  EXPECT_EQ(lireSoldeSaisi("-3"), std::nullopt);
  EXPECT_EQ(lireSoldeSaisi(""), std::nullopt);
}

const std::string SITUATION = uuid(80);
const std::string LIGNE_4417 = uuid(81);     // 100 L more than the SGP, not explained
const std::string LIGNE_CITEE = uuid(82);    // code 5000 cited, 40 L of gap
const std::string LIGNE_EXPLIQUEE = uuid(83);  // 4419, 300 L less than the SGP, explained

// The explanation follows expliqueeLe: both columns are filled or both are null, so a line never
// starts out half explained. A line normally has a sommier or a code, and the caller passes null
// for the other.
Json ligneDeSituation(const std::string& id, Json sommier, Json code, std::int64_t local, std::int64_t sgp,
                      Json expliqueeLe = nullptr) {
  return {{"id", id},
          {"abonne_id", SOCIETE},
          {"situation_id", SITUATION},
          {"sommier_id", sommier},
          {"code_sommier", code},
          {"solde_local_litres", local},
          {"solde_sgp_litres", sgp},
          {"explication", expliqueeLe.is_null() ? Json() : Json("Bon 036 chargé le lendemain")},
          {"expliquee_le", expliqueeLe},
          {"cree_le", "2026-11-08T16:00:00Z"}};
}

// Each stored line serves a different refusal: LIGNE_4417 has a gap that may be explained,
// LIGNE_CITEE one too small for it, and LIGNE_EXPLIQUEE an instant that must not move.
// SOMMIER_4418 is left without a line so that the cases can add one.
socle::LecteurMemoire avecUneSituation() {
  socle::LecteurMemoire l = approvisionnement();
  l.avec("situations_sgp", {{"id", SITUATION}, {"abonne_id", SOCIETE}, {"date_situation", "2026-11-08"},
                            {"cree_le", "2026-11-08T16:00:00Z"}})
      .avec("lignes_situation_sgp", ligneDeSituation(LIGNE_4417, SOMMIER_4417, nullptr, 28800, 28700))
      .avec("lignes_situation_sgp", ligneDeSituation(LIGNE_CITEE, nullptr, "5000", 0, 40))
      .avec("lignes_situation_sgp",
            ligneDeSituation(LIGNE_EXPLIQUEE, SOMMIER_4419, nullptr, 20000, 20300, "2026-11-08T17:00:00Z"));
  return l;
}

TEST(RegleSituationSgp, OnePositionADayNeverDatedAheadNeverChanged) {
  const socle::LecteurMemoire lecteur = avecUneSituation();
  const auto situation = [](const char* jour) {
    return Json{{"abonne_id", SOCIETE}, {"date_situation", jour}, {"cree_le", "2026-11-09T10:00:00Z"}};
  };
  // The rule's today is 2026-11-09, which makes the 10th a future day and the 9th the latest one
  // allowed. The 8th is taken by the stored position. February 30th lies in the past, so it is
  // refused for not existing and not for being ahead.
  const CasDeRegle cas[] = {
      {"today's", "PUT", uuid(90), situation("2026-11-09"), {}},
      {"a second the same day", "PUT", uuid(90), situation("2026-11-08"),
       {"situation_deja_saisie", "Une situation est déjà enregistrée à cette date.", "date_situation"}},
      {"dated tomorrow", "PUT", uuid(90), situation("2026-11-10"),
       {"date_future", "La situation de la SGP ne peut pas être datée d'un jour à venir.", "date_situation"}},
      {"dated February 30th", "PUT", uuid(90), situation("2026-02-30"),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_situation"}},
      {"redated", "PATCH", SITUATION, {{"date_situation", "2026-11-07"}},
       {"situation_figee", "Une situation enregistrée ne change plus."}},
      {"written again as it was", "PATCH", SITUATION, {{"date_situation", "2026-11-08"}}, {}},
  };
  verifierLesCas(lecteur, "situations_sgp", cas);
}

TEST(RegleLigneSituationSgp, ChecksEachCopiedBalanceAndOnlyLetsItsGapBeExplained) {
  const socle::LecteurMemoire lecteur = avecUneSituation();
  // Builds the data of a creation: the id is erased because it travels beside the data, as the
  // uuid(90) argument. When plus is omitted it is a JSON null, replaced by an empty object before
  // it is merged.
  const auto ligne = [](Json sommier, Json code, std::int64_t local, std::int64_t sgp, const Json& plus = {}) {
    Json donnees = ligneDeSituation("", sommier, code, local, sgp);
    donnees.erase("id");
    return avec(std::move(donnees), plus.is_object() ? plus : Json::object());
  };
  const char* const DEJA_SAISI = "Ce sommier a déjà son solde dans cette situation.";
  const CasDeRegle cas[] = {
      {"a sommier in agreement", "PUT", uuid(90), ligne(SOMMIER_4418, nullptr, 0, 0), {}},
      {"a negative SGP balance", "PUT", uuid(90), ligne(SOMMIER_4418, nullptr, 0, -1),
       {"solde_invalide", "Le solde de la SGP s'écrit en litres, zéro ou plus.", "solde_sgp_litres"}},
      {"a position refused before", "PUT", uuid(90),
       ligne(SOMMIER_4418, nullptr, 0, 0, {{"situation_id", uuid(89)}}),
       {"reference_absente", "La situation de cette ligne n'est pas arrivée au serveur.", "situation_id",
        "Elle a été refusée elle aussi : corrigez-la d'abord."}},
      {"neither a sommier nor a code", "PUT", uuid(90), ligne(nullptr, " ", 0, 0),
       {"sommier_manquant", "Une ligne porte un sommier de la liste, ou le numéro que la SGP cite.", "code_sommier"}},
      {"both", "PUT", uuid(90), ligne(SOMMIER_4418, "4418", 0, 0),
       {"sommier_manquant", nullptr, "code_sommier"}},
      {"a sommier refused before", "PUT", uuid(90), ligne(uuid(49), nullptr, 0, 0),
       {"reference_absente", "Le sommier de cette ligne n'est pas arrivé au serveur.", "sommier_id",
        "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette situation."}},
      {"a cited code of three digits", "PUT", uuid(90), ligne(nullptr, "500", 0, 0),
       {"code_invalide", "Le numéro SGP a quatre chiffres.", "code_sommier"}},
      {"4417 cited beside its sommier's line", "PUT", uuid(90), ligne(nullptr, " 4417", 0, 0),
       {"sommier_deja_saisi", DEJA_SAISI, "code_sommier"}},
      {"4417 twice by sommier", "PUT", uuid(90), ligne(SOMMIER_4417, nullptr, 0, 0),
       {"sommier_deja_saisi", DEJA_SAISI, "sommier_id"}},
      {"a code cited twice", "PUT", uuid(90), ligne(nullptr, "5000", 0, 0),
       {"sommier_deja_saisi", DEJA_SAISI, "code_sommier"}},
      {"explained at its creation", "PUT", uuid(90),
       ligne(SOMMIER_4418, nullptr, 0, 900, {{"explication", "Perte"}}),
       {"explication_a_la_creation", "L'écart s'explique une fois la situation enregistrée.", "explication"}},
      {"a balance changed", "PATCH", LIGNE_4417, {{"solde_sgp_litres", 28800}},
       {"ligne_figee", "Une situation enregistrée ne change plus : seul son écart peut être expliqué."}},
      {"an explanation without its instant", "PATCH", LIGNE_4417,
       {{"explication", "Bon 036"}}, {"explication_manquante", "Notez ce qui explique l'écart.", "explication"}},
      {"an explanation of blanks", "PATCH", LIGNE_4417,
       {{"explication", "  "}, {"expliquee_le", "2026-11-09T10:52:00Z"}},
       {"explication_manquante", nullptr, "explication"}},
      {"a 40 L gap explained", "PATCH", LIGNE_CITEE,
       {{"explication", "Arrondi"}, {"expliquee_le", "2026-11-09T10:52:00Z"}},
       {"rien_a_expliquer", "Cet écart n'est pas au-delà du seuil : il n'y a rien à expliquer.", "explication"}},
      {"the instant of an explained line changed", "PATCH", LIGNE_EXPLIQUEE,
       {{"expliquee_le", "2026-11-09T10:52:00Z"}},
       {"explication_figee_le", "Le jour où l'écart a été expliqué ne change pas.", "explication"}},
      {"the same instant written otherwise", "PATCH", LIGNE_EXPLIQUEE,
       {{"expliquee_le", "2026-11-08 17:00:00+00"}}, {}},
  };
  verifierLesCas(lecteur, "lignes_situation_sgp", cas);

  // A gap beyond the threshold raises an alert but does not refuse the line: 120 - 0 = 120 is more
  // than 50. The ASSERT on the size guards the reads of alertes[0] that follow.
  const auto auDela = rejouerSur(lecteur, "lignes_situation_sgp", "PUT", uuid(90), ligne(SOMMIER_4418, nullptr, 120, 0));
  ASSERT_TRUE(auDela.accepte);
  ASSERT_EQ(auDela.alertes.size(), 1u);
  EXPECT_EQ(auDela.alertes[0].code, "ecart_sgp");
  EXPECT_EQ(auDela.alertes[0].message, "120\u00A0L de plus que la SGP, au-delà du seuil de 50\u00A0L.");

  // The verdict returns the data to store, here with the blanks around the code removed.
  const auto citee = rejouerSur(lecteur, "lignes_situation_sgp", "PUT", uuid(90), ligne(nullptr, " 5001 ", 0, 0));
  ASSERT_TRUE(citee.accepte);
  EXPECT_EQ(citee.donnees["code_sommier"], "5001");
}

// Replays the lot write by write as the local database does, each accepted write applied before the next.
void rejouerLeLot(socle::LecteurMemoire& lecteur, const std::vector<socle::Ecriture>& lot,
                  const std::optional<std::string>& utilisateur, const char* nom) {
  for (const socle::Ecriture& e : lot) {
    const socle::Verdict verdict = rejouerSur(lecteur, e.table.c_str(), e.operation.c_str(), e.id, e.donnees, utilisateur);
    verifierVerdict(verdict, {}, std::string(nom) + " : " + e.table);
    // Starts from the stored row, or from a bare id for a creation, so a PATCH keeps the columns
    // it does not mention. The columns laid over it come from the verdict and not from the write,
    // because the rule may have cleaned them.
    Json ligne = lecteur.ligne(e.table, e.id).value_or(Json{{"id", e.id}});
    for (const auto& [colonne, valeur] : verdict.donnees.items()) ligne[colonne] = valeur;
    lecteur.avec(e.table, ligne);
  }
}

TEST(GestesSommiers, BuildLotsTheRulesAccept) {
  socle::LecteurMemoire lecteur = avecUneSituation();
  const socle::ContexteEcriture contexte = socle::essai::contexte(DIRECTRICE);

  // The ids are used in order: uuid(91) for the position, then one for each line. The position has
  // to come first in the lot, since a line whose position is not stored is refused with
  // reference_absente. The second line has a gap of 12,000 - 11,000 = 1,000 L, which is accepted
  // all the same.
  const auto situation = lotEnregistrerSituation(
      "2026-11-09", {{SOMMIER_4418, std::nullopt, 0, 0}, {std::nullopt, "5001", 12000, 11000}}, contexte,
      {uuid(91), uuid(92), uuid(93)});
  ASSERT_EQ(situation.size(), 3u);
  EXPECT_EQ(situation[0].donnees["saisie_par"], DIRECTRICE);
  EXPECT_EQ(situation[2].donnees["situation_id"], uuid(91));
  rejouerLeLot(lecteur, situation, DIRECTRICE, "a position");

  // Litres are left, so the closing needs its reason, stored here without its outer blanks. The
  // closing day is not an argument: it comes from the context.
  rejouerLeLot(lecteur, lotFermerSommier(SOMMIER_4419, 20000, " Reste chez la SGP ", contexte), DIRECTRICE,
               "a closing");
  EXPECT_EQ(lecteur.ligne("sommiers", SOMMIER_4419)->at("ferme_le"), "2026-11-09");
  EXPECT_EQ(lecteur.ligne("sommiers", SOMMIER_4419)->at("ferme_motif"), "Reste chez la SGP");

  rejouerLeLot(lecteur, lotCorrigerSolde(SOMMIER_4417, -300, "Jaugeage", contexte, uuid(94)), DIRECTRICE,
               "a correction");

  // The flag says whether the line is already explained. With false, the lot writes the context's
  // instant along with the text.
  rejouerLeLot(lecteur, lotExpliquerEcart(LIGNE_4417, false, " Bon 036 ", contexte), DIRECTRICE, "an explanation");
  EXPECT_EQ(lecteur.ligne("lignes_situation_sgp", LIGNE_4417)->at("expliquee_le"), contexte.maintenant);

  // With true, the instant is left out of the lot: the rule refuses to move it, and a corrected
  // text must keep the day of the first explanation.
  const auto encore = lotExpliquerEcart(LIGNE_EXPLIQUEE, true, "Bon 037, pas 036", contexte);
  EXPECT_FALSE(encore[0].donnees.contains("expliquee_le"));
  rejouerLeLot(lecteur, encore, DIRECTRICE, "explained again");
  EXPECT_EQ(lecteur.ligne("lignes_situation_sgp", LIGNE_EXPLIQUEE)->at("expliquee_le"), "2026-11-08T17:00:00Z");
}

}  // namespace
}  // namespace ambrelune::marketeur
