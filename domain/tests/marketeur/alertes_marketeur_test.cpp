/*
 * Checks which alerts a given day raises, in what order and in what words. Each test starts from a
 * quiet day, adds the rows it is about, and compares the alerts flattened into plain strings. The
 * tests sit on the edges of the rules: a gap equal to the threshold, an invoice due today, a stock
 * one litre short. The last one raises every kind at once to fix their order.
 */
#include "marketeur/alertes_marketeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

// Written figures: a narrow no-break space between thousands, a no-break space before the unit.
#define MILLE "\u202F"
// These are macros and not constants so that they join the string literals beside them into a
// single literal.
#define INSECABLE "\u00A0"

// A quiet day on which nothing is raised. The keys in plus replace whole top-level values, so
// passing "seuils" would drop the thresholds it does not repeat; tests that change one threshold
// edit the result instead. Credits, pending files and the print setting are absent by default, and
// alertesMarketeur must accept that.
Json donneesDuJour(Json plus = Json::object()) {
  Json donnees = {{"aujourdhui", "2026-11-09"},
                  {"seuils",
                   {{"seuil_bas_essence_litres", 20000},
                    {"seuil_bas_gasoil_litres", 20000},
                    {"seuil_ecart_sgp_litres", 50},
                    {"rappel_echeance_jours", 7},
                    {"retour_en_retard_jours", nullptr}}},
                  {"sommiers", Json::array()},
                  {"situation", Json::array()},
                  {"facturesRecues", Json::array()},
                  {"bons", Json::array()}};
  for (const auto& [cle, valeur] : plus.items()) donnees[cle] = valeur;
  return donnees;
}

// A null closing date means the sommier is open.
Json sommier(const char* id, const char* code, const char* produit, std::int64_t solde, Json fermeLe = nullptr) {
  return {{"id", id}, {"code", code}, {"produit_id", produit}, {"solde", solde}, {"ferme_le", fermeLe}};
}

// One alert reduced to text, so that a whole list can be compared at once and a difference read in
// the failure message.
struct Vue {
  std::string nature;
  std::string gravite;
  std::string cible;
  std::string titre;
  std::string detail;
  std::string detailLong;

  bool operator==(const Vue&) const = default;
};

// GoogleTest prints a Vue with this operator when a comparison fails; without it the message would
// show raw bytes.
std::ostream& operator<<(std::ostream& os, const Vue& v) {
  return os << v.nature << " " << v.gravite << " " << v.cible << " | " << v.titre << " | " << v.detail << " | "
            << v.detailLong;
}

// Each alert as its words: the title with its figure-type number, the short and the long detail.
std::vector<Vue> vues(const Json& donnees) {
  std::vector<Vue> resultat;
  for (const AlerteMarketeur& a : alertesMarketeur(donnees)) {
    // The short and the long form must share their title. That is checked here for each alert of
    // every test that calls vues, which is why Vue keeps a single title.
    EXPECT_EQ(a.longue.titre, a.courte.titre);
    EXPECT_EQ(a.longue.titreMono, a.courte.titreMono);
    resultat.push_back({std::string(cleDe(a.nature)), std::string(cleDe(a.gravite)), a.cible,
                        a.courte.titre + (a.courte.titreMono ? " [" + *a.courte.titreMono + "]" : ""),
                        socle::texteDe(a.courte.detail), socle::texteDe(a.longue.detail)});
  }
  return resultat;
}

