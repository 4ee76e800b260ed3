/*
 * Checks how what is typed about allowances, fuel stations and station payments becomes a list of
 * writes, and how trips are grouped under the allowance they use. The allowance form goes through
 * two steps: saisiesDesForfaits reads the typed lines and returns either the entries with their
 * keys or one error, and lotForfaits turns those entries into writes using ids supplied by the
 * caller. One test then replays such writes through the rules, storing each before the next is
 * judged. The trip tests feed plain rows to the grouping and total functions.
 */
#include "transport/gestes_frais.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"
#include "transport/voyages_des_forfaits.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

// NOUVEAU and NOUVELLE are handed to the functions that create rows, so that the ids of created
// rows are known beforehand.
const std::string FORFAIT = uuid(1), ETAPE = uuid(2), STATION = uuid(3), NOUVEAU = uuid(4), NOUVELLE = uuid(5);

// The stage as it was before the form was opened. It matches the stage in ligneSiguiri except for
// the spaces around the label, so the litres passed there decide whether anything changed.
Json etapeStockee() {
  return {{"rang", 1}, {"libelle", "Au départ"}, {"lieu", nullptr}, {"station_carburant_id", STATION}, {"litres", 100}};
}

// The allowance of Siguiri as the form hands it back: stored, then the typed values of `plus`.
Json ligneSiguiri(const Json& plus = Json::object(), const Json& litres = "100") {
  // Typed amounts are text, while those under "avant" are numbers. "400 000" with its space must
  // read as 400000 and compare equal, otherwise an untouched line would be written.
  Json ligne = {{"cle", "siguiri"},
                {"nom", "Siguiri"},
                {"id", FORFAIT},
                {"destination_id", "siguiri"},
                {"avant", {{"frais_route", 400000}, {"carburant_en", "bons"}, {"prime", 150000}, {"frais_mission", 0}}},
                {"frais_route", "400 000"},
                {"carburant_en", "bons"},
                {"prime", "150000"},
                {"frais_mission", "0"},
                {"etapes",
                 Json::array({{{"id", ETAPE},
                               {"rang", 1},
                               {"libelle", " Au départ "},
                               {"lieu", nullptr},
                               {"station_carburant_id", STATION},
                               {"litres", litres},
                               {"avant", etapeStockee()}}})}};
  // update replaces whole top-level keys: a "plus" that holds "etapes" would replace the entire
  // stage list, which is why the litres have their own parameter.
  ligne.update(plus);
  return ligne;
}

// A destination just added to the form, at 0 everywhere.
Json ligneNouvelle(const Json& plus = Json::object()) {
  // The null "id" and the null "avant" mark a line with no stored row behind it, so writing it
  // means a PUT.
  Json ligne = {{"cle", "kankan"},     {"nom", "Kankan"},     {"id", nullptr},          {"destination_id", "kankan"},
                {"avant", nullptr},    {"frais_route", "0"},  {"carburant_en", "bons"}, {"prime", "0"},
                {"frais_mission", "0"}, {"etapes", Json::array()}};
  ligne.update(plus);
  return ligne;
}

// Without an id or a stored state this stage has to be created; its litres are still text, as
// typed.
Json nouvelleEtape(const char* litres) {
  return {{"id", nullptr},    {"rang", 1},        {"libelle", "Mamou"},  {"lieu", nullptr},
          {"station_carburant_id", nullptr}, {"litres", litres}, {"avant", nullptr}};
}

// Flattens each write to one string, so a failure shows the whole lot at once. The dumped data
// also pins the order of the columns; the id is not part of the string.
std::vector<std::string> resume(const std::vector<Ecriture>& lot) {
  std::vector<std::string> r;
  for (const Ecriture& e : lot) r.push_back(e.operation + " " + e.table + " " + e.donnees.dump());
  return r;
}

