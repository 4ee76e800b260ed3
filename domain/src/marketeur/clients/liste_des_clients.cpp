/*
 * Prepares the list of clients in two stages. clientsDeLaListe reads the rows and gives, for each
 * client, raw figures, search texts and orders to handle, plus the frequent destinations.
 * listeDesClients takes that result with the user's choices and makes the texts of the screen. The
 * choices narrow only the lines and the left part of the footer; the four figures, the menus and
 * the orders to handle cover all active clients. A field added for the screen therefore usually
 * has to be carried by the first stage before the second can show it.
 */
#include "marketeur/clients/liste_des_clients.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "marketeur/bons/chiffres_du_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/clients/clients.h"
#include "marketeur/clients/clients_vus.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/clients/stations.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/pied_de_liste.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view CLIENTS = "Clients";
constexpr std::string_view VENDU = "Vendu";
constexpr std::string_view DU_PAR_LES_CLIENTS = "Dû par les clients";
constexpr std::string_view EN_ATTENTE_D_ENCAISSEMENT = "En attente d'encaissement";
constexpr std::string_view TOUT_EST_REGLE = "Tout est réglé";
constexpr std::string_view AUCUN = "Aucun";
constexpr std::string_view AUCUNE_STATION = "Aucune station";
constexpr std::string_view SELON_LA_STATION = "selon la station";
constexpr std::string_view AUCUN_NE_CORRESPOND_A = "Aucun client ne correspond à « {recherche} ».";
constexpr std::string_view AUCUN_NE_CORRESPOND_AUX_FILTRES = "Aucun client ne correspond à ces filtres.";
constexpr std::string_view DU_AU = "Dû au {date}, {heure} h · chèques reçus déduits, encaissés ou non";
// This text and the next are glued directly after the litres and the product, hence the comma or
// colon at their start and the full stop at their end.
constexpr std::string_view RECUE_LE = ", reçue le {date}.";
constexpr std::string_view PLUSIEURS_BONS = " : plus que le solde d'un sommier, plusieurs bons de livraison.";
constexpr std::string_view SE_CHOISIT_ICI = "la destination d'une station se choisit ici";

// Empty texts are skipped along with their separator: an empty name and "Kindia" joined by " · "
// give just "Kindia". Callers rely on this to leave out a part by passing it empty.
std::string joindre(const std::vector<std::string>& textes, std::string_view lien) {
  std::string joint;
  for (const std::string& t : textes) {
    if (t.empty()) continue;
    if (!joint.empty()) joint += lien;
    joint += t;
  }
  return joint;
}

// Both arrays are read at the same index, so they must keep the same order and length. A kind that
// isn't listed is shown as it is stored. The view returned may be the argument itself, so it must
// not outlive it.
std::string_view libelleDuGenre(std::string_view genre) {
  for (std::size_t i = 0; i < GENRES_CLIENT.size(); ++i) {
    if (GENRES_CLIENT[i] == genre) return LIBELLE_GENRE_CLIENT[i];
  }
  return genre;
}

// Both forms are given because the plural mark falls inside the phrase, on "bons", and not at its
// end.
std::string bonsDeLivraison(std::int64_t n) { return socle::pluriel(n, "bon de livraison", "bons de livraison"); }

// An empty number stays empty and doesn't reach the formatter, so the search and the line can
// treat it as missing.
std::string telephoneAffiche(std::string_view telephone) {
  return telephone.empty() ? std::string() : socle::formaterTelephone(telephone);
}

// Here `noms` goes straight from id to name, unlike the reference tables used further down, where
// a destination is an object. An id without a name stands for itself, so the text isn't blank.
std::string nomDe(const Json& noms, std::string_view id) {
  const Json& nom = socle::valeurDe(noms, id);
  return nom.is_string() ? nom.get<std::string>() : std::string(id);
}

