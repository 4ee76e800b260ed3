/*
 * Compares the French sentences about serving an order in several delivery notes with their exact
 * wording, no-break spaces included. Small JSON rows describe sommiers and notes; projeterLeBon or
 * bonAnnonce turns them into a projection or an announcement, a phrase function words it as a list
 * of pieces, and texteDe joins the pieces into the text compared. Some checks index into the
 * pieces instead, to see that a number or a quantity is marked as such. The tests share builders
 * but no state.
 */
#include "marketeur/commandes/phrases_du_service.h"

#include <gtest/gtest.h>

#include <string>

#include "marketeur/commandes/mots_du_rang.h"

namespace ambrelune::marketeur {
namespace {

using socle::texteDe;

Json json(const char* texte) { return Json::parse(texte); }

// Rows keep the order given, since tests pick the chosen sommier by index. Id and code share one
// text, and without a ferme_le key the sommiers count as open.
Json sommiers(std::initializer_list<std::pair<const char*, std::int64_t>> soldes) {
  Json liste = Json::array();
  for (const auto& [code, solde] : soldes) {
    liste.push_back(
        {{"id", code}, {"code", code}, {"produit_id", "gasoil"}, {"ouvert_le", "2026-10-01"}, {"solde", solde}});
  }
  return liste;
}

// Litres as written on screen: narrow no-break space between thousands, no-break space before "L".
std::string L(const char* milliers) { return std::string(milliers) + "\u202F000\u00A0L"; }

TEST(MotsDuRang, SayRanksAndSmallCountsInWords) {
  struct Cas {
    std::int64_t n;
    const char* ordinal;
    const char* enLettres;
  };
  // Words run from one to ten: 10 is still "dixième" and "dix", while 11 and 0 fall back to
  // digits.
  const Cas cas[] = {{1, "premier", "un"},    {2, "deuxième", "deux"}, {3, "troisième", "trois"},
                     {9, "neuvième", "neuf"}, {10, "dixième", "dix"},  {11, "11e", "11"},
                     {0, "0e", "0"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(ordinal(c.n), c.ordinal);
    EXPECT_EQ(enLettres(c.n, DE_UN_A_DIX), c.enLettres);
  }
}

TEST(PhrasesDuBon, SayWhatTheNotePreparedDoes) {
  const Json deux = sommiers({{"1234", 20000}, {"5678", 15000}});
  // The note takes 20 000 L from a balance of 20 000 L, so the sommier ends at zero. Of the 30 000
  // L, 10 000 L remain, which 5678 can serve alone while keeping 15 000 - 10 000 = 5 000 L.
  const ProjetDeBon premier = projeterLeBon(30000, 1, deux[0], 20000, deux, "gasoil");
  EXPECT_EQ(texteDe(phraseDuBon(premier)), "Tout son solde : le sommier sera épuisé.");
  EXPECT_EQ(texteDe(phraseResteApres(premier)), "Le bon de commande passera « en partie servi ».");
  const TitreEtDetail ensuite = phraseEnsuite(*premier.ensuite, "de gasoil");
  EXPECT_EQ(texteDe(ensuite.titre), "Un deuxième bon de livraison de " + L("10"));
  EXPECT_EQ(texteDe(ensuite.detail), "Sur un autre sommier, par exemple 5678, qui garderait " + L("5") + ".");
  // The joined text loses the kind of the pieces, so two of them are compared as pieces. Splitting
  // or merging a fragment of the sentence moves these indexes even when the wording is unchanged.
  EXPECT_EQ(ensuite.detail[1], socle::numero("5678"));
  EXPECT_EQ(ensuite.detail[3], socle::nombre(L("5")));

  // At rank 2 the order is already served in part, hence "restera" instead of "passera": 30 000 -
  // 12 000 still leaves 18 000 L to deliver.
  const ProjetDeBon partiel = projeterLeBon(30000, 2, deux[1], 12000, deux, "gasoil");
  EXPECT_EQ(texteDe(phraseDuBon(partiel)), "Le sommier 5678 gardera " + L("3") + ".");
  EXPECT_EQ(texteDe(phraseResteApres(partiel)), "Le bon de commande restera « en partie servi ».");
  // The order's remainder decides this sentence, not the sommier's balance: taking the last 10 000
  // L finishes the order although 5678 still holds 5 000 L.
  const ProjetDeBon dernier = projeterLeBon(10000, 2, deux[1], 10000, deux, "gasoil");
  EXPECT_EQ(texteDe(phraseResteApres(dernier)), "Le bon de commande passera « servi ».");
}

TEST(PhraseEnsuite, SaysHowManyNotesTheRestNeedsOrWhatIsMissing) {
  // After 12 000 L from 1111, 18 000 L remain. Neither 10 000 nor 9 000 L covers that, but
  // together they hold 19 000 L, so two notes are announced.
  const Json trois = sommiers({{"1111", 12000}, {"2222", 10000}, {"3333", 9000}});
  const TitreEtDetail plusieurs =
      phraseEnsuite(*projeterLeBon(30000, 1, trois[0], 12000, trois, "gasoil").ensuite, "de gasoil");
  EXPECT_EQ(texteDe(plusieurs.titre), "Encore deux bons de livraison, pour " + L("18"));
  EXPECT_EQ(texteDe(plusieurs.detail), "Aucun autre sommier de gasoil n'a " + L("18") +
                                           " : un bon de livraison par sommier, par exemple 2222 puis 3333.");
  EXPECT_EQ(plusieurs.detail[3], socle::numero("2222"));
  EXPECT_EQ(plusieurs.detail[5], socle::numero("3333"));

  // Here 25 000 L remain and the two largest balances give 19 000 L, so a third sommier is needed
  // and the codes are joined by a comma, then "puis". The product's wording is an argument apart
  // from its id: "gasoil" picks the sommiers while "d'essence" is just printed.
  const Json quatre = sommiers({{"1111", 5000}, {"2222", 10000}, {"3333", 9000}, {"4444", 8000}});
  EXPECT_EQ(
      texteDe(phraseEnsuite(*projeterLeBon(30000, 1, quatre[0], 5000, quatre, "gasoil").ensuite, "d'essence").detail),
      "Aucun autre sommier d'essence n'a " + L("25") +
          " : un bon de livraison par sommier, par exemple 2222, 3333 puis 4444.");

  const Json peu = sommiers({{"1111", 12000}, {"2222", 10000}});
  const TitreEtDetail manque =
      phraseEnsuite(*projeterLeBon(30000, 1, peu[0], 12000, peu, "gasoil").ensuite, "de gasoil");
  EXPECT_EQ(texteDe(manque.titre), "Il manquera " + L("8"));
  EXPECT_EQ(texteDe(manque.detail),
            "Les autres sommiers de gasoil n'ont que " + L("10") + " : le reste attendra un nouveau sommier.");
  // With no other balance at all, the detail changes its wording instead of printing zero litres.
  const Json seul = sommiers({{"1111", 12000}});
  EXPECT_EQ(
      texteDe(phraseEnsuite(*projeterLeBon(30000, 1, seul[0], 12000, seul, "gasoil").ensuite, "de gasoil").detail),
      "Aucun autre sommier de gasoil n'a de solde : le reste attendra un nouveau sommier.");
}

TEST(PhrasePlusieursBons, SaysWhyTheOrderTakesSeveralNotes) {
  const Json deux = sommiers({{"1234", 20000}, {"5678", 15000}});
  // The result is empty when nothing is left to serve, or when a single sommier covers it.
  EXPECT_FALSE(phrasePlusieursBons(0, deux, "gasoil", "de gasoil", 1));
  EXPECT_FALSE(phrasePlusieursBons(15000, deux, "gasoil", "de gasoil", 1)) << "one note suffices";

  const auto premier = phrasePlusieursBons(30000, deux, "gasoil", "de gasoil", 1);
  ASSERT_TRUE(premier);
  EXPECT_EQ(texteDe(premier->fort), "Aucun sommier de gasoil n'a " + L("30"));
  EXPECT_EQ(texteDe(premier->suite),
            " : le bon de commande sera servi en plusieurs bons de livraison, un par sommier. Le plus grand solde est "
            "de " +
                L("20") +
                ". Choisissez le sommier du premier bon de livraison ; le reste partira sur un autre bon "
                "de livraison.");
  const auto suivant = phrasePlusieursBons(30000, deux, "gasoil", "de gasoil", 2);
  // Rank 2 switches the subject from the whole order to "le reste". substr counts bytes, and these
  // 74 are plain ASCII; an accented letter before the cut would shift the length.
  EXPECT_EQ(texteDe(suivant->suite).substr(0, 74),
            " : le reste sera servi en plusieurs bons de livraison, un par sommier. Le ");
  EXPECT_NE(texteDe(suivant->suite).find("du deuxième bon"), std::string::npos);

  // When the sole sommier has a zero balance, fort closes with a full stop and suite starts a new
  // sentence, without the colon.
  const auto aucun = phrasePlusieursBons(30000, sommiers({{"1234", 0}}), "gasoil", "de gasoil", 1);
  EXPECT_EQ(texteDe(aucun->fort), "Aucun sommier de gasoil n'a de solde.");
  EXPECT_EQ(texteDe(aucun->suite), " Le reste attendra un nouveau sommier.");
}

TEST(PhraseBonImprime, ConfirmsTheNoteJustPrintedAndWhatRemains) {
  // Three notes printed today on three sommiers, serving the whole order.
  const Json bons = json(R"([
    {"id": "b1", "annee": 2026, "numero": 29, "sommier_id": "1111", "quantite_litres": 12000},
    {"id": "b2", "annee": 2026, "numero": 30, "sommier_id": "2222", "quantite_litres": 10000},
    {"id": "b3", "annee": 2026, "numero": 31, "numeroComplet": "KVR/26/031", "sommier_id": "3333",
     "quantite_litres": 8000, "imprime_le": "2026-11-09T10:00:00Z"}])");
  const Json lesSommiers = sommiers({{"1111", 0}, {"2222", 0}, {"3333", 1000}});
  // b3 alone carries a print time, which is enough: as the last note by number it decides both the
  // announcement and its rank, 3.
  const auto annonce = bonAnnonce(bons, "2026-11-09");
  ASSERT_TRUE(annonce);
  const PhraseForte servie = phraseBonImprime(*annonce, bons, lesSommiers, 0, "gasoil");
  EXPECT_EQ(texteDe(servie.fort),
            "Troisième bon de livraison imprimé : KVR/26/031, " + L("8") + " sur le sommier 3333.");
  EXPECT_EQ(servie.fort[1], socle::numero("KVR/26/031"));
  EXPECT_EQ(texteDe(servie.suite), " Le bon de commande est servi en trois bons de livraison, un par sommier.");

  // Both notes draw on 1111, so "un par sommier" would be untrue and is left out; above, three
  // notes used three sommiers.
  const Json deuxSurUn = json(R"([
    {"id": "b1", "annee": 2026, "numero": 29, "sommier_id": "1111", "quantite_litres": 12000},
    {"id": "b2", "annee": 2026, "numero": 30, "numeroComplet": "KVR/26/030", "sommier_id": "1111",
     "quantite_litres": 8000, "imprime_le": "2026-11-09T10:00:00Z"}])");
  EXPECT_EQ(texteDe(phraseBonImprime(*bonAnnonce(deuxSurUn, "2026-11-09"), deuxSurUn, lesSommiers, 0, "gasoil").suite),
            " Le bon de commande est servi en deux bons de livraison.");
  // A note without sommier_id drops "sur le sommier", and numeroComplet is printed as it stands
  // even when it holds words.
  const Json un = json(R"([{"id": "b1", "numeroComplet": "numéro à venir", "quantite_litres": 12000,
                            "imprime_le": "2026-11-09T10:00:00Z"}])");
  const PhraseForte seul = phraseBonImprime(*bonAnnonce(un, "2026-11-09"), un, lesSommiers, 0, "gasoil");
  EXPECT_EQ(texteDe(seul.fort), "Premier bon de livraison imprimé : numéro à venir, " + L("12") + ".");
  EXPECT_EQ(texteDe(seul.suite), " Le bon de commande est servi en un bon de livraison.");

  const Json premier = json(R"([{"id": "b1", "numeroComplet": "KVR/26/029", "sommier_id": "1111",
                                 "quantite_litres": 12000, "imprime_le": "2026-11-09T10:00:00Z"}])");
  const BonAnnonce rang1 = *bonAnnonce(premier, "2026-11-09");
  // With 18 000 L left, the ending depends on the balances: the next choice is offered as soon as
  // one sommier has litres, here the 1 000 L of 3333, even if they do not cover the remainder.
  EXPECT_EQ(texteDe(phraseBonImprime(rang1, premier, lesSommiers, 18000, "gasoil").suite),
            " Le sommier 1111 est maintenant épuisé. Il reste " + L("18") +
                " à livrer : choisissez le sommier du deuxième bon de livraison.");
  // The sommier just used may be chosen again: its 4 000 L are enough to keep the invitation,
  // though no other is listed.
  EXPECT_EQ(texteDe(phraseBonImprime(rang1, premier, sommiers({{"1111", 4000}}), 18000, "gasoil").suite),
            " Le sommier 1111 garde " + L("4") + ". Il reste " + L("18") +
                " à livrer : choisissez le sommier du deuxième bon de livraison.");
  // With no balance anywhere there is nothing to choose, so the sentence stops at what remains to
  // deliver.
  EXPECT_EQ(texteDe(phraseBonImprime(rang1, premier, sommiers({{"1111", 0}}), 18000, "gasoil").suite),
            " Le sommier 1111 est maintenant épuisé. Il reste " + L("18") + " à livrer.");
}

