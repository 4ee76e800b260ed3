/*
 * Turns each bridge name into a small lambda that reads positional JSON arguments, calls one
 * transport function and returns its answer as JSON. The lambdas capture nothing and keep no state
 * between calls, so whatever a function needs must come in its arguments. Functions that build a
 * lot go through lotEnJson on the way out.
 */
#include "transport/clients/pont_clients.h"

#include "pont/arguments.h"
#include "transport/clients/clients_du_transport.h"
#include "transport/clients/fiche_de_la_station.h"
#include "transport/clients/fiche_du_marketeur.h"
#include "transport/clients/gestes_clients.h"
#include "transport/clients/liste_des_marketeurs_et_stations.h"
#include "transport/clients/mots_des_clients.h"

namespace ambrelune::pont {

Groupe exportsDesClientsTransport() {
  using namespace ambrelune::transport;
  return {
      // In the worker: the marketers and stations joined with their notes and invoices, then the list and a card.
      {"clientsDuTransport",
       [](const Json& a) -> Json {
         // The ten lists fill a single braced parameter by position. They are all read the same
         // way, so swapping two indexes would still compile and would join the wrong rows.
         return clientsDuTransport({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                    liste(a, 6), liste(a, 7), liste(a, 8), liste(a, 9)});
       }},
      {"listeDesMarketeursEtStations",
       [](const Json& a) -> Json { return listeDesMarketeursEtStations(argument(a, 0)); }},
      {"ficheDuMarketeurTransport",
       [](const Json& a) -> Json { return ficheDuMarketeurTransport(argument(a, 0), texte(a, 1), texte(a, 2)); }},
      {"ficheDeLaStationLivree",
       [](const Json& a) -> Json { return ficheDeLaStationLivree(argument(a, 0), texte(a, 1)); }},
      // The words of a trip's stage and invoice, and of the notes to invoice.
      {"etapeDuBon", [](const Json& a) -> Json { return etapeDuBon(argument(a, 0)); }},
      {"factureDuBon", [](const Json& a) -> Json { return factureDuBon(argument(a, 0)); }},
      {"phraseDesBonsAFacturer", [](const Json& a) -> Json { return phraseDesBonsAFacturer(argument(a, 0)); }},
      // The lots of the four gestures.
      {"lotCreerMarketeur",
       [](const Json& a) -> Json {
         // The two creations take the JSON value first, then the context and a text; the two
         // modifications take the text first and the JSON value second. A caller must keep these
         // two orders apart.
         return lotEnJson(lotCreerMarketeur(argument(a, 0), contexteDe(a, 1), texte(a, 2)));
       }},
      {"lotModifierMarketeur",
       [](const Json& a) -> Json { return lotEnJson(lotModifierMarketeur(texte(a, 0), argument(a, 1))); }},
      {"lotCreerStation",
       [](const Json& a) -> Json { return lotEnJson(lotCreerStation(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"lotModifierStation",
       [](const Json& a) -> Json { return lotEnJson(lotModifierStation(texte(a, 0), argument(a, 1))); }},
  };
}

}  // namespace ambrelune::pont