// What a client's search reads: its name, owner, telephone as stored and as displayed, and for each
// station its name, address, manager, manager's telephone (both ways) and destination.
Json textesDeRecherche(const Json& client, const std::vector<const Json*>& stations, const Json& noms) {
  // The texts travel with the client as `textes`, and estVisible searches them later without going
  // back to the rows. Empty values aren't added.
  Json textes = Json::array();
  const auto ajouter = [&](std::string_view texte) {
    if (!texte.empty()) textes.push_back(texte);
  };
  ajouter(texteDe(client, "nom"));
  ajouter(texteDe(client, "proprietaire"));
  ajouter(texteDe(client, "telephone"));
  ajouter(telephoneAffiche(texteDe(client, "telephone")));
  for (const Json* s : stations) {
    ajouter(texteDe(*s, "nom"));
    ajouter(texteDe(*s, "adresse"));
    ajouter(texteDe(*s, "gerant"));
    ajouter(texteDe(*s, "telephone_gerant"));
    ajouter(telephoneAffiche(texteDe(*s, "telephone_gerant")));
    ajouter(nomDe(noms, texteDe(*s, "destination_id")));
  }
  return textes;
}

// The first day of each month the notes cover.
Json moisDesBons(const std::vector<const Json*>& bons) {
  // The set removes repeats and puts the months in order. A day such as YYYY-MM-17 is cut to its
  // first seven characters and becomes YYYY-MM-01; a text too short to hold a month is skipped.
  std::set<std::string> mois;
  for (const Json* b : bons) {
    const std::string_view jour = texteDe(*b, "date_bon");
    if (jour.size() >= 7) mois.insert(std::string(jour.substr(0, 7)) + "-01");
  }
  return Json(std::vector<std::string>(mois.begin(), mois.end()));
}

Json chiffre(std::string_view libelle, std::string valeur, std::string detail) {
  return chiffreDeListe(libelle, std::move(valeur), std::move(detail));
}

// Gives no value, rather than 0, when the table holds no whole number for the product, so a
// missing price can't pass for a free one.
std::optional<std::int64_t> prixDuReseau(const Json& reseau, const char* produit) {
  return socle::entierSur(socle::valeurDe(reseau, produit));
}

// The reference looks into `referentiel`, not into a copy. What comes back for an unknown id isn't
// an object, which is what the two functions below test before reading it.
const Json& destinationDe(const Json& referentiel, std::string_view id) {
  return socle::valeurDe(socle::valeurDe(referentiel, "destinations"), id);
}

std::string nomDeLaDestination(const Json& referentiel, std::string_view id) {
  const Json& d = destinationDe(referentiel, id);
  return d.is_object() ? std::string(texteDe(d, "nom")) : std::string(id);
}

// An unknown destination and one without a tariff both give 0, so the caller can't tell them apart
// from this value.
std::int64_t tarifDe(const Json& referentiel, std::string_view id) {
  const Json& d = destinationDe(referentiel, id);
  return d.is_object() ? entierOuNulDe(d, "tarif").value_or(0) : 0;
}

// "Stations": one station by its name (its destination's when it bears the client's) with its
// destination and tariff; several by their number, short names and destinations.
Json colonneDesStations(const Json& client, const Json& referentiel) {
  const Json& stations = client.at("stations");
  if (stations.empty()) return {{"nom", AUCUNE_STATION}, {"sous", Json::array()}, {"aucune", true}};
  if (stations.size() == 1) {
    const Json& s = stations[0];
    const std::string destination = nomDeLaDestination(referentiel, texteDe(s, "destination_id"));
    const std::string tarif = "tarif " + socle::formaterParLitre(tarifDe(referentiel, texteDe(s, "destination_id")));
    // The line already shows the client's name, so a station of the same name would only repeat
    // it. Its destination then moves up into `nom`, and the tariff stays alone underneath.
    const bool sonNom = texteDe(s, "nom") == texteDe(client, "nom");
    return {{"nom", sonNom ? destination : std::string(texteDe(s, "nom"))},
            {"sous", Json::array({sonNom ? tarif : destination + " · " + tarif})},
            {"aucune", false}};
  }
  // Names are kept for every station but destinations only once, in the order first met, which a
  // set would lose. Three stations bound for two places give "3 stations", three short names and
  // two destinations.
  std::vector<std::string> noms, destinations;
  for (const Json& s : stations) {
    noms.push_back(nomCourt(texteDe(s, "nom")));
    const std::string destination = nomDeLaDestination(referentiel, texteDe(s, "destination_id"));
    if (std::find(destinations.begin(), destinations.end(), destination) == destinations.end()) {
      destinations.push_back(destination);
    }
  }
  return {{"nom", socle::pluriel(static_cast<std::int64_t>(stations.size()), "station")},
          {"sous", Json::array({joindre(noms, ", "), joindre(destinations, ", ")})},
          {"aucune", false}};
}

