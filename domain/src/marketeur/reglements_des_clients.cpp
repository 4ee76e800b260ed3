/*
 * Arranges what every client account holds for one screen, answering with positions in the lists
 * received instead of copies of the rows. One pass over the clients collects their invoices into a
 * shared list, sorted at the end, and splits settlements and orders client by client. The caller
 * must read the positions against the same lists, unchanged and in the same order.
 */
#include "marketeur/reglements_des_clients.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "marketeur/commandes.h"
#include "marketeur/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

// `client` and `facture` are positions, the second one within that client's account; the day and
// number are kept just for sorting.
struct FactureRangee {
  std::size_t client;
  std::size_t facture;
  std::string jour;
  std::optional<std::int64_t> numero;
};

// The latest day first; the same day, the invoice not numbered yet first, then the higher number.
bool avant(const FactureRangee& a, const FactureRangee& b) {
  if (a.jour != b.jour) return a.jour > b.jour;
  if (a.numero.has_value() != b.numero.has_value()) return !a.numero.has_value();
  // Two invoices without a number compare 0 with 0, so neither comes first and the stable sort
  // keeps them in the order received.
  return a.numero.value_or(0) > b.numero.value_or(0);
}

// Whether a note's invoice lets it out of progress: it is on an invoice in force that leaves nothing to pay.
std::map<std::string, bool, std::less<>> bonsFactures(const Json& factures) {
  std::map<std::string, bool, std::less<>> regle;
  for (const Json& f : factures) {
    for (const Json& bon : valeurDe(valeurDe(f, "facture"), "bons")) {
      // Nothing left to pay includes a negative remainder. If a note appears on several invoices,
      // the last one read decides.
      regle[std::string(texteDe(bon, "id"))] = entierDe(f, "reste") <= 0;
    }
  }
  return regle;
}

// An order stays in progress for either of two reasons, money or litres: one fully delivered
// remains listed while a note of it is unbilled or its invoice is not fully paid.
Json commandesEnCours(const Json& commandes, const Json& bons, const Json& factures) {
  const auto regle = bonsFactures(factures);
  Json positions = Json::array();
  for (std::size_t i = 0; i < commandes.size(); ++i) {
    const Json& commande = commandes[i];
    if (renseigne(commande, "annule_le")) continue;
    Json sesBons = Json::array();
    bool unBonAttend = false;
    for (const Json& bon : bons) {
      if (texteDe(bon, "bon_commande_id") != texteDe(commande, "id")) continue;
      // Cancelled notes are handed to `resteALivrer` as well; the test that follows just keeps
      // them from holding the order open over payment.
      sesBons.push_back(bon);
      if (renseigne(bon, "annule_le")) continue;
      const auto facture = regle.find(texteDe(bon, "id"));
      if (facture == regle.end() || !facture->second) unBonAttend = true;
    }
    if (unBonAttend || resteALivrer(commande, sesBons) > 0) positions.push_back(i);
  }
  return positions;
}

}  // namespace

Json facturesEtReglements(const Json& clients) {
  std::vector<FactureRangee> factures;
  Json parClient = Json::array();
  for (std::size_t c = 0; c < clients.size(); ++c) {
    const Json& client = clients[c];
    const Json& sesFactures = valeurDe(valeurDe(client, "compte"), "factures");
    for (std::size_t f = 0; f < sesFactures.size(); ++f) {
      const Json& facture = valeurDe(sesFactures[f], "facture");
      factures.push_back({c, f, std::string(texteDe(facture, "datee_du")), entierOuNulDe(facture, "numero")});
    }
    Json enCours = Json::array();
    Json annules = Json::array();
    const Json& reglements = valeurDe(client, "reglements");
    for (std::size_t r = 0; r < reglements.size(); ++r) (renseigne(reglements[r], "annule_le") ? annules : enCours).push_back(r);
    // One entry is added per client, even with three empty lists, so that positions in `clients`
    // match those of the input.
    parClient.push_back({{"reglements", std::move(enCours)},
                         {"annules", std::move(annules)},
                         {"commandes", commandesEnCours(valeurDe(client, "commandes"), valeurDe(client, "bons"), sesFactures)}});
  }
  std::stable_sort(factures.begin(), factures.end(), avant);
  Json ordre = Json::array();
  for (const FactureRangee& f : factures) ordre.push_back({{"client", f.client}, {"facture", f.facture}});
  return {{"factures", std::move(ordre)}, {"clients", std::move(parClient)}};
}

}  // namespace ambrelune::marketeur
