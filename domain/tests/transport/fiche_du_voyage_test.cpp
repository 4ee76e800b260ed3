/*
 * Checks the card of a single trip, built from the raw rows of every table it touches. The trip is
 * found by its id, joined to its stages, to the other trips of its run and to its invoice, and the
 * amount to receive is worked out for that whole invoice. Each test takes a fresh set of rows, so
 * one can remove a table without disturbing the other.
 */
#include "transport/fiche_du_voyage.h"

#include <gtest/gtest.h>

namespace ambrelune::transport {
namespace {

constexpr const char* AUJOURDHUI = "2026-11-09";

// Gives a complete trip, loaded and delivered in full with a signed note, then lets `colonnes`
// overwrite or add keys. The equal loaded and delivered litres keep shortages out of the amounts.
Json voyage(const char* colonnes) {
  Json v = Json::parse(R"({"marketeur_client_id":"m1","station_id":"s1","destination_id":"d1","camion_id":"c1",
    "chauffeur_id":"ch1","litres_bon":30000,"tarif_destination":10000,"forfait_litres":0,"forfait_prix_litre":0,
    "forfait_frais_route":0,"carburant_en":"bons","contre_plein_regle_sur_place":0,"bon_signe":1,
    "date_bon":"2026-11-02","charge_litres":30000,"charge_le":"2026-11-03","depote_litres":30000,
    "depote_le":"2026-11-04","cree_le":"2026-11-01T08:00:00Z"})");
  v.update(Json::parse(colonnes));
  return v;
}

// The card's rows: the trip v1 in a run with v2, both on the invoice f1.
RangeesDesVoyages rangees() {
  RangeesDesVoyages r;
  // v2 comes first although it belongs to the run led by v1, so a lookup that relied on row order
  // would pick the wrong trip.
  r.voyages = Json::array({voyage(R"({"id":"v2","numero_bon":"0002","trajet_id":"v1"})"),
                           voyage(R"({"id":"v1","numero_bon":"0001","retour_remis_le":"2026-11-06"})")});
  r.lignes = Json::parse(R"([{"id":"l1","facture_id":"f1","voyage_id":"v1"},{"id":"l2","facture_id":"f1","voyage_id":"v2"}])");
  r.factures = Json::parse(R"([{"id":"f1","numero":"F-0012","marketeur_client_id":"m1","datee_du":"2026-11-07",
    "remise_le":null,"cle_tva":0,"taux_tva":0,"annule_le":null}])");
  r.reglements = Json::array();
  r.stations = Json::parse(R"([{"id":"s1","nom":"Station de Kaloum","localite":"Conakry"}])");
  r.destinations = Json::parse(R"([{"id":"d1","nom":"Kindia"}])");
  r.camions = Json::parse(R"([{"id":"c1","immatriculation":"RC-4512-A"}])");
  r.chauffeurs = Json::parse(R"([{"id":"ch1","nom":"Mamadou Bah"}])");
  r.marketeurs = Json::parse(R"([{"id":"m1","nom":"Kaloum Pétrole","propre":0,"prix_contre_plein":12000}])");
  // These tables are empty arrays, not null, as the other tables are arrays too.
  r.reglages = r.structures = r.surcharges = Json::array();
  return r;
}

TEST(FicheDuVoyage, AnswersTheTripWithItsStagesRunAndWhatItsInvoiceIsToReceive) {
  const Json etapes = Json::parse(R"([{"id":"e1","voyage_id":"v1","rang":1,"libelle":"Au départ","litres":100}])");
  const Json fiche = ficheDuVoyage(rangees(), etapes, AUJOURDHUI, "v1");
  const Json& v = fiche.at("voyage");
  EXPECT_EQ(v.at("etape"), "termine");
  EXPECT_EQ(v.at("etapes").size(), 1u);
  // The run lists the other trips only; v1 itself is not repeated in it.
  ASSERT_EQ(v.at("duTrajet").size(), 1u);
  EXPECT_EQ(v.at("duTrajet")[0].at("id"), "v2");
  EXPECT_EQ(v.at("facture").at("numero"), "F-0012");
  // Two trips of 30 000 L at 100 GNF the litre.
  EXPECT_EQ(fiche.at("aRecevoir"), 2 * 30000 * 100);
}

TEST(FicheDuVoyage, AnswersNoTripWhenTheRowsDoNotHoldItAndNoAmountWithoutInvoice) {
  // An unknown id still answers both keys, each null, so a reader can tell "no trip" without
  // testing for missing keys.
  EXPECT_EQ(ficheDuVoyage(rangees(), Json::array(), AUJOURDHUI, "inconnu"),
            Json::parse(R"({"voyage":null,"aRecevoir":null})"));
  RangeesDesVoyages sansFacture = rangees();
  // Only the link rows go; the invoice f1 stays in its table. A trip is tied to an invoice through
  // these lines alone, so v2 is found but has no amount, which is null and not 0.
  sansFacture.lignes = Json::array();
  const Json fiche = ficheDuVoyage(std::move(sansFacture), Json::array(), AUJOURDHUI, "v2");
  EXPECT_EQ(fiche.at("voyage").at("id"), "v2");
  EXPECT_TRUE(fiche.at("aRecevoir").is_null());
}

}  // namespace
}  // namespace ambrelune::transport
