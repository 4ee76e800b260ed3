/*
 * Prepares, as JSON with texts already formatted, what the equalisation screen shows: the rate, a
 * delivery simulator, the ledger by month, the paged deliveries and the State's payments. The
 * simulator works in two steps: choixDeLaSimulation builds the choices, and
 * simulationDeLaPerequation takes that same object back with the chosen value and the typed
 * volume. It also needs the rate and the year's remainder, which the heading and the ledger return
 * as raw numbers beside their texts. The ledger and the delivery list read notes by `jour`,
 * whereas the choices read `date_bon`. Nothing is stored between calls.
 */
#include "marketeur/argent/ecran_de_la_perequation.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/lectures_de_l_argent.h"
#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/bons/chiffres_du_bon.h"
#include "marketeur/clients/stations.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/situations/situations.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PHRASE_DE_L_EN_TETE =
    "{péréquation} GNF par litre en réseau, quelle que soit la destination ; le transport, lui, se paie au tarif de la destination.";
constexpr std::string_view POINT = " · ";
constexpr std::string_view TARIF = " · tarif ";
// These prefixes keep a station and a destination apart in `valeur` even if their ids are equal,
// and `depart` must be built with the same ones to match a choice.
constexpr std::string_view CHOIX_DE_STATION = "station:";
constexpr std::string_view CHOIX_DE_DESTINATION = "destination:";
constexpr std::string_view VOLUME_ILLISIBLE = "Le volume s'écrit en litres, plus grand que zéro.";
constexpr std::string_view FOIS = " × ";
// The zone picks one of these two sentences. The wording carries the direction, so the amount goes
// in without a sign.
constexpr std::string_view VOUS_LAISSE = "Cette livraison vous laisse {résultat} GNF de péréquation une fois le transport payé.";
constexpr std::string_view VOUS_COUTE = "Cette livraison vous coûte {résultat} GNF de transport que la péréquation ne couvre pas.";
constexpr std::string_view APRES = "Après cette livraison, {phrase} {montant} GNF depuis janvier.";
constexpr std::string_view DEPUIS_JANVIER = "Depuis janvier ";
using mots_de_l_argent::BON;
using mots_de_l_argent::BONS;
using mots_de_l_argent::TOTAL;
constexpr std::string_view LE_BON = "Le bon de livraison ";
constexpr std::string_view COMPTERA = ", {litres} vers {destination}, comptera {résultat} GNF une fois imprimé.";
constexpr std::string_view RECU = "Reçu de l'État";
constexpr std::string_view VERSE = "Versé à l'État";
constexpr std::string_view LE = " le ";
using mots_de_l_argent::GNF;
constexpr std::string_view ANNULE = "annulé : ";

// The index holds views and pointers into the lines, which must outlive it and stay in place. On a
// duplicate id the first line is kept, because emplace does not overwrite.
template <typename Lignes>
std::map<std::string_view, const Json*> parId(const Lignes& lignes) {
  std::map<std::string_view, const Json*> index;
  for (const Json& l : lignes) index.emplace(texteDe(l, "id"), &l);
  return index;
}

const Json* trouver(const std::map<std::string_view, const Json*>& index, std::string_view id) {
  const auto trouve = index.find(id);
  return trouve == index.end() ? nullptr : trouve->second;
}

std::string tarifDe(std::string_view destination, std::int64_t tarif) {
  return std::string(destination) + std::string(TARIF) + socle::formaterParLitre(tarif);
}

// The first letter in lower case: "L'État vous doit" → "l'État vous doit".
std::string sansMajuscule(std::string phrase) {
  // Only a plain A to Z is lowered. An accented capital starts with a UTF-8 byte outside that
  // range and is left whole.
  if (!phrase.empty() && phrase[0] >= 'A' && phrase[0] <= 'Z') phrase[0] = static_cast<char>(phrase[0] - 'A' + 'a');
  return phrase;
}

Json montantDetaille(std::string detail, std::int64_t montant) {
  return {{"detail", std::move(detail)}, {"montant", socle::formaterEntier(montant)}};
}

}  // namespace

