// A driver's pay statement: one line per trip not cancelled (what was handed for the road, what is due,
// the actual-costs difference, the withholding, what remains to settle and what it does to the
// statement), the month's salary of a salaried driver still to settle (a forgotten month first), the
// balance carried by the last settlement, and what settling the ticked trips writes. Days and months
// are text ("AAAA-MM-JJ", "AAAA-MM"); the day is handed in, nothing reads a clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `voyages` (VoyageDuChauffeur, each with its `reglements` lines) → LigneDecompte rows, note day then
// note number descending.
Json lignesDeDecompte(const Json& voyages);
// "2026-12" → "2027-01".
std::string moisSuivant(std::string_view mois);
// `paie` (`mode_paie`, `salaire_mensuel`) → {mois, montant, le, echu} or null.
Json salaireARegler(const Json& paie, const Json& reglements, std::string_view aujourdhui);
// By `date_reglement`, then `cree_le`.
Json reglementsDansLOrdre(const Json& reglements);
Json decompteChauffeur(const Json& voyages, const Json& paie, std::string_view aujourdhui, const Json& reglements);
// `choix`: `voyages` (the ticked ids), `salaire` (ticked), `verse` (the amount handed) → ReglementAPoser
// or null when there is nothing to settle.
Json reglementDuDecompte(const Json& decompte, const Json& choix);
// The total when positive, else 0: nothing is proposed when the driver owes.
std::int64_t versePropose(std::int64_t total);
// {jours, verse, avecSalaire} of a month whose trips are all settled; null otherwise.
Json reglesDuMois(const Json& lignes, const Json& reglements, std::string_view mois);
// [{mois, lignes}], the most recent month first, the lines in their order.
Json lignesParMois(const Json& lignes);

}  // namespace ambrelune::transport
