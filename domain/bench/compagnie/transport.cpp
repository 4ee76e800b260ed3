// The haulier's four years: its trucks with their papers, its drivers, the marketers it works for and
// their stations, its trips from creation through loading, unloading and the return slip, its invoices
// with their payments, and its drivers' monthly settlements. The last days' trips are still on the road.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "compagnie/ecrire.h"
#include "transport/paie_du_voyage.h"
#include "socle/dates.h"

namespace ambrelune::banc::ecrire {

namespace {

using transport::ResteARegler;
using U = std::uint32_t;

// The same quantity on each trip's slip, which is also what gets loaded; a shortage is taken off
// it at unloading.
constexpr std::int64_t LITRES_DU_BON = 33000;
// One price serves the settings, the marketers, the trips' allowances and the drivers' pay, so the
// amounts worked out from them agree.
constexpr std::int64_t PRIX_DU_LITRE = 1125000;

struct Tailles {
  int camions, chauffeurs, marketeurs, stations, voyages, factures;
};

// Divides the full-size counts by d, which must not be zero. With d = 2 there are 10 trucks, 40 /
// 2 = 20 drivers and 7500 trips. The floors matter for large divisors: 20 / 1000 would give no
// truck at all, and the counts of trucks, drivers, marketers and stations are used as moduli
// further down.
Tailles tailles(int d) {
  const auto au = [&](int plein, int moins) { return std::max(moins, plein / d); };
  return {au(20, 2), au(40, 4), au(30, 2), au(200, 4), au(15000, 30), au(5000, 10)};
}

// Rows refer to one another by recomputing the id from table and rank, without any lookup. A rank
// used when a row is created must therefore be used unchanged, offset included, wherever that row
// is referenced.
std::string id(std::string_view table, int rang) { return uuid(table, static_cast<U>(rang)); }

// What factures and paie need to know of a trip once it is written. rang is the rank that creer
// returned: it finds the row again in the table and also rebuilds the trip's id, which holds only
// while it equals the trip's number in voyages. jour is the index of the day the trip was created.
struct VoyageEcrit {
  U rang;
  int marketeur, chauffeur, jour;
  bool depote, annule;
};

// Writes what the trips will point to, so it has to run before voyages: trucks, drivers, fuel
// stations and the allowance of each destination.
void reglagesEtFlotte(Compagnie& c, const Tailles& t) {
  c.creer("reglages_transport", {{"id", ABONNE}, {"abonne_id", ABONNE}, {"prefixe_factures", "VQM"},
                                 {"nom_court", "Keroval"}, {"cle_tva", 1}, {"forfait_par", "destination"},
                                 {"frais_au", "forfait"}, {"adresse", "Kaloum, Conakry"}, {"telephone", "622102030"},
                                 {"prix_litre_bons_carburant", PRIX_DU_LITRE}, {"alerte_papier_jours", 30},
                                 {"alerte_vidange_km", 1000}, {"retour_en_retard_jours", 7}});
  constexpr const char* PAPIERS[] = {"assurance_camion", "visite_technique", "autorisation_transport"};
  // Runs on across the trucks instead of restarting, so the paper that expires soon changes kind:
  // number 0 is truck 0's insurance, number 7 is truck 2's inspection and number 14 is truck 4's
  // authorisation.
  int papier = 0;
  for (int k = 0; k < t.camions; ++k) {
    // Truck ranks start at 1000, an offset repeated in each reference to them. Both odometer
    // figures grow by 2000 per truck, so each truck stands 5000 km past its last oil change,
    // halfway through the 10000 km interval.
    c.creer("camions", {{"id", id("camions", 1000 + k)}, {"abonne_id", ABONNE},
                        {"immatriculation", "RC " + std::to_string(5000 + k * 13) + " " + std::string(1, char('A' + k % 26)) + "H"},
                        {"compartiments", 3}, {"capacite_litres", 36000}, {"kilometrage", 180000 + 2000 * k},
                        {"kilometrage_releve_le", jour(nombreDeJours() - 3)}, {"vidange_tous_les_km", 10000},
                        {"derniere_vidange_km", 175000 + 2000 * k}, {"actif", 1}, {"cree_le", instant(0, 8)}});
    for (const char* genre : PAPIERS) {
      // One paper in seven runs out within the month.
      const int fin = papier % 7 == 0 ? nombreDeJours() + 12 : nombreDeJours() + 90 + papier * 5;
      c.creer("documents_camion", {{"id", id("documents_camion", papier)}, {"abonne_id", ABONNE},
                                   {"camion_id", id("camions", 1000 + k)}, {"genre", genre},
                                   {"delivre_le", jour(nombreDeJours() - 200)},
                                   {"valable_jusquau", *socle::ajouterJours(PREMIER_JOUR, fin)},
                                   {"cree_le", instant(nombreDeJours() - 200, 9)}});
      ++papier;
    }
  }
  for (int k = 0; k < t.chauffeurs; ++k) {
    // Permits expire 25 days apart, the first at day nombreDeJours() + 20 and the second at + 45,
    // so only the first falls within the 30 days of alerte_papier_jours. One driver in four is on
    // a salary; paie repeats the k % 4 test and the amount, and the two must change together.
    c.creer("chauffeurs", {{"id", id("chauffeurs", 1000 + k)}, {"abonne_id", ABONNE},
                           {"nom", "Chauffeur " + nomDeSociete(k + 40).substr(0, nomDeSociete(k + 40).find(' ')) + " " + std::to_string(k + 1)},
                           {"telephone", telephone(1200 + k)}, {"permis", "P-" + std::to_string(80000 + k)},
                           {"permis_categorie", "C"}, {"permis_delivre_le", jour(0)},
                           {"permis_valable_jusquau", *socle::ajouterJours(PREMIER_JOUR, nombreDeJours() + 20 + 25 * k)}, {"camion_habituel_id", id("camions", 1000 + k % t.camions)},
                           {"mode_paie", k % 4 == 0 ? "salaire" : "prime"},
                           {"salaire_mensuel", k % 4 == 0 ? Json(250000000) : Json()}, {"actif", 1},
                           {"cree_le", instant(0, 8)}});
  }
  // The stages of allowances and trips name the stations of ranks 1 and 2, so at least three have
  // to be created.
  for (int s = 0; s < 3; ++s) {
    c.creer("stations_carburant", {{"id", id("stations_carburant", s)}, {"abonne_id", ABONNE},
                                   {"nom", "Station de ravitaillement " + std::to_string(s + 1)},
                                   {"localite", nomDeDestination(s + 2)}, {"actif", 1}, {"cree_le", instant(0, 8)}});
  }
  for (int d = 0; d < DESTINATIONS; ++d) {
    // The road costs, litres and bonus are written again as plain formulas in voyages. Destination
    // 3 gets 200000 + 150000 = 350000 and 100 + 60 = 160 litres in both places; changing one side
    // alone would make trips disagree with their allowance.
    c.creer("forfaits_voyage", {{"id", id("forfaits_voyage", d)}, {"abonne_id", ABONNE}, {"destination_id", destination(d)},
                                {"frais_route", 200000 + 50000 * d}, {"carburant_en", "bons"}, {"prime", 100000},
                                {"frais_mission", 0}, {"cree_le", instant(0, 8)}});
    for (int r = 1; r <= 2; ++r) {
      // Two ranks are set aside per destination, so the ids never collide: destination 3 takes 6
      // and 7.
      c.creer("etapes_forfait", {{"id", id("etapes_forfait", 2 * d + r - 1)}, {"abonne_id", ABONNE},
                                 {"forfait_id", id("forfaits_voyage", d)}, {"rang", r},
                                 {"libelle", r == 1 ? "Aller" : "Retour"},
                                 {"station_carburant_id", id("stations_carburant", r)}, {"litres", 100 + 20 * d},
                                 {"cree_le", instant(0, 8)}});
    }
  }
}

void marketeursEtStations(Compagnie& c, const Tailles& t) {
  for (int m = 0; m < t.marketeurs; ++m) {
    c.creer("marketeurs_clients", {{"id", id("marketeurs_clients", m)}, {"abonne_id", ABONNE},
                                   {"nom", nomDeSociete(m + 20) + " Marketing"}, {"bureau", nomDeDestination(m)},
                                   {"depot_id", DEPOT}, {"mode_paiement", m % 5 == 4 ? "carburant" : "cheque"},
                                   {"prix_contre_plein", PRIX_DU_LITRE}, {"propre", 0}, {"actif", 1},
                                   {"cree_le", instant(0, 8)}});
  }
  for (int s = 0; s < t.stations; ++s) {
    // Stations are dealt out to the marketers in turn. voyages finds a station's marketer and
    // destination with the same two moduli, which is what keeps a trip consistent with its
    // station.
    c.creer("stations_livrees", {{"id", id("stations_livrees", s)}, {"abonne_id", ABONNE},
                                 {"marketeur_client_id", id("marketeurs_clients", s % t.marketeurs)},
                                 {"nom", "Station " + nomDeSociete(s + 5)}, {"genre", s % 6 == 5 ? "industriel" : "station"},
                                 {"localite", nomDeDestination(s)}, {"destination_id", destination(s % DESTINATIONS)},
                                 {"gerant", "Gérant " + std::to_string(s + 1)}, {"telephone", telephone(1500 + s)},
                                 {"a_nous", 0}, {"cree_le", instant(0, 8)}, {"actif", 1}});
  }
}

// Each trip is created, then loaded, unloaded and its return slip handed in as the days pass; one in
// 97 is cancelled before loading.
std::vector<VoyageEcrit> voyages(Compagnie& c, const Tailles& t) {
  std::vector<VoyageEcrit> ecrits;
  int etape = 0;
  for (int v = 0; v < t.voyages; ++v) {
    // Spreads the trips evenly and in date order, from day 0 to the day before the last at the
    // latest. Over 1461 days and 15000 trips, trip 7500 falls on day 7500 * 1460 / 15000 = 730.
    const int j = static_cast<int>(std::int64_t(v) * (nombreDeJours() - 1) / t.voyages);
    const int station = v % t.stations;
    const int marketeur = station % t.marketeurs;
    const int camion = v % t.camions;
    // Two drivers alternate on a truck from one round of the fleet to the next. With 20 trucks and
    // 40 drivers, truck 3 goes to driver 3 on trip 3, to driver 23 on trip 23 and back to driver 3
    // on trip 43; both have it as their usual truck.
    const int chauffeur = (camion + t.camions * ((v / t.camions) % 2)) % t.chauffeurs;
    const int destinationDuBon = station % DESTINATIONS;
    const std::string voyageId = id("voyages", v);
    // The row starts without any loading or unloading figures; the changes below add them only as
    // far as the trip's age allows, which leaves the latest trips unfinished.
    const U rang = c.creer(
        "voyages",
        {{"id", voyageId}, {"abonne_id", ABONNE}, {"marketeur_client_id", id("marketeurs_clients", marketeur)},
         {"numero_bon", "BL " + std::to_string(2023 + j / 366) + "/" + std::to_string(10000 + v)},
         {"date_bon", jour(j)}, {"station_id", id("stations_livrees", station)},
         {"destination_id", destination(destinationDuBon)}, {"depot_id", DEPOT},
         {"produit_id", v % 3 ? GASOIL : ESSENCE}, {"litres_bon", LITRES_DU_BON},
         {"camion_id", id("camions", 1000 + camion)}, {"chauffeur_id", id("chauffeurs", 1000 + chauffeur)},
         {"tarif_destination", tarifDeDestination(destinationDuBon)}, {"forfait_litres", 100 + 20 * destinationDuBon},
         {"forfait_prix_litre", PRIX_DU_LITRE}, {"forfait_frais_route", 200000 + 50000 * destinationDuBon},
         {"carburant_en", "bons"}, {"prime", 100000}, {"frais_mission", 0}, {"frais_au", "forfait"}, {"avance", 0},
         {"bons_carburant_remis", 0}, {"contre_plein_regle_sur_place", 0}, {"bon_signe", 0},
         {"cree_le", instant(j, 7)}});
    for (int r = 1; r <= 2; ++r) {
      c.creer("etapes_voyage", {{"id", id("etapes_voyage", etape++)}, {"abonne_id", ABONNE}, {"voyage_id", voyageId},
                                {"rang", r}, {"libelle", r == 1 ? "Aller" : "Retour"},
                                {"station_carburant_id", id("stations_carburant", r)},
                                {"litres", 100 + 20 * destinationDuBon}, {"cree_le", instant(j, 7)}});
    }
    VoyageEcrit ecrit{rang, marketeur, chauffeur, j, false, false};
    // Tested first, so a cancelled trip is never loaded and keeps depote false. Trips 50, 147 and
    // 244 are picked; one that is still too recent goes through the normal steps instead.
    if (v % 97 == 50 && age(j) > 3) {
      c.changer("voyages", rang, {{"annule_le", instant(j, 9)}});
      ecrit.annule = true;
    } else if (age(j) > 0) {
      c.changer("voyages", rang, {{"charge_litres", LITRES_DU_BON}, {"charge_le", jour(j)}, {"compartiment", "1, 2, 3"}});
      if (age(j) > 2) {
        // One trip in eleven arrives 40 litres short: trip 22 unloads 32960, and the shortage is
        // recorded as contre_plein_litres.
        const int manquant = v % 11 == 0 ? 40 : 0;
        c.changer("voyages", rang, {{"depote_litres", LITRES_DU_BON - manquant}, {"depote_le", jour(j + 1)},
                                    {"depote_saisi_le", instant(j + 1, 15)}, {"contre_plein_litres", manquant},
                                    {"bon_signe", 1}});
        ecrit.depote = true;
        // Among the recently unloaded trips, those whose number is a multiple of nine still lack
        // their slip; past six days of age none does. The minimum keeps the date from going beyond
        // the last day.
        if (age(j) > 6 || v % 9 != 0) c.changer("voyages", rang, {{"retour_remis_le", jour(std::min(j + 3, nombreDeJours() - 1))}});
      }
    }
    ecrits.push_back(ecrit);
  }
  return ecrits;
}

// Gathers unloaded trips per marketer and bills a group as soon as it is large enough, until the
// wanted number of invoices is reached. Trips left in a queue at the end stay unbilled.
void factures(Compagnie& c, const Tailles& t, const std::vector<VoyageEcrit>& voyages) {
  // The queues hold pointers into voyages, which must not be resized or destroyed meanwhile.
  std::vector<std::vector<const VoyageEcrit*>> enAttente(static_cast<std::size_t>(t.marketeurs));
  int facture = 0, ligne = 0, reglement = 0;
  for (const VoyageEcrit& v : voyages) {
    if (facture >= t.factures) break;
    if (!v.depote || v.annule || age(v.jour) <= 5) continue;
    auto& attente = enAttente[static_cast<std::size_t>(v.marketeur)];
    attente.push_back(&v);
    // The threshold follows the number of the next invoice, whoever it is for. Two trips are
    // enough when that number is a multiple of five, but a marketer who already had two waiting is
    // then billed for three.
    if (attente.size() < (facture % 5 == 0 ? 2u : 3u)) continue;
    // Dated from the trip that completed the group, the latest one since trips come in date order.
    // The age test above leaves room for the invoice on day + 4 and its delivery on day + 5.
    const int j = v.jour + 4;
    const std::string factureId = id("factures_transport", facture);
    c.creer("factures_transport", {{"id", factureId}, {"abonne_id", ABONNE},
                                   {"marketeur_client_id", id("marketeurs_clients", v.marketeur)},
                                   {"numero", "VQM-" + std::to_string(facture + 1)}, {"datee_du", jour(j)},
                                   {"remise_le", jour(j + 1)}, {"cree_le", instant(j, 10)}});
    for (const VoyageEcrit* w : attente) {
      c.creer("lignes_facture_transport", {{"id", id("lignes_facture_transport", ligne++)}, {"abonne_id", ABONNE},
                                           {"facture_id", factureId}, {"voyage_id", id("voyages", static_cast<int>(w->rang))},
                                           {"cree_le", instant(j, 10)}});
    }
    // Only invoices more than 45 days old are paid, 30 days after their date; later ones stay
    // open.
    if (age(j) > 45) {
      c.creer("reglements_transport", {{"id", id("reglements_transport", reglement++)}, {"abonne_id", ABONNE},
                                       {"facture_id", factureId}, {"date_reglement", jour(j + 30)}, {"mode", "cheque"},
                                       {"montant", 3000000}, {"cheque_numero", std::to_string(7000000 + facture)},
                                       {"banque", "Ecobank"}, {"cree_le", instant(j + 30, 11)}});
    }
    attente.clear();
    ++facture;
  }
}

// Each driver is settled on the second day of each month for the trips of the month before, each line
// what the trip owes him.
void paie(Compagnie& c, const Tailles& t, const std::vector<VoyageEcrit>& voyages) {
  std::vector<int> debutsDeMois;  // the first day of each calendar month
  for (int n = 0; n < nombreDeJours(); ++n) {
    // Compares the two month digits of the dates. Day 0 always opens a month, even if the calendar
    // month began earlier.
    if (n == 0 || jour(n).compare(5, 2, jour(n - 1), 5, 2) != 0) debutsDeMois.push_back(n);
  }
  const auto moisDe = [&](int n) {
    // Finds the last start that is not after n. With starts 0, 31 and 59, day 30 gives month 0 and
    // day 31 gives month 1.
    return static_cast<std::size_t>(std::upper_bound(debutsDeMois.begin(), debutsDeMois.end(), n) - debutsDeMois.begin() - 1);
  };
  std::vector<std::vector<std::vector<const VoyageEcrit*>>> parMois(
      debutsDeMois.size(), std::vector<std::vector<const VoyageEcrit*>>(static_cast<std::size_t>(t.chauffeurs)));
  for (const VoyageEcrit& v : voyages) {
    // Trips count in the month they were created, even when unloaded in the next; those not
    // unloaded are left out.
    if (v.depote && !v.annule) parMois[moisDe(v.jour)][static_cast<std::size_t>(v.chauffeur)].push_back(&v);
  }
  int ligne = 0;
  // The last month has no following month to be settled in, so the loop stops before it.
  for (std::size_t m = 0; m + 1 < debutsDeMois.size(); ++m) {
    const int j = debutsDeMois[m + 1] + 1;
    if (j >= nombreDeJours()) break;
    for (int ch = 0; ch < t.chauffeurs; ++ch) {
      const auto& siens = parMois[m][static_cast<std::size_t>(ch)];
      // No trips means no settlement, even for a driver on a salary.
      if (siens.empty()) continue;
      Json lignes = Json::array();
      std::int64_t verse = 0;
      for (const VoyageEcrit* v : siens) {
        // Works on a copy, so the two fields added for resteARegler do not end up in the stored
        // trip.
        Json lu = c.table("voyages")[v->rang];
        lu["prix_contre_plein"] = PRIX_DU_LITRE;
        lu["forfait_compte"] = true;
        const ResteARegler reste = ambrelune::transport::resteARegler(lu, Json::array());
        verse += ambrelune::transport::netDuReste(reste);
        lignes.push_back({{"voyage_id", id("voyages", static_cast<int>(v->rang))}, {"du", reste.du},
                          {"retenu", reste.retenu}, {"retenu_litres", reste.retenuLitres},
                          {"frais_reels", reste.fraisReels}});
      }
      const std::string reglementId = c.prochainId("reglements_chauffeur");
      // The lines were prepared first because this row carries their total. A negative total is
      // paid as zero: nets of 100000 and -450000 give verse = 0.
      Json r = {{"id", reglementId}, {"abonne_id", ABONNE}, {"chauffeur_id", id("chauffeurs", 1000 + ch)},
                {"date_reglement", jour(j)}, {"verse", std::max<std::int64_t>(0, verse)}, {"solde_reporte", 0},
                {"cree_le", instant(j, 9)}};
      // The same drivers as those given a salary in reglagesEtFlotte. The month recorded is the
      // one worked, not the one in which the settlement is dated.
      if (ch % 4 == 0) {
        r["salaire_mois"] = jour(debutsDeMois[m]).substr(0, 7);
        r["salaire_montant"] = 250000000;
      }
      c.creer("reglements_chauffeur", r);
      // The lines are written after the settlement they refer to. ligne runs on over the whole
      // history, so their ids stay distinct.
      for (Json& l : lignes) {
        l["id"] = id("lignes_reglement_chauffeur", ligne++);
        l["abonne_id"] = ABONNE;
        l["reglement_id"] = reglementId;
        l["cree_le"] = instant(j, 9);
        c.creer("lignes_reglement_chauffeur", l);
      }
    }
  }
}

}  // namespace

// The order matters: trips point to the fleet, marketers and stations, while invoices and pay are
// drawn from the trips already written. Both read the same list, which stays alive here while
// factures and paie hold pointers into it.
void transport(Compagnie& c) {
  const Tailles t = tailles(c.diviseur());
  reglagesEtFlotte(c, t);
  marketeursEtStations(c, t);
  const auto lesVoyages = voyages(c, t);
  factures(c, t, lesVoyages);
  paie(c, t, lesVoyages);
}

}  // namespace ambrelune::banc::ecrire