// The gap is the local balance less the SGP one, and its sign chooses the words: 30051 - 30000 =
// 51 is "de plus", 0 - 100 is "de moins". The gap must exceed the threshold, so exactly 50 raises
// nothing.
TEST(AlertesMarketeur, RaiseAGapBeyondTheThresholdOnEachUnexplainedLineOfTheStatement) {
  const auto ligne = [](Json sommierId, Json code, std::int64_t local, std::int64_t sgp, Json expliqueeLe = nullptr) {
    return Json{{"sommier_id", sommierId},
                {"code_sommier", code},
                {"solde_local_litres", local},
                {"solde_sgp_litres", sgp},
                {"expliquee_le", expliqueeLe}};
  };
  // For a known sommier the title takes its own code, 0412, not the 9999 of the statement line. A
  // line without a sommier but with a code is still raised, under the target "sgp:0999". An
  // explained line, an unknown sommier id and a line with neither id nor code raise nothing.
  const Json donnees =
      donneesDuJour({{"sommiers", {sommier("s1", "0412", "essence", 30000)}},
                     {"situation",
                      {ligne("s1", nullptr, 30050, 30000),  // exactly the threshold
                       ligne("s1", "9999", 30051, 30000), ligne(nullptr, "0999", 0, 100),
                       ligne("s1", nullptr, 0, 900, "2026-11-08T10:00:00Z"), ligne("inconnu", "0555", 0, 900),
                       ligne(nullptr, nullptr, 0, 900), ligne(nullptr, "", 0, 900)}}});
  EXPECT_EQ(vues(donnees), (std::vector<Vue>{
                               {"ecart_sommier", "er", "s1", "Écart sur le sommier [0412]",
                                "51" INSECABLE "L de plus que la SGP, seuil de 50" INSECABLE "L.",
                                "51" INSECABLE "L de plus que la SGP, au-delà du seuil de 50" INSECABLE "L."},
                               {"ecart_sommier", "er", "sgp:0999", "Écart sur le sommier [0999]",
                                "100" INSECABLE "L de moins que la SGP, seuil de 50" INSECABLE "L.",
                                "100" INSECABLE "L de moins que la SGP, au-delà du seuil de 50" INSECABLE "L."},
                           }));
  // The detail travels as pieces: figures are wrapped in a "nombre" object and the words between
  // them are plain strings. The two forms differ only in the middle piece.
  const auto detail = [](const char* milieu) {
    return Json::array({Json{{"nombre", "51" INSECABLE "L"}}, milieu, Json{{"nombre", "50" INSECABLE "L"}}, "."});
  };
  // In JSON the short form lies at the top level and the long one is nested under "longue".
  EXPECT_EQ(enJson(alertesMarketeur(donnees)[0]),
            (Json{{"nature", "ecart_sommier"},
                  {"gravite", "er"},
                  {"cible", "s1"},
                  {"titre", "Écart sur le sommier"},
                  {"titreMono", "0412"},
                  {"detail", detail(" de plus que la SGP, seuil de ")},
                  {"longue",
                   {{"titre", "Écart sur le sommier"},
                    {"titreMono", "0412"},
                    {"detail", detail(" de plus que la SGP, au-delà du seuil de ")}}}}));
}

// The amount is set 1000 above what remains, so a text that printed the full amount instead of the
// remainder would fail.
Json factureRecue(const char* id, const char* numero, const char* datee, std::int64_t delai, std::int64_t reste) {
  return {{"id", id},          {"emetteur", "SONAP"},  {"numero", numero}, {"montant", reste + 1000},
          {"datee_du", datee}, {"delai_jours", delai}, {"reste", reste}};
}

TEST(AlertesMarketeur, RaiseReceivedInvoicesPastTheirDueDayEarliestFirst) {
  // The due day is the invoice date plus the delay: f2 gives 20 October + 10 = 30 October, ten
  // days late, and f1 gives 8 November, one day late. f2 comes second in the rows but first in the
  // alerts.
  const Json donnees = donneesDuJour(
      {{"facturesRecues",
        {factureRecue("f1", "FA-12", "2026-11-01", 7, 500000), factureRecue("f2", "FA-9", "2026-10-20", 10, 1000),
         factureRecue("f3", "FA-3", "2026-10-01", 0, 0),  // paid
         factureRecue("f4", "FA-13", "2026-11-09", 0, 700)}}});
  const std::vector<Vue> tout = vues(donnees);
  // Stops the test here if there are fewer than two alerts, because begin() + 2 would then run
  // past the end. Only the first two are compared, since f4 is due today and raises a reminder
  // after them.
  ASSERT_GE(tout.size(), 2u);
  EXPECT_EQ(std::vector<Vue>(tout.begin(), tout.begin() + 2),
            (std::vector<Vue>{
                {"facture_en_retard", "er", "f2", "Facture FA-9 en retard de 10 jours",
                 "1" MILLE "000" INSECABLE "GNF, à payer depuis le 30/10.",
                 "1" MILLE "000" INSECABLE "GNF, à payer depuis le 30/10/2026."},
                {"facture_en_retard", "er", "f1", "Facture FA-12 en retard d'1 jour",
                 "500" MILLE "000" INSECABLE "GNF, à payer depuis le 08/11.",
                 "500" MILLE "000" INSECABLE "GNF, à payer depuis le 08/11/2026."},
            }));
}

