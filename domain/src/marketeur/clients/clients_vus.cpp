/*
 * Gathers a company's rows client by client and computes for each its stations, notes,
 * settlements, account, situation and orders to handle. Lists are indexed once by client id, as
 * positions in the caller's list, then the clients are walked in display order. The full walk
 * hands each client to a visitor, and the JSON answer is built by one such visitor. The unpaid
 * credits can also be computed alone, with the same order and the same account. Indexes and
 * pointers refer to the caller's rows, which must stay alive and unchanged until the call returns.
 */
#include "marketeur/clients/clients_vus.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/situation_client.h"
#include "marketeur/clients/stations.h"
#include "referentiels/produits.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

const Json& listeDe(const Json& societe, const char* nom) {
  // Static, so that the reference answered for a missing list stays valid after the return. A
  // missing list reads as empty; any other value that is not an array throws.
  static const Json vide = Json::array();
  const Json& valeur = socle::valeurDe(societe, nom);
  if (valeur.is_null()) return vide;
  if (!valeur.is_array()) throw std::invalid_argument(std::string("« ") + nom + " » est une liste");
  return valeur;
}

// Client id → the positions of its rows in `lignes`, in their order.
std::map<std::string_view, Rangs> parClient(const Json& lignes) {
  // The keys are views of the ids inside `lignes`, which must outlive the map. Rows of clients A,
  // B, A give A → {0, 2} and B → {1}.
  std::map<std::string_view, Rangs> rangs;
  for (std::size_t i = 0; i < lignes.size(); ++i) rangs[texteDe(lignes[i], "client_id")].push_back(i);
  return rangs;
}

const Rangs& deCeClient(const std::map<std::string_view, Rangs>& rangs, std::string_view client) {
  // A client with no row gets this shared empty list, so the map is not changed by the lookup and
  // a reference can be answered in both cases.
  static const Rangs aucun;
  const auto trouve = rangs.find(client);
  return trouve == rangs.end() ? aucun : trouve->second;
}

Json choisis(const Json& lignes, const Rangs& rangs) {
  Json liste = Json::array();
  for (const std::size_t i : rangs) liste.push_back(lignes[i]);
  return liste;
}

// The same, lent rather than copied.
std::vector<const Json*> pointees(const Json& lignes, const Rangs& rangs) {
  // The pointers hold only while `lignes` is neither changed nor destroyed.
  std::vector<const Json*> liste;
  liste.reserve(rangs.size());
  for (const std::size_t i : rangs) liste.push_back(&lignes[i]);
  return liste;
}

std::optional<std::int64_t> prixDuReseau(const Json& reseau, std::string_view produit) {
  // Any product other than GASOIL takes the `essence` price.
  return socle::entierSur(socle::valeurDe(reseau, produit == referentiels::GASOIL ? "gasoil" : "essence"));
}

// The day's price per litre of each order: the network price of its product (0 when unknown) less its
// station's discount, or the network price when its station is not found.
std::map<std::string, std::int64_t, std::less<>> prixDesCommandes(const Json& commandes,
                                                                   const std::map<std::string_view, const Json*>& stations,
                                                                   const Json& reseau) {
  std::map<std::string, std::int64_t, std::less<>> prix;
  for (const Json& c : commandes) {
    const std::string_view produit = texteDe(c, "produit_id");
    const std::int64_t duReseau = prixDuReseau(reseau, produit).value_or(0);
    const auto station = stations.find(texteDe(c, "station_id"));
    prix.emplace(texteDe(c, "id"),
                 station == stations.end() ? duReseau : prixDeLaStation(duReseau, *station->second, produit));
  }
  return prix;
}

std::vector<CreditDeContrePlein> contrePleinsDe(const Json& parClient, std::string_view client) {
  std::vector<CreditDeContrePlein> credits;
  // A value that is not an object means no shortage credit for this client, not an error.
  if (!parClient.is_object()) return credits;
  const auto sesCredits = parClient.find(std::string(client));
  if (sesCredits == parClient.end()) return credits;
  for (const Json& c : *sesCredits) credits.push_back(creditDeContrePleinDepuisJson(c));
  return credits;
}

// Each note's current invoice, read from the invoices as they carry their notes: the first invoice not
// cancelled that holds it wins, as facturesDesBons reads the invoice lines.
FactureDuBon facturesCourantes(const Json& factures) {
  FactureDuBon factureDuBon;
  for (const Json& f : factures) {
    if (!socle::estEnCours(f)) continue;
    // emplace leaves an existing entry alone, which is what makes the first invoice win: if F1 is
    // cancelled and F2 and F3 both hold note B, B goes to F2.
    for (const Json& b : listeDe(f, "bons")) factureDuBon.emplace(texteDe(b, "id"), texteDe(f, "id"));
  }
  return factureDuBon;
}

