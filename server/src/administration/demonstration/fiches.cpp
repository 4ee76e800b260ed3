/*
 * Writes the records the rest of the demonstration leans on: the company's settings, its
 * referrers, carriers, trucks, papers, trip allowances and clients. One Fiches passes through most
 * of the steps and gathers the new ids at the positions of the plan, so that later code can turn a
 * plan index into an id. Some steps read what earlier ones put there, which fixes the order of the
 * calls. Dates are given as days back from today, so PREMIER_JOUR - 1 is the day after
 * PREMIER_JOUR, and the steps advance in time as they advance in the code.
 */
#include "administration/demonstration/fiches.h"

#include "administration/demo.h"
#include "administration/demonstration/plan.h"
#include "socle/dates.h"

namespace ambrelune::serveur::demonstration {

namespace {

// An absent value becomes JSON null rather than an empty text.
Json ouNul(const std::optional<std::string_view>& texte) { return texte ? Json(std::string(*texte)) : Json(); }
// Only absence gives null here: a present 0 stays 0, unlike the salary further down, where 0 is
// turned into null.
Json ouNul(const std::optional<std::int64_t>& nombre) { return nombre ? Json(*nombre) : Json(); }

// One refuelling stop of an allowance: its label, the litres granted and the place in
// STATIONS_CARBURANT where they are drawn.
struct EtapePrevue {
  std::string_view libelle;
  std::int64_t litres;
  int station;  // a fuel-voucher station, -1 for none
};

// The allowance of each destination the company's own trucks serve.
struct ForfaitPrevu {
  // Stored as the allowance's destination_id, so it must be the id of a known destination.
  std::string_view destination;
  std::int64_t fraisRoute, prime, fraisMission;
  // Room for three stages; an allowance with fewer fills the rest with AUCUNE.
  std::array<EtapePrevue, 3> etapes;
};

// The empty label is what marks an unused place. The loop that writes the stages skips it, and
// must, since its station of -1 would otherwise be used as an index.
constexpr EtapePrevue AUCUNE{{}, 0, -1};

struct StationCarburantPrevue {
  std::string_view nom, localite, telephone;
};
// Stages refer to these by position from zero, so 1 is Kindia and 2 is Mamou; reordering the list
// would send the stages elsewhere.
constexpr std::array<StationCarburantPrevue, 3> STATIONS_CARBURANT = {{
    {"Station carburant de Kagbélén", "Dubréka", "622318840"},
    {"Relais de Kindia", "Kindia", "621447105"},
    {"Relais de Mamou", "Mamou", "620912376"},
}};

// The farther roads spread their fuel over several stations: Kankan draws 300 litres at the start,
// 200 at Kindia and 250 at Mamou, 750 in all, while Coyah draws its 90 at the start.
constexpr std::array<ForfaitPrevu, 8> FORFAITS = {{
    {"sgp-conakry-conakry", 150'000, 75'000, 50'000, {{{"Au départ", 60, 0}, AUCUNE, AUCUNE}}},
    {"sgp-conakry-coyah", 250'000, 100'000, 60'000, {{{"Au départ", 90, 0}, AUCUNE, AUCUNE}}},
    {"sgp-conakry-dubreka", 250'000, 100'000, 60'000, {{{"Au départ", 90, 0}, AUCUNE, AUCUNE}}},
    {"sgp-conakry-kindia", 400'000, 150'000, 100'000, {{{"Au départ", 200, 0}, AUCUNE, AUCUNE}}},
    {"sgp-conakry-fria", 450'000, 150'000, 100'000, {{{"Au départ", 220, 0}, AUCUNE, AUCUNE}}},
    {"sgp-conakry-mamou", 600'000, 250'000, 150'000, {{{"Au départ", 200, 0}, {"À Kindia", 150, 1}, AUCUNE}}},
    {"sgp-conakry-labe", 800'000, 350'000, 200'000, {{{"Au départ", 250, 0}, {"À Mamou", 200, 2}, AUCUNE}}},
    {"sgp-conakry-kankan", 1'200'000, 500'000, 300'000,
     {{{"Au départ", 300, 0}, {"À Kindia", 200, 1}, {"À Mamou", 250, 2}}}},
}};

// The price of a litre of fuel voucher, in centimes: the pump price.
constexpr std::int64_t PRIX_LITRE_BONS_CARBURANT = 1'200'000;
// The interval given to each of the company's own trucks; the last oil change below is set against
// it.
constexpr std::int64_t VIDANGE_TOUS_LES_KM = 10'000;

// A truck's paper, dated relative to the day of set-up so that its remaining life is the same
// whenever the demonstration is created.
struct PapierPrevu {
  int vehicule;
  std::string_view genre;
  // Added to valableEncore, this makes 365 for every paper of the list, a life of one year: 353
  // days gone and 12 left for the first. Change both together.
  int delivreIlYa;  // days
  int valableEncore;
};
// The first truck's insurance runs out within the alert's thirty days.
constexpr std::array<PapierPrevu, 7> PAPIERS = {{
    {0, "assurance_camion", 353, 12},
    {0, "visite_technique", 120, 245},
    {0, "autorisation_transport", 200, 165},
    {1, "assurance_camion", 90, 275},
    {1, "visite_technique", 60, 305},
    {2, "assurance_camion", 150, 215},
    {2, "autorisation_transport", 30, 335},
}};

// Both rows are changed, not created, and both are keyed by the subscriber's id.
void ecrireLesReglages(Saisies& s, const Calendrier& c) {
  const std::string id = s.abonneId();
  s.ecrire(c.a(PREMIER_JOUR, 9), {Saisies::changement("reglages_marketeur", id,
                                                      {{"depot_defaut_id", DEPOT_PAR_DEFAUT},
                                                       {"entete_sous_titre", "Distribution de produits pétroliers"},
                                                       {"bureau", "Immeuble Kaloum Center, Kaloum, Conakry"},
                                                       {"telephone", "622102030"},
                                                       {"rccm", "GN.TCC.2019.B.04417"},
                                                       {"nif", "412779502"},
                                                       {"banque", "Ecobank Guinée"},
                                                       {"compte_bancaire", "GN011 01001 0145223300 77"},
                                                       {"seuil_bas_essence_litres", 30000},
                                                       {"seuil_bas_gasoil_litres", 30000},
                                                       {"seuil_ecart_sgp_litres", 200},
                                                       {"imprimante_nom", "Epson LQ-690"}})});
  // The address, telephone, registrations and bank account repeat those of the marketer's settings
  // above, since the two rows are stored apart; a change to one belongs in the other too.
  s.ecrire(c.a(PREMIER_JOUR, 9, 20), {Saisies::changement("reglages_transport", id,
                                                          {{"adresse", "Immeuble Kaloum Center, Kaloum, Conakry"},
                                                           {"telephone", "622102030"},
                                                           {"rccm", "GN.TCC.2019.B.04417"},
                                                           {"nif", "412779502"},
                                                           {"banque", "Ecobank Guinée"},
                                                           {"compte_bancaire", "GN011 01001 0145223300 77"},
                                                           {"prix_litre_bons_carburant", PRIX_LITRE_BONS_CARBURANT}})});
}

// Stations name their referrer by position in this list, so the ids are kept in the plan's order.
// The telephones come from a parallel array that must have the same order and at least the same
// length.
void ecrireLesApporteurs(Saisies& s, const Calendrier& c, Fiches& f) {
  for (std::size_t i = 0; i < APPORTEURS.size(); ++i) {
    f.apporteurs.push_back(s.nouvelId());
    const std::string instant = c.a(PREMIER_JOUR, 10, static_cast<int>(i) * 5);
    s.ecrire(instant, {s.creation("apporteurs", f.apporteurs.back(),
                                  {{"nom", APPORTEURS[i]}, {"telephone", TELEPHONES_DES_APPORTEURS[i]}, {"actif", 1}},
                                  instant)});
  }
}

// The company's own carrier and its own marketer record are looked up, not created: both must
// already be in the database, and the step stops with an exception if either is missing.
void ecrireLesTransporteurs(Saisies& s, const Calendrier& c, Fiches& f) {
  Instruction propre(s.connexion(), "SELECT id FROM transporteurs WHERE propre = 1");
  if (!propre.avancer()) throw std::logic_error("la démonstration n'a pas son propre transport");
  f.transporteurs[PROPRE] = *propre.texte(0);
  Instruction marketeur(s.connexion(), "SELECT id FROM marketeurs_clients WHERE propre = 1");
  if (!marketeur.avancer()) throw std::logic_error("la démonstration n'a pas sa fiche de marketeur");
  // Kept for the trips, which are built with this record as the marketer served.
  f.marketeurPropre = *marketeur.texte(0);

  for (std::size_t i = 0; i < TRANSPORTEURS_EXTERIEURS.size(); ++i) {
    const TransporteurPrevu& t = TRANSPORTEURS_EXTERIEURS[i];
    // Outside carriers fill the places from 1 on, so the plan's carrier 1 is the first of this
    // list. The places are assigned, not appended, and must already exist.
    f.transporteurs[i + 1] = s.nouvelId();
    const std::string instant = c.a(PREMIER_JOUR - 1, 9, static_cast<int>(i) * 10);
    s.ecrire(instant, {s.creation("transporteurs", f.transporteurs[i + 1],
                                  {{"nom", t.nom},
                                   {"cle_tva", t.cleTva ? 1 : 0},
                                   {"mode_paiement", t.modePaiement},
                                   {"telephone", t.telephone},
                                   {"propre", 0},
                                   {"actif", 1}},
                                  instant)});
  }
}

// Each truck with its usual driver, in one lot: the truck, the driver who drives it, then the truck's
// usual driver. The company's own drivers carry their licence and their pay.
void ecrireLaFlotte(Saisies& s, const Calendrier& c, Fiches& f) {
  // Ids of truck and driver and the odometer are appended together on each turn, so one position
  // of the plan finds all three.
  for (std::size_t v = 0; v < VEHICULES.size(); ++v) {
    const VehiculePrevu& prevu = VEHICULES[v];
    const bool propre = prevu.transporteur == PROPRE;
    // Trucks are entered seven minutes apart: the third, v = 2, comes at 11:14.
    const std::string instant = c.a(PREMIER_JOUR - 1, 11, static_cast<int>(v) * 7);
    const std::string jour = c.jour(PREMIER_JOUR - 1);
    f.camions.push_back(s.nouvelId());
    f.chauffeurs.push_back(s.nouvelId());
    // The starting odometer is kept for outside trucks too, although only the company's own have
    // it stored in their row.
    f.compteurs.push_back(prevu.kilometrage);
    // The company's own trucks and drivers are stored with no carrier at all, not with the id of
    // its own carrier record.
    const Json transporteur = propre ? Json() : Json(f.transporteurs[prevu.transporteur]);
    Json camion = {{"transporteur_id", transporteur},
                   {"immatriculation", prevu.immatriculation},
                   {"compartiments", prevu.compartiments},
                   {"capacite_litres", prevu.capacite},
                   {"actif", 1}};
    Json chauffeur = {{"transporteur_id", transporteur},
                      {"nom", prevu.chauffeur},
                      {"telephone", prevu.telephone},
                      {"camion_habituel_id", f.camions.back()},
                      {"actif", 1}};
    // Trucks and drivers of outside carriers are left without odometer, oil change, licence or
    // pay.
    if (propre) {
      // The third driver's licence ends within the haulier's alert; the first truck nears its oil change.
      const bool bientot = v == 2;
      // The first truck has run 8,800 km since its last oil change, leaving 1,200 of the 10,000;
      // the others have run 1,500 and have 8,500 left.
      camion.update({{"kilometrage", prevu.kilometrage},
                     {"kilometrage_releve_le", jour},
                     {"kilometrage_circonstance", "à l'entrée dans le parc"},
                     {"vidange_tous_les_km", VIDANGE_TOUS_LES_KM},
                     {"derniere_vidange_km", prevu.kilometrage - (v == 0 ? 8'800 : 1'500)}});
      // The licence number is built from the position: v = 2 gives GN-PC-2016-05039. The issue
      // date is 3,650 days before the end, so a licence ending in 20 days was issued 3,630 days
      // ago. A salary of 0 in the plan is stored as null.
      chauffeur.update({{"permis", "GN-PC-201" + std::to_string(4 + v) + "-0" + std::to_string(4417 + 311 * v)},
                        {"permis_categorie", "C"},
                        {"permis_delivre_le", *socle::ajouterJours(c.jourDans(bientot ? 20 : 900), -3650)},
                        {"permis_valable_jusquau", c.jourDans(bientot ? 20 : 900)},
                        {"mode_paie", ouNul(prevu.modePaie)},
                        {"salaire_mensuel", prevu.salaire > 0 ? Json(prevu.salaire) : Json()}});
    }
    // Truck and driver point at each other, so neither can be created complete: the truck goes in
    // without a driver, the driver names the truck, and the third write closes the loop. Their
    // order within the lot matters.
    s.ecrire(instant, {s.creation("camions", f.camions.back(), std::move(camion), instant),
                       s.creation("chauffeurs", f.chauffeurs.back(), std::move(chauffeur), instant),
                       Saisies::changement("camions", f.camions.back(), {{"chauffeur_habituel_id", f.chauffeurs.back()}})});
  }
}

// Needs the trucks' ids from the fleet step, since papers name their truck by position.
void ecrireLesPapiers(Saisies& s, const Calendrier& c, const Fiches& f) {
  const std::string instant = c.a(PREMIER_JOUR - 1, 15);
  std::vector<socle::Ecriture> papiers;
  for (const PapierPrevu& p : PAPIERS) {
    // Both dates are counted from today, not from the instant of writing; the minus sign turns the
    // days elapsed into a date in the past.
    papiers.push_back(s.creation("documents_camion", s.nouvelId(),
                                 {{"camion_id", f.camions[p.vehicule]},
                                  {"genre", p.genre},
                                  {"delivre_le", c.jourDans(-p.delivreIlYa)},
                                  {"valable_jusquau", c.jourDans(p.valableEncore)}},
                                 instant));
  }
  s.ecrire(instant, std::move(papiers));
}

void ecrireLesForfaits(Saisies& s, const Calendrier& c) {
  const std::string instant = c.a(PREMIER_JOUR - 2, 10);
  // These ids serve only the stages below, so they stay local and are not added to Fiches.
  std::vector<std::string> stations;
  std::vector<socle::Ecriture> lot;
  for (const StationCarburantPrevue& station : STATIONS_CARBURANT) {
    stations.push_back(s.nouvelId());
    lot.push_back(s.creation("stations_carburant", stations.back(),
                             {{"nom", station.nom}, {"localite", station.localite}, {"telephone", station.telephone}, {"actif", 1}},
                             instant));
  }
  // The stations are stored in a lot of their own before any allowance, whose stages refer to
  // them.
  s.ecrire(instant, std::move(lot));
  for (std::size_t i = 0; i < FORFAITS.size(); ++i) {
    const ForfaitPrevu& forfait = FORFAITS[i];
    // Allowances follow the stations by ten minutes and one another by three: the eighth, i = 7,
    // falls at 10:31.
    const std::string moment = c.a(PREMIER_JOUR - 2, 10, 10 + static_cast<int>(i) * 3);
    const std::string id = s.nouvelId();
    // The allowance comes first in its lot, ahead of the stages that carry its id.
    std::vector<socle::Ecriture> ecritures = {s.creation("forfaits_voyage", id,
                                                         {{"destination_id", forfait.destination},
                                                          {"frais_route", forfait.fraisRoute},
                                                          {"carburant_en", "bons"},
                                                          {"prime", forfait.prime},
                                                          {"frais_mission", forfait.fraisMission}},
                                                         moment)};
    // Ranks start at 1 and count the stages actually written, so a skipped place leaves no gap.
    int rang = 0;
    for (const EtapePrevue& etape : forfait.etapes) {
      if (etape.libelle.empty()) continue;
      // The single station index supplies both the place name and the station's id, which
      // therefore cannot disagree.
      ecritures.push_back(s.creation("etapes_forfait", s.nouvelId(),
                                     {{"forfait_id", id},
                                      {"rang", ++rang},
                                      {"libelle", etape.libelle},
                                      {"lieu", STATIONS_CARBURANT[etape.station].localite},
                                      {"station_carburant_id", stations[etape.station]},
                                      {"litres", etape.litres}},
                                     moment));
    }
    s.ecrire(moment, std::move(ecritures));
  }
}

// Each client in one lot with its stations, as the client form saves them.
void ecrireLesClients(Saisies& s, const Calendrier& c, Fiches& f) {
  for (std::size_t i = 0; i < CLIENTS.size(); ++i) {
    const ClientPrevu& client = CLIENTS[i];
    // Four clients are entered each day, at 9, 11, 13 and 15 hours. Client 5 gives 5 / 4 = 1 and 5
    // % 4 = 1, so it lands one day after the first four, at 11.
    const int jour = PREMIER_JOUR - 3 - static_cast<int>(i) / 4;
    const std::string instant = c.a(jour, 9 + static_cast<int>(i % 4) * 2);
    f.clients.push_back(s.nouvelId());
    // The client leads the lot because the stations added after it refer to its id.
    std::vector<socle::Ecriture> lot = {s.creation("clients", f.clients.back(),
                                                   {{"nom", client.nom},
                                                    {"genre", client.genre},
                                                    {"telephone", client.telephone},
                                                    {"proprietaire", ouNul(client.proprietaire)},
                                                    {"transporteur_id", nullptr},
                                                    {"plafond_credit", ouNul(client.plafond)},
                                                    {"actif", 1}},
                                                   instant)};
    // The whole station list is scanned for each client, so stations of one client need not stand
    // together in the plan.
    for (const StationPrevue& station : STATIONS) {
      if (station.client != static_cast<int>(i)) continue;
      const bool apporteur = station.apporteur >= 0;
      // Places are filled by position and not in sequence, so the list must have its full size
      // before the first assignment; later calls change nothing.
      f.stations.resize(STATIONS.size());
      // The position is found from the element's address, which works only while the loop variable
      // is a reference into STATIONS; a copy would give a meaningless result. Orders find their
      // station by this same position.
      const std::size_t rang = static_cast<std::size_t>(&station - STATIONS.data());
      f.stations[rang] = s.nouvelId();
      // Whether the manager is a woman is stored only when a manager is named, otherwise null. In
      // the same way the rate per litre stays null without a referrer, whatever the plan holds.
      lot.push_back(s.creation("stations_client", f.stations[rang],
                               {{"client_id", f.clients.back()},
                                {"nom", station.nom},
                                {"destination_id", station.destination},
                                {"adresse", nullptr},
                                {"gerant", ouNul(station.gerant)},
                                {"gerante", station.gerant ? Json(station.gerante ? 1 : 0) : Json()},
                                {"telephone_gerant", ouNul(station.telephone)},
                                {"remise_essence", station.remiseEssence},
                                {"remise_gasoil", station.remiseGasoil},
                                {"apporteur_id", apporteur ? Json(f.apporteurs[station.apporteur]) : Json()},
                                {"apporteur_par_litre", apporteur ? Json(station.apporteurParLitre) : Json()},
                                {"actif", 1}},
                               instant));
    }
    s.ecrire(instant, std::move(lot));
  }
}

}  // namespace

// Carriers must precede the fleet, the fleet its papers, and referrers the clients, because each
// of these reads ids gathered by the one before. Settings and allowances use nothing from Fiches.
Fiches ecrireLesFiches(Saisies& saisies, const Calendrier& calendrier) {
  Fiches fiches;
  ecrireLesReglages(saisies, calendrier);
  ecrireLesApporteurs(saisies, calendrier, fiches);
  ecrireLesTransporteurs(saisies, calendrier, fiches);
  ecrireLaFlotte(saisies, calendrier, fiches);
  ecrireLesPapiers(saisies, calendrier, fiches);
  ecrireLesForfaits(saisies, calendrier);
  ecrireLesClients(saisies, calendrier, fiches);
  return fiches;
}

}  // namespace ambrelune::serveur::demonstration