TEST(AlertesMarketeur, RaiseCreditSalesPastTheirDueDayEarliestFirst) {
  const auto credit = [](const char* id, const char* numero, const char* echeance) {
    return Json{{"facture_id", id},
                {"numeroComplet", numero},
                {"client_nom", "Bah & fils"},
                {"reste", 1200000},
                {"echeance_le", echeance}};
  };
  // A credit due today, c2, is not yet overdue, and one dated 9999-12-31 is not reached. From 31
  // December 2025 to 9 November 2026 there are 313 days. The short form drops the year for a date
  // in the current year and keeps it for 2025.
  const Json donnees =
      donneesDuJour({{"credits",
                      {credit("c1", "KVR/F/26/003", "2026-11-08"), credit("c2", "KVR/F/26/004", "2026-11-09"),
                       credit("c3", "KVR/F/26/005", "9999-12-31"), credit("c4", "KVR/F/25/090", "2025-12-31")}}});
  EXPECT_EQ(vues(donnees),
            (std::vector<Vue>{
                {"credit_echu", "er", "c4", "Vente à crédit de la facture KVR/F/25/090 échue depuis 313 jours",
                 "Bah & fils, 1" MILLE "200" MILLE "000" INSECABLE "GNF, échéance le 31/12/2025.",
                 "Bah & fils, 1" MILLE "200" MILLE "000" INSECABLE "GNF, échéance le 31/12/2025."},
                {"credit_echu", "er", "c1", "Vente à crédit de la facture KVR/F/26/003 échue depuis 1 jour",
                 "Bah & fils, 1" MILLE "200" MILLE "000" INSECABLE "GNF, échéance le 08/11.",
                 "Bah & fils, 1" MILLE "200" MILLE "000" INSECABLE "GNF, échéance le 08/11/2026."},
            }));
}

TEST(AlertesMarketeur, RaiseReceivedInvoicesDueWithinTheReminderDays) {
  // The rows are not in due order, but the alerts must be. The seventh day is inside the reminder
  // and the eighth is outside: 1 November + 15 is the 16th, + 16 the 17th.
  const Json factures = {factureRecue("f8", "FA-8", "2026-11-01", 16, 300),  // in 8 days
                         factureRecue("f7", "FA-7", "2026-11-01", 15, 200),  // in 7 days
                         factureRecue("f0", "FA-1", "2026-11-09", 0, 500000),
                         factureRecue("f1", "FA-2", "2026-11-10", 0, 100)};
  EXPECT_EQ(vues(donneesDuJour({{"facturesRecues", factures}})),
            (std::vector<Vue>{
                {"echeance_proche", "al", "f0", "Échéance aujourd'hui",
                 "SONAP, 500" MILLE "000" INSECABLE "GNF, le 09/11/2026.",
                 "SONAP, facture FA-1, 500" MILLE "000" INSECABLE "GNF, le 09/11/2026."},
                {"echeance_proche", "al", "f1", "Échéance dans 1 jour", "SONAP, 100" INSECABLE "GNF, le 10/11/2026.",
                 "SONAP, facture FA-2, 100" INSECABLE "GNF, le 10/11/2026."},
                {"echeance_proche", "al", "f7", "Échéance dans 7 jours", "SONAP, 200" INSECABLE "GNF, le 16/11/2026.",
                 "SONAP, facture FA-7, 200" INSECABLE "GNF, le 16/11/2026."},
            }));
  Json sansRappel = donneesDuJour({{"facturesRecues", factures}});
  // A reminder of zero days still announces what falls due today, so this setting does not switch
  // the reminder off.
  sansRappel["seuils"]["rappel_echeance_jours"] = 0;
  const std::vector<Vue> aujourdhui = vues(sansRappel);
  ASSERT_EQ(aujourdhui.size(), 1u);
  EXPECT_EQ(aujourdhui[0].titre, "Échéance aujourd'hui");
}

