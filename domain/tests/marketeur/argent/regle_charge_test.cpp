/*
 * Replays proposed writes on charges against an in-memory reader and compares each outcome with an
 * expected refusal: code, message, field and sometimes a hint, where empty braces mean the write
 * is accepted. A charge is attached to a month, a delivery note or a sommier, and the cases check
 * that its target fits its kind and exists. avecDesCharges builds the starting state, then a table
 * of cases goes to verifierLesCas. The last two tests call the field checks and the day
 * calculation directly, without a reader.
 */
#include "marketeur/argent/regle_charge.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::essai::donneesCompletes;

// The supply fixture must hold BON as a live delivery note and BON_ANNULE as a cancelled one,
// because the creation cases expect the first to take a charge and the second to refuse it.
const std::string BON = uuid(50), BON_ANNULE = uuid(51);  // from the supply company
// LOYER and ANNULEE are put in the reader by avecDesCharges. NOUVELLE is not, so a PUT on it is
// judged as a creation.
const std::string LOYER = uuid(260), ANNULEE = uuid(261), NOUVELLE = uuid(262);

// Starts from a complete row whose three targets (note, month, sommier) are all null, then lays
// plus over it. A caller therefore has to supply the target that matches rattachement, and a
// refusal case can break a single field while the rest stays valid.
Json charge(const std::string& id, const char* genre, const char* rattachement, const Json& plus = Json::object()) {
  return avec(donneesCompletes("charges", {{"id", id},
                                            {"genre", genre},
                                            {"libelle", "Loyer"},
                                            {"montant", 3000000},
                                            {"rattachement", rattachement},
                                            {"bon_livraison_id", nullptr},
                                            {"mois", nullptr},
                                            {"sommier_id", nullptr},
                                            {"date_charge", "2026-11-01"},
                                            {"chaque_mois", 1},
                                            {"cree_le", "2026-11-01T09:00:00Z"}}),
              plus);
}

// Adds two monthly charges to the supply data: one live for November and one for October that is
// already cancelled with its reason, which the PATCH cases need to show that a cancelled charge is
// frozen.
socle::LecteurMemoire avecDesCharges() {
  socle::LecteurMemoire l = approvisionnement();
  l.avec("charges", charge(LOYER, "frais", "mois", {{"mois", "2026-11"}}))
      .avec("charges", charge(ANNULEE, "frais", "mois", {{"mois", "2026-10"}, {"annule_le", "2026-11-02T09:00:00Z"},
                                                          {"annule_motif", "Doublon"}}));
  return l;
}

// Covers creation only. Each refused row differs from an acceptable charge in what its name says,
// so the expected code points to one rule.
TEST(RegleCharge, ChecksATypedChargeAndWhatItIsAttachedTo) {
  const auto nouvelle = [](const char* genre, const char* rattachement, const Json& plus) {
    Json c = charge(NOUVELLE, genre, rattachement, plus);
    // The id travels in the case itself, next to the method, so the body is sent without it.
    c.erase("id");
    return c;
  };
  // Targets are checked both ways: the one named by rattachement must exist and be usable, and one
  // belonging to another attachment is refused as cible_en_trop. For example, a month charge with
  // mois 2026-11 that also carries BON fails on bon_livraison_id. A reference that cannot be found
  // carries a fourth text, the hint telling the user to correct the refused parent first.
  const CasDeRegle cas[] = {
      {"costs of a delivery", "PUT", NOUVELLE, nouvelle("frais", "livraison", {{"bon_livraison_id", BON}}), {}},
      {"costs of a sommier", "PUT", NOUVELLE, nouvelle("frais", "sommier", {{"sommier_id", SOMMIER_4417}}), {}},
      {"a salary of a month", "PUT", NOUVELLE, nouvelle("salaire", "mois", {{"mois", "2026-11"}}), {}},
      {"a salary on a delivery", "PUT", NOUVELLE, nouvelle("salaire", "livraison", {{"bon_livraison_id", BON}}),
       {"rattachement_impossible", "Un salaire se rattache à un mois.", "rattachement"}},
      {"a commission typed", "PUT", NOUVELLE, nouvelle("commission", "livraison", {{"bon_livraison_id", BON}}),
       {"commission_des_bons",
        "Les commissions viennent des bons de livraison : elles ne se saisissent plus en charge.", "genre"}},
      {"month 2026-13", "PUT", NOUVELLE, nouvelle("frais", "mois", {{"mois", "2026-13"}}),
       {"mois_invalide", "Choisissez le mois.", "mois"}},
      {"created cancelled", "PUT", NOUVELLE,
       nouvelle("frais", "mois", {{"mois", "2026-11"}, {"annule_le", "2026-11-09T09:00:00Z"}, {"annule_motif", "x"}}),
       {"annulation_a_la_creation", "Une charge ne se crée pas annulée : elle s'annule après coup.", "annule_le"}},
      {"cancelled on an unreadable instant", "PUT", NOUVELLE, nouvelle("frais", "mois", {{"mois", "2026-11"}, {"annule_le", "hier"}}),
       {"annulation_invalide", "La date d'annulation n'est pas valide.", "annule_le"}},
      {"a month's charge naming a note", "PUT", NOUVELLE,
       nouvelle("frais", "mois", {{"mois", "2026-11"}, {"bon_livraison_id", BON}}),
       {"cible_en_trop", "Cette charge est rattachée à un autre objet que la livraison.", "bon_livraison_id"}},
      {"a delivery's charge naming a sommier", "PUT", NOUVELLE,
       nouvelle("frais", "livraison", {{"bon_livraison_id", BON}, {"sommier_id", SOMMIER_4417}}),
       {"cible_en_trop", "Cette charge est rattachée à un autre objet que le sommier.", "sommier_id"}},
      {"on a note refused before", "PUT", NOUVELLE, nouvelle("frais", "livraison", {{"bon_livraison_id", uuid(298)}}),
       {"reference_absente", "Le bon de livraison de cette charge n'est pas arrivé au serveur.", "bon_livraison_id",
        "Il a été refusé lui aussi : corrigez-le d'abord, puis cette charge."}},
      {"on a cancelled note", "PUT", NOUVELLE, nouvelle("frais", "livraison", {{"bon_livraison_id", BON_ANNULE}}),
       {"bon_annule", "Ce bon de livraison est annulé : il ne reçoit plus de charge.", "bon_livraison_id"}},
      {"on a sommier refused before", "PUT", NOUVELLE, nouvelle("frais", "sommier", {{"sommier_id", uuid(298)}}),
       {"reference_absente", "Le sommier de cette charge n'est pas arrivé au serveur.", "sommier_id",
        "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette charge."}},
  };
  verifierLesCas(avecDesCharges(), "charges", cas);
}