TEST(FormulaireDesForfaits, OnlyWhatChangedIsWrittenAndUnchangedOrEmptyLinesAreSkipped) {
  struct Cas {
    const char* nom;
    Json lignes;
    // True when trips are paid at real expenses: road costs and stages are then left out of both
    // reading and writing.
    bool fraisReels;
    std::vector<std::string> lot;
    // Keys of the lines that lead to a write, in the same run as the expected lot; a skipped line
    // must not appear here.
    Json cles;
  };
  // A changed stage is written with all five of its columns, even if only the litres moved from
  // 100 to 120. The allowance row differs: its PATCH holds just the changed column. The label
  // comes out without the padding of the form.
  const std::string patchEtape = "PATCH etapes_forfait {\"rang\":1,\"libelle\":\"Au départ\",\"lieu\":null,"
                                 "\"station_carburant_id\":\"" + STATION + "\",\"litres\":120}";
  // A new line with 0 everywhere creates nothing, but "50 000" as its bonus is enough for a full
  // PUT with the other amounts at 0. In the last case "abc" and "x" would be errors if they were
  // read; with real expenses they are ignored and the bonus of 1 is still written.
  const Cas cas[] = {
      {"nothing changed, the label only padded", Json::array({ligneSiguiri()}), false, {}, Json::array()},
      {"a stage 100 → 120: that stage alone", Json::array({ligneSiguiri(Json::object(), "120")}), false, {patchEtape},
       Json::array({"siguiri"})},
      {"the bonus: only that column",
       Json::array({ligneSiguiri({{"prime", "200000"}})}), false,
       {"PATCH forfaits_voyage {\"prime\":200000}"}, Json::array({"siguiri"})},
      {"money instead of vouchers", Json::array({ligneSiguiri({{"carburant_en", "argent"}})}), false,
       {"PATCH forfaits_voyage {\"carburant_en\":\"argent\"}"}, Json::array({"siguiri"})},
      {"a new destination left at 0 is not created", Json::array({ligneSiguiri(), ligneNouvelle()}), false, {},
       Json::array()},
      {"a new destination keeps its bonus", Json::array({ligneNouvelle({{"prime", "50 000"}})}), false,
       {"PUT forfaits_voyage {\"abonne_id\":\"" + contexte().abonneId +
        "\",\"destination_id\":\"kankan\",\"frais_route\":0,\"carburant_en\":\"bons\",\"prime\":50000,"
        "\"frais_mission\":0,\"cree_le\":\"" + contexte().maintenant + "\"}"},
       Json::array({"kankan"})},
      {"real expenses: road costs and stages neither read nor written, the bonus still",
       Json::array({ligneSiguiri({{"frais_route", "abc"}, {"prime", "1"}}, "x")}), true,
       {"PATCH forfaits_voyage {\"prime\":1}"}, Json::array({"siguiri"})},
  };
  for (const Cas& c : cas) {
    const Json lues = saisiesDesForfaits(c.lignes, c.fraisReels);
    // A reading that fails returns an error and no entries, so the test must stop here before the
    // entries are used.
    ASSERT_TRUE(lues.contains("saisies")) << c.nom << " : " << lues.dump();
    EXPECT_EQ(lues["cles"], c.cles) << c.nom;
    // Two ids are supplied although these cases create one row at most: spare ids do no harm.
    EXPECT_EQ(resume(lotForfaits(lues["saisies"], contexte(), {NOUVEAU, NOUVELLE})), c.lot) << c.nom;
  }
}