// "Prix du jour": the distinct prices of its stations' lines, alone or "{plus bas} à {plus haut}", with
// the one discount label they share, else "selon la station"; null when no price is known.
Json colonneDuPrix(const Json& client, const Json& reseau) {
  // Both products of all the stations go into the same set, whose order puts the lowest price
  // first and the highest last. Lines at 9 000, 9 500 and 9 000 leave two prices, shown as a range
  // from 9 000 to 9 500; a single distinct price is shown alone.
  std::set<std::int64_t> prix;
  std::set<std::string> libelles;
  for (const Json& s : client.at("stations")) {
    for (const PrixDuJour& ligne :
         prixDuJourDeLaStation(s, prixDuReseau(reseau, "essence"), prixDuReseau(reseau, "gasoil")).lignes) {
      prix.insert(ligne.prix);
      libelles.insert(ligne.libelle);
    }
  }
  if (prix.empty()) return nullptr;
  const std::string texte = prix.size() == 1 ? socle::formaterParLitre(*prix.begin())
                                             : socle::formaterParLitre(*prix.begin()) + " à " +
                                                   socle::formaterParLitre(*prix.rbegin());
  // An empty label counts as a label like the others: stations with and without one don't share
  // it, and the text then says that it depends on the station.
  return {{"texte", texte}, {"sous", libelles.size() == 1 ? *libelles.begin() : std::string(SELON_LA_STATION)}};
}

// Writes one client's line from what clientsDeLaListe prepared. Amounts and telephone are
// formatted only here, since the raw values are still needed for the totals.
Json ligneDuClient(const Json& client, const Json& referentiel) {
  const Json& stations = client.at("stations");
  // Only the first station gives the manager and the title shown with it, in the order of the
  // rows. A client without stations gets a null manager and the plain title "Gérant".
  const Json premiere = stations.empty() ? Json() : stations[0];
  return objet({{"id", client.at("id")},
                {"nom", client.at("nom")},
                {"sous", std::string(libelleDuGenre(texteDe(client, "genre"))) + " · " +
                             bonsDeLivraison(entierDe(client, "bons"))},
                {"stations", colonneDesStations(client, referentiel)},
                {"prix", colonneDuPrix(client, socle::valeurDe(referentiel, "reseau"))},
                {"proprietaire", client.at("proprietaire")},
                {"gerant", premiere.is_null() ? Json() : socle::valeurDe(premiere, "gerant")},
                {"libelleDuGerant", premiere.is_null() ? std::string("Gérant") : libelleDuGerant(premiere)},
                {"telephone", telephoneAffiche(texteDe(client, "telephone"))},
                {"du", socle::formaterEntier(entierDe(client, "du"))},
                {"pastille", client.at("pastille")}});
}

// All the choices must hold together. A type other than the two known ones filters nothing.
// Destination and station are tested apart, each asking for at least one matching station, so a
// client without stations fails as soon as either is chosen.
bool estVisible(const Json& client, const ChoixDeLaListeDesClients& choix, const socle::Recherche& recherche) {
  if ((choix.type == "station" || choix.type == "industriel") && texteDe(client, "genre") != choix.type) return false;
  const Json& stations = client.at("stations");
  const auto aUneStation = [&](const char* colonne, const std::string& valeur) {
    return std::any_of(stations.begin(), stations.end(), [&](const Json& s) { return texteDe(s, colonne) == valeur; });
  };
  if (choix.destination && !aUneStation("destination_id", *choix.destination)) return false;
  if (choix.station && !aUneStation("id", *choix.station)) return false;
  const std::vector<std::string> textes = client.at("textes").get<std::vector<std::string>>();
  return recherche.correspond(textes);
}

