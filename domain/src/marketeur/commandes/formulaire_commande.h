// The purchase order form's checks and sentences: one problem per field in the form's order with the
// bar that names what is missing, the note on how the remainder will be served, the link that copies
// the client's last order, the lead sentence and the confirmation of a save. `du` is the product after a
// quantity ("d'essence", referentiels::duProduit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/commandes/plan_de_service.h"
#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

// What the form holds, as typed.
struct SaisieDeLaCommande {
  std::string recuLe;  // read with the current year as the default year
  std::string clientId;
  std::string quantite;
  bool sansStationActive = false;  // the client chosen has no active station
  std::string stationId;
  std::string destinationId;
  std::string telephone;
};

struct ProblemeDeLaCommande {
  std::string_view champ;  // the column at fault; the station's problem is `destination_id`
  std::string_view message;
  std::string_view manque;  // its words in the bar: "la date"
};

// In the form's order, at most one per field.
std::vector<ProblemeDeLaCommande> problemesDeLaCommande(const SaisieDeLaCommande& saisie);
// "Tout est rempli", or "Il manque : " and the fields at fault separated by commas.
std::string barreDeLaCommande(const std::vector<ProblemeDeLaCommande>& problemes);

struct NoteDuService {
  socle::Phrase phrase;
  std::string_view ton;  // "ok" when one note suffices, else "al"
};
// How the litres still to serve (the quantity less the litres already in notes, never below 0) will be
// served from the product's sommiers, those in gap never proposed.
NoteDuService noteDuService(std::int64_t quantite, std::int64_t enBons, const Json& sommiers, std::string_view produitId,
                            const EnEcart& enEcart, std::string_view du);

// The client's last order that is numbered and not cancelled (the highest number), or null.
Json derniereCommandeDuClient(const Json& commandes, std::string_view clientId);
// "Comme le n° 118 : 30 000 L d'essence", then ", {transporteur}" when it is known.
std::string phraseCommeLaDerniere(const Json& commande, std::string_view du,
                                  std::optional<std::string_view> transporteur);

// The lead sentence: a new order, or a change with `bonsIssus` notes already issued.
std::string chapoDeLaCommande(bool nouvelle, std::int64_t bonsIssus);
// "Bon de commande enregistré : 30 000 L d'essence pour Station Kaloum." (no-break space before "L").
std::string confirmationDeLaCommande(bool modifiee, std::int64_t litres, std::string_view du,
                                     std::string_view client);

Json enJson(const NoteDuService& note);

}  // namespace ambrelune::marketeur
