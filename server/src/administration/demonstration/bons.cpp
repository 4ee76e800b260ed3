/*
 * Writes the demonstration's orders, takes each planned note through its steps until its planned
 * end, then cancels one order and closes another. Emission holds the inputs shared by these passes
 * and the Bons being filled, in which an id sits at the same position as its entry in the plan.
 * Orders must come first, since notes and the last pass find them by that position. Each step is
 * written before the next begins, because numbering and trip building read earlier rows back from
 * the database. A note carried by the company's own truck also yields a Trajet, which then steers
 * its loading, unloading and return through the trip helpers.
 */
#include "administration/demonstration/bons.h"

#include "administration/demo.h"
#include "administration/demonstration/plan.h"
#include "administration/demonstration/voyages.h"
#include "marketeur/bons/emission_du_bon.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/bons/voyage_ne.h"
#include "referentiels/destinations.h"
#include "socle/lire_ligne.h"
#include "referentiels/structures_en_vigueur.h"
#include "sqlite/lecteur_sqlite.h"

namespace ambrelune::serveur::demonstration {

namespace {

// The one regime under which every note's price structure is looked up.
constexpr std::string_view REGIME_RESEAU = "ttc-reseau";

// An order stopped early: its position in COMMANDES, how many days back it happened and the reason
// stored with it.
struct Motif {
  int commande;
  int joursAvant;
  std::string_view texte;
};
// Positions count from zero, so 10 is the eleventh order of the plan; inserting an order before it
// would move the cancellation to another client.
constexpr Motif ANNULATION{10, 39, "Le client a pris son gasoil chez un autre marketeur."};
constexpr Motif CLOTURE{17, 19, "L'usine a arrêté une ligne de production : le reste n'est plus attendu."};

// Each paper step before loading, with its hour; "Sortie ECOR" is for petrol only.
struct EtapeDuCircuit {
  // The bons_livraison column that receives the instant of the step.
  std::string_view colonne;
  int heure;
  // When true, the step is skipped for other products and also for a note that ends at en_circuit.
  bool essenceSeulement;
};
// The hours rise from 10 to 14, between the print at 9 and the loading at 15, which keeps the
// steps of a note in order.
constexpr std::array<EtapeDuCircuit, 5> CIRCUIT = {{
    {"edite_signe_le", 10, false},
    {"douane_le", 11, false},
    {"declaration_sgp_le", 12, false},
    {"liquidation_le", 13, false},
    {"sortie_ecor_le", 14, true},
}};

// Keeps references only, so all that is passed in must outlive it. The reader shares the
// connection of Saisies.
class Emission {
 public:
  Emission(Saisies& s, const Calendrier& c, Fiches& f, const Approvisionnement& a, Bons& b)
      : s_(s), c_(c), f_(f), a_(a), b_(b), lecteur_(s.connexion()) {}

  void commandes() {
    for (std::size_t i = 0; i < COMMANDES.size(); ++i) {
      const CommandePrevue& commande = COMMANDES[i];
      const StationPrevue& station = STATIONS[commande.station];
      // Orders fall at 8:00, 8:10 or 8:20 by position: order 4 gives 4 % 3 = 1, hence 8:10.
      const std::string instant = c_.a(commande.recueJoursAvant, 8, static_cast<int>(i % 3) * 10);
      b_.commandes.push_back(s_.nouvelId());
      // A negative carrier in the plan means the order names none, and is stored as null.
      s_.ecrire(instant, {s_.creation("bons_commande", b_.commandes.back(),
                                      {{"recu_le_client", c_.jour(commande.recueJoursAvant)},
                                       {"client_id", f_.clients[station.client]},
                                       {"station_id", f_.stations[commande.station]},
                                       {"produit_id", commande.produit},
                                       {"quantite_litres", commande.litres},
                                       {"destination_id", station.destination},
                                       {"transporteur_id", commande.transporteur >= 0
                                                               ? Json(f_.transporteurs[commande.transporteur])
                                                               : Json()},
                                       {"proprietaire_gerant", nullptr},
                                       {"telephone", nullptr},
                                       {"annule_le", nullptr},
                                       {"saisi_par", s_.utilisateurId()}},
                                      instant)});
    }
  }