Json enTeteDeLaPerequation(const Json& structures, std::string_view aujourdhui) {
  // The rate comes from the petrol structure of the network regime. With none in force it is 0,
  // which simulationDeLaPerequation takes as a reason to give no result.
  const Json* essence = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, referentiels::ESSENCE, aujourdhui);
  const std::int64_t perequation = essence ? entierDe(*essence, "perequation_transport") : 0;
  return {{"perequation", perequation},
          {"parLitre", socle::formaterParLitre(perequation)},
          {"phrase", socle::remplacer(PHRASE_DE_L_EN_TETE, "{péréquation}", socle::formaterParLitre(perequation))}};
}

Json choixDeLaSimulation(const Json& bons, const Json& stations, const Json& clients, const Json& destinations,
                         const Json& depots) {
  const auto destinationsParId = parId(destinations);
  const auto clientsParId = parId(clients);
  const auto depotsParId = parId(depots);
  std::vector<std::string_view> choisies;  // the destinations of the choices, each once
  std::set<std::string_view> vues;
  // The set filters repeats while the vector keeps the order of first use, so the destination
  // views follow the order of the choices.
  const auto retenir = [&](std::string_view id) {
    if (vues.insert(id).second) choisies.push_back(id);
  };

  struct DeStation {
    std::string libelle;
    Json choix;
  };
  std::vector<DeStation> deStations;
  for (const Json& s : stations) {
    const Json* destination = trouver(destinationsParId, texteDe(s, "destination_id"));
    const Json* client = trouver(clientsParId, texteDe(s, "client_id"));
    // Both pointers are dereferenced below, so a station whose client or destination is not found
    // is passed over along with the inactive ones.
    if (!stationActive(s) || !destination || !client) continue;
    const std::string_view nomDuClient = texteDe(*client, "nom"), nomDeLaStation = texteDe(s, "nom");
    std::string libelle(nomDuClient);
    // A station named like its client is not repeated: the label reads "Client · Destination"
    // instead of "Client, Station · Destination".
    if (nomDeLaStation != nomDuClient) libelle += ", " + std::string(nomDeLaStation);
    libelle += std::string(POINT) + std::string(texteDe(*destination, "nom"));
    retenir(texteDe(*destination, "id"));
    deStations.push_back({libelle,
                          {{"valeur", std::string(CHOIX_DE_STATION) + std::string(texteDe(s, "id"))},
                           {"libelle", libelle},
                           {"destinationId", texteDe(*destination, "id")},
                           {"clientId", texteDe(*client, "id")},
                           {"stationId", texteDe(s, "id")}}});
  }
  // Sorting happens while the label is still beside its choice; the JSON objects are then moved
  // out in that order, ahead of the bare destinations.
  socle::trierEnFrancais(deStations, [](const DeStation& d) { return d.libelle; });
  Json choix = Json::array();
  for (DeStation& d : deStations) choix.push_back(std::move(d.choix));

  // An id missing from the destinations stands for its own name, so ranking the frequent ones by
  // name still has a text to work with.
  const auto nomDe = [&](std::string_view id) {
    const Json* d = trouver(destinationsParId, id);
    return std::string(d ? texteDe(*d, "nom") : id);
  };
  for (const std::string& id : destinationsDeLaSimulation(bons, destinationsFrequentes(stations, bons, nomDe))) {
    const Json* destination = trouver(destinationsParId, id);
    if (!destination) continue;
    // The id is taken from the destination row, not from the loop's string: `choisies` keeps
    // views, and the list being looped over is gone when they are read further down.
    retenir(texteDe(*destination, "id"));
    choix.push_back({{"valeur", std::string(CHOIX_DE_DESTINATION) + id},
                     {"libelle", tarifDe(texteDe(*destination, "nom"), entierDe(*destination, "tarif"))},
                     {"destinationId", id},
                     {"clientId", nullptr},
                     {"stationId", nullptr}});
  }

  // The latest note, as destinationsDeLaSimulation orders them.
  const Json* dernier = nullptr;
  // Pairs compare the date first, then the number. A note without a number ranks below a numbered
  // one of the same day, and on a full tie the first note met is kept.
  std::pair<std::string_view, std::optional<std::int64_t>> plusRecent;
  for (const Json& b : bons) {
    std::pair ici(texteDe(b, "date_bon"), entierOuNulDe(b, "numero"));
    if (!dernier || ici > plusRecent) {
      dernier = &b;
      plusRecent = ici;
    }
  }
  // The first choice is the default, or null when there is none. The latest note's destination
  // replaces it if it is known, and always as a bare destination, never as the station delivered.
  Json depart = choix.empty() ? Json() : choix[0]["valeur"];
  if (dernier && trouver(destinationsParId, texteDe(*dernier, "destination_id"))) {
    depart = std::string(CHOIX_DE_DESTINATION) + std::string(texteDe(*dernier, "destination_id"));
  }

  Json vuesDesDestinations = Json::array();
  for (const std::string_view id : choisies) {
    // The dereference holds because retenir was given only ids of rows found in this index.
    const Json& d = *trouver(destinationsParId, id);
    std::string sous = tarifDe(texteDe(d, "nom"), entierDe(d, "tarif"));
    if (const Json* depot = trouver(depotsParId, texteDe(d, "depot_id"))) {
      sous += std::string(POINT) + std::string(texteDe(*depot, "nom"));
    }
    vuesDesDestinations.push_back(
        {{"id", id}, {"nom", texteDe(d, "nom")}, {"tarif", entierDe(d, "tarif")}, {"sous", std::move(sous)}});
  }
  // Without any note the volume starts at 0, which volumeSimule refuses, so the simulation asks
  // for a volume until one is typed.
  return {{"choix", std::move(choix)},
          {"destinations", std::move(vuesDesDestinations)},
          {"depart", std::move(depart)},
          {"volume", socle::formaterEntier(dernier ? entierDe(*dernier, "quantite_litres") : 0)}};
}