// Adds up the active clients passed in, whatever the filters of the list.
Json quatreChiffres(const std::vector<const Json*>& actifs) {
  std::int64_t stations = 0, litres = 0, bons = 0, facture = 0, du = 0, enAttente = 0;
  std::vector<const Json*> debiteurs;
  std::vector<std::string> jours;
  std::vector<std::pair<std::string, std::string>> cheques;  // client, number
  for (const Json* c : actifs) {
    if (texteDe(*c, "genre") == "station") ++stations;
    litres += entierDe(*c, "litres");
    bons += entierDe(*c, "bons");
    facture += entierDe(*c, "facture");
    enAttente += entierDe(*c, "enAttente");
    // Only balances above zero are added, so one client's credit doesn't lower what the others
    // owe: balances of 500 and -200 give a total of 500 and a single debtor.
    if (const std::int64_t sonDu = entierDe(*c, "du"); sonDu > 0) {
      du += sonDu;
      debiteurs.push_back(c);
    }
    for (const Json& jour : c->at("mois")) jours.push_back(jour.get<std::string>());
    for (const Json& numero : c->at("cheques")) cheques.emplace_back(texteDe(*c, "nom"), numero.get<std::string>());
  }
  const auto n = static_cast<std::int64_t>(actifs.size());
  const auto periode = periodeDesBonsDuClient(jours);

  // The detail depends on the number of debtors: none keeps the text set here, one is named with
  // the label of its badge in lower case, and several are only counted.
  std::string detailDuDu(TOUT_EST_REGLE);
  if (debiteurs.size() == 1) {
    detailDuDu = nomCourt(texteDe(*debiteurs[0], "nom")) + ", " +
                 socle::unicode::enMinuscule(texteDe(debiteurs[0]->at("pastille"), "libelle"));
  } else if (debiteurs.size() > 1) {
    detailDuDu = socle::pluriel(static_cast<std::int64_t>(debiteurs.size()), "client");
  }
  Json chiffreDuDu = chiffre(DU_PAR_LES_CLIENTS, socle::formaterFrancs(du), detailDuDu);
  // The id is given only when a single client owes, in step with the detail that names it;
  // otherwise the field is null.
  chiffreDuDu["client"] = debiteurs.size() == 1 ? debiteurs[0]->at("id") : Json();

  std::string detailDesCheques(AUCUN);
  if (cheques.size() == 1) detailDesCheques = cheques[0].first + ", n° " + cheques[0].second;
  if (cheques.size() > 1) detailDesCheques = socle::pluriel(static_cast<std::int64_t>(cheques.size()), "chèque");

  return Json::array(
      {chiffre(CLIENTS, socle::formaterEntier(n),
               socle::formaterEntier(stations) + (stations > 1 ? " stations-service" : " station-service") + ", " +
                   socle::pluriel(n - stations, "industriel")),
       chiffre(periode ? std::string(VENDU) + " en " + periode->en : std::string(VENDU), socle::formaterLitres(litres),
               bonsDeLivraison(bons) + " pour " + socle::formaterFrancs(facture)),
       std::move(chiffreDuDu), chiffre(EN_ATTENTE_D_ENCAISSEMENT, socle::formaterFrancs(enAttente), detailDesCheques)});
}

Json menus(const std::vector<const Json*>& actifs, const Json& referentiel) {
  std::int64_t stations = 0;
  // Each line is paired with its station's name, which serves as the sort key and is dropped
  // afterwards. Destinations go through a map by id, so one shared by several stations appears
  // once in the menu, and one that no active client uses doesn't appear.
  std::vector<std::pair<std::string, Json>> lesStations;
  std::map<std::string, std::string> destinations;
  for (const Json* c : actifs) {
    if (texteDe(*c, "genre") == "station") ++stations;
    for (const Json& s : c->at("stations")) {
      const std::string destination = nomDeLaDestination(referentiel, texteDe(s, "destination_id"));
      destinations[std::string(texteDe(s, "destination_id"))] = destination;
      const std::string_view nom = texteDe(s, "nom");
      Json ligne = {{"valeur", s.at("id")}, {"libelle", nom},
                    {"detail", joindre({nom == texteDe(*c, "nom") ? std::string() : std::string(texteDe(*c, "nom")), destination},
                                       " · ")}};
      lesStations.emplace_back(std::string(nom), std::move(ligne));
    }
  }
  socle::trierEnFrancais(lesStations, [](const auto& s) { return s.first; });
  Json choixDesStations = Json::array();
  for (auto& [nom, ligne] : lesStations) choixDesStations.push_back(std::move(ligne));
  const auto n = static_cast<std::int64_t>(actifs.size());
  return {{"type", choixEnOrdreFrancais({{"station", "Stations (" + socle::formaterEntier(stations) + ")"},
                                         {"industriel", "Industriels (" + socle::formaterEntier(n - stations) + ")"}})},
          {"station", std::move(choixDesStations)},
          {"destination", choixEnOrdreFrancais(destinations)}};
}