  // Each early return is the planned end of a note, so the tests on fin must stay in the order of
  // the steps. The note's whole life is written here, before the next note is begun.
  void bon(std::size_t rang) {
    const BonPrevu& prevu = BONS[rang];
    const CommandePrevue& commande = COMMANDES[prevu.commande];
    const StationPrevue& station = STATIONS[commande.station];
    // The offset is 0, 12, 24 or 36 minutes and is kept through all steps: note 6 gives 24, so it
    // is printed at 9:24. The largest addition below is 8 minutes, giving 44, so no step spills
    // into the next hour.
    const int minute = static_cast<int>(rang % 4) * 12;
    const int jour = prevu.joursAvant;
    const std::string id = s_.nouvelId();
    // Kept before any return, so that a note stopped early still holds its place in the list.
    b_.bons.push_back(id);

    // The note must be stored before the next one is created, whose number is worked out from the
    // rows already present.
    s_.ecrire(c_.a(jour, 8, minute), {creation(id, prevu, c_.a(jour, 8, minute))});
    if (prevu.fin == Fin::preparee) return;
    // The print mark goes in before the trip is made, because voyageNe reads the note's row back.
    s_.ecrire(c_.a(jour, 9, minute), {Saisies::changement("bons_livraison", id, {{"imprime_le", c_.a(jour, 9, minute)}})});
    // Empty when another carrier takes the load; the steps below choose their path by it.
    const std::optional<Trajet> trajet = voyageNe(id, prevu, c_.a(jour, 9, minute + 2));
    // Tested after the print and the trip, so a cancelled note was printed first and any trip it
    // made is cancelled with it, five minutes later.
    if (prevu.fin == Fin::annulee) {
      s_.ecrire(c_.a(jour, 11, minute), {Saisies::changement("bons_livraison", id, {{"annule_le", c_.a(jour, 11, minute)}})});
      if (trajet) {
        s_.ecrire(c_.a(jour, 11, minute + 5),
                  {Saisies::changement("voyages", trajet->voyage, {{"annule_le", c_.a(jour, 11, minute + 5)}})});
      }
      return;
    }
    if (prevu.fin == Fin::imprimee) return;
    for (const EtapeDuCircuit& etape : CIRCUIT) {
      if (etape.essenceSeulement && commande.produit != "essence") continue;
      // A petrol note ending here gets the first four steps and still lacks "Sortie ECOR"; a
      // diesel note has all the steps it needs.
      if (prevu.fin == Fin::en_circuit && etape.essenceSeulement) continue;
      const std::string instant = c_.a(jour, etape.heure, minute);
      s_.ecrire(instant, {Saisies::changement("bons_livraison", id, {{std::string(etape.colonne), instant}})});
    }
    if (prevu.fin == Fin::en_circuit) return;

    // A negative value means loaded on the day of the note itself.
    const int charge = prevu.chargeJoursAvant >= 0 ? prevu.chargeJoursAvant : jour;
    const std::string chargement = c_.a(charge, 15, minute);
    s_.ecrire(chargement, {Saisies::changement("bons_livraison", id, {{"charge_le", chargement}, {"charge_litres", prevu.litres}})});
    if (trajet) chargerLeVoyage(s_, f_, *trajet, c_.a(charge, 15, minute + 5), prevu.litres);
    if (prevu.fin == Fin::en_route) return;

    // Days are counted back from today, so time on the road is subtracted: loaded 10 days back
    // with 2 days of road gives an arrival 8 days back. The plan must leave enough days, the
    // return included, or the result turns negative and the date falls after today.
    const int arrivee = charge - station.joursDeRoute;
    const std::string depotage = c_.a(arrivee, 16, minute);
    // The arrival is written directly on the note only when there is no trip; otherwise the trip
    // helper is given the note's id.
    if (trajet) {
      depoterLeVoyage(s_, *trajet, depotage, prevu.litres, prevu.manquant, prevu.regleSurPlace, id);
    } else {
      // A shortage of 50 litres settled on the spot gives 50 missing, 0 to make up and the flag at
      // 1; unsettled, it gives 50, 50 and 0.
      s_.ecrire(depotage, {Saisies::changement("bons_livraison", id,
                                               {{"manquant_litres", prevu.manquant},
                                                {"contre_plein_litres", prevu.regleSurPlace ? 0 : prevu.manquant},
                                                {"contre_plein_regle_sur_place", prevu.regleSurPlace ? 1 : 0},
                                                {"arrivee_saisie_le", depotage}})});
      s_.ecrire(c_.a(arrivee, 16, minute + 8),
                {Saisies::changement("bons_livraison", id, {{"livre_signe_le", c_.a(arrivee, 16, minute + 8)}})});
    }
    if (prevu.fin == Fin::livree) return;

    const int retour = arrivee - JOURS_DU_RETOUR;
    // The trip is handed back five minutes before the note's return slip is received.
    if (trajet) remettreLeRetour(s_, f_, *trajet, c_.a(retour, 10, minute));
    s_.ecrire(c_.a(retour, 10, minute + 5),
              {Saisies::changement("bons_livraison", id, {{"retour_recu_le", c_.a(retour, 10, minute + 5)}})});
  }