TEST(RemarqueSurLeSommier, SaysWhatChangedTheBalanceOfTheChoice) {
  const Json commande = json(R"({"id": "c", "recu_le_client": "2026-11-05"})");
  // b2 is dated the very day of the order's recu_le_client and b3 well before it. b4 falls after
  // it but is cancelled, which keeps it from explaining the balance of "ancien".
  const Json bons = json(R"([
    {"id": "b1", "annee": 2026, "numero": 29, "numeroComplet": "KVR/26/029", "bon_commande_id": "c",
     "sommier_id": "epuise", "date_bon": "2026-11-06"},
    {"id": "b2", "annee": 2026, "numero": 30, "numeroComplet": "KVR/26/030", "bon_commande_id": "autre",
     "sommier_id": "apres", "date_bon": "2026-11-05"},
    {"id": "b3", "annee": 2026, "numero": 12, "numeroComplet": "KVR/26/012", "bon_commande_id": "autre",
     "sommier_id": "ancien", "date_bon": "2026-10-01"},
    {"id": "b4", "annee": 2026, "numero": 31, "bon_commande_id": "autre", "sommier_id": "ancien",
     "date_bon": "2026-11-07", "annule_le": "2026-11-07T10:00:00Z"}])");
  struct Cas {
    const char* sommier;
    const char* remarque;  // "" for none
  };
  // An exhausted sommier names the note that emptied it. One with litres left names a note dated
  // on or after the order's receipt or, failing that, the month it was opened, with the year for
  // December 2025 as seen from November 2026. An opening on 30 September is old enough to mention;
  // one on 1 October is not.
  const Cas cas[] = {
      {R"({"id": "epuise", "solde": 0, "ouvert_le": "2026-11-01"})", "épuisé par le bon de livraison KVR/26/029"},
      {R"({"id": "apres", "solde": 400, "ouvert_le": "2026-11-01"})", "après le bon de livraison KVR/26/030"},
      {R"({"id": "ancien", "solde": 400, "ouvert_le": "2026-09-30"})", "ouvert depuis septembre"},
      {R"({"id": "ancien", "solde": 400, "ouvert_le": "2025-12-30"})", "ouvert depuis décembre 2025"},
      {R"({"id": "ancien", "solde": 400, "ouvert_le": "2026-10-01"})", ""},
      {R"({"id": "neuf", "solde": 400, "ouvert_le": "2026-11-08"})", ""},
  };
  for (const Cas& c : cas) {
    const auto remarque = remarqueSurLeSommier(json(c.sommier), bons, commande, "2026-11-09");
    EXPECT_EQ(remarque ? texteDe(*remarque) : "", c.remarque) << c.sommier;
  }
  EXPECT_EQ(remarqueSurLeSommier(json(cas[0].sommier), bons, commande, "2026-11-09")->back(),
            socle::numero("KVR/26/029"));
}

