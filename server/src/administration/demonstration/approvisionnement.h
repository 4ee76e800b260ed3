// The demonstration company's supply: a request to the national supplier for both products, validated,
// with its pro-forma and bank guarantee, whose ship brought four sommiers; the supplier's and the depot
// operator's invoices with their payments; and a new request awaiting validation.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "administration/demonstration/calendrier.h"
#include "administration/demonstration/plan.h"
#include "administration/demonstration/saisies.h"

namespace ambrelune::serveur::demonstration {

// Per product, its first sommier (emptied by the older notes) and its second.
using Sommiers = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;

// The notes of the last month draw on each product's second sommier.
inline constexpr int JOURS_DU_PREMIER_SOMMIER = 30;
inline bool surLePremierSommier(const BonPrevu& bon) { return bon.joursAvant >= JOURS_DU_PREMIER_SOMMIER; }

struct Approvisionnement {
  Sommiers sommiers;
  std::string reception;
};

Approvisionnement ecrireLApprovisionnement(Saisies& saisies, const Calendrier& calendrier);
// Closes the emptied first sommier of gasoil, once the notes have drawn on it.
void fermerLePremierSommierVide(Saisies& saisies, const Calendrier& calendrier, const Approvisionnement& a);

}  // namespace ambrelune::serveur::demonstration
