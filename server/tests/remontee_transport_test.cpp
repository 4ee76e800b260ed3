// The haulier's uploads: the server numbers the invoices it accepts, and an unloading entered on two
// devices keeps the first entry's mark, as on the device.
#include <gtest/gtest.h>

#include "societe_de_test.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

constexpr const char* MARKETEUR = "5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a";
constexpr const char* VOYAGE = "9b2f4e1a-7c3d-4e5f-8a6b-1c2d3e4f5a6b";

// A PUT here carries a row to create, a PATCH just the columns that change.
Json ecriture(const char* table, const char* operation, const std::string& id, const Json& donnees) {
  return {{"table", table}, {"operation", operation}, {"id", id}, {"donnees", donnees}};
}

// The explicit Json(...) makes the vector an array, so a lone write still travels as a list of
// one.
Json lot(const std::string& id, const std::vector<Json>& ecritures) {
  return {{"id", id}, {"ecritures", Json(ecritures)}};
}

NouvelleSociete transporteur() {
  NouvelleSociete societe = SocieteDeTest::societeKeroval();
  societe.transport = true;
  return societe;
}

// Each test gets its own fixture, hence a new company: invoice numbers start at 1 and lot ids can
// be reused from test to test.
class RemonteeTransport : public ::testing::Test {
 protected:
  Reponse remonter(const std::vector<Json>& lots, const std::string& jeton) {
    return s.appeler("POST", "/api/sync/remontee", {{"lots", Json(lots)}, {"dernierBon", nullptr}}, jeton);
  }

  // One boolean per lot, in the order of the answer, however many writes the lot holds. A refused
  // lot still comes back in a 200, so the status is checked apart, with EXPECT because ASSERT
  // cannot stand in a function that returns a value.
  std::vector<bool> decisions(const Reponse& r) {
    EXPECT_EQ(r.statut, 200) << r.corps;
    const Json corps = corpsDe(r);
    std::vector<bool> accepte;
    for (const Json& resultat : corps["resultats"]) accepte.push_back(resultat["accepte"].get<bool>());
    return accepte;
  }

  // Reads the company file directly, past the API. Callers dereference the result at once, so the
  // row must exist.
  std::optional<Json> ligne(const char* table, const std::string& id) {
    return s.lire([&](Connexion& c) { return lireLigne(c, table, id); });
  }

  Json marketeur() {
    return ecriture("marketeurs_clients", "PUT", MARKETEUR,
                    {{"abonne_id", s.abonneId}, {"nom", "Star Oil"}, {"mode_paiement", "cheque"}, {"propre", 0},
                     {"actif", 1}, {"cree_le", "2026-11-09T09:00:00.000Z"}});
  }

  // No numero is sent, so the one read back comes from the server.
  Json facture(const std::string& id) {
    return ecriture("factures_transport", "PUT", id,
                    {{"abonne_id", s.abonneId}, {"marketeur_client_id", MARKETEUR}, {"datee_du", "2026-11-09"},
                     {"cree_le", "2026-11-09T09:30:00.000Z"}});
  }

  SocieteDeTest s{transporteur()};
};

TEST_F(RemonteeTransport, TwoDevicesOfflineGetTwoFollowingInvoiceNumbers) {
  const std::string poste = s.jeton(MOT_DE_PASSE, POSTE, "poste");
  const std::string telephone = s.jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone");
  const std::string prefixe = (*ligne("reglages_transport", s.abonneId))["prefixe_factures"];
  const std::string premiere = "11111111-1111-4111-8111-111111111111";
  const std::string seconde = "22222222-2222-4222-8222-222222222222";
  EXPECT_EQ(decisions(remonter({lot("1", {marketeur(), facture(premiere)})}, poste)), std::vector<bool>{true});
  // Lot id 1 again, from another device: it must be taken as a new lot, not as a repeat of the
  // first. The numbers follow the order of arrival.
  EXPECT_EQ(decisions(remonter({lot("1", {facture(seconde)})}, telephone)), std::vector<bool>{true});
  EXPECT_EQ((*ligne("factures_transport", premiere))["numero"], prefixe + "-1");
  EXPECT_EQ((*ligne("factures_transport", seconde))["numero"], prefixe + "-2");

  // Handing an invoice over is no creation: its number stays.
  EXPECT_EQ(decisions(remonter({lot("2", {ecriture("factures_transport", "PATCH", premiere,
                                                   {{"remise_le", "2026-11-09"}})})},
                               poste)),
            std::vector<bool>{true});
  EXPECT_EQ((*ligne("factures_transport", premiere))["numero"], prefixe + "-1");
}

