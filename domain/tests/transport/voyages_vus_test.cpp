/*
 * Checks how raw table rows are joined into trips, invoices and trucks ready to show. The helpers
 * build rows with sensible defaults, donnees gathers them with fixed reference tables, and
 * voyagesVus attaches to each trip its station, truck, stages, run and invoice state. facturesVues
 * then works on those finished trips, so voyagesVus has to run before it. The day is fixed in
 * donnees, which keeps lateness stable. Prices are centimes per litre and amounts are francs.
 */
#include "transport/voyages_vus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "transport/marketeurs_clients.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {
namespace {

// A trip of marketer `m1` to `dst`, 10 000 L at 1 500 centimes, with the columns given over it.
Json voyage(const std::string& id, const std::string& numero, Json colonnes = Json::object()) {
  Json v = {{"id", id},
            {"numero_bon", numero},
            {"date_bon", "2026-10-20"},
            {"marketeur_client_id", "m1"},
            {"station_id", "s1"},
            {"destination_id", "dst"},
            {"camion_id", "c1"},
            {"chauffeur_id", "ch1"},
            {"litres_bon", 10000},
            {"tarif_destination", 1500},
            {"trajet_id", nullptr},
            {"forfait_litres", 100},
            {"forfait_prix_litre", 1000000},
            {"forfait_frais_route", 50000},
            {"charge_litres", nullptr},
            {"charge_le", nullptr},
            {"depote_litres", nullptr},
            {"depote_le", nullptr},
            {"contre_plein_litres", nullptr},
            {"contre_plein_regle_sur_place", 0},
            {"bon_signe", 0},
            {"retour_remis_le", nullptr},
            {"annule_le", nullptr},
            {"cree_le", "2026-10-20T08:00:00.000Z"}};
  // The given columns replace the defaults one by one, so a test states only what differs; a null
  // passed here stays as a null column.
  v.update(colonnes);
  return v;
}

// Delivered 100 L short, with those 100 L charged and the note signed. The return slip is not
// handed, so by default such a trip still waits at "retour_attendu".
const Json LIVRE_SIGNE = {{"charge_litres", 10000},
                          {"charge_le", "2026-10-20"},
                          {"depote_litres", 9900},
                          {"depote_le", "2026-10-21"},
                          {"contre_plein_litres", 100},
                          {"bon_signe", 1}};

Json livreSigne(const std::string& id, const std::string& numero, Json autres = Json::object()) {
  // The copy leaves the shared constant untouched, and autres is applied last, so a test can undo
  // part of the delivery, for example with bon_signe 0.
  Json colonnes = LIVRE_SIGNE;
  colonnes.update(autres);
  return voyage(id, numero, colonnes);
}

// The number is a Json so that it can be null, as on an invoice not numbered yet. By default the
// invoice is handed over and not cancelled.
Json facture(const std::string& id, Json numero, Json colonnes = Json::object()) {
  Json f = {{"id", id},          {"marketeur_client_id", "m1"}, {"numero", numero},
            {"datee_du", "2026-11-01"}, {"remise_le", "2026-11-02"},   {"annule_le", nullptr}};
  f.update(colonnes);
  return f;
}

Json ligne(const std::string& id, const std::string& factureId, const std::string& voyageId) {
  return {{"id", id}, {"facture_id", factureId}, {"voyage_id", voyageId}};
}

// The first marketer's shortage price is 1 000 francs a litre. The second is the company's own and
// has no price, which both the invoicing and the estimate tests rely on.
const Json MARKETEURS = Json::parse(R"([
    {"id": "m1", "nom": "Kaloum Pétrole", "prix_contre_plein": 100000, "propre": 0},
    {"id": "propre", "nom": "Essai Carburants", "prix_contre_plein": null, "propre": 1}])");

// Settings left out are passed as null, the case of a company that has none. The destination's
// tariff, 18 000, differs from the 1 500 written on the trips, so a transport amount shows which
// of the two was used. The two stages belong to trip "a" and are given in reverse rank.
Json donnees(Json voyages, Json factures, Json lignes, Json reglements, Json reglages = Json()) {
  return {{"aujourdhui", "2026-11-09"},
          {"reglages", std::move(reglages)},
          {"voyages", std::move(voyages)},
          {"etapes", Json::parse(R"([
              {"id": "e2", "voyage_id": "a", "rang": 2, "libelle": "Mamou"},
              {"id": "e1", "voyage_id": "a", "rang": 1, "libelle": "Kindia"}])")},
          {"lignes", std::move(lignes)},
          {"factures", std::move(factures)},
          {"reglements", std::move(reglements)},
          {"stations", Json::parse(R"([{"id": "s1", "nom": "Station de Coyah"}])")},
          {"destinations", Json::parse(R"([{"id": "dst", "nom": "Coyah", "tarif": 18000}])")},
          {"camions", Json::parse(R"([{"id": "c1", "immatriculation": "RC 4521 AE"}])")},
          {"chauffeurs", Json::parse(R"([{"id": "ch1", "nom": "Mamadou Diallo"}])")},
          {"marketeurs", MARKETEURS}};
}

