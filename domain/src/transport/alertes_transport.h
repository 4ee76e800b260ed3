// The haulier's alerts of the day, computed on the device from the local rows (they work without
// network), never stored: papers and licences expired or near, oil changes, tyres and general
// maintenance passed or near, return slips late; already at fault (`er`) before approaching (`al`). And
// the same alerts as the alert list says them, each with a key that stays while nothing changes (the
// reminders a person sets aside hang on it).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::transport {

enum class NatureAlerteTransport { papier_expire, papier_bientot, permis, vidange, pneus, entretien, bon_de_retour };
std::string_view cleDe(NatureAlerteTransport nature);

struct AlerteTransport {
  NatureAlerteTransport nature;
  std::string_view gravite;  // "er" or "al"
  std::string cible;         // a paper, a truck, a driver, a trip, or "{camion}:{nature}" for maintenances
  std::optional<std::string> camionId;
  std::optional<std::string> chauffeurId;
  std::optional<std::string> voyageId;
  socle::Phrase titre;
  socle::Phrase detail;
  std::optional<std::string> genre;  // the paper's kind
  std::optional<std::int64_t> jours;
  std::optional<std::int64_t> km;
  std::optional<std::string> le;
};
Json enJson(const AlerteTransport& alerte);

// `donnees` (DonneesAlertesTransport): `aujourdhui`, `seuils` (`alerte_papier_jours`,
// `alerte_vidange_km`, `retour_en_retard_jours`: 7 when absent), `camions`, `papiers` (the current
// ones), optional `chauffeurs`, `voyages` (progress columns, `id`, `numero_bon`, `date_bon`, optional
// `facture`: the number of the invoice carrying the note). A mistyped column is a caller's mistake:
// std::invalid_argument.
std::vector<AlerteTransport> alertesTransport(const Json& donnees);

// The alerts (as enJson gives them) of expired or near papers: what the trucks' menu entry counts.
Json papiersARegler(const Json& alertes);

// "Bon de retour du ", the number, " pas encore remis à {marketeur}" ("son marketeur" without a name).
socle::Phrase titreBonDeRetour(std::string_view numeroBon, const std::optional<std::string>& marketeur);

// The alerts (as enJson gives them) as the list says them: `cle`, `nature`, `cible`, `gravite`,
// `titre`, `detail` and the ids; first the expired papers and licences, then the return slips, then the
// rest, each rank in the order received. `contexte`: `camions` (`id`, `immatriculation`, `kilometrage`,
// `kilometrage_releve_le`, `derniere_vidange_km`, `vidange_tous_les_km`), `voyages` (`id`,
// `numero_bon`, `marketeur` with its `nom`, or null).
Json alertesDeLaListe(const Json& alertes, const Json& contexte);

}  // namespace ambrelune::transport
