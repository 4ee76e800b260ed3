// The clients' reads and the station's fields over the bridge: every client as the screens see it, the
// client invoices as the account reads them, the short name of a station, and the reading of a
// station's typed fields, and of a client's.
#include "marketeur/clients/clients_vus.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/clients/saisie_de_la_fiche.h"
#include "marketeur/clients/saisie_de_la_station.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

using namespace marketeur;

Groupe exportsDesClients() {
  return {
      {"clientsVus", [](const Json& a) -> Json { return clientsVus(argument(a, 0)); }},
      {"facturesDuClientEntree",
       [](const Json& a) -> Json { return facturesDuClientEntree(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"nomCourt", [](const Json& a) -> Json { return nomCourt(texte(a, 0)); }},
      {"saisieDeLaStation", [](const Json& a) -> Json { return saisieDeLaStation(argument(a, 0), texte(a, 1)); }},
      {"aideDeLaRemise",
       [](const Json& a) -> Json {
         const auto aide = aideDeLaRemise(texte(a, 0), entierOuNul(a, 1), entierOuNul(a, 2));
         if (!aide) return nullptr;
         return {{"prix", aide->prix}, {"sousLaSortie", aide->sousLaSortie ? Json(*aide->sousLaSortie) : Json()}};
       }},
      {"stationComplete",
       [](const Json& a) -> Json {
         const auto station = stationComplete(argument(a, 0));
         return station ? *station : Json();
       }},
      {"saisieDeLaFiche", [](const Json& a) -> Json { return saisieDeLaFiche(argument(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