Json commandesATraiterDeLaListe(const std::vector<const Json*>& actifs) {
  // The pointers look into the clients' own `aTraiter` lists, which must stay in place until the
  // sentences are written. Orders of all the clients are put together before sorting, so they
  // follow their numbers and not their clients.
  std::vector<std::pair<const Json*, const Json*>> commandes;  // the order, its client
  for (const Json* c : actifs) {
    for (const Json& commande : c->at("aTraiter")) commandes.emplace_back(&commande, c);
  }
  std::stable_sort(commandes.begin(), commandes.end(), [](const auto& a, const auto& b) {
    return parNumeroDeCommande(*a.first, *b.first) < 0;
  });
  Json liste = Json::array();
  for (const auto& [commande, client] : commandes) {
    // When one note is enough, the sentence ends with the day of receipt; otherwise it says that
    // several notes are needed, and the day is left out. The litres are those remaining on the
    // order.
    const bool seul = socle::estVrai(commande->at("unSeulBon"));
    std::string phrase = socle::formaterLitres(entierDe(*commande, "litres")) + " " +
                         referentiels::duProduit(texteDe(*commande, "produit_id"), std::nullopt);
    phrase += seul ? socle::remplacer(RECUE_LE, "{date}", socle::formaterDate(texteDe(*commande, "recu_le")))
                   : std::string(PLUSIEURS_BONS);
    liste.push_back({{"id", commande->at("id")},
                     {"seul", seul},
                     {"titre", numeroDeCommande(entierOuNulDe(*commande, "numero"), true) + " · " +
                                   std::string(texteDe(*client, "nom"))},
                     {"phrase", std::move(phrase)}});
  }
  return liste;
}

Json grilleDesDestinations(const Json& vus, const Json& referentiel) {
  const Json& frequentes = vus.at("frequentes");
  if (frequentes.empty()) return nullptr;
  // Without a whole number here, no destination is marked as a good zone: the test on the optional
  // comes first and keeps it from being read when empty.
  const std::optional<std::int64_t> perequation = socle::entierSur(socle::valeurDe(referentiel, "perequation"));
  Json lignes = Json::array();
  for (const Json& id : frequentes) {
    const std::int64_t tarif = tarifDe(referentiel, id.get<std::string>());
    lignes.push_back({{"nom", nomDeLaDestination(referentiel, id.get<std::string>())},
                      {"tarif", socle::formaterParLitre(tarif)},
                      {"bonneZone", perequation && estBonneZone(tarif, *perequation)}});
  }
  // The depot opens the subtitle only if it is a text; its separator goes with it, so nothing
  // dangles without it.
  const Json& depot = socle::valeurDe(referentiel, "depot");
  return {{"sousTitre", (depot.is_string() ? "Dépôt " + depot.get<std::string>() + " · " : std::string()) +
                            std::string(SE_CHOISIT_ICI)},
          {"lignes", std::move(lignes)}};
}

}  // namespace