  // Runs after all the notes, so each of them is built from an order row neither cancelled nor
  // closed, even though these instants lie further back than some of the notes.
  void annulationEtCloture() {
    s_.ecrire(c_.a(ANNULATION.joursAvant, 10), {Saisies::changement("bons_commande", b_.commandes[ANNULATION.commande],
                                                                   {{"annule_le", c_.a(ANNULATION.joursAvant, 10)},
                                                                    {"annule_motif", ANNULATION.texte}})});
    s_.ecrire(c_.a(CLOTURE.joursAvant, 11), {Saisies::changement("bons_commande", b_.commandes[CLOTURE.commande],
                                                                {{"clos_le", c_.a(CLOTURE.joursAvant, 11)},
                                                                 {"clos_motif", CLOTURE.texte}})});
  }

 private:
  // The note as the order card makes it on the issuing desk (the domain's own building of a note, the
  // day's prices frozen on it), with the carrier, truck and driver of the note's steps.
  socle::Ecriture creation(const std::string& id, const BonPrevu& prevu, const std::string& instant) {
    const CommandePrevue& commande = COMMANDES[prevu.commande];
    const std::string jour = c_.jour(prevu.joursAvant);
    // The planned truck's carrier wins over the order's. Without a truck the order must name a
    // carrier, since this value is used as an index below.
    const int transporteur = prevu.vehicule >= 0 ? VEHICULES[prevu.vehicule].transporteur : commande.transporteur;
    const std::string& commandeId = b_.commandes[prevu.commande];
    const Json reglages = s_.ligne("reglages_marketeur", s_.abonneId());
    // The number is worked out from every year and number already stored, the note's day and the
    // settings, so the order of creation matters.
    const Json numero = marketeur::enJson(
        marketeur::numeroDuBonACreer(true, s_.lignes("SELECT annee, numero FROM bons_livraison"), jour, reglages));
    const auto destination =
        referentiels::lireDestinationEffective(lecteur_, s_.abonneId(), STATIONS[commande.station].destination);
    // The structure is the one in force on the note's day, not on the order's day, so two notes of
    // one order may carry different prices.
    const auto structure =
        referentiels::lireStructureDuJour(lecteur_, s_.abonneId(), REGIME_RESEAU, commande.produit, jour);
    if (!destination || !structure) throw std::logic_error("la démonstration manque d'un référentiel pour un bon");
    const Json sources = {{"commande", s_.ligne("bons_commande", commandeId)},
                          {"client", s_.ligne("clients", f_.clients[STATIONS[commande.station].client])},
                          {"station", s_.ligne("stations_client", f_.stations[commande.station])},
                          {"transporteur", s_.ligne("transporteurs", f_.transporteurs[transporteur])},
                          {"destination", *destination},
                          {"structure", *structure},
                          {"depotId", DEPOT_PAR_DEFAUT}};
    // A note only prepared has no sommier yet and stores null; the others take the first or second
    // of their product.
    const bool tire = prevu.fin != Fin::preparee;
    const auto& [premier, second] = a_.sommiers.at(std::string(commande.produit));
    const Json identite = {{"abonneId", s_.abonneId()},
                           {"numero", numero["numero"]},
                           {"annee", numero["annee"]},
                           {"prefixe", numero["prefixe"]},
                           {"dateBon", jour},
                           {"quantiteLitres", prevu.litres},
                           {"sommierId", tire ? Json(surLePremierSommier(prevu) ? premier : second) : Json()},
                           {"creePar", s_.utilisateurId()},
                           {"creeLe", instant}};
    std::optional<Json> preparee = marketeur::preparerBon(sources, identite);
    if (!preparee) throw std::logic_error("la démonstration ne prépare pas son bon");
    Json& ligne = *preparee;
    // The plate and the driver's name and telephone are stored as text beside the ids. Trucks and
    // drivers share the positions of VEHICULES.
    if (prevu.vehicule >= 0) {
      const VehiculePrevu& vehicule = VEHICULES[prevu.vehicule];
      ligne.update({{"camion_id", f_.camions[prevu.vehicule]},
                    {"immatriculation", vehicule.immatriculation},
                    {"chauffeur_id", f_.chauffeurs[prevu.vehicule]},
                    {"chauffeur_nom", vehicule.chauffeur},
                    {"chauffeur_telephone", vehicule.telephone}});
    }
    return {"bons_livraison", "PUT", id, std::move(ligne)};
  }

