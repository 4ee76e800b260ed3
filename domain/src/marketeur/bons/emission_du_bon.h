// Issuing a delivery note from a purchase order: the client mentions the note copies, the row it starts
// as (the day's prices frozen on it), the number the issuing desk gives it at creation, what it took over
// from the order, what the order form takes from the client and its station, and the day an order
// finished being served. None of these refuses: the note's own rule judges the row when it is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct MentionsClient {
  std::string client_nom;
  std::optional<std::string> station_nom;  // none when empty or the client's own name (trimmed)
};
MentionsClient mentionsClient(const Json& client, const Json& station);

// SourcesDuBon: `commande`, `client`, `station`, `transporteur` (or null), `destination` (effective),
// `structure` (effective, in force on the note's day for the network regime and the order's product:
// `regime_id`, `perequation_transport`, `prix_vente_detaillant`), `depotId`.
// IdentiteDuBon: `abonneId`, `numero`, `annee`, optional `prefixe`, `dateBon`, `quantiteLitres`,
// `sommierId`, `creePar`, `creeLe`.
// The whole `bons_livraison` row but its `id`, in catalogue order; nothing when a source is missing
// (client, station, destination or structure).
std::optional<Json> preparerBon(const Json& sources, const Json& identite);

// The number a note takes at its creation: on the issuing desk the next of the year of `dateBon` over
// `bons` (every note of the company) after the settings' continuation, with the settings' prefix;
// elsewhere all three null.
struct NumeroDuBonACreer {
  std::optional<std::int64_t> numero;
  std::optional<std::int64_t> annee;
  std::optional<std::string> prefixe;
};
NumeroDuBonACreer numeroDuBonACreer(bool emetteur, const Json& bons, std::string_view dateBon, const Json& reglages);

struct ChampsRepris {
  std::int64_t repris;
  std::vector<std::string> aSaisir;
};
ChampsRepris champsRepris(const Json& bon, bool commandePorteLeTransporteur);

struct ReprisDuClient {
  std::optional<std::string> proprietaire_gerant;
  std::optional<std::string> telephone;
  std::optional<std::string> station_id;
  std::optional<std::string> destination_id;
};
// `station` may be null.
ReprisDuClient reprisDuClient(const Json& client, const Json& station);

// Null unless `servie`; then the latest `date_bon` (its day) of the notes not cancelled, or null.
std::optional<std::string> jourDeServiceDeLaCommande(bool servie, const std::vector<const Json*>& bons);
std::optional<std::string> jourDeServiceDeLaCommande(bool servie, const Json& bons);

Json enJson(const MentionsClient& mentions);
Json enJson(const NumeroDuBonACreer& numero);
Json enJson(const ChampsRepris& champs);
Json enJson(const ReprisDuClient& repris);

}  // namespace ambrelune::marketeur