// The four parts of the answer are independent. An unreadable volume gives the error and no
// result, an unknown choice gives no error but leaves the other parts null, and a station choice
// prepares an order even when the rate is 0.
Json simulationDeLaPerequation(const Json& choix, std::string_view choisi, std::string_view volume,
                               std::int64_t perequation, std::int64_t resteDeLAnnee) {
  const Json& lesChoix = socle::valeurDe(choix, "choix");
  const Json& lesDestinations = socle::valeurDe(choix, "destinations");
  // Choices carry only a destination id; the tariff and the name are looked up in the list
  // returned with them. An id missing there gives null, which both callers test.
  const auto destinationDe = [&](const Json& c) -> const Json* {
    const auto d = std::find_if(lesDestinations.begin(), lesDestinations.end(),
                                [&](const Json& v) { return texteDe(v, "id") == texteDe(c, "destinationId"); });
    return d == lesDestinations.end() ? nullptr : &*d;
  };
  const auto leChoix = std::find_if(lesChoix.begin(), lesChoix.end(), [&](const Json& c) { return texteDe(c, "valeur") == choisi; });
  const Json* destination = leChoix == lesChoix.end() ? nullptr : destinationDe(*leChoix);
  const std::optional<std::int64_t> litres = volumeSimule(volume);
  Json resultat;
  // A rate of 0 means that no structure is in force, so no figures are shown rather than a
  // delivery that seems to earn nothing from the State.
  if (destination && litres && perequation > 0) {
    const std::int64_t tarif = entierDe(*destination, "tarif");
    const SimulationDeLivraison s = simulerLivraison(*litres, tarif, perequation);
    const std::string deLitres = socle::formaterLitres(*litres) + std::string(FOIS);
    Json comparaison;
    // A comparison is made only when the delivery is outside the good zone. It stops at the first
    // other destination inside it, not the best one. As destinationsDeLaSimulation puts those of
    // recent notes first, the example tends to be a familiar place.
    if (!s.bonneZone) {
      for (const Json& c : lesChoix) {
        // Station choices are skipped because their destination may also stand in the list by
        // itself, and the chosen destination cannot be compared with itself.
        if (renseigne(c, "stationId") || texteDe(c, "destinationId") == texteDe(*destination, "id")) continue;
        const Json* d = destinationDe(c);
        if (!d || !estBonneZone(entierDe(*d, "tarif"), perequation)) continue;
        const SimulationDeLivraison autre = simulerLivraison(*litres, entierDe(*d, "tarif"), perequation);
        comparaison = {{"destination", texteDe(*d, "nom")},
                       {"detail", deLitres + "(" + socle::formaterParLitre(perequation) + " − " +
                                      socle::formaterParLitre(entierDe(*d, "tarif")) + ")"},
                       {"resultat", signe(autre.resultat) + std::string(GNF)}};
        break;
      }
    }
    // The simulated result is added to the year's remainder before its direction is worded: 500
    // 000 with a result of −200 000 leaves 300 000, and −600 000 would turn the remainder negative
    // and may change the phrase.
    const SensDuReste apres = sensDuReste(resteDeLAnnee + s.resultat);
    // The signed figure and the sentence say the same thing twice, so abs removes the sign from
    // the sentence alone. The phrase about the year loses its capital because it falls after a
    // comma.
    resultat = {{"etatPaiera", montantDetaille(deLitres + socle::formaterParLitre(perequation), s.etatPaiera)},
                {"transport", montantDetaille(deLitres + socle::formaterParLitre(tarif), s.transport)},
                {"bonneZone", s.bonneZone},
                {"resultat", signe(s.resultat)},
                {"phrase", socle::remplacer(s.bonneZone ? VOUS_LAISSE : VOUS_COUTE, "{résultat}",
                                     socle::formaterEntier(std::abs(s.resultat)))},
                {"comparaison", std::move(comparaison)},
                {"apres", socle::remplacer(socle::remplacer(APRES, "{phrase}", sansMajuscule(apres.phrase)), "{montant}",
                                    socle::formaterEntier(apres.montant))}};
  }
  Json commande;
  // Only a station choice names both a client and a station, which an order needs. The quantity is
  // plain digits without separators, or null while the volume cannot be read.
  if (leChoix != lesChoix.end() && renseigne(*leChoix, "stationId")) {
    commande = {{"client", socle::valeurDe(*leChoix, "clientId")},
                {"station", socle::valeurDe(*leChoix, "stationId")},
                {"quantite", litres ? Json(std::to_string(*litres)) : Json()}};
  }
  return {{"sous", destination ? socle::valeurDe(*destination, "sous") : Json()},
          {"erreur", litres ? Json() : Json(VOLUME_ILLISIBLE)},
          {"resultat", std::move(resultat)},
          {"commande", std::move(commande)}};
}

