// The haulier's phone wording: the sentences the phone screens use where the office words things
// differently, and the rows of a truck's phone card. They choose and phrase figures; the rules stay those of
// the trips, the fleet and the invoices. Nothing reads a clock: the day is handed in. Litres read "30 000 L".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

// A station as the phone's trip list names it (`nom`, `localite`; null for none): "" without station; the
// short name (nomCourtStation) alone without locality or when it is the locality; the locality alone when
// the short name begins with it; else "{court}, {localité}".
std::string lieuDuVoyageEnListe(const Json& station);

struct BonARetourner {
  std::string numero;
  std::string livreLe;  // its delivery day, yyyy-mm-dd
};
// Null for none; one: "036, livré le 30/10, 10 jours"; several: "036 et 038, le plus ancien livré le 28/10"
// (the oldest first).
std::optional<std::string> phraseDesBonsARetourner(std::vector<BonARetourner> bons, std::string_view aujourdhui);

struct VoyageEnCours {
  std::string numero;
  bool enRoute;  // else not loaded yet
};
// "036 et 038 en route · 040 pas encore chargé", each part only when it has a note; "Aucun voyage en cours".
std::string phraseDesVoyagesEnCours(const std::vector<VoyageEnCours>& voyages);

struct PapiersDuCamion {
  std::string immatriculation;
  std::int64_t aRegler;
};
// Null when no truck has papers to settle; "2 papiers à régler sur le RC 4521 AE" for one truck, "3 papiers
// à régler sur 2 camions" for several.
std::optional<std::string> phraseDesPapiersAReglerAuTelephone(const std::vector<PapiersDuCamion>& camions);

// `prets`: the billable notes; `enRoute`: the notes on the road. "036 et 038, livrés et signés"; else "le
// 040 dès son dépotage", "les 040 et 041 dès leur dépotage"; else "Aucun bon de livraison livré et signé à
// facturer".
std::string phraseDesBonsAFacturerAuTelephone(const std::vector<std::string>& prets, const std::vector<std::string>& enRoute);

// The dot of a group of invoices by their states: "al" when one is blocked, "ok" when there is one and all
// are paid, "pe" otherwise.
std::string_view tonDuGroupeDeFactures(const std::vector<std::string>& etats);

struct LignesDuCamion {
  Json lignes;  // [LigneDeCamion]: {cle, titre, sous, km?, pastille: {ton, icone, libelle, km?}}
  std::int64_t aRegler = 0;        // its papers, oil change and maintenances to settle
  std::int64_t autresValables = 0;  // its valid papers when some papers are to settle, else 0
};
// `camion`: `suivis` (papiersSuivis as JSON: [{papier, echeance}]), `vidange` (vidangeDuCamion, or null) and
// `kilometrage`; `alertes`: the day's alerts (as alertesTransport answers them) of that truck, of which the
// tyres and general maintenance count. The rows: each paper not valid, else one row "Papiers" when some are
// valid; the oil change when computed; each tyre or maintenance alert. `km` holds a distance written in
// figures ("1 200 km"); the pill's `km` says its label is one.
LignesDuCamion lignesDuCamionAuTelephone(const Json& camion, const Json& alertes);

// "Ses 3 autres papiers sont valables.", "Ses 1 autre papier est valable.".
std::string phraseDesAutresPapiers(std::int64_t nombre);

}  // namespace ambrelune::transport
