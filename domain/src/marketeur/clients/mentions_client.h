// How the client card names the people behind a client and the months its notes cover: the owner
// text cut into company and person, the manager's label, who answers the telephone, the other clients of
// the same owner, the months in words, and the short name a tile shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct ProprietaireDeLaFiche {
  std::string societe;
  std::optional<std::string> personne;
};
// Trimmed; empty gives nothing; the company before the first comma, the person after it.
std::optional<ProprietaireDeLaFiche> proprietaireDeLaFiche(std::string_view proprietaire);
// "Gérante" when `gerante` is set, else "Gérant".
std::string libelleDuGerant(const Json& station);
// The names of the other clients whose owner text (trimmed) is the same; none for an empty one.
std::vector<std::string> autresDuProprietaire(std::string_view proprietaire, std::string_view idDuClient,
                                              const Json& clients);
// The manager when the client's telephone is the manager's ("Awa, gérante"), else the owner's person
// ("Ibrahima, propriétaire"), else nothing. `station` may be null.
std::optional<std::string> quiRepond(const Json& client, const Json& station);

// The name without a leading "station de ", "station du ", "station des " or "station d'" (either
// apostrophe, any case) nor the blanks after it: "Station de Kaloum" → "Kaloum". A name that would be
// left empty stays whole.
std::string nomCourt(std::string_view nom);

struct PeriodeDesBons {
  std::string en;
  std::string de;
  std::string depuis;
};
// The distinct months of the days, in words; nothing for no day.
std::optional<PeriodeDesBons> periodeDesBonsDuClient(const std::vector<std::string>& jours);

}  // namespace ambrelune::marketeur
