/*
 * Joins the rows of marketers, stations, trips and invoices into the single JSON tree that the
 * client screens read. Trips and invoices are first grouped by id through pointers into the input
 * rows, then each marketer is completed from its groups. The stations come second because they
 * look up the finished marketers for their owner and their share of the deductions. Cancelled
 * trips and invoices are filtered out on the way, and both are cut down to a fixed set of fields.
 */
#include "transport/clients/clients_du_transport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "referentiels/destinations.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/liste_voyages.h"
#include "transport/marketeurs_clients.h"
#include "transport/synthese_marketeur.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::texteDe;
using socle::valeurDe;

// What the screens read of a trip: its note, figures and stage, where it unloaded and its invoice.
constexpr std::string_view COLONNES_DU_BON[] = {"id",
                                                "marketeur_client_id",
                                                "station_id",
                                                "numero_bon",
                                                "date_bon",
                                                "litres_bon",
                                                "tarif_destination",
                                                "transport",
                                                "etape",
                                                "facturable",
                                                "retourEnRetard",
                                                "charge_litres",
                                                "charge_le",
                                                "depote_litres",
                                                "depote_le",
                                                "bon_signe",
                                                "retour_remis_le",
                                                "contre_plein_litres",
                                                "contre_plein_regle_sur_place",
                                                "annule_le"};

// The summary, the notes to invoice and the deductions are computed from these reduced trips, not
// from the full rows. A column those calculations need must therefore be listed in
// COLONNES_DU_BON.
Json bonAllege(const Json& vu) {
  Json bon = Json::object();
  for (const std::string_view colonne : COLONNES_DU_BON) bon[std::string(colonne)] = valeurDe(vu, colonne);
  const Json& station = valeurDe(vu, "station");
  bon["station"] = station.is_object()
                       ? Json{{"nom", valeurDe(station, "nom")}, {"localite", valeurDe(station, "localite")}}
                       : Json();
  const Json& facture = valeurDe(vu, "facture");
  bon["facture"] =
      facture.is_object() ? Json{{"id", valeurDe(facture, "id")}, {"numero", valeurDe(facture, "numero")}} : Json();
  return bon;
}

// Payments keep their cancellation date rather than being filtered, so the reader of this list has
// to tell cancelled ones apart. syntheseMarketeur receives this reduced form too.
Json factureAllegee(const Json& vue) {
  Json reglements = Json::array();
  for (const Json& r : valeurDe(vue, "reglements")) {
    reglements.push_back({{"date_reglement", valeurDe(r, "date_reglement")}, {"annule_le", valeurDe(r, "annule_le")}});
  }
  Json voyages = Json::array();
  for (const Json& v : valeurDe(vue, "voyages")) {
    voyages.push_back(
        {{"id", valeurDe(v, "id")}, {"numero_bon", valeurDe(v, "numero_bon")}, {"etape", valeurDe(v, "etape")}});
  }
  const Json& calcul = valeurDe(vue, "calcul");
  return {{"id", valeurDe(vue, "id")},
          {"numero", valeurDe(vue, "numero")},
          {"numerotee", valeurDe(vue, "numerotee")},
          {"datee_du", valeurDe(vue, "datee_du")},
          {"etat", valeurDe(vue, "etat")},
          {"calcul", {{"aRecevoir", entierDe(calcul, "aRecevoir")}, {"retenue", entierDe(calcul, "retenue")}}},
          {"recu", entierDe(vue, "recu")},
          {"reglements", std::move(reglements)},
          {"voyages", std::move(voyages)}};
}

// The rows of `lignes` by the text of `colonne`, in the order given.
std::map<std::string, std::vector<const Json*>, std::less<>> parColonne(const Json& lignes, std::string_view colonne) {
  // The map holds pointers to the elements of the rows passed in, so those rows must outlive it
  // and stay unchanged.
  std::map<std::string, std::vector<const Json*>, std::less<>> groupes;
  for (const Json& l : lignes) groupes[std::string(texteDe(l, colonne))].push_back(&l);
  return groupes;
}

const std::vector<const Json*>& ceuxDe(const std::map<std::string, std::vector<const Json*>, std::less<>>& groupes,
                                       std::string_view id) {
  // Being static, this empty list can be returned by reference for an id that has no rows.
  static const std::vector<const Json*> aucun;
  const auto trouve = groupes.find(id);
  return trouve == groupes.end() ? aucun : trouve->second;
}

// The trips not cancelled, lightened, by note number (text order) ascending or descending.
Json bonsParNumero(const std::vector<const Json*>& voyages, bool croissant) {
  std::vector<const Json*> gardes;
  for (const Json* v : voyages) {
    if (!marketeur::renseigne(*v, "annule_le")) gardes.push_back(v);
  }
  // The numbers compare as text, so "10" comes before "9". Descending order swaps the operands
  // instead of reversing the result, which keeps the comparison strict and leaves equal numbers in
  // their given order.
  std::stable_sort(gardes.begin(), gardes.end(), [croissant](const Json* a, const Json* b) {
    return croissant ? texteDe(*a, "numero_bon") < texteDe(*b, "numero_bon")
                     : texteDe(*b, "numero_bon") < texteDe(*a, "numero_bon");
  });
  Json bons = Json::array();
  for (const Json* v : gardes) bons.push_back(bonAllege(*v));
  return bons;
}