TEST(FormulaireDesForfaits, TheFirstAmountThatDoesNotReadStopsTheSaveNamingItsLine) {
  struct Cas {
    const char* nom;
    Json lignes;
    const char* erreur;
  };
  // An empty amount is refused and not read as 0, and litres must be whole, so "1,5" fails. In the
  // last case both lines are wrong, and the message names the first.
  const Cas cas[] = {
      {"a bonus in letters", Json::array({ligneSiguiri({{"prime", "abc"}})}),
       "Siguiri : la prime est un montant en francs, zéro ou plus."},
      {"negative road costs", Json::array({ligneSiguiri({{"frais_route", "-5"}})}),
       "Siguiri : les frais de route sont un montant en francs, zéro ou plus."},
      {"empty mission costs on a new line", Json::array({ligneNouvelle({{"frais_mission", ""}})}),
       "Kankan : les frais de mission sont un montant en francs, zéro ou plus."},
      {"the first line at fault wins",
       Json::array({ligneSiguiri(Json::object(), "1,5"), ligneNouvelle({{"prime", "abc"}})}),
       "Siguiri : les litres d'une étape sont un nombre entier, zéro ou plus."},
  };
  // Comparing the whole object also proves that no partly read entries come back along with the
  // error.
  for (const Cas& c : cas) EXPECT_EQ(saisiesDesForfaits(c.lignes, false), Json({{"erreur", c.erreur}})) << c.nom;
}

TEST(FormulaireDesForfaits, ANewAllowanceAndItsNewStageAreAcceptedByTheRules) {
  LecteurMemoire l;
  l.avec("depots", nationale("depots", {{"id", "d1"}}));
  l.avec("destinations", nationale("destinations", {{"id", "kankan"}, {"depot_id", "d1"}, {"tarif", 25000}}));
  // Every amount of this line is 0, yet its stage of 150 litres is enough for the allowance to be
  // created.
  const Json lues =
      saisiesDesForfaits(Json::array({ligneNouvelle({{"etapes", Json::array({nouvelleEtape("150")})}})}), false);
  const std::vector<Ecriture> lot = lotForfaits(lues["saisies"], contexte(), {NOUVEAU, NOUVELLE});
  ASSERT_EQ(lot.size(), 2u);
  // Ids are used in the order of the writes: the allowance comes first, and its stage refers to it
  // by the id it has just been given.
  EXPECT_EQ(lot[1].donnees["forfait_id"], NOUVEAU);
  for (const Ecriture& e : lot) {
    const Verdict verdict = rejouer(e, l, contexte(), REGLES());
    ASSERT_TRUE(verdict.accepte) << e.table << " : " << (verdict.refus ? verdict.refus->message : "");
    Json ligne = verdict.donnees;
    ligne["id"] = e.id;
    // Storing each accepted row before the next replay is what lets the stage find its allowance;
    // without it the stage would point at a row the rules cannot see.
    l.avec(e.table, ligne);
  }
  // Two rows to create with only one id must throw, so no row goes out without an id of its own.
  EXPECT_THROW(lotForfaits(lues["saisies"], contexte(), {NOUVEAU}), std::invalid_argument);
}

TEST(GestesDesFrais, ANewFuelStationKeepsAPhoneThatDoesNotReadAsTyped) {
  struct Cas {
    const char* nom;
    const char* tape;
    Json ecrit;
  };
  // A number that reads is stored as digits alone. Other text is kept, merely trimmed, so that
  // what the user noted is not lost, and blanks become null.
  const Cas cas[] = {
      {"nine digits", " 622 12 34 56 ", "622123456"},
      {"not a number", "  demander au gérant ", "demander au gérant"},
      {"empty", "  ", nullptr},
  };
  for (const Cas& c : cas) {
    const auto lot =
        lotCreerStationCarburant({{"nom", " Total Mamou "}, {"localite", ""}, {"telephone", c.tape}}, contexte(), STATION);
    ASSERT_EQ(lot.size(), 1u);
    EXPECT_EQ(lot[0].donnees["telephone"], c.ecrit) << c.nom;
    EXPECT_EQ(lot[0].donnees["nom"], "Total Mamou");
    EXPECT_EQ(lot[0].donnees["localite"], nullptr);
  }
}