// Station companies first, then the others, each group by name in French order.
Rangs ordreDesClients(const Json& clients) {
  Rangs ordre(clients.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  socle::trierEnFrancais(ordre, [&](std::size_t i) { return texteDe(clients[i], "nom"); });
  // stable_partition keeps the order by name inside each group, so it must come after the sort.
  // Station Z, industrial A and station B at positions 0, 1, 2 sort to 1, 2, 0, then split into 2,
  // 0, 1.
  std::stable_partition(ordre.begin(), ordre.end(), [&](std::size_t i) { return texteDe(clients[i], "genre") == "station"; });
  return ordre;
}

// The unpaid credits, client by client in clientsVus's order; `sesFactures` gives a client's invoices as
// the account reads them from the positions of its rows in `factures`.
template <typename SesFactures>
Json creditsClientParClient(const Json& clients, const Json& factures, const Json& reglements,
                            const Json& contrePleins, std::string_view aujourdhui, SesFactures sesFactures) {
  const auto facturesParClient = parClient(factures), reglementsParClient = parClient(reglements);
  Json credits = Json::array();
  for (const std::size_t rang : ordreDesClients(clients)) {
    const std::string_view id = texteDe(clients[rang], "id");
    // The account copies the rows it answers, so what `sesFactures` lends has to last only for
    // this call.
    const CompteDuClient compte = compteDuClient(sesFactures(deCeClient(facturesParClient, id)),
                                                 pointees(reglements, deCeClient(reglementsParClient, id)),
                                                 contrePleinsDe(contrePleins, id), aujourdhui);
    for (Json& credit : creditsImpayes(compte)) credits.push_back(std::move(credit));
  }
  return credits;
}

}  // namespace

Json creditsDesClients(const Json& clients, const Json& factures, const Json& reglements, const Json& contrePleins,
                       std::string_view aujourdhui) {
  return creditsClientParClient(clients, factures, reglements, contrePleins, aujourdhui,
                                [&](const Rangs& rangs) { return pointees(factures, rangs); });
}

Json creditsDesClients(const Json& clients, const Json& factures, const EntreesDesFactures& entrees,
                       const Json& reglements, const Json& contrePleins, std::string_view aujourdhui) {
  // Held outside the lambda because elementsDe answers pointers into it: a local array would be
  // gone before the account is computed. Each client's entries replace those of the client before.
  Json sesEntrees;
  return creditsClientParClient(clients, factures, reglements, contrePleins, aujourdhui, [&](const Rangs& rangs) {
    sesEntrees = Json::array();
    for (const std::size_t i : rangs) sesEntrees.push_back(entrees.entree(factures[i]));
    return elementsDe(sesEntrees);
  });
}

ComptesDesLignes comptesDesLignes(const LignesDesClients& l, ColonnesDesBons colonnes) {
  // The first settings row is used; without one, the prefix is read from an empty object. The
  // conditional yields a temporary that the reference keeps alive to the end of the function, so
  // the prefix can be read as a view during the call below.
  const Json& reglage = l.reglages.is_array() && !l.reglages.empty() ? l.reglages.front() : Json::object();
  return {facturesDuClientEntree(l.factures, l.lignes, l.bons, texteDe(reglage, "prefixe_bons"), colonnes),
          contrePleinsRetenusEnJson(l.bonsRetenus, l.lignesTransporteur, l.facturesTransporteur)};
}

