// The marketer's four years: its records, its supplies as sommiers, its orders served by notes that go
// through their steps, its client invoices and settlements, its carriers' invoices, the invoices it
// receives, its charges, its business bringers and the depot operator's monthly statements. The last
// weeks are still at work: notes on their way, returns late, invoices to check or to pay.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compagnie/ecrire.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/argent.h"
#include "socle/dates.h"

namespace ambrelune::banc::ecrire {

namespace {

using U = std::uint32_t;

// One note carries 33000 litres, the capacity given to each truck, and an order asks for five of
// them, 165000 litres. At full size each product has 10000 orders over 75 sommiers, at most 134
// orders each, so 22110000 litres ordered against the 22500000 of a sommier.
constexpr std::int64_t LITRES_DU_BON = 33000;
constexpr int BONS_PAR_COMMANDE = 5;
constexpr std::int64_t LITRES_DU_SOMMIER = 22500000;
constexpr int BONS_PAR_FACTURE = 3;
constexpr int BONS_PAR_FACTURE_TRANSPORTEUR = 25;

// How many records of each kind to write; sommiers and orders must be even, as the pairing by
// product divides them by two.
struct Tailles {
  int clients, transporteurs, apporteurs, sommiers, commandes, factures;
};

// Divides the full counts by d, rounding down, but keeps a floor so that small sizes still have
// something to join. With d = 100, 300 clients become 3 and are raised to 4, 40 carriers become 0
// and are raised to 2, and 20000 orders become 200. d must not be zero.
Tailles tailles(int d) {
  const auto au = [&](int plein, int moins) { return std::max(moins, plein / d); };
  Tailles t{au(300, 4), au(40, 2), au(20, 1), au(150, 4), au(20000, 40), au(30000, 10)};
  // Rounds down to an even count: d = 10 gives 15 sommiers, then 14. The floors 4 and 40 are even,
  // so neither count can fall to zero here.
  t.sommiers -= t.sommiers % 2;  // as many of each product
  t.commandes -= t.commandes % 2;
  return t;
}

// Writers recompute another row's id from its table and number instead of passing it around, so
// the number used when a row is created must be the one its readers use.
std::string id(std::string_view table, int rang) { return uuid(table, static_cast<U>(rang)); }

struct Station {
  std::string id, nom, destination;
  // The rank is kept beside the id because the name and the tariff written on each note are looked
  // up by rank.
  int rangDestination;
  // Empty when the station has no business bringer; the row then holds null, and its notes get no
  // bringer columns.
  std::string apporteur;
  // Taken off the network price of the product, in the same unit as that price.
  std::int64_t remiseEssence, remiseGasoil;
};

struct Client {
  std::string id, nom;
  bool industriel;
  std::vector<Station> stations;
};

// The arrays are parallel: index k gives one truck with its plate, its driver, and the driver's
// name and phone. A note must take all five from the same k.
struct Transporteur {
  std::string id, nom, modePaiement;
  int cleTva;
  std::string camions[2], immatriculations[2], chauffeurs[2], noms[2], telephones[2];
};

// `produit` is a view on one of the product constants and owns no text; `ouvertLe` is a day's rank
// in the period, not a date.
struct Sommier {
  std::string id, code;
  std::string_view produit;
  int ouvertLe;
};

// A note as the later writers need it.
struct BonEcrit {
  // The row's rank in its table. It serves both to read the row back and to rebuild its id, which
  // works because notes are numbered from 0 in the order they are created.
  U rang;
  int client, transporteur, jour;
  std::int64_t du;  // litres at the sale price, in francs
  // `livre` becomes true only when the delivery step is written; both invoice writers and the road
  // charges leave out notes without it.
  bool livre, annule, manquant;
};

// The settings row takes the subscriber's id as its own. Its delay of 7 days for late returns goes
// with the late notes of etapesFranchies, and its gap threshold of 200 litres is exceeded by the
// gap of 1500 litres in situationsSgp.
void reglages(Compagnie& c) {
  c.creer("reglages_marketeur",
          {{"id", ABONNE}, {"abonne_id", ABONNE}, {"prefixe_bons", "KVR"}, {"entete_nom", "Keroval Carburants"},
           {"entete_sous_titre", "Distribution de produits pétroliers"}, {"depot_defaut_id", DEPOT},
           {"bureau", "Kaloum, Conakry"}, {"telephone", "622102030"}, {"retour_en_retard_jours", 7},
           {"seuil_bas_essence_litres", 500000}, {"seuil_bas_gasoil_litres", 500000}, {"rappel_echeance_jours", 5},
           {"seuil_ecart_sgp_litres", 200}, {"gabarit_regle_le", instant(0, 9)}, {"decalage_horizontal", 0},
           {"decalage_vertical", 0}, {"exemplaires_liasse", 4}, {"liasse_avec_libelles", 1}});
}

// Returns the ids by rank. clients() takes them modulo the size of this list, so it must not be
// empty; tailles keeps at least one.
std::vector<std::string> apporteurs(Compagnie& c, const Tailles& t) {
  std::vector<std::string> ids;
  for (int i = 0; i < t.apporteurs; ++i) {
    ids.push_back(id("apporteurs", i));
    c.creer("apporteurs", {{"id", ids.back()}, {"abonne_id", ABONNE}, {"nom", "Apporteur " + nomDeSociete(i * 3)},
                           {"telephone", telephone(500 + i)}, {"actif", 1}, {"cree_le", instant(0, 8)}});
  }
  return ids;
}

std::vector<Transporteur> transporteurs(Compagnie& c, const Tailles& t) {
  std::vector<Transporteur> tous;
  for (int i = 0; i < t.transporteurs; ++i) {
    // Each fourth carrier is paid in fuel and each third has a zero `cleTva`. As 4 and 3 share no
    // factor, twelve carriers in a row show every combination.
    Transporteur tr{id("transporteurs", i), "Transports " + nomDeSociete(i + 7), i % 4 == 3 ? "carburant" : "cheque",
                    i % 3 == 0 ? 0 : 1, {}, {}, {}, {}, {}};
    c.creer("transporteurs", {{"id", tr.id}, {"abonne_id", ABONNE}, {"nom", tr.nom}, {"cle_tva", tr.cleTva},
                              {"mode_paiement", tr.modePaiement}, {"telephone", telephone(700 + i)}, {"propre", 0},
                              {"actif", 1}, {"cree_le", instant(0, 8)}});
    for (int k = 0; k < 2; ++k) {
      // Numbers trucks and drivers across all carriers, so that ids, plates and phones differ from
      // one carrier to the next.
      const int n = 2 * i + k;
      tr.camions[k] = id("camions", n);
      // For n = 30 the number is 1000 + 1110 = 2110, the first letter E (30 % 26 = 4) and the
      // second B (30 / 26 = 1), hence "RC 2110 EB".
      tr.immatriculations[k] = "RC " + std::to_string(1000 + n * 37 % 9000) + " " + std::string(1, char('A' + n % 26)) +
                               std::string(1, char('A' + n / 26 % 26));
      tr.chauffeurs[k] = id("chauffeurs", n);
      // Keeps the first word of the name; without a space, find returns npos and substr keeps the
      // whole name.
      tr.noms[k] = "Chauffeur " + nomDeSociete(n).substr(0, nomDeSociete(n).find(' '));
      tr.telephones[k] = telephone(900 + n);
      c.creer("camions", {{"id", tr.camions[k]}, {"abonne_id", ABONNE}, {"transporteur_id", tr.id},
                          {"immatriculation", tr.immatriculations[k]}, {"capacite_litres", 33000}, {"actif", 1},
                          {"cree_le", instant(0, 8)}});
      c.creer("chauffeurs", {{"id", tr.chauffeurs[k]}, {"abonne_id", ABONNE}, {"transporteur_id", tr.id},
                             {"nom", tr.noms[k]}, {"telephone", tr.telephones[k]}, {"actif", 1},
                             {"cree_le", instant(0, 8)}});
    }
    tous.push_back(std::move(tr));
  }
  return tous;
}

// Writes each client with two stations and returns them by rank, since the orders choose client
// and station by computation. Each third client is industrial, which later sets the regime of its
// notes; each fifth has a credit ceiling, the others null.
std::vector<Client> clients(Compagnie& c, const Tailles& t, const std::vector<std::string>& apporteurs) {
  std::vector<Client> tous;
  for (int i = 0; i < t.clients; ++i) {
    Client cl{id("clients", i), nomDeSociete(i), i % 3 == 2, {}};
    c.creer("clients", {{"id", cl.id}, {"abonne_id", ABONNE}, {"nom", cl.nom}, {"genre", cl.industriel ? "industriel" : "station"},
                        {"telephone", telephone(i)}, {"proprietaire", "Propriétaire " + std::to_string(i + 1)},
                        {"plafond_credit", i % 5 == 0 ? Json(2000000000) : Json()}, {"actif", 1},
                        {"cree_le", instant(0, 8)}});
    for (int k = 0; k < 2; ++k) {
      const int n = 2 * i + k;
      // A bringer goes to each fourth station, which is the first station of every client of even
      // rank, and a diesel discount of 5000 to each third. Station 12 has both: with 20 bringers,
      // it takes the one of rank 3.
      Station s{id("stations_client", n), std::string(k ? "Station de " : "Station ") + nomDeSociete(n + 11).substr(0, nomDeSociete(n + 11).find(' ')),
                destination(n * 3 % DESTINATIONS), n * 3 % DESTINATIONS,
                n % 4 == 0 ? apporteurs[static_cast<std::size_t>(n / 4) % apporteurs.size()] : std::string(),
                0, n % 3 == 0 ? 5000 : 0};
      c.creer("stations_client", {{"id", s.id}, {"abonne_id", ABONNE}, {"client_id", cl.id}, {"nom", s.nom},
                                  {"destination_id", s.destination}, {"gerant", "Gérant " + std::to_string(n + 1)},
                                  {"telephone_gerant", telephone(300 + n)}, {"remise_essence", s.remiseEssence},
                                  {"remise_gasoil", s.remiseGasoil},
                                  {"apporteur_id", s.apporteur.empty() ? Json() : Json(s.apporteur)},
                                  {"apporteur_par_litre", s.apporteur.empty() ? Json() : Json(1000)}, {"actif", 1},
                                  {"cree_le", instant(0, 8)}});
      cl.stations.push_back(std::move(s));
    }
    tous.push_back(std::move(cl));
  }
  return tous;
}

// The order `o`'s day, product and sommier: orders come evenly over the four years, a product each in
// turn, and each product's sommiers are drawn one after the other.
int jourDeCommande(int o, const Tailles& t) { return static_cast<int>(std::int64_t(o) * (nombreDeJours() - 1) / t.commandes); }
// The parity of an order gives its product, and sommiers follow the same parity; changing one
// without the other would draw a product from the wrong sommier.
std::string_view produitDeCommande(int o) { return o % 2 ? GASOIL : ESSENCE; }
// Shares the orders of one product evenly among its sommiers, then puts the parity back. At full
// size order 401 gives 200 * 75 / 10000 = 1, so sommier 2 * 1 + 1 = 3, diesel like the order; the
// last order, 19999, gives 149, the last sommier.
int sommierDeCommande(int o, const Tailles& t) {
  return 2 * static_cast<int>(std::int64_t(o / 2) * (t.sommiers / 2) / (t.commandes / 2)) + o % 2;
}

std::vector<Sommier> sommiers(Compagnie& c, const Tailles& t) {
  std::vector<int> premiereCommande(static_cast<std::size_t>(t.sommiers), -1);
  // Goes backwards so that the last write left for each sommier is its earliest order.
  for (int o = t.commandes - 1; o >= 0; --o) premiereCommande[static_cast<std::size_t>(sommierDeCommande(o, t))] = o;
  std::vector<Sommier> tous;
  for (int s = 0; s < t.sommiers; ++s) {
    // A sommier opens three days before its first order, or on day 0 if that would fall earlier,
    // so no note draws on it before it is open.
    const int ouvert = std::max(0, jourDeCommande(std::max(0, premiereCommande[static_cast<std::size_t>(s)]), t) - 3);
    const std::string_view produit = s % 2 ? GASOIL : ESSENCE;
    const int litresParTonne = produit == ESSENCE ? 1342 : 1190;
    // Three sommiers in a row share one reception, written with the first of them: sommiers 3, 4
    // and 5 all refer to reception 1. It arrives the day before the first one opens.
    if (s % 3 == 0) {
      c.creer("receptions", {{"id", id("receptions", s / 3)}, {"abonne_id", ABONNE}, {"bateau", "MT " + nomDeSociete(s).substr(0, nomDeSociete(s).find(' '))},
                             {"arrivee_le", jour(std::max(0, ouvert - 1))}, {"depot_id", DEPOT},
                             {"cree_le", instant(std::max(0, ouvert - 1), 9)}});
    }
    // The division is between integers, so the tonnes are whole before becoming a double: 16766
    // for petrol and 18907 for diesel.
    const double tonnes = static_cast<double>(LITRES_DU_SOMMIER / litresParTonne);
    // The file goes back from the opening: claim 40 days before, proforma 35, validation 30. Each
    // date is held at day 0, so for the first sommiers several of them fall on the same day.
    c.creer("dossiers_reception", {{"id", id("dossiers_reception", s)}, {"abonne_id", ABONNE}, {"produit_id", produit},
                                   {"demande_id", "DA-" + std::to_string(1000 + s)}, {"pretention_tonnes", tonnes},
                                   {"pretention_le", jour(std::max(0, ouvert - 40))}, {"validee_tonnes", tonnes},
                                   {"validee_le", jour(std::max(0, ouvert - 30))},
                                   {"cree_le", instant(std::max(0, ouvert - 40), 9)}});
    // 22500000 litres at 9000 make 202500000000, beyond 32 bits; the litres constant is 64 bits
    // wide, which keeps the product exact. The supplier's invoice in facturesRecues repeats this
    // amount.
    c.creer("proformas", {{"id", id("proformas", s)}, {"abonne_id", ABONNE}, {"dossier_id", id("dossiers_reception", s)},
                          {"numero", "PF-" + std::to_string(2000 + s)},
                          {"proforma_le", jour(std::max(0, ouvert - 35))},
                          {"montant", LITRES_DU_SOMMIER * 9000}, {"cree_le", instant(std::max(0, ouvert - 35), 9)}});
    Sommier so{id("sommiers", s), std::to_string(4001 + s), produit, ouvert};
    c.creer("sommiers", {{"id", so.id}, {"abonne_id", ABONNE}, {"reception_id", id("receptions", s / 3)},
                         {"dossier_id", id("dossiers_reception", s)}, {"produit_id", produit}, {"code", so.code},
                         {"reference_sgp", "SGP/" + so.code}, {"ouvert_le", jour(ouvert)},
                         {"quantite_litres", LITRES_DU_SOMMIER}, {"cree_le", instant(ouvert, 10)}});
    // Sommiers 4, 14, 24 and so on get a correction; dividing by 10 numbers them 0, 1, 2 without a
    // gap. The litres are signed, here a loss.
    if (s % 10 == 4) {
      c.creer("corrections_sommier", {{"id", id("corrections_sommier", s / 10)}, {"abonne_id", ABONNE},
                                      {"sommier_id", so.id}, {"litres", -120}, {"motif", "Écart de jaugeage"},
                                      {"corrige_le", jour(ouvert + 30)}, {"cree_le", instant(ouvert + 30, 11)}});
    }
    tous.push_back(std::move(so));
  }
  // Two supply files still wait for their sommier.
  for (int k = 0; k < 2; ++k) {
    // Continues the numbering after the last sommier, so these ids do not meet those written
    // above. With no validation, proforma or sommier, these files stay pending.
    const int s = t.sommiers + k;
    const int jourDuDossier = nombreDeJours() - 20 + 5 * k;
    c.creer("dossiers_reception", {{"id", id("dossiers_reception", s)}, {"abonne_id", ABONNE},
                                   {"produit_id", k ? GASOIL : ESSENCE}, {"demande_id", "DA-" + std::to_string(1000 + s)},
                                   {"pretention_tonnes", 15000.0}, {"pretention_le", jour(jourDuDossier)},
                                   {"cree_le", instant(jourDuDossier, 9)}});
  }
  return tous;
}

// Steps a note has gone through by `age` days: none on the day it is printed, all eight after three
// weeks; one note in 31 waits for its return slip past the delay.
int etapesFranchies(int age, int rang) {
  // Age 8 is the first day past the 7-day delay of the settings. Note 62 at 10 days gets 7 steps
  // instead of 5; from 60 days on, it follows the common rule again.
  if (age >= 8 && age < 60 && rang % 31 == 0) return 7;
  // One step every two days, up to the total: none at 1 day, 2 at 5 days, all from 16 days.
  return std::min(static_cast<int>(marketeur::NOMBRE_ETAPES), age / 2);
}

struct Ventes {
  std::vector<BonEcrit> bons;
};

// Writes each order, then its notes, then any cancellation or closing of the order. Days do not
// decrease from one order to the next, so the notes come out by date; the invoice writers rely on
// this when they date an invoice from its last note.
Ventes commandesEtBons(Compagnie& c, const Tailles& t, const std::vector<Client>& clients,
                       const std::vector<Transporteur>& transporteurs, const std::vector<Sommier>& sommiers) {
  Ventes v;
  // Last number given in each year; a year not met yet starts at 0, so its first note is number 1.
  std::map<int, int> numerosParAnnee;
  int rangDuBon = 0;
  for (int o = 0; o < t.commandes; ++o) {
    const int jourCmd = jourDeCommande(o, t);
    const std::string_view produit = produitDeCommande(o);
    // Two orders in a row, one of each product, go to the same client.
    const int rangClient = (o / 2) % t.clients;
    const Client& cl = clients[static_cast<std::size_t>(rangClient)];
    // The station changes after a full round of the clients. With 300 clients, orders 0 to 599 use
    // the first station and order 600 returns to client 0 with the second.
    const Station& st = cl.stations[static_cast<std::size_t>((o / (2 * t.clients)) % 2)];
    // 7 and 40 share no factor, so at full size 40 orders in a row reach all 40 carriers; o / 40
    // then shifts the next round by one, so that the same orders and carriers do not keep meeting.
    const int rangTransporteur = (o * 7 + o / 40) % t.transporteurs;
    const Transporteur& tr = transporteurs[static_cast<std::size_t>(rangTransporteur)];
    const Sommier& so = sommiers[static_cast<std::size_t>(sommierDeCommande(o, t))];
    // The age condition keeps the later dates, two days on for a cancellation and five for a
    // closing, within the period. Remainders 73 and 123 by 150 are both 23 by 25, so neither case
    // can meet the replaced note, whose remainder is 3.
    const bool annulee = o % 150 == 73 && age(jourCmd) > 10;
    const bool close = o % 150 == 123 && age(jourCmd) > 10;
    const bool remplace = o % 25 == 3;  // a note cancelled, and another issued in its place
    // A cancelled order has no notes, a closed one four, the others five. With a replacement there
    // are six, the first cancelled, which leaves five valid.
    int nombre = annulee ? 0 : (close ? BONS_PAR_COMMANDE - 1 : BONS_PAR_COMMANDE + (remplace ? 1 : 0));
    // An order of the last days has 0 to 5 notes according to o % 6, and no more than planned
    // above.
    if (age(jourCmd) <= 2) nombre = std::min(nombre, o % (BONS_PAR_COMMANDE + 1));  // still being served
    const std::string commandeId = id("bons_commande", o);
    const U commande = c.creer("bons_commande",
                               {{"id", commandeId}, {"abonne_id", ABONNE}, {"numero", o + 1},
                                {"recu_le_client", jour(jourCmd)}, {"client_id", cl.id}, {"station_id", st.id},
                                {"produit_id", produit}, {"quantite_litres", LITRES_DU_BON * BONS_PAR_COMMANDE},
                                {"destination_id", st.destination}, {"transporteur_id", tr.id},
                                {"telephone", telephone(300 + rangClient)}, {"cree_le", instant(jourCmd, 7)}});
    // The price is set once, from the order's day and the station's discount, and is the same on
    // all the notes of the order.
    const std::int64_t prix =
        prixDuReseau(produit, jourCmd) - (produit == ESSENCE ? st.remiseEssence : st.remiseGasoil);
    // rangDuBon runs across orders and counts every note, cancelled or unnumbered ones too;
    // skipping one would separate the ids from the table ranks.
    for (int j = 0; j < nombre; ++j, ++rangDuBon) {
      const int b = rangDuBon;
      const int k = j % 2;
      const bool annule = remplace && j == 0;
      // Such a note gets no number, year, prefix or printing date and goes through no step. Only
      // the last note of an order at most one day old can be one.
      const bool prepare = age(jourCmd) <= 1 && j == nombre - 1 && o % 3 == 0;  // prepared off the issuing desk
      Json bon = {{"id", id("bons_livraison", b)}, {"abonne_id", ABONNE}, {"date_bon", jour(jourCmd)},
                  {"bon_commande_id", commandeId}, {"client_id", cl.id}, {"client_nom", cl.nom},
                  {"station_nom", st.nom}, {"destination_id", st.destination},
                  {"destination_nom", nomDeDestination(st.rangDestination)}, {"produit_id", produit},
                  {"quantite_litres", LITRES_DU_BON}, {"transporteur_id", tr.id}, {"transporteur_nom", tr.nom},
                  {"camion_id", tr.camions[k]}, {"immatriculation", tr.immatriculations[k]},
                  {"chauffeur_id", tr.chauffeurs[k]}, {"chauffeur_nom", tr.noms[k]},
                  {"chauffeur_telephone", tr.telephones[k]},
                  {"regime_id", cl.industriel ? "ttc-industrie" : "ttc-reseau"}, {"depot_id", DEPOT},
                  {"sommier_id", so.id}, {"prix_vente", prix},
                  {"tarif_destination", tarifDeDestination(st.rangDestination)}, {"perequation", PEREQUATION},
                  {"reimpressions", 0}, {"contre_plein_regle_sur_place", 0}, {"cree_le", instant(jourCmd, 7, 30)}};
      if (!st.apporteur.empty()) {
        bon["apporteur_id"] = st.apporteur;
        bon["apporteur_par_litre"] = 1000;
      }
      bool livre = false, manquant = false;
      if (!prepare) {
        const int annee = std::stoi(jour(jourCmd).substr(0, 4));
        bon["annee"] = annee;
        // The number is taken before the cancellation is decided, so a cancelled note keeps its
        // number and the year's sequence has no gap.
        bon["numero"] = ++numerosParAnnee[annee];
        bon["prefixe"] = "KVR";
        bon["imprime_le"] = instant(jourCmd, 8);
      }
      if (annule) {
        bon["annule_le"] = instant(jourCmd, 8, 30);
      } else if (!prepare) {
        // A cancelled note does not come here, so it has no step and counts as undelivered.
        const int franchies = etapesFranchies(age(jourCmd), b);
        int faites = 0;
        int heure = 9;
        for (const marketeur::Etape& etape : marketeur::ETAPES_BON) {
          // Tested before the count, so a step that does not apply to the product uses up none of
          // the steps the note has gone through.
          if (marketeur::etapeSansObjet(etape, produit)) continue;
          if (faites == franchies) break;
          ++faites;
          const std::string colonne(etape.colonne);
          if (etape.cle == "livre_signe") {
            bon["charge_litres"] = LITRES_DU_BON;
            // Each ninth note is 60 litres short, and one in three of those is settled on the
            // spot. Note 9 has a shortage of 60 and a counter-fill of 60; note 27 has a shortage
            // of 60, a counter-fill of 0 and the flag at 1; note 10 has zeros.
            manquant = b % 9 == 0;
            const bool surPlace = manquant && b % 27 == 0;
            bon["manquant_litres"] = manquant ? 60 : 0;
            bon["contre_plein_litres"] = manquant && !surPlace ? 60 : 0;
            bon["contre_plein_regle_sur_place"] = surPlace ? 1 : 0;
            // The arrival is entered half an hour before the delivery is signed, on the day after
            // the order.
            bon["arrivee_saisie_le"] = instant(jourCmd + 1, 9, 30);
            bon[colonne] = instant(jourCmd + 1, 10);
            livre = true;
          } else if (etape.cle == "retour_recu") {
            bon[colonne] = instant(jourCmd + 3, 9);
          } else {
            // The other steps take successive hours of the order's day from 9 o'clock, which keeps
            // them in order and before the delivery of the next day.
            bon[colonne] = instant(jourCmd, heure++);
          }
        }
      }
      const U rang = c.creer("bons_livraison", bon);
      // The amount due is kept here so that the invoices can add it up without reading the notes
      // again; it counts as 0 if the amount cannot be computed.
      v.bons.push_back({rang, rangClient, rangTransporteur, jourCmd,
                        socle::montantFrancsSur(LITRES_DU_BON, prix).value_or(0), livre, annule, manquant && livre});
    }
    if (annulee) {
      c.changer("bons_commande", commande, {{"annule_le", instant(jourCmd + 2, 10)}, {"annule_motif", "Le client a renoncé."}});
    }
    if (close) {
      c.changer("bons_commande", commande, {{"clos_le", instant(jourCmd + 5, 10)}, {"clos_motif", "Le client n'en veut pas plus."}});
    }
  }
  return v;
}

struct FactureEcrite {
  // Rank in the table, cancelled invoices included. It can therefore be ahead of the position in
  // the returned list, and the settlements build the invoice's id from it.
  U rang;
  int client, jour;
  std::int64_t du;
};

// Gathers the delivered notes of each client and issues an invoice at every third one. Notes left
// in groups of one or two at the end stay without an invoice. Only valid invoices are returned, so
// the cancelled ones receive no settlement.
std::vector<FactureEcrite> facturesClients(Compagnie& c, const Tailles& t, const std::vector<Client>& clients,
                                           const Ventes& v) {
  std::vector<FactureEcrite> faites;
  // Holds pointers into v.bons, which must not grow or move while notes wait.
  std::vector<std::vector<const BonEcrit*>> enAttente(static_cast<std::size_t>(t.clients));
  std::map<int, int> numerosParAnnee;
  int facture = 0, ligne = 0;
  const auto facturer = [&](int client, const std::vector<const BonEcrit*>& bons, bool annulee) {
    // `bons` must not be empty. The invoice is dated five days after its last note, and no later
    // than the last day.
    const int jourF = std::min(nombreDeJours() - 1, bons.back()->jour + 5);
    const int annee = std::stoi(jour(jourF).substr(0, 4));
    const Client& cl = clients[static_cast<std::size_t>(client)];
    const U rang = c.creer("factures_clients", {{"id", id("factures_clients", facture)}, {"abonne_id", ABONNE},
                                                 {"client_id", cl.id}, {"client_nom", cl.nom},
                                                 {"numero", ++numerosParAnnee[annee]}, {"annee", annee},
                                                 {"datee_du", jour(jourF)}, {"cree_le", instant(jourF, 11)}});
    std::int64_t du = 0;
    for (const BonEcrit* bon : bons) {
      c.creer("lignes_facture_client", {{"id", id("lignes_facture_client", ligne++)}, {"abonne_id", ABONNE},
                                        {"facture_id", id("factures_clients", facture)},
                                        {"bon_livraison_id", id("bons_livraison", static_cast<int>(bon->rang))},
                                        {"cree_le", instant(jourF, 11)}});
      du += bon->du;
    }
    // A cancelled invoice has used its number, its rank and its lines, but does not enter the list
    // to be settled.
    if (annulee) {
      c.changer("factures_clients", rang, {{"annule_le", instant(jourF, 15)}, {"annule_motif", "Erreur de client."}});
    } else {
      faites.push_back({rang, client, jourF, du});
    }
    ++facture;
  };
  for (const BonEcrit& bon : v.bons) {
    if (facture >= t.factures) break;
    // Notes of the last 35 days stay without an invoice, which leaves deliveries still to be
    // billed.
    if (!bon.livre || bon.annule || age(bon.jour) <= 35) continue;
    auto& attente = enAttente[static_cast<std::size_t>(bon.client)];
    attente.push_back(&bon);
    if (attente.size() < BONS_PAR_FACTURE) continue;
    // Invoice 199 is cancelled and the same three notes are billed again on invoice 200; then 599,
    // and so on. The second test keeps room for the replacement under the limit.
    if (facture % 400 == 199 && facture + 1 < t.factures) facturer(bon.client, attente, true);
    facturer(bon.client, attente, false);
    attente.clear();
  }
  return faites;
}

// Gives each invoice old enough its settlement, in one of four ways chosen from its position in
// the list. Multiples of 10, remainder 1 by 4 and remainder 3 by 700 never coincide, so the order
// of these tests changes nothing.
void reglementsClients(Compagnie& c, const std::vector<Client>& clients, const std::vector<FactureEcrite>& factures) {
  int r = 0;
  constexpr const char* BANQUES[] = {"Ecobank", "BICIGUI", "Société Générale", "Orabank"};
  // Writes one settlement and returns its rank, which the caller needs to cancel it afterwards.
  const auto regler = [&](const FactureEcrite& f, std::string_view genre, std::int64_t montant, int jourR) {
    Json reglement = {{"id", id("reglements_clients", r)}, {"abonne_id", ABONNE},
                      {"client_id", clients[static_cast<std::size_t>(f.client)].id},
                      {"facture_id", id("factures_clients", static_cast<int>(f.rang))}, {"genre", genre}, {"sens", "recu"},
                      {"montant", montant}, {"date_reglement", jour(jourR)}, {"certifie", 0},
                      {"cree_le", instant(jourR, 12)}};
    if (genre == "cheque") {
      reglement["cheque_numero"] = std::to_string(3000000 + r);
      reglement["banque"] = BANQUES[r % 4];
    }
    if (genre == "credit") reglement["echeance_le"] = jour(std::min(nombreDeJours(), jourR + 30));
    const U rang = c.creer("reglements_clients", reglement);
    // Cashed four days after the settlement, and only if it is more than five days old, so that
    // the cashing date is already past.
    if (genre == "cheque" && age(jourR) > 5) c.changer("reglements_clients", rang, {{"encaisse_le", jour(jourR + 4)}});
    ++r;
    return rang;
  };
  for (std::size_t i = 0; i < factures.size(); ++i) {
    const FactureEcrite& f = factures[i];
    const int jourR = f.jour + 10;
    if (age(f.jour) < 20 || jourR >= nombreDeJours()) continue;  // the latest invoices wait for their money
    if (i % 10 == 0) {
      // The credit is recorded on the invoice's day and the money comes 30 days later. Invoices
      // aged 20 to 50 days have the credit without the transfer: these are the unpaid credits the
      // client reads need.
      regler(f, "credit", f.du, f.jour);
      if (age(f.jour) > 50) regler(f, "virement", f.du, f.jour + 30);
    } else if (i % 4 == 1) {
      regler(f, "cheque", f.du / 2, jourR);
      // The second part is what remains after the halving, so an odd amount loses nothing: 101
      // gives 50 and then 51.
      regler(f, "virement", f.du - f.du / 2, jourR + 7);
    } else if (i % 700 == 3) {
      // The first cheque keeps its row and is cancelled the next day; the transfer three days
      // after it pays the full amount again.
      const U annule = regler(f, "cheque", f.du, jourR);
      c.changer("reglements_clients", annule, {{"annule_le", instant(jourR + 1, 9)}, {"annule_motif", "Chèque sans provision."}});
      regler(f, "virement", f.du, jourR + 3);
    } else {
      constexpr std::string_view GENRES[] = {"cheque", "virement", "especes"};
      regler(f, GENRES[i % 3], f.du, jourR);
    }
  }
}

// Gathers delivered notes by carrier and writes an invoice at every 25th, then checks, disputes or
// pays it according to its age. Notes must be over 40 days old, so the invoice, 7 days after the
// last one, and its receipt, 2 days later, fall within the period.
void facturesTransporteurs(Compagnie& c, const Tailles& t, const std::vector<Transporteur>& transporteurs,
                           const Ventes& v) {
  std::vector<std::vector<const BonEcrit*>> enAttente(static_cast<std::size_t>(t.transporteurs));
  int facture = 0, ligne = 0;
  for (const BonEcrit& bon : v.bons) {
    if (!bon.livre || bon.annule || age(bon.jour) <= 40) continue;
    auto& attente = enAttente[static_cast<std::size_t>(bon.transporteur)];
    attente.push_back(&bon);
    if (attente.size() < BONS_PAR_FACTURE_TRANSPORTEUR) continue;
    const Transporteur& tr = transporteurs[static_cast<std::size_t>(bon.transporteur)];
    const int jourF = bon.jour + 7;
    Json sesBons = Json::array();  // as the payment rule reads them, the counter-fill at the sale price
    for (const BonEcrit* b : attente) {
      // Read back from the table by rank because BonEcrit does not carry the counter-fill. This
      // `bon` hides the one of the outer loop.
      const Json& bon = c.table("bons_livraison")[b->rang];
      sesBons.push_back({{"quantite_litres", bon["quantite_litres"]}, {"tarif_destination", bon["tarif_destination"]},
                         {"contre_plein_litres", bon["contre_plein_litres"]}, {"prix_contre_plein", bon["prix_vente"]}});
    }
    // Computed by the marketer's own rule: its total becomes the announced amount and its amount
    // to receive becomes the payment, so the invoice agrees with what the application will
    // compute.
    const transport::CalculFacture calcul = marketeur::calculerLaFactureRecue(sesBons, tr.cleTva != 0);
    const std::string factureId = id("factures_transporteur", facture);
    const U rang = c.creer("factures_transporteur", {{"id", factureId}, {"abonne_id", ABONNE}, {"transporteur_id", tr.id},
                                                      {"numero", "FT-" + std::to_string(10000 + facture)},
                                                      {"datee_du", jour(jourF)}, {"recue_le", jour(jourF + 2)},
                                                      {"montant_annonce", calcul.total}, {"cle_tva", tr.cleTva},
                                                      {"cree_le", instant(jourF + 2, 10)}});
    for (const BonEcrit* b : attente) {
      c.creer("lignes_facture_transporteur", {{"id", id("lignes_facture_transporteur", ligne++)}, {"abonne_id", ABONNE},
                                              {"facture_id", factureId},
                                              {"bon_livraison_id", id("bons_livraison", static_cast<int>(b->rang))},
                                              {"litres_factures", LITRES_DU_BON}, {"cree_le", instant(jourF + 2, 10)}});
    }
    attente.clear();
    // Invoices up to 60 days old stay unchecked. Beyond that they are checked, or disputed for
    // ranks 7, 87, 167 and so on; a disputed one is not paid.
    if (age(jourF) > 60) {
      if (facture % 80 == 7) {
        c.changer("factures_transporteur", rang, {{"desaccord_le", instant(jourF + 5, 10)}, {"desaccord_motif", "Litres facturés à revoir."}});
      } else {
        c.changer("factures_transporteur", rang, {{"controlee_le", instant(jourF + 5, 10)}});
        // Checked invoices aged 61 to 75 days remain to be paid.
        if (age(jourF) > 75) {
          // The id comes from the table, not from a local counter, because facturesRecues also
          // writes payments into this table.
          c.creer("paiements_factures", {{"id", c.prochainId("paiements_factures")}, {"abonne_id", ABONNE},
                                         {"facture_transporteur_id", factureId}, {"date_paiement", jour(jourF + 15)},
                                         {"mode", "cheque"}, {"montant", calcul.aRecevoir}, {"banque", "Ecobank"},
                                         {"cheque_numero", std::to_string(5000000 + facture)},
                                         {"cree_le", instant(jourF + 15, 10)}});
        }
      }
    }
    ++facture;
  }
}

// The invoices the company received: SONAP's for each supply file, the depot operator's each month; each
// paid once its delay is well past.
void facturesRecues(Compagnie& c, const std::vector<Sommier>& sommiers) {
  int recue = 0;
  const auto recevoir = [&](std::string_view emetteur, std::string numero, int jourF, std::int64_t montant,
                            const Json& dossier) {
    // The counter is shared by both issuers, whose invoices go into one table.
    const std::string factureId = id("factures_recues", recue++);
    c.creer("factures_recues", {{"id", factureId}, {"abonne_id", ABONNE}, {"emetteur", emetteur}, {"numero", numero},
                                {"objet", emetteur == "SONAP" ? "Produit du dossier" : "Stockage du mois"},
                                {"datee_du", jour(jourF)}, {"montant", montant}, {"delai_jours", 30},
                                {"dossier_id", dossier}, {"cree_le", instant(jourF, 10)}});
    // Paid on day 25, within the 30 days allowed. Invoices aged 31 to 40 days are thus past their
    // delay and unpaid, which feeds the late invoices.
    if (age(jourF) > 40) {
      c.creer("paiements_factures", {{"id", c.prochainId("paiements_factures")}, {"abonne_id", ABONNE},
                                     {"facture_recue_id", factureId}, {"date_paiement", jour(jourF + 25)},
                                     {"mode", "virement"}, {"montant", montant}, {"cree_le", instant(jourF + 25, 10)}});
    }
  };
  // One invoice per sommier, dated on its opening; the two files still waiting for a sommier have
  // none.
  for (std::size_t s = 0; s < sommiers.size(); ++s) {
    recevoir("SONAP", "SON-" + std::to_string(7000 + s), sommiers[s].ouvertLe, LITRES_DU_SOMMIER * 9000,
             id("dossiers_reception", static_cast<int>(s)));
  }
  // Rounds of 30 days, not calendar months; with no supply file, the invoice holds null there.
  for (int n = 27, mois = 0; n < nombreDeJours(); n += 30, ++mois) {
    recevoir("SGP", "SGP-" + std::to_string(300 + mois), n, 45000000, nullptr);
  }
}

// Writes three kinds of charges, and `rattachement` says which column carries the link: the month,
// the note or the sommier. One counter numbers all three.
void charges(Compagnie& c, const Ventes& v, const std::vector<Sommier>& sommiers) {
  int n = 0;
  for (int j = 27; j < nombreDeJours(); j += 30) {
    const std::string mois = jour(j).substr(0, 7);
    c.creer("charges", {{"id", id("charges", n++)}, {"abonne_id", ABONNE}, {"genre", "salaire"},
                        {"libelle", "Salaires du bureau"}, {"montant", 95000000}, {"rattachement", "mois"},
                        {"mois", mois}, {"date_charge", jour(j)}, {"chaque_mois", 1}, {"cree_le", instant(j, 16)}});
  }
  // Looks at every fiftieth note; one that is cancelled or undelivered is passed over without
  // taking its neighbour.
  for (std::size_t b = 0; b < v.bons.size(); b += 50) {
    const BonEcrit& bon = v.bons[b];
    if (bon.annule || !bon.livre) continue;
    c.creer("charges", {{"id", id("charges", n++)}, {"abonne_id", ABONNE}, {"genre", "frais"},
                        {"libelle", "Frais de route"}, {"montant", 1500000}, {"rattachement", "livraison"},
                        {"bon_livraison_id", id("bons_livraison", static_cast<int>(bon.rang))},
                        {"date_charge", jour(bon.jour)}, {"chaque_mois", 0}, {"cree_le", instant(bon.jour, 17)}});
  }
  for (const Sommier& s : sommiers) {
    c.creer("charges", {{"id", id("charges", n++)}, {"abonne_id", ABONNE}, {"genre", "frais"},
                        {"libelle", "Frais de passage portuaire"}, {"montant", 25000000}, {"rattachement", "sommier"},
                        {"sommier_id", s.id}, {"date_charge", jour(s.ouvertLe)}, {"chaque_mois", 0},
                        {"cree_le", instant(s.ouvertLe, 17)}});
  }
}

void apporteursEtEtat(Compagnie& c, const std::vector<std::string>& apporteurs) {
  int n = 0, p = 0;
  for (int j = 35; j < nombreDeJours(); j += 30) {
    // The payment is for the month in which the day 30 days earlier falls: the one made on day 35
    // is for the month of day 5.
    const std::string mois = jour(j - 30).substr(0, 7);
    for (const std::string& apporteur : apporteurs) {
      c.creer("paiements_apporteur", {{"id", id("paiements_apporteur", n++)}, {"abonne_id", ABONNE},
                                      {"apporteur_id", apporteur}, {"mois", mois}, {"date_paiement", jour(j)},
                                      {"mode", "especes"}, {"montant", 3000000}, {"cree_le", instant(j, 15)}});
    }
    // True at every third round: 95 / 30 = 3, then 185 / 30 = 6. The directions alternate,
    // starting with a sum paid out.
    if ((j / 30) % 3 == 0) {
      c.creer("paiements_perequation", {{"id", id("paiements_perequation", p++)}, {"abonne_id", ABONNE},
                                        {"date_paiement", jour(j)}, {"sens", p % 2 ? "recu" : "verse"},
                                        {"montant", 150000000}, {"objet", "Péréquation du trimestre"},
                                        {"cree_le", instant(j, 15)}});
    }
  }
}

// The depot operator's statement each month: every sommier open then, its balance agreed but, on the
// last one, a gap not yet explained.
void situationsSgp(Compagnie& c, const std::vector<Sommier>& sommiers) {
  int s = 0, l = 0;
  for (int j = 28; j < nombreDeJours(); j += 30, ++s) {
    const std::string situation = id("situations_sgp", s);
    c.creer("situations_sgp", {{"id", situation}, {"abonne_id", ABONNE}, {"date_situation", jour(j)},
                               {"cree_le", instant(j, 16)}});
    // True when no other statement fits in the period; only that one carries the gap.
    const bool derniere = j + 30 >= nombreDeJours();
    int ouverts = 0;
    // Goes from the newest sommier to the oldest, passes over those opened after the statement's
    // day, and stops at 12 lines.
    for (auto so = sommiers.rbegin(); so != sommiers.rend() && ouverts < 12; ++so) {
      if (so->ouvertLe > j) continue;
      ++ouverts;
      // The balance shrinks with the position: 11250000 litres for the newest, 7500000 for the
      // next. On the last statement the operator shows 11248500 for the newest, the gap of 1500.
      const std::int64_t local = LITRES_DU_SOMMIER / (ouverts + 1);
      c.creer("lignes_situation_sgp", {{"id", id("lignes_situation_sgp", l++)}, {"abonne_id", ABONNE},
                                       {"situation_id", situation}, {"sommier_id", so->id},
                                       {"solde_local_litres", local},
                                       {"solde_sgp_litres", derniere && ouverts == 1 ? local - 1500 : local},
                                       {"cree_le", instant(j, 16)}});
    }
  }
}

}  // namespace

// Writes the whole company for the divisor of `c`. The order matters: orders need clients,
// carriers and sommiers already written, invoices and charges need the notes, and settlements need
// the invoices. Each step hands the next one the ranks and days it needs, so moving a call means
// checking what it receives.
void marketeur(Compagnie& c) {
  const Tailles t = tailles(c.diviseur());
  reglages(c);
  const auto lesApporteurs = apporteurs(c, t);
  const auto lesTransporteurs = transporteurs(c, t);
  const auto lesClients = clients(c, t, lesApporteurs);
  const auto lesSommiers = sommiers(c, t);
  const Ventes ventes = commandesEtBons(c, t, lesClients, lesTransporteurs, lesSommiers);
  const auto factures = facturesClients(c, t, lesClients, ventes);
  reglementsClients(c, lesClients, factures);
  facturesTransporteurs(c, t, lesTransporteurs, ventes);
  facturesRecues(c, lesSommiers);
  charges(c, ventes, lesSommiers);
  apporteursEtEtat(c, lesApporteurs);
  situationsSgp(c, lesSommiers);
}

}  // namespace ambrelune::banc::ecrire