// The stock compared with the threshold is the sum over a product's open sommiers: 10000 + 5000 =
// 15000, below 20000. With one sommier the sentence gives its code, with several their number.
TEST(AlertesMarketeur, RaiseAProductWhoseOpenSommiersHoldLessThanItsThreshold) {
  // A null figure marks the stage still awaited: no validated tonnes means awaiting validation,
  // tonnes without a pro-forma amount means awaiting the pro-forma.
  const auto dossier = [](const char* creeLe, Json tonnes, Json proforma) {
    return Json{
        {"produit_id", "essence"}, {"validee_tonnes", tonnes}, {"proforma_montant", proforma}, {"cree_le", creeLe}};
  };
  struct Cas {
    const char* nom;
    Json sommiers;
    Json dossiers;
    std::vector<std::string> details;  // in product order
  };
  // The latest file is the one with the latest creation date, whatever its place in the list: it
  // stands second in one case and first in the next. At exactly 20000 litres nothing is raised. A
  // product with no open sommier raises nothing either, rather than counting as a stock of zero.
  const Cas cas[] = {
      {"two petrol sommiers below the threshold",
       {sommier("e1", "0412", "essence", 10000), sommier("e2", "0413", "essence", 5000)},
       Json::array(),
       {"Il reste 15" MILLE "000" INSECABLE "L d'essence en 2 sommiers."}},
      {"the latest petrol file awaits its validation",
       {sommier("e1", "0412", "essence", 10000), sommier("e2", "0413", "essence", 5000)},
       {dossier("2026-10-01T08:00:00Z", 40.5, nullptr), dossier("2026-11-02T08:00:00Z", nullptr, nullptr)},
       {"Il reste 15" MILLE "000" INSECABLE "L d'essence en 2 sommiers" INSECABLE
        "; la prochaine réception d'essence attend sa validation."}},
      {"the latest file awaits its pro-forma",
       {sommier("e1", "0412", "essence", 10000)},
       {dossier("2026-11-02T08:00:00Z", 40.5, nullptr), dossier("2026-10-01T08:00:00Z", nullptr, nullptr)},
       {"Il reste 10" MILLE "000" INSECABLE "L dans le sommier 0412" INSECABLE
        "; la prochaine réception d'essence attend sa proforma."}},
      {"a file awaiting nothing more",
       {sommier("e1", "0412", "essence", 10000)},
       {dossier("2026-11-02T08:00:00Z", 40.5, 900000000)},
       {"Il reste 10" MILLE "000" INSECABLE "L dans le sommier 0412."}},
      {"one litre short, closed and empty sommiers left out",
       {sommier("g1", "0500", "gasoil", 19999), sommier("g2", "0501", "gasoil", 50000, "2026-11-01"),
        sommier("g3", "0502", "gasoil", 0)},
       Json::array(),
       {"Il reste 19" MILLE "999" INSECABLE "L dans le sommier 0500."}},
      {"exactly the threshold", {sommier("g1", "0500", "gasoil", 20000)}, Json::array(), {}},
      {"no open sommier", {sommier("g2", "0501", "gasoil", 50, "2026-11-01")}, Json::array(), {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> details;
    // The product that a case does not mention has no sommier, so it adds no alert and the details
    // compare directly.
    for (const Vue& v : vues(donneesDuJour({{"sommiers", c.sommiers}, {"dossiersEnAttente", c.dossiers}}))) {
      EXPECT_EQ(v.nature + " " + v.gravite, "sommier_bas al") << c.nom;
      // The target of this alert is the product id, not a sommier, because the stock is judged for
      // the product as a whole.
      EXPECT_EQ(v.titre, v.cible == "essence" ? "Sommier d'essence bas" : "Sommier de gasoil bas") << c.nom;
      EXPECT_EQ(v.detailLong, v.detail) << c.nom;
      details.push_back(v.detail);
    }
    EXPECT_EQ(details, c.details) << c.nom;
  }
}

TEST(AlertesMarketeur, RaiseNotesDeliveredAtLeastTheThresholdDaysAgoWithoutReturn) {
  // The steps before delivery are already dated, so each case varies only the delivery and what
  // closes the wait; plus adds or replaces single fields.
  const auto bon = [](const char* id, const char* livreLe, Json plus = Json::object()) {
    Json b = {{"id", id},
              {"numeroComplet", std::string("KVR/26/") + id},
              {"produit_id", "gasoil"},
              {"imprime_le", "2026-10-20T08:00:00Z"},
              {"edite_signe_le", "2026-10-20T09:00:00Z"},
              {"charge_le", "2026-10-21T09:00:00Z"},
              {"livre_signe_le", livreLe}};
    for (const auto& [cle, valeur] : plus.items()) b[cle] = valeur;
    return b;
  };
  // Days are counted between calendar dates, not in spans of 24 hours: 2 November at 23:30 is 7
  // days before the 9th, and 3 November at 00:10, forty minutes later, only 6. The other three
  // notes were delivered earlier but are cancelled, returned or taken back.
  const Json bons = {bon("036", "2026-11-02T23:30:00Z"), bon("037", "2026-11-03T00:10:00Z"),
                     bon("038", "2026-10-30T10:00:00Z", {{"annule_le", "2026-11-01T10:00:00Z"}}),
                     bon("039", "2026-10-30T10:00:00Z", {{"retour_recu_le", "2026-11-05T10:00:00Z"}}),
                     bon("040", "2026-10-30T10:00:00Z", {{"repris_le", "2026-11-05T10:00:00Z"}})};
  // The threshold in the base data is null, and a note is then raised from 7 days on, as 036 is
  // and 037 is not.
  EXPECT_EQ(vues(donneesDuJour({{"bons", bons}})),
            (std::vector<Vue>{{"bon_a_retourner", "al", "036", "Bon de retour en retard [KVR/26/036]",
                               "Pas encore revenu, livré depuis 7 jours.",
                               "KVR/26/036 livré le 02/11, son bon de retour n'est pas revenu depuis 7 jours."}}));
  Json plusTard = donneesDuJour({{"bons", bons}});
  // A threshold that is set replaces that default: at 7 days, note 036 is one day short of 8.
  plusTard["seuils"]["retour_en_retard_jours"] = 8;
  EXPECT_TRUE(vues(plusTard).empty());
}

// The setting has three states. False raises the alert, while true and an absent key do not, so a
// caller that does not know must leave the key out rather than send false.
TEST(AlertesMarketeur, RaiseTheCalibrationOnlyWhenItIsKnownNotToBeSet) {
  EXPECT_EQ(vues(donneesDuJour({{"impressionReglee", false}})),
            (std::vector<Vue>{{"impression_a_regler", "al", "impression",
                               "L'impression des bons de livraison n'est pas réglée",
                               "Réglez-la avant d'imprimer le premier bon de livraison sur la liasse.",
                               "Réglez-la avant d'imprimer le premier bon de livraison sur la liasse."}}));
  EXPECT_TRUE(vues(donneesDuJour({{"impressionReglee", true}})).empty());
  EXPECT_TRUE(vues(donneesDuJour()).empty());
}

TEST(AlertesMarketeur, ComeInDefaultFirstThenWhatApproaches) {
  // One alert of each kind, with the keys given in another order than the expected one, so the
  // order cannot come from the input. Invoice f2, due on 1 November, gives the late alert, and f1,
  // due today, gives the reminder.
  const Json donnees =
      donneesDuJour({{"impressionReglee", false},
                     {"sommiers", {sommier("e1", "0412", "essence", 100)}},
                     {"situation", {{{"sommier_id", "e1"}, {"solde_local_litres", 0}, {"solde_sgp_litres", 900}}}},
                     {"facturesRecues",
                      {factureRecue("f1", "FA-1", "2026-11-09", 0, 5), factureRecue("f2", "FA-2", "2026-11-01", 0, 5)}},
                     {"credits",
                      {{{"facture_id", "c1"},
                        {"numeroComplet", "F1"},
                        {"client_nom", "Bah"},
                        {"reste", 5},
                        {"echeance_le", "2026-11-01"}}}},
                     {"bons",
                      {{{"id", "b1"},
                        {"numeroComplet", "KVR/26/001"},
                        {"produit_id", "gasoil"},
                        {"imprime_le", "2026-10-01T08:00:00Z"},
                        {"livre_signe_le", "2026-10-02T08:00:00Z"}}}}});
  std::vector<std::string> natures;
  for (const Vue& v : vues(donnees)) natures.push_back(v.nature);
  // The first three kinds have gravity "er" and the other four "al". A new kind has to be placed
  // inside its own gravity to keep this order.
  EXPECT_EQ(natures, (std::vector<std::string>{"ecart_sommier", "facture_en_retard", "credit_echu", "echeance_proche",
                                               "sommier_bas", "bon_a_retourner", "impression_a_regler"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