TEST_F(RemonteeTransport, ASecondUnloadingOfTheSameQuantityKeepsTheFirstMark) {
  // Written straight to the file, so the trip already holds an unloading of 29,700 litres, marked
  // telephone at 10:42, before the office device uploads anything.
  s.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    creerLigne(c, "voyages",
               {{"id", VOYAGE},
                {"abonne_id", s.abonneId},
                {"marketeur_client_id", MARKETEUR},
                {"numero_bon", "STAR/26/036"},
                {"date_bon", "2026-11-08"},
                {"station_id", "s"},
                {"destination_id", "kindia"},
                {"depot_id", "d"},
                {"produit_id", "gasoil"},
                {"litres_bon", 30000},
                {"camion_id", "c"},
                {"chauffeur_id", "h"},
                {"tarif_destination", 15000},
                {"forfait_litres", 0},
                {"forfait_prix_litre", 0},
                {"forfait_frais_route", 0},
                {"carburant_en", "bons"},
                {"prime", 0},
                {"frais_mission", 0},
                {"frais_au", "forfait"},
                {"avance", 0},
                {"charge_litres", 30000},
                {"charge_le", "2026-11-08"},
                {"depote_litres", 29700},
                {"depote_le", "2026-11-09"},
                {"depote_saisi_le", "2026-11-09T10:42:00Z"},
                {"depote_saisi_sur", "telephone"},
                {"bons_carburant_remis", 0},
                {"contre_plein_regle_sur_place", 0},
                {"bon_signe", 0},
                {"cree_le", "2026-11-08T08:00:00.000Z"}},
               "2026-11-08T08:00:00.000Z");
  });
  const std::string poste = s.jeton();
  // Just the litres vary: both uploads claim 11:05 and poste, so the quantity alone decides
  // between refusal and acceptance.
  const auto depotage = [](std::int64_t litres) {
    return ecriture("voyages", "PATCH", VOYAGE,
                    {{"depote_litres", litres}, {"depote_le", "2026-11-09"},
                     {"depote_saisi_le", "2026-11-09T11:05:00.000Z"}, {"depote_saisi_sur", "poste"}});
  };
  // 29,500 contradicts the stored 29,700: the lot is refused, and the refusal is kept as a row of
  // envois_refuses.
  EXPECT_EQ(decisions(remonter({lot("1", {depotage(29500)})}, poste)), std::vector<bool>{false});
  const std::vector<Json> refus =
      s.lire([&](Connexion& c) { return lireLignes(c, "envois_refuses", "abonne_id", s.abonneId); });
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0]["code"], "depotage_deja_saisi");
  EXPECT_EQ(refus[0]["message"], "Ce dépotage est déjà saisi : 29\u202F700\u00A0L, au téléphone à 10\u00A0h\u00A042.");

  // The same quantity contradicts nothing, so this lot is accepted although its time and device
  // differ from the stored ones.
  EXPECT_EQ(decisions(remonter({lot("2", {depotage(29700)})}, poste)), std::vector<bool>{true});
  const Json voyage = *ligne("voyages", VOYAGE);
  // Accepted does not mean written over: the upload said poste and 11:05, the row keeps telephone
  // and 10:42.
  EXPECT_EQ(voyage["depote_saisi_sur"], "telephone");
  EXPECT_EQ(voyage["depote_saisi_le"], "2026-11-09T10:42:00Z");
}

}  // namespace
}  // namespace ambrelune::serveur