  // The trip a note printed for the company's own transport creates, as the print gesture writes it.
  std::optional<Trajet> voyageNe(const std::string& bonId, const BonPrevu& prevu, const std::string& instant) {
    if (prevu.vehicule < 0 || VEHICULES[prevu.vehicule].transporteur != PROPRE) return std::nullopt;
    const Json bon = s_.ligne("bons_livraison", bonId);
    const std::string station = f_.stations[COMMANDES[prevu.commande].station];
    const Json destination = bon["destination_id"];
    // The list of the note's trips is empty because the note has just been printed. Allowances are
    // those of its destination plus those with no destination, and their stages are read in rank
    // order.
    const Json sources = {
        {"bon", bon},
        {"stationDeLaCommande", station},
        {"transporteur", s_.ligne("transporteurs", f_.transporteurs[PROPRE])},
        {"voyagesDuBon", Json::array()},
        {"marketeurPropre", s_.ligne("marketeurs_clients", f_.marketeurPropre)},
        {"camion", s_.ligne("camions", f_.camions[prevu.vehicule])},
        {"chauffeur", s_.ligne("chauffeurs", f_.chauffeurs[prevu.vehicule])},
        {"stationsLivrees", s_.lignes("SELECT * FROM stations_livrees WHERE station_client_id = ?", {station})},
        {"reglages", s_.ligne("reglages_transport", s_.abonneId())},
        {"forfaits", s_.lignes("SELECT * FROM forfaits_voyage WHERE destination_id IS NULL OR destination_id = ?",
                               Json::array({destination}))},
        {"etapesForfait",
         s_.lignes("SELECT * FROM etapes_forfait WHERE forfait_id IN (SELECT id FROM forfaits_voyage WHERE "
                   "destination_id IS NULL OR destination_id = ?) ORDER BY rang",
                   Json::array({destination}))}};
    const std::string numeroComplet = marketeur::formaterNumeroBon(
        marketeur::texteDe(bon, "prefixe"), marketeur::entierOuNulDe(bon, "annee"), marketeur::entierOuNulDe(bon, "numero"));
    std::vector<std::string> ids;
    // The ids are drawn here because the domain function is handed no Saisies to draw them from.
    for (int i = 0; i < 6; ++i) ids.push_back(s_.nouvelId());
    std::vector<socle::Ecriture> ecritures =
        marketeur::ecrituresDuVoyageNe(sources, numeroComplet, s_.contexte(instant), ids);
    std::string voyage;
    // The trip's id is picked out by table name, and this must happen before the writes are moved
    // away below.
    for (const socle::Ecriture& e : ecritures) {
      if (e.table == "voyages") voyage = e.id;
    }
    if (voyage.empty()) throw std::logic_error("la démonstration n'a pas le voyage de son bon");
    s_.ecrire(instant, std::move(ecritures));
    return Trajet{voyage, prevu.vehicule, bon["destination_nom"].get<std::string>(), bon["tarif_destination"].get<std::int64_t>()};
  }

  Saisies& s_;
  const Calendrier& c_;
  Fiches& f_;
  const Approvisionnement& a_;
  // The object ecrireLesBons returns, filled as the writes go.
  Bons& b_;
  sqlite::LecteurSqlite lecteur_;
};

}  // namespace

Bons ecrireLesBons(Saisies& saisies, const Calendrier& calendrier, Fiches& fiches, const Approvisionnement& a) {
  Bons bons;
  Emission emission(saisies, calendrier, fiches, a, bons);
  emission.commandes();
  // Notes run one whole life at a time, not day by day, so the order of the writes is not the
  // order of the dates.
  for (std::size_t rang = 0; rang < BONS.size(); ++rang) emission.bon(rang);
  emission.annulationEtCloture();
  return bons;
}

}  // namespace ambrelune::serveur::demonstration