// First stage: one pass over the clients gives each its figures, still unformatted. Deactivated
// clients are kept with their `actif` flag, and listeDesClients sets them apart.
Json clientsDeLaListe(const LignesDesClients& l, const Json& reseau, const Json& noms, std::string_view aujourdhui) {
  const ComptesDesLignes comptes = comptesDesLignes(l);
  const SocieteDesClients societe{l.clients,  l.stations, l.bons,  comptes.factures, l.reglements, l.commandes,
                                  l.sommiers, comptes.contrePleins, reseau, aujourdhui};
  Json clients = Json::array();
  parcourirLesClients(societe, [&](ClientParcouru& c) {
    // The client and its stations come as positions in the lists of `l`, so those lists must not
    // be reordered during the pass. Station rows are copied into the result, while the pointers
    // serve only the search texts.
    const Json& client = l.clients[c.rang];
    std::vector<const Json*> stations;
    Json sesStations = Json::array();
    for (const std::size_t i : c.stations) {
      stations.push_back(&l.stations[i]);
      sesStations.push_back(l.stations[i]);
    }
    Json cheques = Json::array();
    for (const Json& cheque : c.situation.chequesAEncaisser) cheques.push_back(texteDe(cheque, "cheque_numero"));
    Json aTraiter = Json::array();
    // Keeps just the fields that commandesATraiterDeLaListe reads. `litres` holds what remains on
    // the order, and `recu_le` comes from the column `recu_le_client`.
    for (const CommandeATraiter& commande : c.aTraiter) {
      aTraiter.push_back({{"id", commande.commande.at("id")},
                          {"numero", socle::valeurDe(commande.commande, "numero")},
                          {"litres", commande.reste},
                          {"produit_id", socle::valeurDe(commande.commande, "produit_id")},
                          {"recu_le", socle::valeurDe(commande.commande, "recu_le_client")},
                          {"unSeulBon", commande.unSeulBon}});
    }
    clients.push_back(objet({{"id", client.at("id")},
                             {"nom", texteDe(client, "nom")},
                             {"genre", texteDe(client, "genre")},
                             {"actif", socle::estVrai(socle::valeurDe(client, "actif"))},
                             {"telephone", texteDe(client, "telephone")},
                             {"proprietaire", texteDe(client, "proprietaire")},
                             {"stations", std::move(sesStations)},
                             {"textes", textesDeRecherche(client, stations, noms)},
                             {"bons", static_cast<std::int64_t>(c.situation.bons.size())},
                             {"litres", c.situation.litres},
                             {"facture", c.situation.facture},
                             {"du", c.situation.du},
                             {"enAttente", c.situation.enAttente},
                             {"cheques", std::move(cheques)},
                             {"pastille", enJson(pastilleDuSolde(c.situation))},
                             {"mois", moisDesBons(c.situation.bons)},
                             {"aTraiter", std::move(aTraiter)}}));
  });
  // Counted over all the stations and notes received, not only those of active clients. Names are
  // handed over as a function, with the id standing in for a missing name.
  const auto frequentes =
      destinationsFrequentes(l.stations, l.bons, [&](std::string_view id) { return nomDe(noms, id); });
  return objet({{"clients", std::move(clients)}, {"frequentes", frequentes}});
}

// Second stage: `vus` must have the shape that clientsDeLaListe returns, since its fields are read
// with `at`. The client pointers look into it, so it must live until the result is built.
Json listeDesClients(const Json& vus, const ChoixDeLaListeDesClients& choix, const Json& referentiel,
                     std::string_view aujourdhui, std::int64_t heure) {
  std::vector<const Json*> actifs;
  Json desactives = Json::array();
  for (const Json& c : vus.at("clients")) {
    if (socle::estVrai(c.at("actif"))) {
      actifs.push_back(&c);
    } else {
      desactives.push_back({{"id", c.at("id")}, {"nom", c.at("nom")}});
    }
  }
  const socle::Recherche recherche(choix.recherche);
  Json lignes = Json::array();
  // Months are gathered from the visible clients only. The period in the footer can therefore be
  // narrower than the one in the sales figure, which covers all active clients.
  std::vector<std::string> jours;
  for (const Json* c : actifs) {
    if (!estVisible(*c, choix, recherche)) continue;
    lignes.push_back(ligneDuClient(*c, referentiel));
    for (const Json& jour : c->at("mois")) jours.push_back(jour.get<std::string>());
  }
  // Stays null as long as one line is shown. When both a query and filters are set, the query is
  // the one named, and `effacer` is true only in that case.
  Json vide;
  if (lignes.empty()) {
    const bool cherche = !recherche.correspond(std::string_view());  // a query without words matches all
    vide = cherche ? Json{{"phrase", socle::remplacer(AUCUN_NE_CORRESPOND_A, "{recherche}", choix.recherche)}, {"effacer", true}}
                   : Json{{"phrase", AUCUN_NE_CORRESPOND_AUX_FILTRES}, {"effacer", false}};
  }
  // The count has to be taken before `lignes` is moved into the result below.
  std::string gauche = socle::pluriel(static_cast<std::int64_t>(lignes.size()), "client");
  if (const auto periode = periodeDesBonsDuClient(jours)) gauche += " · bons de livraison " + periode->de;
  const std::string droite =
      socle::remplacer(socle::remplacer(DU_AU, "{date}", socle::formaterDate(aujourdhui)), "{heure}", std::to_string(heure));
  return objet({{"chiffres", quatreChiffres(actifs)},
                {"choix", menus(actifs, referentiel)},
                {"lignes", std::move(lignes)},
                {"vide", std::move(vide)},
                {"pied", {{"gauche", std::move(gauche)}, {"droite", droite}}},
                {"aTraiter", commandesATraiterDeLaListe(actifs)},
                {"desactives", std::move(desactives)},
                {"grille", grilleDesDestinations(vus, referentiel)}});
}

}  // namespace ambrelune::marketeur
