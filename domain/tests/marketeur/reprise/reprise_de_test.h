// One small company for the take-over tests: what the check knows of it, with the ids its records
// carry, and the rows of the same company for a replay.
#pragma once

#include "marketeur/reprise/connu.h"
#include "socle/lecteur_memoire.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur::essai {

using socle::essai::SOCIETE;
using socle::essai::uuid;

inline const std::string KALOUM = uuid(10), TOTAL = uuid(11), STATION_KALOUM = uuid(12), STATION_COYAH = uuid(13),
                         KINDIA = uuid(14), COYAH = uuid(15), BAH = uuid(16), BON_5 = uuid(17);
inline constexpr const char* DEPOT = "conakry";

// Kaloum (station "Station Kaloum" at Kindia, 100 off essence), Total (station "Total Coyah"), carrier
// Bah Transport, note KVR/26/005 already there, invoice SONAP F-12 already there; network prices
// 11 700 and 12 000 GNF, exit prices 9 000 and 9 500 GNF.
inline ConnuPourLaReprise connuDeTest() {
  ConnuPourLaReprise c;
  c.prefixeBons = "KVR";
  c.clients = Json::array({{{"id", KALOUM}, {"nom", "Kaloum"}, {"destination_id", KINDIA}},
                           {{"id", TOTAL}, {"nom", "Total"}, {"destination_id", COYAH}}});
  c.stations = Json::array({{{"nom", "Station Kaloum"}, {"client_id", KALOUM}, {"destination_id", KINDIA},
                             {"remise_essence", 10000}, {"remise_gasoil", 0}},
                            {{"nom", "Total Coyah"}, {"client_id", TOTAL}, {"destination_id", COYAH},
                             {"remise_essence", 0}, {"remise_gasoil", 20000}}});
  c.destinations = Json::array({{{"id", KINDIA}, {"nom", "Kindia"}, {"tarif", 25000}, {"depot_id", DEPOT}},
                                {{"id", COYAH}, {"nom", "Coyah"}, {"tarif", nullptr}, {"depot_id", DEPOT}}});
  c.transporteurs = Json::array({{{"id", BAH}, {"nom", "Bah Transport"}}});
  c.produits = Json::array({{{"id", "essence"}, {"nom", "Essence"}}, {{"id", "gasoil"}, {"nom", "Gasoil"}}});
  c.bonsExistants = {"2026/5"};
  c.facturesExistantes = {"SONAP|F-12"};
  c.nomsDeClients = {"kaloum", "total"};
  c.nomsDeTransporteurs = {"bah transport"};
  c.prixDuReseau = {1170000, 1200000, 900000, 950000};
  for (const char* produit : {"essence", "gasoil"}) {
    c.structures.push_back({{"regime_id", "ttc-reseau"}, {"produit_id", produit}, {"en_vigueur_le", "2026-01-01"},
                            {"prix_vente_detaillant", 1200000}, {"perequation_transport", 15000}});
  }
  c.depotId = DEPOT;
  return c;
}

}  // namespace ambrelune::marketeur::essai