// Lets the checks name a trip instead of relying on its position. If two rows shared an id, the
// first would be kept.
std::map<std::string, Json> parId(const Json& vus) {
  std::map<std::string, Json> index;
  for (const Json& v : vus) index.emplace(v.at("id").get<std::string>(), v);
  return index;
}

TEST(VoyagesVus, StageInvoiceAndWhatStillInvoices) {
  // Trips c and d are delivered alike and differ only by their invoice: c's is cancelled and so no
  // longer holds it, while d's has no number yet but still does.
  const Json vus = voyagesVus(donnees(
      Json::array({voyage("a", "KVR/26/001"), voyage("b", "KVR/26/002", {{"charge_litres", 10000}, {"charge_le", "2026-11-08"}}),
                   livreSigne("c", "KVR/26/003"), livreSigne("d", "KVR/26/004"),
                   livreSigne("e", "KVR/26/005", {{"marketeur_client_id", "propre"}}),
                   livreSigne("f", "KVR/26/006", {{"annule_le", "2026-11-05T08:00:00.000Z"}}),
                   livreSigne("g", "KVR/26/007", {{"bon_signe", 0}})}),
      Json::array({facture("annulee", "VQM-1", {{"annule_le", "2026-11-03T08:00:00.000Z"}}), facture("aVenir", nullptr)}),
      Json::array({ligne("l1", "annulee", "c"), ligne("l2", "aVenir", "d")}), Json::array()));
  ASSERT_EQ(vus.size(), 7U);
  EXPECT_EQ(vus[0].at("id"), "a") << "in the order read";
  const auto v = parId(vus);

  struct Cas {
    const char* id;
    const char* etape;
    bool facturable;
  };
  const Cas cas[] = {
      {"a", "a_charger", false},       {"b", "en_route", false},
      {"c", "retour_attendu", true},   // its invoice was cancelled: it is invoiceable again
      {"d", "retour_attendu", false},  // on an invoice
      {"e", "retour_attendu", false},  // the company's own marketer is never invoiced
      {"f", "annule", false},          {"g", "retour_attendu", false},  // not signed
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(v.at(c.id).at("etape"), c.etape) << c.id;
    EXPECT_EQ(v.at(c.id).at("facturable"), c.facturable) << c.id;
  }
  EXPECT_TRUE(v.at("c").at("facture").is_null());
  EXPECT_TRUE(v.at("c").at("factureEtat").is_null());
  EXPECT_EQ(v.at("d").at("facture").at("numero"), "numéro à venir");
  EXPECT_EQ(v.at("d").at("factureEtat"), "bloquee") << "its return slip is not handed yet";
  EXPECT_EQ(v.at("d").at("manquant"), 100);
  EXPECT_TRUE(v.at("a").at("manquant").is_null());
  // 10 000 L at the trip's own 1 500 centimes; the destination's current tariff would give 1 800
  // 000.
  EXPECT_EQ(v.at("d").at("transport"), 150000);
  EXPECT_EQ(v.at("d").at("station").at("nom"), "Station de Coyah");
  EXPECT_EQ(v.at("d").at("destination").at("tarif"), 18000);
  EXPECT_EQ(v.at("d").at("camion").at("immatriculation"), "RC 4521 AE");
  EXPECT_EQ(v.at("d").at("chauffeur").at("nom"), "Mamadou Diallo");
  EXPECT_EQ(v.at("e").at("marketeur").at("propre"), 1);
  EXPECT_EQ(v.at("a").at("etapes").size(), 2U);
  EXPECT_EQ(v.at("a").at("etapes")[0].at("libelle"), "Kindia") << "its stages by rang";
  EXPECT_EQ(v.at("b").at("etapes"), Json::array());
}