Json livreDeLaPerequation(const Json& bons, const Json& paiements, const socle::Periode& periode,
                          std::string_view aujourdhui) {
  std::set<std::string_view> avecDesBons;
  // The first seven characters of the day are its year and month, the key used for months
  // throughout.
  for (const Json& b : bons) avecDesBons.insert(texteDe(b, "jour").substr(0, 7));
  std::vector<std::string> mois = moisDeLaPeriode(periode, {avecDesBons.begin(), avecDesBons.end()}, aujourdhui);
  // The reversal must come before `colonnes` is built, since that set holds views of these strings
  // and moving them afterwards would spoil it. It also decides which month is `mois.front()`
  // below.
  std::reverse(mois.begin(), mois.end());
  const std::string annee = anneeDeLaPeriode(periode, aujourdhui);

  // Only the notes of the year or of a column count.
  const std::set<std::string_view> colonnes(mois.begin(), mois.end());
  std::vector<OperationDatee> operations;
  std::vector<std::string> horsZone;
  std::set<std::string_view> horsZoneVues;
  for (const Json& b : bons) {
    const std::string_view jour = texteDe(b, "jour");
    const bool dUneColonne = colonnes.contains(jour.substr(0, 7));
    // A column may lie outside the year, for instance December in a period that runs into January.
    // Its notes are kept for the column, and those of the year are kept for the yearly total even
    // without a column.
    if (!dUneColonne && !jour.starts_with(annee)) continue;
    operations.push_back(operationDatee(b));
    const std::string_view destination = texteDe(b, "destination_nom");
    // The insertion comes last in the condition on purpose: a destination is marked as seen only
    // once the month and the zone match. The names collected are those of the first column alone,
    // each once, for the note under the ledger.
    if (!mois.empty() && jour.starts_with(mois.front()) && !operations.back().operation.bonneZone &&
        horsZoneVues.insert(destination).second) {
      horsZone.emplace_back(destination);
    }
  }
  std::vector<PaiementDeLEtat> reglements;
  reglements.reserve(paiements.size());
  for (const Json& p : paiements) reglements.push_back(paiementDeLEtatDe(p));
  // Payments are handed over whole, without the filter applied to the notes above.
  const CumulDeLaPerequation cumul = cumulDeLaPerequation(operations, reglements, mois, annee);

  Json vues = Json::array();
  for (const ColonneDuCumul& c : cumul.colonnes) {
    // Transport is negated so that it reads as a deduction beside what the State owes.
    // `soldeNegatif` spares the screen from reading the sign back out of a text.
    vues.push_back({{"mois", c.mois},
                    {"nom", c.nom},
                    {"due", socle::formaterEntier(c.due)},
                    {"transport", socle::formaterEntier(-c.transport)},
                    {"solde", signe(c.solde)},
                    {"soldeNegatif", c.solde < 0},
                    {"regle", signe(c.regle)},
                    {"reste", signe(c.reste)}});
  }
  const SensDuReste sens = sensDuReste(cumul.annee.reste);
  // The title and the tone follow the year's remainder, not that of a column. `reste` stays a raw
  // number here so that it can be calculated with, while the one under "annee" is a signed text.
  return {{"titre", sens.phrase},
          {"ton", sens.ton ? Json(*sens.ton) : Json()},
          {"reste", cumul.annee.reste},
          {"colonnes", std::move(vues)},
          {"annee",
           {{"titre", std::string(DEPUIS_JANVIER) + cumul.annee.annee},
            {"solde", signe(cumul.annee.solde)},
            {"soldeNegatif", cumul.annee.solde < 0},
            {"regle", signe(cumul.annee.regle)},
            {"reste", signe(cumul.annee.reste)}}},
          {"note", noteDuCumul(cumul, reglements, horsZone)}};
}

