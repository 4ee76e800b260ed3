/*
 * Writes the haulier side of the demonstration: another marketer with its stations, three trips
 * carried for it, one invoice and one driver's settlement. Each trip is created, loaded, unloaded
 * and its slip returned before the next begins, and the ids of those to be billed are gathered for
 * the invoice. The settlement instead reads trips tied to the plan's own delivery notes, so these
 * must already have been written. Days count back from today, so a smaller number is a later day.
 */
#include "administration/demonstration/transport.h"

#include "administration/demo.h"
#include "administration/demonstration/plan.h"
#include "administration/demonstration/voyages.h"
#include "socle/mois.h"

namespace ambrelune::serveur::demonstration {

namespace {

// The destination is the id of a row that must already exist with a travel allowance, since
// creating a trip reads both. joursDeRoute is subtracted from the loading day to give the
// unloading day.
struct StationLivreePrevue {
  std::string_view nom, localite, destination;
  int joursDeRoute;
};
constexpr std::array<StationLivreePrevue, 2> STATIONS_DU_MARKETEUR = {{
    {"Station de Matam", "Conakry", "sgp-conakry-conakry", 0},
    {"Station de Kindia Route Nationale", "Kindia", "sgp-conakry-kindia", 1},
}};

// The other marketer's paper notes, carried by the company's truck that serves it.
struct VoyagePrevu {
  // Kept as text because it is joined into the note number. The station field below is an index
  // into STATIONS_DU_MARKETEUR and, equally, into the list of ids filled from it.
  std::string_view numero;  // after the marketer's prefix and the year
  int station;
  std::string_view produit;
  std::int64_t litres;
  int joursAvant;
  bool facture;
};
// Index into the plan's VEHICULES and into the camions and chauffeurs of Fiches. No note in BONS
// uses vehicle 6, so these trips do not overlap with the plan's. Its capacity of 33000 litres
// covers the 30000 of each trip.
constexpr int VEHICULE = 6;
constexpr std::array<VoyagePrevu, 3> VOYAGES = {{
    {"118", 1, "gasoil", 30000, 47, true},
    {"131", 0, "essence", 30000, 33, true},
    {"147", 1, "gasoil", 30000, 14, false},
}};
// By day 25 both invoiced trips have their slips back: note 118 on day 43 and note 131 on day 30.
// Note 147 is loaded on day 14, after the invoice, and stays unbilled. The handover day must be
// the smaller number to fall later.
constexpr int FACTURE = 25;
constexpr int FACTURE_REMISE = 23;

// The salaried driver's statement settled: his month's salary and the mission expenses of his trips.
constexpr int CHAUFFEUR_SALARIE = 1;
constexpr int REGLEMENT = 8;
// Positions in BONS, not order numbers. All three notes have vehicle 1 and a returned slip. Its
// other notes are left out: 16 was cancelled, 25 still awaits its slip and 33 is not loaded.
// Changing the order of BONS means changing these positions too.
constexpr std::array<int, 3> VOYAGES_REGLES = {2, 9, 21};  // the plan's notes whose trips he drove

// Returns the marketer's id and appends the station ids to the caller's list, which must arrive
// empty for the trips' station indexes to match. The date is day 82, well before the first trip on
// day 47.
std::string marketeurEtSesStations(Saisies& s, const Calendrier& c, std::vector<std::string>& stations) {
  const std::string id = s.nouvelId();
  const std::string instant = c.a(PREMIER_JOUR - 2, 15);
  std::vector<socle::Ecriture> lot = {s.creation("marketeurs_clients", id,
                                                 {{"nom", "Guinée Pétrole Distribution"},
                                                  {"bureau", "Matam, Conakry"},
                                                  {"depot_id", DEPOT_PAR_DEFAUT},
                                                  {"mode_paiement", "cheque"},
                                                  {"prix_contre_plein", 1'150'000},
                                                  {"propre", 0},
                                                  {"actif", 1}},
                                                 instant)};
  // The stations follow the marketer in the same lot because each row refers to its id.
  for (const StationLivreePrevue& station : STATIONS_DU_MARKETEUR) {
    stations.push_back(s.nouvelId());
    lot.push_back(s.creation("stations_livrees", stations.back(),
                             {{"marketeur_client_id", id},
                              {"nom", station.nom},
                              {"genre", "station"},
                              {"localite", station.localite},
                              {"destination_id", station.destination},
                              {"a_nous", 0},
                              {"station_client_id", nullptr},
                              {"actif", 1}},
                             instant));
  }
  s.ecrire(instant, std::move(lot));
  return id;
}

// The trip as the new-trip form saves it, with the allowance of its destination and its stages.
Trajet creerLeVoyage(Saisies& s, const Calendrier& c, const Fiches& f, const std::string& marketeur,
                     const std::string& station, const VoyagePrevu& v) {
  const std::string instant = c.a(v.joursAvant, 8, 40);
  const std::string destination(STATIONS_DU_MARKETEUR[v.station].destination);
  const Json lieu = s.ligne("destinations", destination);
  // A destination without an allowance makes at(0) throw, which stops the demonstration instead of
  // saving a trip without rates.
  const Json forfait = s.lignes("SELECT * FROM forfaits_voyage WHERE destination_id = ?", {destination}).at(0);
  const Json etapes = s.lignes("SELECT * FROM etapes_forfait WHERE forfait_id = ? ORDER BY rang", Json::array({forfait["id"]}));
  const Json chauffeur = s.ligne("chauffeurs", f.chauffeurs[VEHICULE]);
  const Json reglages = s.ligne("reglages_transport", s.abonneId());
  std::int64_t litres = 0;
  // The trip's fuel allowance is the sum of its stages, so forfait_litres agrees with the
  // etapes_voyage rows written below. With no stages it is 0.
  for (const Json& etape : etapes) litres += etape["litres"].get<std::int64_t>();
  // A driver paid by bonus gets the allowance's prime and no mission expenses; with any other pay
  // mode it is the reverse. The plan enters vehicle 6's driver as "prime".
  const bool prime = chauffeur["mode_paie"] == "prime";
  const std::string id = s.nouvelId();
  const std::string jour = c.jour(v.joursAvant);
  // Tariff, fuel price and allowances are copied onto the trip as values, with no reference to the
  // allowance row. The note number takes characters 2 and 3 of the day, so a day beginning with
  // 2031 gives GPD/31/118.
  std::vector<socle::Ecriture> lot = {s.creation("voyages", id,
                                                 {{"marketeur_client_id", marketeur},
                                                  {"numero_bon", "GPD/" + jour.substr(2, 2) + "/" + std::string(v.numero)},
                                                  {"bon_livraison_id", nullptr},
                                                  {"date_bon", jour},
                                                  {"station_id", station},
                                                  {"destination_id", destination},
                                                  {"depot_id", DEPOT_PAR_DEFAUT},
                                                  {"produit_id", v.produit},
                                                  {"litres_bon", v.litres},
                                                  {"camion_id", f.camions[VEHICULE]},
                                                  {"chauffeur_id", f.chauffeurs[VEHICULE]},
                                                  {"depart_prevu_le", jour},
                                                  {"trajet_id", nullptr},
                                                  {"tarif_destination", lieu["tarif"]},
                                                  {"forfait_litres", litres},
                                                  {"forfait_prix_litre", reglages["prix_litre_bons_carburant"]},
                                                  {"forfait_frais_route", forfait["frais_route"]},
                                                  {"carburant_en", forfait["carburant_en"]},
                                                  {"prime", prime ? forfait["prime"] : Json(0)},
                                                  {"frais_mission", prime ? Json(0) : forfait["frais_mission"]},
                                                  {"frais_au", "forfait"},
                                                  {"avance", 0},
                                                  {"frais_reels", nullptr},
                                                  {"bons_carburant_remis", 0},
                                                  {"bon_signe", 0},
                                                  {"contre_plein_regle_sur_place", 0},
                                                  {"annule_le", nullptr}},
                                                 instant)};
  // Each stage is copied under a new id and tied to the trip, keeping its rank. The stages go in
  // the trip's own lot, after the row they refer to.
  for (const Json& etape : etapes) {
    lot.push_back(s.creation("etapes_voyage", s.nouvelId(),
                             {{"voyage_id", id},
                              {"rang", etape["rang"]},
                              {"libelle", etape["libelle"]},
                              {"lieu", etape["lieu"]},
                              {"station_carburant_id", etape["station_carburant_id"]},
                              {"litres", etape["litres"]}},
                             instant));
  }
  s.ecrire(instant, std::move(lot));
  return {id, VEHICULE, lieu["nom"].get<std::string>(), lieu["tarif"].get<std::int64_t>()};
}

// Bills the given trips on one invoice, one line per trip. The invoice is saved first with no
// handover date.
void facturer(Saisies& s, const Calendrier& c, const std::string& marketeur, const std::vector<std::string>& voyages) {
  const std::string facture = s.nouvelId();
  const std::string instant = c.a(FACTURE, 11);
  std::vector<socle::Ecriture> lot = {s.creation("factures_transport", facture,
                                                 {{"marketeur_client_id", marketeur},
                                                  {"numero", nullptr},
                                                  {"datee_du", c.jour(FACTURE)},
                                                  {"remise_le", nullptr},
                                                  {"annule_le", nullptr}},
                                                 instant)};
  for (const std::string& voyage : voyages) {
    lot.push_back(s.creation("lignes_facture_transport", s.nouvelId(),
                             {{"facture_id", facture}, {"voyage_id", voyage}, {"retiree_le", nullptr}}, instant));
  }
  s.ecrire(instant, std::move(lot));
  // The handover is a separate, later lot that changes just remise_le, on a row the first lot has
  // already created.
  s.ecrire(c.a(FACTURE_REMISE, 10),
           {Saisies::changement("factures_transport", facture, {{"remise_le", c.jour(FACTURE_REMISE)}})});
}

// Pays the driver one month's salary plus the mission expenses stored on the chosen trips. The
// lines are built before the settlement row because its verse needs their total.
void reglerLeChauffeurSalarie(Saisies& s, const Calendrier& c, const Fiches& f, const Bons& b) {
  const std::string reglement = s.nouvelId();
  const std::string instant = c.a(REGLEMENT, 17);
  const std::string jour = c.jour(REGLEMENT);
  const std::int64_t salaire = VEHICULES[CHAUFFEUR_SALARIE].salaire;
  std::vector<socle::Ecriture> lignes;
  std::int64_t du = 0;
  for (const int rang : VOYAGES_REGLES) {
    // Finds the trip through its delivery note; a note without a trip makes at(0) throw.
    const Json voyage = s.lignes("SELECT * FROM voyages WHERE bon_livraison_id = ?", {b.bons[rang]}).at(0);
    const std::int64_t mission = voyage["frais_mission"].get<std::int64_t>();
    du += mission;
    lignes.push_back(s.creation("lignes_reglement_chauffeur", s.nouvelId(),
                                {{"reglement_id", reglement},
                                 {"voyage_id", voyage["id"]},
                                 {"du", mission},
                                 {"retenu", 0},
                                 {"retenu_litres", 0},
                                 {"frais_reels", 0}},
                                instant));
  }
  // The amount paid equals everything due, 2,500,000 of salary plus the sum of the lines, so the
  // balance carried over is 0. The salary is for the month before the settlement: one dated in
  // April pays March.
  std::vector<socle::Ecriture> lot = {s.creation("reglements_chauffeur", reglement,
                                                 {{"chauffeur_id", f.chauffeurs[CHAUFFEUR_SALARIE]},
                                                  {"date_reglement", jour},
                                                  {"salaire_mois", socle::moisPrecedent(socle::moisDuJour(jour))},
                                                  {"salaire_montant", salaire},
                                                  {"verse", salaire + du},
                                                  {"solde_reporte", 0}},
                                                 instant)};
  // The lines go after the settlement row, whose id they carry.
  lot.insert(lot.end(), lignes.begin(), lignes.end());
  s.ecrire(instant, std::move(lot));
}

}  // namespace

// Lots are not written in calendar order: trip 147 runs to day 10 before the invoice of day 25 is
// written. Each lot's date comes from its own instant.
void ecrireLeTransport(Saisies& saisies, const Calendrier& calendrier, Fiches& fiches, const Bons& bons) {
  std::vector<std::string> stations;
  const std::string marketeur = marketeurEtSesStations(saisies, calendrier, stations);
  std::vector<std::string> factures;
  for (const VoyagePrevu& v : VOYAGES) {
    const Trajet trajet = creerLeVoyage(saisies, calendrier, fiches, marketeur, stations[v.station], v);
    // Note 118 is loaded on day 47, spends one day on the road and is unloaded on day 46; its slip
    // returns on day 43. A new trip needs a day at least as large as its road days plus
    // JOURS_DU_RETOUR, or the slip would be dated after today.
    const int arrivee = v.joursAvant - STATIONS_DU_MARKETEUR[v.station].joursDeRoute;
    chargerLeVoyage(saisies, fiches, trajet, calendrier.a(v.joursAvant, 14), v.litres);
    depoterLeVoyage(saisies, trajet, calendrier.a(arrivee, 15), v.litres, 0, false, std::nullopt);
    remettreLeRetour(saisies, fiches, trajet, calendrier.a(arrivee - JOURS_DU_RETOUR, 9));
    if (v.facture) factures.push_back(trajet.voyage);
  }
  facturer(saisies, calendrier, marketeur, factures);
  reglerLeChauffeurSalarie(saisies, calendrier, fiches, bons);
}

}  // namespace ambrelune::serveur::demonstration
