// The haulier's trip rule in the engine: an unloading entered on this device when another device's
// entry has already come down keeps that first entry's mark, or is refused naming it.
#include <gtest/gtest.h>

#include <memory>

#include "base_essai.h"
#include "localdb/api.h"

namespace ambrelune::localdb {
namespace {

constexpr const char* ABONNE = "5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a";
constexpr const char* VOYAGE = "9b2f4e1a-7c3d-4e5f-8a6b-1c2d3e4f5a6b";
// The clock reads 11:05, after the other device's entry at 10:42, and matches the time that
// depotage writes.
constexpr const char* CONTEXTE =
    R"({"abonneId":"5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a","utilisateurId":null,"appareilId":null,"emetteur":false,"maintenant":"2026-11-09T11:05:00.000Z"})";

// Checks the envelope and returns its content. A refusal by a rule is not an error here: "ok"
// stays true and the refusal is found under "refus".
Json appel(const char* reponse) {
  const Json json = Json::parse(reponse);
  EXPECT_EQ(json["ok"], true) << reponse;
  return json["valeur"];
}

// The trip as the other device's entry left it on the server: 29 700 L unloaded, by phone at 10:42.
std::string fluxDuVoyage() {
  // What matters to the rule is the unloading: depote_litres with its mark, depote_saisi_le and
  // depote_saisi_sur. Both are already filled in when the local entry arrives.
  const Json voyage = {{"abonne_id", ABONNE},
                       {"marketeur_client_id", "m"},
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
                       {"cree_le", "2026-11-08T08:00:00.000Z"}};
  return Json{{"type", "ligne"}, {"table", "voyages"}, {"id", VOYAGE}, {"version", 3}, {"ligne", voyage}}.dump() +
         "\n"
         R"({"type":"point","position":"3","dernierLotDecide":0})"
         "\n";
}

// Builds the local entry as a lot of one PATCH. Only the litres vary; the mark is fixed at 11:05
// on "poste", so it can be told from the downloaded one at 10:42 on "telephone".
std::string depotage(std::int64_t litres) {
  // Json::array states outright that the outer level is a list, even with a single write in it;
  // the pairs inside become objects.
  return Json::array({{{"table", "voyages"},
                       {"operation", "PATCH"},
                       {"id", VOYAGE},
                       {"donnees",
                        {{"depote_litres", litres},
                         {"depote_le", "2026-11-09"},
                         {"depote_saisi_le", "2026-11-09T11:05:00.000Z"},
                         {"depote_saisi_sur", "poste"}}}}})
      .dump();
}

// The litres decide between the two outcomes. 29500 differs from the 29700 already there and is
// refused; 29700 agrees with it and is accepted, but the first entry's time and device stay.
TEST(RegleVoyageDansLeMoteur, ASecondUnloadingKeepsTheFirstMarkOrIsRefused) {
  std::unique_ptr<localdb_base, decltype(&localdb_fermer)> base{localdb_ouvrir(essai::fichierDEssai().c_str()),
                                                                &localdb_fermer};
  localdb_base* b = base.get();
  ASSERT_NE(b, nullptr) << localdb_erreur_d_ouverture();
  const std::string flux = fluxDuVoyage();
  // The download has to be started before any of its lines are received, and the trip must be in
  // place before the local writes, or there would be no first entry to meet.
  appel(localdb_commencer_descente(b));
  ASSERT_EQ(appel(localdb_recevoir(b, flux.data(), flux.size(), "2026-11-09T11:00:00.000Z"))["points"], 1);

  // This goes first because a refusal leaves the row as it was, so the second write meets the same
  // first entry. The message is built from the stored row, not from the write: 29700 is shown with
  // a narrow no-break space between the thousands, and 10:42 comes from depote_saisi_le.
  EXPECT_EQ(appel(localdb_ecrire(b, depotage(29500).c_str(), CONTEXTE))["refus"],
            Json({{"code", "depotage_deja_saisi"},
                  {"message", "Ce dépotage est déjà saisi : 29\u202F700\u00A0L, au téléphone à 10\u00A0h\u00A042."},
                  {"champ", "depote_litres"}}));

  EXPECT_FALSE(appel(localdb_ecrire(b, depotage(29700).c_str(), CONTEXTE)).contains("refus"));
  // The id is bound to the "?" through the JSON list of parameters.
  const Json ligne =
      appel(localdb_lire(b, "SELECT depote_litres, depote_saisi_le, depote_saisi_sur FROM voyages WHERE id = ?",
                         Json::array({VOYAGE}).dump().c_str()))[0];
  EXPECT_EQ(ligne["depote_litres"], 29700);
  // The accepted write carried 11:05 and "poste", yet neither reached the row: the rule kept the
  // earlier mark.
  EXPECT_EQ(ligne["depote_saisi_le"], "2026-11-09T10:42:00Z");
  EXPECT_EQ(ligne["depote_saisi_sur"], "telephone");
}

}  // namespace
}  // namespace ambrelune::localdb