TEST(GestesDesFrais, APaymentCancelledKeepsItsRowWithTheInstantAndTheReason) {
  // A note made of spaces is stored as null. The cancellation column is present from the start,
  // explicitly null.
  const auto note = lotPaiementStation(
      {{"station_carburant_id", STATION}, {"date_paiement", "2026-11-05"}, {"montant", 500000}, {"note", "  "}},
      contexte(), NOUVEAU);
  EXPECT_EQ(note[0].donnees["note"], nullptr);
  EXPECT_EQ(note[0].donnees["annule_le"], nullptr);
  // The PATCH touches only the instant and the trimmed reason, so the amount and date of the
  // payment stay in the row.
  const auto annule = lotAnnulerPaiementStation(NOUVEAU, "  erreur de montant ", contexte());
  EXPECT_EQ(annule[0].operation, "PATCH");
  EXPECT_EQ(annule[0].donnees,
            Json({{"annule_le", contexte().maintenant}, {"annule_motif", "erreur de montant"}}));
}

// By default a trip is loaded and its allowance is worth 100 × 1000000 / 100 + 50000 = 1050000.
// The id is uuid(100 + n), which lets one trip refer to another by number.
Json voyage(int n, const char* destination, const char* numero, const char* jour, Json plus = Json::object()) {
  Json v = {{"id", uuid(100 + n)},       {"numero_bon", numero},      {"date_bon", jour},
            {"destination_id", destination}, {"charge_le", "2026-10-01"}, {"forfait_litres", 100},
            {"forfait_prix_litre", 1000000}, {"forfait_frais_route", 50000}};
  v.update(plus);
  return v;
}

TEST(VoyagesDesForfaits, EachLineNamesItsTripsNotCancelledAndTheFigureSaysThem) {
  // Trip 1 is not loaded yet and trip 3 is cancelled. Trip 4 names trip 2, uuid(102), as its run,
  // so the allowance handed out for that run must not be counted a second time.
  const Json voyages = Json::array({
      voyage(1, "siguiri", "B-003", "2026-11-02", {{"charge_le", nullptr}}),
      voyage(2, "siguiri", "B-001", "2026-10-20"),
      voyage(3, "siguiri", "B-002", "2026-10-21", {{"annule_le", "2026-10-22T08:00:00Z"}}),
      voyage(4, "kankan", "B-004", "2026-11-03", {{"trajet_id", uuid(102)}}),
  });
  const Json parCle = voyagesDesForfaits(voyages);
  // B-001 comes before B-003 although it was given after it, and the cancelled B-002 is gone.
  EXPECT_EQ(parCle["siguiri"]["voyages"],
            Json::array({{{"id", uuid(102)}, {"numero_bon", "B-001"}}, {{"id", uuid(101)}, {"numero_bon", "B-003"}}}));
  // The trip still to be loaded counts in the amount as well; "aCharger" merely singles it out.
  EXPECT_EQ(parCle["siguiri"]["remis"], 2 * 1050000);
  EXPECT_EQ(parCle["siguiri"]["aCharger"], Json::array({{{"id", uuid(101)}, {"numero_bon", "B-003"}}}));
  // "unique" gathers the trips of all destinations, for the case of one allowance for everything:
  // two to Siguiri and one to Kankan.
  EXPECT_EQ(parCle["unique"]["voyages"].size(), 3u);
  EXPECT_EQ(parCle["kankan"]["remis"], 0);
  // Trip 4 adds nothing to the amount but is one of the "3 voyages". The detail names the months
  // of the notes, October and November, and the trip not yet loaded, B-003.
  EXPECT_EQ(forfaitsRemisDesLignes(Json::array({parCle["siguiri"], parCle["kankan"]})),
            Json({{"montant", 2100000}, {"detail", "3 voyages, octobre et novembre, B-003 compris"}}));
  EXPECT_EQ(forfaitsRemisDesLignes(Json::array()), Json({{"montant", 0}, {"detail", "0 voyage"}}));
}

}  // namespace
}  // namespace ambrelune::transport