// An uncancelled charge stays editable, amount included, except for its creation date. Once
// cancelled, even switching off chaque_mois is refused.
TEST(RegleCharge, AcceptsTheOfferSwitchedOffOrACancellationUntilItIsCancelled) {
  // Several rows cancel or change LOYER, yet later rows still expect it live and at its first
  // amount, so the cases must not build on each other. The amount shows the distinction to keep: 3
  // 500 000 alone is accepted, but an amount sent together with annule_le is refused as
  // annulation_seule.
  const CasDeRegle cas[] = {
      {"no longer offered", "PATCH", LOYER, {{"chaque_mois", 0}}, {}},
      {"cancelled with its reason", "PATCH", LOYER,
       {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Erreur"}, {"annule_par", DIRECTRICE}}, {}},
      {"cancelled without reason", "PATCH", LOYER, {{"annule_le", "2026-11-09T10:00:00Z"}},
       {"motif_manquant", "Dites pourquoi la charge est annulée.", "annule_motif"}},
      {"cancelled with its amount changed", "PATCH", LOYER,
       {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Erreur"}, {"montant", 1}},
       {"annulation_seule", "Annuler une charge n'en change rien d'autre.", "montant"}},
      {"its amount changed", "PATCH", LOYER, {{"montant", 3500000}}, {}},
      {"its creation moved", "PATCH", LOYER, {{"cree_le", "2026-11-02T09:00:00Z"}},
       {"cree_le_fige", "La date de création d'une charge ne change pas."}},
      {"a cancelled one no longer offered", "PATCH", ANNULEE, {{"chaque_mois", 0}},
       {"charge_annulee", "Cette charge est annulée : elle ne se modifie plus."}},
      {"a cancelled one cancelled again", "PATCH", ANNULEE, {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "x"}},
       {"charge_annulee", "Cette charge est annulée : elle ne se modifie plus."}},
  };
  verifierLesCas(avecDesCharges(), "charges", cas);
}

// The checks do not stop at the first fault, so a form can show them all at once. The order is
// part of the contract because the vectors are compared element by element.
TEST(ProblemesDeLaCharge, ListsEveryFaultInFieldOrder) {
  std::vector<std::string> codes;
  // Five faults in one body: "loyer" is not a kind, the label is blank, 2.5 is not a whole amount,
  // a delivery charge names no note, and the date has no day.
  for (const socle::Refus& r : problemesDeLaCharge({{"genre", "loyer"}, {"libelle", " "}, {"montant", 2.5},
                                                    {"rattachement", "livraison"}, {"date_charge", "2026-11"}})) {
    codes.push_back(r.code);
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"genre_invalide", "libelle_manquant", "montant_invalide", "bon_manquant",
                                             "date_invalide"}));
  // A salary can go on a month only, which is the rule behind the rattachement_impossible case
  // above. Costs have three choices.
  EXPECT_EQ(rattachementsPossibles("salaire"), (std::vector<std::string_view>{"mois"}));
  EXPECT_EQ(rattachementsPossibles("frais").size(), 3U);
}

// The reference day is passed in rather than read from a clock, so the results stay the same
// whenever the test runs.
TEST(JourSelonLeRattachement, TakesTheNoteTheMonthOrTheTypedDay) {
  const std::string aujourdhui = "2026-11-09";
  // A month other than the current one gives its first day, while the month of aujourdhui gives
  // that day itself: 2026-09 becomes 2026-09-01, but 2026-11 becomes 2026-11-09.
  EXPECT_EQ(jourSelonLeRattachement("mois", "2026-09", std::nullopt, aujourdhui), "2026-09-01");
  EXPECT_EQ(jourSelonLeRattachement("mois", "2026-11", std::nullopt, aujourdhui), "2026-11-09");
  // An impossible month gives no day at all instead of falling back on today.
  EXPECT_EQ(jourSelonLeRattachement("mois", "2026-13", std::nullopt, aujourdhui), std::nullopt);
  // For a delivery or a sommier the day comes from the third argument. Without it the result is
  // empty, even though today is known.
  EXPECT_EQ(jourSelonLeRattachement("livraison", std::nullopt, "2026-11-05", aujourdhui), "2026-11-05");
  EXPECT_EQ(jourSelonLeRattachement("livraison", std::nullopt, std::nullopt, aujourdhui), std::nullopt);
  EXPECT_EQ(jourSelonLeRattachement("sommier", std::nullopt, "2026-11-07", aujourdhui), "2026-11-07");
}

}  // namespace
}  // namespace ambrelune::marketeur