TEST(RemarqueSurLeSommierDuBon, SaysWhatRemainsOrWhichNoteExhaustedIt) {
  const Json bons = json(R"([{"id": "b1", "annee": 2026, "numero": 29, "sommier_id": "s"},
                             {"id": "b2", "annee": 2026, "numero": 30, "sommier_id": "s"}])");
  const Json epuise = json(R"({"id": "s", "solde": 0})");
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[1], json(R"({"id": "s", "solde": 3000})"), bons, true)),
            "il reste " + L("3"));
  // Two facts must meet for "par ce bon": the note has the highest number on the sommier, and the
  // last argument is true. Note 29 fails the first and note 30 with false fails the second, so
  // both get the plain "épuisé".
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[1], epuise, bons, true)), "épuisé par ce bon de livraison");
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[0], epuise, bons, true)), "épuisé");
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[1], epuise, bons, false)), "épuisé");
  // The rows in any order: the highest number is the last note.
  const Json aLEnvers = Json::array({bons[1], bons[0]});
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[1], epuise, aLEnvers, true)), "épuisé par ce bon de livraison");
  EXPECT_EQ(texteDe(remarqueSurLeSommierDuBon(bons[0], epuise, aLEnvers, true)), "épuisé");
}

}  // namespace
}  // namespace ambrelune::marketeur