void parcourirLesClients(const SocieteDesClients& societe, const std::function<void(ClientParcouru&)>& visiter) {
  // The names are bound by position and the first nine members share one type, so they must follow
  // the order of SocieteDesClients: a swap would compile unnoticed.
  const auto& [clients, stations, bons, factures, reglements, commandes, sommiers, contrePleins, reseau, aujourdhui] = societe;
  const FactureDuBon factureDuBon = facturesCourantes(factures);

  std::map<std::string_view, const Json*> stationParId;
  for (const Json& s : stations) stationParId[texteDe(s, "id")] = &s;
  const auto stationsParClient = parClient(stations), bonsParClient = parClient(bons),
             facturesParClient = parClient(factures), reglementsParClient = parClient(reglements),
             commandesParClient = parClient(commandes);

  for (const std::size_t rang : ordreDesClients(clients)) {
    const std::string_view id = texteDe(clients[rang], "id");

    std::vector<const Json*> sesStations;
    for (const std::size_t i : deCeClient(stationsParClient, id)) sesStations.push_back(&stations[i]);
    ordonnerLesStations(sesStations);
    Rangs toutes, actives;
    for (const Json* s : sesStations) {
      // Sorting the pointers loses the positions; the distance from the start of the array's
      // storage gives them back. This holds because each pointer was taken from `stations` itself:
      // its third row gives 2 wherever it was sorted.
      const std::size_t i = static_cast<std::size_t>(s - stations.get_ref<const Json::array_t&>().data());
      toutes.push_back(i);
      if (stationActive(*s)) actives.push_back(i);
    }
    // With stations 4, 1, 7 in order and only 7 active, the answer is 7; with none active, 4; with
    // no station, nothing.
    const std::optional<std::size_t> station = !actives.empty()  ? std::optional(actives.front())
                                               : !toutes.empty() ? std::optional(toutes.front())
                                                                 : std::nullopt;

    Rangs numerotes;
    for (const std::size_t i : deCeClient(bonsParClient, id)) {
      if (estNumerote(bons[i])) numerotes.push_back(i);
    }
    const Rangs& tousLesReglements = deCeClient(reglementsParClient, id);
    Rangs enCours;
    for (const std::size_t i : tousLesReglements) {
      if (socle::estEnCours(reglements[i])) enCours.push_back(i);
    }
    // The account is given the cancelled invoices and settlements as well, since it sets them
    // aside itself.
    CompteDuClient compte = compteDuClient(pointees(factures, deCeClient(facturesParClient, id)),
                                           pointees(reglements, tousLesReglements), contrePleinsDe(contrePleins, id),
                                           aujourdhui);
    const Json sesCommandes = choisis(commandes, deCeClient(commandesParClient, id));
    const auto prix = prixDesCommandes(sesCommandes, stationParId, reseau);
    // The lists are lent by reference, several of them locals of this turn, so a visitor must copy
    // what it wants to keep. The situation and the orders to handle are values it may move from.
    // The situation gets only the numbered notes, while the orders get the client's notes,
    // numbered or not.
    ClientParcouru client{rang,
                          actives,
                          toutes,
                          station,
                          numerotes,
                          enCours,
                          tousLesReglements,
                          deCeClient(facturesParClient, id),
                          deCeClient(commandesParClient, id),
                          situationDuClient(pointees(bons, numerotes), std::move(compte), factureDuBon),
                          commandesATraiter(sesCommandes, bons, deCeClient(bonsParClient, id), sommiers, prix)};
    visiter(client);
  }
}

Json clientsVus(const Json& societe) {
  Json vus = Json::array(), credits = Json::array();
  // Filled by position too, in the order of SocieteDesClients. A value that is present but not a
  // list throws here, before any client is visited.
  const SocieteDesClients lue{listeDe(societe, "clients"),    listeDe(societe, "stations"),   listeDe(societe, "bons"),
                              listeDe(societe, "factures"),   listeDe(societe, "reglements"), listeDe(societe, "commandes"),
                              listeDe(societe, "sommiers"),   socle::valeurDe(societe, "contrePleins"),
                              socle::valeurDe(societe, "reseau"), texteDe(societe, "aujourdhui")};
  parcourirLesClients(lue, [&](ClientParcouru& c) {
    // Read before the situation is moved into the JSON below, which takes the account and its
    // credits with it.
    for (Json& credit : creditsImpayes(c.situation.compte)) credits.push_back(std::move(credit));
    Json aTraiter = Json::array();
    for (const CommandeATraiter& commande : c.aTraiter) aTraiter.push_back(enJson(commande));
    vus.push_back(objet({{"rang", c.rang},
                         {"stations", c.stations},
                         {"toutesLesStations", c.toutesLesStations},
                         {"station", c.station ? Json(*c.station) : Json()},
                         {"bons", c.bons},
                         {"reglements", c.reglements},
                         {"tousLesReglements", c.tousLesReglements},
                         {"factures", c.factures},
                         {"commandes", c.commandes},
                         {"situation", enJson(std::move(c.situation))},
                         {"aTraiter", std::move(aTraiter)}}));
  });
  return objet({{"clients", std::move(vus)}, {"credits", std::move(credits)}});
}

}  // namespace ambrelune::marketeur