// Filters the notes, totals them by month, then cuts out one page. The notes must arrive ordered
// by day, because nothing here sorts them and a month is recognised as a run of neighbouring
// lines.
Json livraisonsDeLaPerequation(const Json& bons, const Json& produits, const ChoixDesLivraisons& choix,
                               std::int64_t page, const Json& prevus) {
  const socle::Recherche recherche(choix.recherche);
  std::vector<const Json*> gardes;
  for (const Json& b : bons) {
    if (!socle::dansLaPeriode(texteDe(b, "jour"), choix.periode)) continue;
    const bool bonneZone = ouiDe(socle::valeurDe(b, "operation"), "bonneZone");
    // Any zone other than "bonne" or "hors" lets both through.
    if ((choix.zone == "bonne" && !bonneZone) || (choix.zone == "hors" && bonneZone)) continue;
    const std::string textes[] = {std::string(texteDe(b, "numeroComplet")), std::string(texteDe(b, "client_nom")),
                                  std::string(texteDe(b, "station_nom")), std::string(texteDe(b, "destination_nom"))};
    if (recherche.correspond(textes)) gardes.push_back(&b);
  }
  // The other order is obtained by reversing the list received, which keeps each month in one run.
  if (choix.ancien) std::reverse(gardes.begin(), gardes.end());

  struct DuMois {
    std::string cle;
    std::int64_t bons = 0, litres = 0, due = 0, transport = 0, solde = 0;
    std::size_t dernier = 0;  // the rank of its last line
  };
  std::vector<DuMois> mois;
  std::vector<std::size_t> rangDuMois;
  rangDuMois.reserve(gardes.size());
  // Totals are made over the kept lines before paging, so a month spread over two pages shows the
  // same figures on both.
  for (std::size_t i = 0; i < gardes.size(); ++i) {
    std::string cle(texteDe(*gardes[i], "jour").substr(0, 7));
    // Only the last month is compared, so a month that came back after another would open a second
    // group.
    if (mois.empty() || mois.back().cle != cle) mois.push_back({std::move(cle)});
    DuMois& m = mois.back();
    const Json& o = socle::valeurDe(*gardes[i], "operation");
    ++m.bons;
    m.litres += entierDe(o, "litres");
    m.due += entierDe(o, "due");
    m.transport += entierDe(o, "transport");
    m.solde += entierDe(o, "perequation");
    m.dernier = i;
    rangDuMois.push_back(mois.size() - 1);
  }

  const NomsDesProduits noms(produits);
  const PageDeListe tranche = pageDeListe(static_cast<std::int64_t>(gardes.size()), page);
  Json groupes = Json::array();
  std::optional<std::size_t> courant;
  const auto fermer = [&] {
    const DuMois& m = mois[*courant];
    if (m.dernier >= static_cast<std::size_t>(tranche.fin)) return;
    groupes.back()["total"] = {{"titre", std::string(TOTAL) + socle::deLeMois(m.cle)},
                               {"litres", socle::formaterLitres(m.litres)},
                               {"due", socle::formaterEntier(m.due)},
                               {"transport", socle::formaterEntier(-m.transport)},
                               {"resultat", signe(m.solde)},
                               {"negatif", m.solde < 0}};
  };
  for (auto i = static_cast<std::size_t>(tranche.debut); i < static_cast<std::size_t>(tranche.fin); ++i) {
    // An empty optional differs from any rank, so the first line of the page opens a group even in
    // the middle of a month.
    if (courant != rangDuMois[i]) {
      // The previous month must be closed before `courant` changes and before a new group is
      // added, since fermer writes into the last group.
      if (courant) fermer();
      courant = rangDuMois[i];
      const DuMois& m = mois[*courant];
      // The heading counts the notes and litres of the whole month, including lines that fall on
      // other pages.
      groupes.push_back({{"mois", m.cle},
                         {"titre", socle::moisAvecAnnee(m.cle) + std::string(POINT) + socle::pluriel(m.bons, BON, BONS) +
                                       std::string(POINT) + socle::formaterLitres(m.litres)},
                         {"lignes", Json::array()},
                         {"total", nullptr}});
    }
    const Json& b = *gardes[i];
    const Json& o = socle::valeurDe(b, "operation");
    groupes.back()["lignes"].push_back(
        {{"id", texteDe(b, "id")},
         {"numero", texteDe(b, "numeroComplet")},
         {"jour", socle::formaterDate(texteDe(b, "jour"))},
         {"client", clientDuBon(b)},
         {"destination", tarifDe(texteDe(b, "destination_nom"), entierDe(b, "tarif_destination"))},
         {"litres", socle::formaterLitres(entierDe(o, "litres"))},
         {"produit", noms.nom(texteDe(b, "produit_id"))},
         {"due", socle::formaterEntier(entierDe(o, "due"))},
         {"transport", socle::formaterEntier(-entierDe(o, "transport"))},
         {"resultat", signe(entierDe(o, "perequation"))},
         {"bonneZone", ouiDe(o, "bonneZone")}});
  }
  // The loop closes a month only on meeting the next one, so the last is closed here. An empty
  // page has no group and nothing to close.
  if (courant) fermer();

  Json prevu;
  // Only the first expected delivery is worded, and it enters neither the count nor the totals.
  // The sentence is cut around the number, so the screen can show `numero` on its own between
  // `avant` and `apres`.
  if (!prevus.empty()) {
    const Json& p = prevus[0];
    const Json& o = socle::valeurDe(p, "operation");
    std::string apres = socle::remplacer(COMPTERA, "{litres}", socle::formaterLitres(entierDe(p, "litres")));
    apres = socle::remplacer(apres, "{destination}", texteDe(p, "destinationNom"));
    prevu = {{"avant", LE_BON},
             {"numero", texteDe(p, "numeroComplet")},
             {"commandeId", texteDe(p, "commandeId")},
             {"apres", socle::remplacer(apres, "{résultat}", signe(entierDe(o, "perequation")))}};
  }
  // `nombre` counts the lines kept by the filters, not those of the page.
  return {{"nombre", gardes.size()},
          {"page", tranche.page},
          {"pages", tranche.pages},
          {"mois", std::move(groupes)},
          {"prevu", std::move(prevu)}};
}

Json reglementsDeLEtat(const Json& paiements) {
  Json vus = Json::array();
  for (const Json& p : paiements) {
    // Any direction other than "verse" is worded as money received from the State.
    std::string texte = std::string(texteDe(p, "sens") == "verse" ? VERSE : RECU) + std::string(LE) +
                        socle::formaterDate(texteDe(p, "date_paiement")) + std::string(POINT) +
                        socle::formaterEntier(entierDe(p, "montant")) + std::string(GNF);
    if (renseigne(p, "objet")) texte += std::string(POINT) + std::string(texteDe(p, "objet"));
    // A cancelled payment stays in the list with its reason beside it. `annule` is null for the
    // others, which is how the screen can tell them apart.
    vus.push_back({{"id", texteDe(p, "id")},
                   {"texte", std::move(texte)},
                   {"montant", socle::formaterEntier(entierDe(p, "montant"))},
                   {"annule", renseigne(p, "annule_le")
                                  ? Json(std::string(ANNULE) + std::string(texteDe(p, "annule_motif")))
                                  : Json()}});
  }
  return vus;
}

}  // namespace ambrelune::marketeur
