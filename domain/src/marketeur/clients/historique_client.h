// The client card's history, the state of a note on the card, and its tree of orders and notes: what
// happened to the client, day by day, read from its rows on each call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/clients/situation_client.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

struct EvenementClient {
  std::string jour;
  std::string titre;
  std::string detail;
  int rang = 0;  // within a day, the higher first

  bool operator==(const EvenementClient&) const = default;
};

// `bons`: its notes (BonDeLaSituation); `reglements`: all its settlements; `commandes`: its orders.
// By day, the most recent first, then by rank; events of one day and rank keep their construction order.
std::vector<EvenementClient> historiqueDuClient(const Json& bons, const Json& reglements, const Json& commandes,
                                                const std::vector<CommandeATraiter>& aTraiter,
                                                const CompteDuClient& compte);

struct EtatSurLaFiche {
  std::string libelle;
  TonPastille ton;
  IconePastille icone;
  std::optional<std::string> petit;

  bool operator==(const EtatSurLaFiche&) const = default;
};
EtatSurLaFiche etatDuBonSurLaFiche(const Json& bon, std::string_view aujourdhui,
                                   std::int64_t seuil = RETOUR_EN_RETARD_JOURS);

// The orders, the most recent first (unnumbered first), each with its notes not cancelled by number,
// their amounts and litres, their current invoice in the account, and the money deposited with it.
Json arbreDuClient(const Json& commandes, const Json& bons, const Json& reglements, const CompteDuClient& compte);

Json enJson(const EvenementClient& evenement);
Json enJson(const EtatSurLaFiche& etat);

}  // namespace ambrelune::marketeur