TEST(VoyagesVus, RunsAndTheAllowanceThatCounts) {
  // All four trips have the same allowance, so the tie goes to the head, whose id the other two
  // carry in trajet_id.
  const Json vus = voyagesVus(donnees(
      Json::array({voyage("tete", "KVR/26/010"), voyage("deux", "KVR/26/011", {{"trajet_id", "tete"}}),
                   voyage("trois", "KVR/26/012", {{"trajet_id", "tete"}, {"annule_le", "2026-11-01T00:00:00.000Z"}}),
                   voyage("seul", "KVR/26/013")}),
      Json::array(), Json::array(), Json::array()));
  const auto v = parId(vus);
  EXPECT_EQ(v.at("tete").at("forfait_compte"), true);
  EXPECT_EQ(v.at("deux").at("forfait_compte"), false);
  EXPECT_EQ(v.at("trois").at("forfait_compte"), false);
  EXPECT_EQ(v.at("seul").at("forfait_compte"), true);
  // Companions never include the trip itself. A cancelled trip is hidden from the others yet still
  // sees them, which is why "trois" lists two.
  ASSERT_EQ(v.at("tete").at("duTrajet").size(), 1U) << "the cancelled trip is left out";
  EXPECT_EQ(v.at("tete").at("duTrajet")[0].at("id"), "deux");
  EXPECT_EQ(v.at("deux").at("duTrajet")[0].at("id"), "tete");
  EXPECT_EQ(v.at("trois").at("duTrajet").size(), 2U);
  EXPECT_EQ(v.at("seul").at("duTrajet"), Json::array());
}

TEST(VoyagesVus, LateReturnSlipByTheCompanysThreshold) {
  // Delivered on 2026-10-31: 9 days before 2026-11-09.
  const Json voyages = Json::array({livreSigne("r", "KVR/26/020", {{"depote_le", "2026-10-31"}})});
  struct Cas {
    const char* nom;
    Json reglages;
    bool enRetard;
  };
  // The same 9 days are past the default threshold of 7 but short of the company's 10.
  const Cas cas[] = {
      {"7 days without settings", Json(), true},
      {"the company's 10 days", {{"id", "a"}, {"cle_tva", 0}, {"retour_en_retard_jours", 10}}, false},
  };
  for (const Cas& c : cas) {
    const Json vus = voyagesVus(donnees(voyages, Json::array(), Json::array(), Json::array(), c.reglages));
    EXPECT_EQ(vus[0].at("retourEnRetard"), c.enRetard) << c.nom;
  }
}

TEST(VoyagesVus, InvoiceStateCountsPaymentsAndTheVatKey) {
  // The return slip has to be handed here: without it the invoice would be blocked, as for trip d
  // in the stage test, and no payment state would show.
  const Json voyages = Json::array({livreSigne("d", "KVR/26/004", {{"retour_remis_le", "2026-11-02"}})});
  const Json factures = Json::array({facture("f", "VQM-3")});
  const Json lignes = Json::array({ligne("l", "f", "d")});
  // 150 000 of transport less 100 L at 1 000 francs: 50 000 without VAT; with VAT 150 000 + 27 000 − 13 500 − 100 000.
  struct Cas {
    const char* nom;
    Json reglements;
    int cleTva;
    const char* etat;
  };
  // With VAT the net is 63 500, so the same 50 000 leaves 13 500 to receive. The payments have no
  // annule_le column, and they count as not cancelled.
  const Cas cas[] = {
      {"nothing received", Json::array(), 0, "a_recevoir"},
      {"the net received", Json::parse(R"([{"facture_id": "f", "montant": 50000}])"), 0, "payee"},
      {"with VAT the same sum is a part", Json::parse(R"([{"facture_id": "f", "montant": 50000}])"), 1, "payee_en_partie"},
  };
  for (const Cas& c : cas) {
    const Json vus = voyagesVus(donnees(voyages, factures, lignes, c.reglements, {{"cle_tva", c.cleTva}}));
    EXPECT_EQ(vus[0].at("factureEtat"), c.etat) << c.nom;
  }
}