Json facturesDans(const std::vector<const Json*>& vues) {
  std::vector<const Json*> gardees;
  for (const Json* f : vues) {
    if (texteDe(*f, "etat") != "annulee") gardees.push_back(f);
  }
  std::stable_sort(gardees.begin(), gardees.end(), [](const Json* a, const Json* b) {
    // The pair compares the date first and looks at the number only when two dates are equal.
    const auto cle = [](const Json* f) { return std::pair(texteDe(*f, "datee_du"), texteDe(*f, "numero")); };
    return cle(a) < cle(b);
  });
  Json factures = Json::array();
  for (const Json* f : gardees) factures.push_back(factureAllegee(*f));
  return factures;
}

// Returns a copy of the first matching row, or a JSON null that callers test with is_null.
Json parId(const Json& lignes, std::string_view id) {
  for (const Json& l : lignes) {
    if (texteDe(l, "id") == id) return l;
  }
  return nullptr;
}

// Takes the marketer by value and fills it in step by step. The trips and invoices must be set
// before the summary, the notes to invoice and the deductions, which read them back from the
// marketer itself.
Json marketeurVu(Json marketeur, const RangeesDesClients& r, const std::vector<const Json*>& voyages,
                 const std::vector<const Json*>& factures) {
  const Json depot =
      marketeur::renseigne(marketeur, "depot_id") ? parId(r.depots, texteDe(marketeur, "depot_id")) : Json();
  marketeur["depot"] = depot.is_null() ? Json() : Json{{"id", depot["id"]}, {"nom", valeurDe(depot, "nom")}};
  marketeur["bons"] = bonsParNumero(voyages, false);
  marketeur["factures"] = facturesDans(factures);
  marketeur["synthese"] = enJson(syntheseMarketeur(marketeur["bons"], marketeur["factures"]));
  BonsAFacturer aFacturer = bonsAFacturer(marketeur["bons"]);
  marketeur["aFacturer"] = {{"prets", std::move(aFacturer.prets)}, {"enAttente", std::move(aFacturer.enAttente)}};
  // Uses the price already on the row, so the estimate made in clientsDuTransport has to come
  // first.
  marketeur["remboursements"] = remboursementsProduit(marketeur["bons"], entierDe(marketeur, "prix_contre_plein"));
  return marketeur;
}

}  // namespace

Json clientsDuTransport(const RangeesDesClients& r) {
  const auto voyagesParMarketeur = parColonne(r.voyages, "marketeur_client_id");
  const auto voyagesParStation = parColonne(r.voyages, "station_id");
  const auto facturesParMarketeur = parColonne(r.factures, "marketeur_client_id");
  // The estimate is applied to the whole list before sorting and joining, so each marketer reaches
  // marketeurVu with its shortage price settled.
  Json estimes = avecLeContrePleinEstime(r.marketeurs, prixDuReseauEstime(r.structures, r.surchargesDesStructures));
  std::vector<Json> marketeurs(estimes.begin(), estimes.end());
  socle::trierEnFrancais(marketeurs, [](const Json& m) { return std::string(texteDe(m, "nom")); });
  Json vus = Json::array();
  std::map<std::string, const Json*, std::less<>> vuParId;
  for (Json& m : marketeurs) {
    // Copied as a string before the row is moved from on the next line, because the groups are
    // still searched with it.
    const std::string id(texteDe(m, "id"));
    vus.push_back(marketeurVu(std::move(m), r, ceuxDe(voyagesParMarketeur, id), ceuxDe(facturesParMarketeur, id)));
  }
  // Filled only once the array is complete: adding an element can move the earlier ones in memory
  // and leave these pointers dangling. The array itself is handed over only in the final return,
  // after the last lookup.
  for (const Json& m : vus) vuParId[std::string(texteDe(m, "id"))] = &m;

  const Json destinations = referentiels::destinationsEffectives(r.destinations, r.surchargesDesDestinations);
  std::vector<Json> stations(r.stations.begin(), r.stations.end());
  socle::trierEnFrancais(stations, [](const Json& s) { return nomCourtStation(texteDe(s, "nom")); });
  Json stationsVues = Json::array();
  for (Json& s : stations) {
    const std::string id(texteDe(s, "id"));
    // A station whose marketer is not found gets a null marketer and an empty list of deductions,
    // but keeps its trips, which are grouped by station.
    const auto sien = vuParId.find(texteDe(s, "marketeur_client_id"));
    const Json* marketeur = sien == vuParId.end() ? nullptr : sien->second;
    s["marketeur"] = marketeur ? Json{{"id", (*marketeur)["id"]}, {"nom", (*marketeur)["nom"]}} : Json();
    s["voyages"] = bonsParNumero(ceuxDe(voyagesParStation, id), true);
    // Looked up among the effective destinations, so a company override already shows in the
    // tariff copied below.
    const Json destination =
        marketeur::renseigne(s, "destination_id") ? parId(destinations, texteDe(s, "destination_id")) : Json();
    s["destination"] = destination.is_null() ? Json()
                                             : Json{{"id", destination["id"]},
                                                    {"nom", valeurDe(destination, "nom")},
                                                    {"tarif", valeurDe(destination, "tarif")}};
    s["tarif"] = destination.is_null() ? Json() : valeurDe(destination, "tarif");
    Json remboursements = Json::array();
    if (marketeur) {
      // The deductions are not computed again per station; they are picked from the marketer's own
      // list by station id. This keeps the amounts on both cards identical.
      for (const Json& rb : (*marketeur)["remboursements"]) {
        if (texteDe(rb, "stationId") == id) remboursements.push_back(rb);
      }
    }
    s["remboursements"] = std::move(remboursements);
    stationsVues.push_back(std::move(s));
  }
  return {{"marketeurs", std::move(vus)},
          {"stations", std::move(stationsVues)},
          {"reglages", r.reglages.empty() ? Json() : r.reglages.front()},
          {"pret", true}};
}

}  // namespace ambrelune::transport