TEST(FacturesVues, TripsByNumberCalculationPaymentsAndState) {
  // Note 009 is given before 008 to show that the invoice sorts its trips by number. The shortage
  // of 008 was settled on the spot, so it must not be deducted a second time.
  const Json voyagesLus = Json::array({livreSigne("b", "KVR/26/009"), livreSigne("a", "KVR/26/008", {{"contre_plein_regle_sur_place", 1}})});
  const Json facturesLues = Json::array({facture("f", "VQM-3", {{"remise_le", nullptr}}), facture("g", nullptr)});
  const Json lignes = Json::array({ligne("lb", "f", "b"), ligne("la", "f", "a")});
  const Json vus = voyagesVus(donnees(voyagesLus, facturesLues, lignes, Json::array()));
  // The cancelled 90 000 is there to be listed without being counted; 30 000 + 90 000 would give
  // another amount received.
  const Json reglements = Json::parse(R"([
      {"id": "r1", "facture_id": "f", "montant": 30000, "annule_le": null},
      {"id": "r2", "facture_id": "f", "montant": 90000, "annule_le": "2026-11-05T00:00:00.000Z"}])");
  const Json vues = facturesVues({{"factures", facturesLues},
                                  {"lignes", lignes},
                                  {"reglements", reglements},
                                  {"voyages", vus},
                                  {"reglages", {{"cle_tva", 1}}},
                                  {"marketeurs", MARKETEURS}});
  ASSERT_EQ(vues.size(), 2U);
  const Json& f = vues[0];
  EXPECT_EQ(f.at("numero"), "VQM-3");
  EXPECT_EQ(f.at("numerotee"), true);
  EXPECT_EQ(f.at("marketeur").at("nom"), "Kaloum Pétrole");
  ASSERT_EQ(f.at("voyages").size(), 2U);
  EXPECT_EQ(f.at("voyages")[0].at("numero_bon"), "KVR/26/008");
  EXPECT_EQ(f.at("voyages")[0].at("etape"), "retour_attendu") << "the trips as seen";
  // Keeps the way back from a trip's id to the invoice line that holds it.
  EXPECT_EQ(f.at("ligneDuVoyage"), Json({{"a", "la"}, {"b", "lb"}}));
  // 300 000 of transport, VAT 54 000, withholding 27 000; only note b deducts its 100 L at 1 000 francs.
  EXPECT_EQ(f.at("calcul").at("transport"), 300000);
  EXPECT_EQ(f.at("calcul").at("tva"), 54000);
  EXPECT_EQ(f.at("calcul").at("contrePlein"), 100000);
  // 300 000 + 54 000 - 27 000 - 100 000.
  EXPECT_EQ(f.at("calcul").at("aRecevoir"), 227000);
  EXPECT_EQ(f.at("reglements").size(), 2U) << "cancelled payments stay listed";
  EXPECT_EQ(f.at("recu"), 30000);
  // A payment outweighs the rest: the invoice is not handed over and its return slips are missing,
  // yet it shows as partly paid.
  EXPECT_EQ(f.at("etat"), "payee_en_partie");

  const Json& g = vues[1];
  EXPECT_EQ(g.at("numero"), "numéro à venir");
  // The number shown is only a label when none is written, so this flag is what tells a real
  // number from it.
  EXPECT_EQ(g.at("numerotee"), false);
  EXPECT_EQ(g.at("voyages"), Json::array());
  EXPECT_EQ(g.at("recu"), 0);
  EXPECT_EQ(g.at("etat"), "payee") << "nothing left to receive";
}

TEST(CamionsVus, CurrentPapersAndTheRenewedOnes) {
  const Json camions = Json::parse(R"([{"id": "c1", "immatriculation": "RC 1"}, {"id": "c2", "immatriculation": "RC 2"}])");
  // "neuf" names "vieux" in remplace_id. A paper is current as long as no other replaces it:
  // camionsVus receives no date, so an expired paper that was not renewed stays in the list.
  const Json papiers = Json::parse(R"([
      {"id": "vieux", "camion_id": "c1", "genre": "assurance_camion", "valable_jusquau": "2026-01-31", "remplace_id": null},
      {"id": "visite", "camion_id": "c1", "genre": "visite_technique", "valable_jusquau": "2026-06-30", "remplace_id": null},
      {"id": "neuf", "camion_id": "c1", "genre": "assurance_camion", "valable_jusquau": "2027-01-31", "remplace_id": "vieux"}])");
  const Json vus = camionsVus(camions, papiers);
  ASSERT_EQ(vus.size(), 2U);
  EXPECT_EQ(vus[0].at("immatriculation"), "RC 1");
  ASSERT_EQ(vus[0].at("papiers").size(), 2U);
  EXPECT_EQ(vus[0].at("papiers")[0].at("id"), "visite");
  EXPECT_EQ(vus[0].at("papiers")[1].at("id"), "neuf");
  // The replaced paper is filed under the id of the new one, which gives the previous end date
  // directly.
  EXPECT_EQ(vus[0].at("renouveles").at("neuf").at("valable_jusquau"), "2026-01-31");
  // A truck without papers gets an empty list and an empty object rather than nulls, so readers
  // can loop over them without a check.
  EXPECT_EQ(vus[1].at("papiers"), Json::array());
  EXPECT_EQ(vus[1].at("renouveles"), Json::object());
}

TEST(AvecLeContrePleinEstime, TheNetworkPriceFillsOnlyAnEmptyPrice) {
  // A marketer's own price, here 100 000, is never overwritten; only the null one takes the
  // network's 1 125 000.
  const Json estimes = avecLeContrePleinEstime(MARKETEURS, 1125000);
  EXPECT_EQ(estimes[0].at("prix_contre_plein"), 100000);
  EXPECT_EQ(estimes[1].at("prix_contre_plein"), 1125000);
  EXPECT_EQ(avecLeContrePleinEstime(MARKETEURS, Json()), MARKETEURS) << "no network price, no estimate";
}

}  // namespace
}  // namespace ambrelune::transport
