/*
 * Builds the JSON of the phone's home, trip lists and grouped invoices from lists already read,
 * without changing them. A trip's `etape` decides which list it belongs to, its badge and the text
 * under its title. Trip rows are all made by `ligne`, and ligneDeFacture gives invoices the same
 * keys, so one card can show both. Trip lists are cut by laPage, while facturesDuTelephone does
 * its own cutting because its pages run across groups. The selections are vectors of pointers into
 * the arguments, valid only during the call.
 */
#include "transport/ecrans_du_telephone.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "marketeur/pied_de_liste.h"
#include "socle/dates.h"
#include "socle/etats.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/factures/lignes_du_calcul.h"
#include "transport/liste_chauffeurs.h"
#include "transport/mois.h"
#include "transport/mots_du_transport.h"
#include "transport/telephone.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view POINT = " · ";
constexpr std::string_view DEPOTAGE = " · dépotage";
constexpr std::string_view BON_DE_LIVRAISON_DU = " · bon de livraison du ";
constexpr std::string_view DATE_DU = " · daté du ";
constexpr std::string_view TOUS_REMIS = "Tous les bons de retour sont remis";
constexpr std::string_view AUCUNE_A_RECEVOIR = "Aucune facture à recevoir";
constexpr std::string_view BLOQUEE = " bloquée";
constexpr std::string_view BLOQUEES = " bloquées";
constexpr std::string_view PAPIERS_A_JOUR = "Papiers à jour";
constexpr std::string_view TERMINE = "Terminé";
constexpr std::string_view BON_DE_LIVRAISON = " · bon de livraison ";

// The lists' titles, in the order of ONGLETS_DES_VOYAGES_AU_TELEPHONE.
constexpr std::string_view TITRES_DES_LISTES[] = {"En cours", "À retourner", "Terminés"};

// Pairs an invoice state with its label and tone. ligneDeFacture looks the state up in the table
// below and shows the raw state when it is not there, so a new state needs an entry to get a
// proper label.
struct PastilleDeFacture {
  std::string_view etat, libelle, ton;
};
constexpr PastilleDeFacture PASTILLES_DES_FACTURES[] = {
    {"annulee", "Annulée", "at"},   {"bloquee", "Bloquée", "al"},         {"a_remettre", "À remettre", "pe"},
    {"a_recevoir", "À recevoir", "pe"}, {"payee_en_partie", "Payée en partie", "al"}, {"payee", "Payée", "ok"},
};

std::string_view etapeDe(const Json& vu) { return texteDe(vu, "etape"); }
std::string entier(std::size_t n) { return socle::formaterEntier(static_cast<std::int64_t>(n)); }

Json pastille(std::string_view libelle, std::string_view ton) { return {{"libelle", libelle}, {"ton", ton}}; }

// The label is the short name held in ETATS_DU_VOYAGE, so renaming a step in that table changes it
// here too; only the tone is chosen by the caller.
Json pastilleDeLEtape(std::string_view etape, std::string_view ton) {
  return pastille(socle::nomDEtat(socle::ETATS_DU_VOYAGE, etape).court, ton);
}

Json aAppeler(const Json& vu) {
  const Json& chauffeur = valeurDe(vu, "chauffeur");
  if (!chauffeur.is_object()) return nullptr;
  return {{"nom", valeurDe(chauffeur, "nom")}, {"telephone", valeurDe(chauffeur, "telephone")}};
}

// `appel` says whether the row offers the driver to call. Even when it is true, `chauffeur` is
// null for a trip without a driver.
Json ligne(const Json& vu, std::string sous, Json laPastille, bool appel) {
  return {{"id", valeurDe(vu, "id")},
          {"titre", valeurDe(vu, "numero_bon")},
          {"sous", std::move(sous)},
          {"pastille", std::move(laPastille)},
          {"chauffeur", appel ? aAppeler(vu) : Json(nullptr)}};
}

std::string litresDu(const Json& vu) { return socle::formaterLitres(entierDe(vu, "litres_bon")); }

// The trips under way as the home lists them: on the road, they wait for their unloading; not loaded, for
// their note's day.
Json ligneEnCours(const Json& vu) {
  // Whatever is not "en_route" is treated below as still to load, so callers must pass only trips
  // at one of these two steps, as accueilDuTelephone does.
  const std::string lieu = lieuDuDepotage(valeurDe(vu, "station"));
  if (etapeDe(vu) == "en_route")
    return ligne(vu, lieu + std::string(POINT) + litresDu(vu) + std::string(DEPOTAGE), pastilleDeLEtape("en_route", "pe"), true);
  return ligne(vu, lieu + std::string(POINT) + litresDu(vu) + std::string(BON_DE_LIVRAISON_DU) +
                       socle::formaterJourEtMois(texteDe(vu, "date_bon")),
               pastilleDeLEtape("a_charger", "at"), true);
}

// A trip as the phone's lists show it.
Json ligneDeLaListe(const Json& vu, std::string_view aujourdhui) {
  const std::string lieu = lieuDuVoyageEnListe(valeurDe(vu, "station"));
  // The place can be empty; the separator is then left out too, so that the text starts with the
  // litres.
  std::string sous = (lieu.empty() ? "" : lieu + std::string(POINT)) + litresDu(vu);
  const std::string_view etape = etapeDe(vu);
  if (etape == "en_route") return ligne(vu, std::move(sous), pastilleDeLEtape("en_route", "pe"), true);
  if (etape == "a_charger") {
    sous += std::string(DATE_DU) + socle::formaterJourEtMois(texteDe(vu, "date_bon"));
    return ligne(vu, std::move(sous), pastilleDeLEtape("a_charger", "at"), true);
  }
  if (etape == "retour_attendu") {
    // The wait runs from the unloading day or, when that was not entered, from the note's date.
    const std::string_view depuis = renseigne(vu, "depote_le") ? texteDe(vu, "depote_le") : texteDe(vu, "date_bon");
    // A date that cannot be compared counts as 0 days, and a start later than today is raised to
    // 0: unloaded three days ago gives 3, dated tomorrow gives 0 rather than -1.
    const std::int64_t jours = std::max<std::int64_t>(0, socle::joursEntre(depuis, aujourdhui).value_or(0));
    // The badge shows the days waited in place of a step name. Its colour comes from the
    // `retourEnRetard` flag on the trip, not from the days counted here.
    return ligne(vu, std::move(sous), pastille(socle::pluriel(jours, "jour"), ouiDe(vu, "retourEnRetard") ? "er" : "al"), true);
  }
  // Reached by the finished trips, which have no driver to call any more.
  return ligne(vu, std::move(sous), pastille(TERMINE, "ok"), false);
}

// A step named in none of these tests, such as a cancelled trip's, is in no list. Any tab other
// than the first two is taken as the finished trips, so the name must be checked beforehand, as
// voyagesDuTelephone does.
bool dansLaListe(std::string_view etape, std::string_view onglet) {
  if (onglet == "en_cours") return etape == "a_charger" || etape == "en_route";
  if (onglet == "a_retourner") return etape == "retour_attendu";
  return etape == "termine";
}

// Sorts as text, not by number: "B10" comes before "B9".
std::vector<std::string> enOrdre(std::vector<std::string> numeros) {
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

// The tile of the notes to invoice, on the home and under the invoices.
Json tuileAFacturer(const Json& voyages) {
  // A trip that can be invoiced goes into `prets` even if it is on the road, so no note is named
  // twice. The figure counts `prets` alone; the notes on the road only appear in the sentence.
  std::vector<std::string> prets, enRoute;
  for (const Json& vu : voyages) {
    if (ouiDe(vu, "facturable")) prets.emplace_back(texteDe(vu, "numero_bon"));
    else if (etapeDe(vu) == "en_route") enRoute.emplace_back(texteDe(vu, "numero_bon"));
  }
  return {{"valeur", entier(prets.size())},
          {"phrase", phraseDesBonsAFacturerAuTelephone(enOrdre(std::move(prets)), enOrdre(std::move(enRoute)))}};
}

std::int64_t aRecevoirDe(const Json& facture) { return entierDe(valeurDe(facture, "calcul"), "aRecevoir"); }

// Only the invoices to receive add to the sum; the blocked ones are named but not counted. With F1
// at 1 000 000, F2 at 500 000 and F3 blocked, the value is "1 500 000" and the phrase "F1, F2 · F3
// bloquée".
Json tuileARecevoir(const Json& factures) {
  std::int64_t somme = 0;
  std::vector<std::string> aRecevoir, bloquees;
  for (const Json& f : factures) {
    const std::string_view etat = texteDe(f, "etat");
    if (etat == "a_recevoir") {
      somme += aRecevoirDe(f);
      aRecevoir.emplace_back(texteDe(f, "numero"));
    } else if (etat == "bloquee") {
      bloquees.emplace_back(texteDe(f, "numero"));
    }
  }
  std::vector<std::string> morceaux;
  if (!aRecevoir.empty()) morceaux.push_back(socle::joints(aRecevoir, ", "));
  if (!bloquees.empty()) morceaux.push_back(socle::joints(bloquees, ", ") + std::string(bloquees.size() > 1 ? BLOQUEES : BLOQUEE));
  return {{"valeur", socle::formaterEntier(somme)},
          {"phrase", morceaux.empty() ? std::string(AUCUNE_A_RECEVOIR) : socle::joints(morceaux, POINT)}};
}

Json tuileDesPapiers(const Json& parc) {
  std::vector<PapiersDuCamion> camions;
  for (const Json& c : valeurDe(parc, "camions")) camions.push_back({std::string(texteDe(c, "immatriculation")), entierDe(c, "aRegler")});
  // No phrase means no paper to settle: the same optional gives both the fallback text and the
  // `alerte` flag, so the two cannot disagree.
  const auto phrase = phraseDesPapiersAReglerAuTelephone(camions);
  return {{"phrase", phrase.value_or(std::string(PAPIERS_A_JOUR))}, {"alerte", phrase.has_value()}};
}

// A page of rows that keeps the trips on the road first.
Json laPage(std::vector<const Json*> gardes, std::int64_t page, const auto& enLigne) {
  // Done before the cut, so the trips on the road fill the first page. The stable version keeps
  // the given order on each side: to load A, on the road B, to load C, on the road D becomes B, D,
  // A, C.
  std::stable_partition(gardes.begin(), gardes.end(), [](const Json* v) { return etapeDe(*v) == "en_route"; });
  const marketeur::PageDeListe p = marketeur::pageDeListe(static_cast<std::int64_t>(gardes.size()), page);
  Json lignes = Json::array();
  // `debut` is included and `fin` excluded. The answer carries the page number pageDeListe settled
  // on, not the one asked for.
  for (std::int64_t rang = p.debut; rang < p.fin; ++rang) lignes.push_back(enLigne(*gardes[static_cast<std::size_t>(rang)]));
  return {{"nombre", static_cast<std::int64_t>(gardes.size())}, {"lignes", std::move(lignes)}, {"page", p.page}, {"pages", p.pages}};
}

Json ligneDeFacture(const Json& f) {
  const Json& voyages = valeurDe(f, "voyages");
  const auto nombre = static_cast<std::int64_t>(voyages.size());
  std::string titre(texteDe(f, "numero"));
  // front() is read only when there is exactly one note; with none or several, the title gives
  // their number instead.
  titre += nombre == 1 ? std::string(BON_DE_LIVRAISON) + numeroCourtDuBon(texteDe(voyages.front(), "numero_bon"))
                       : std::string(POINT) + bonsDeLivraison(nombre);
  const std::string_view etat = texteDe(f, "etat");
  // Fallback set before the search: a state absent from the table keeps its own code as label,
  // with the tone "at".
  Json laPastille = pastille(etat, "at");
  for (const PastilleDeFacture& p : PASTILLES_DES_FACTURES) {
    if (p.etat == etat) laPastille = pastille(p.libelle, p.ton);
  }
  return {{"id", valeurDe(f, "id")},
          {"titre", std::move(titre)},
          {"sous", socle::formaterFrancs(aRecevoirDe(f))},
          {"pastille", std::move(laPastille)},
          {"chauffeur", nullptr}};
}

}  // namespace

Json accueilDuTelephone(const Json& voyages, const Json& factures, const Json& chauffeurs, const Json& parc,
                        std::string_view aujourdhui) {
  std::vector<VoyageEnCours> enCours;
  std::vector<BonARetourner> aRetourner;
  std::vector<const Json*> enRoute, aCharger;
  for (const Json& vu : voyages) {
    const std::string_view etape = etapeDe(vu);
    if (etape == "en_route" || etape == "a_charger") {
      // The flag kept with the number tells the sentence whether the trip is on the road. A trip
      // at neither of the steps tested in this loop leaves no trace in these counts or rows.
      enCours.push_back({std::string(texteDe(vu, "numero_bon")), etape == "en_route"});
      (etape == "en_route" ? enRoute : aCharger).push_back(&vu);
    } else if (etape == "retour_attendu") {
      aRetourner.push_back({std::string(texteDe(vu, "numero_bon")), jourLivreDuVoyage(vu)});
    }
  }
  // Only the list for the sentence is sorted by note number. The rows keep the order received,
  // those on the road before those to load.
  std::sort(enCours.begin(), enCours.end(), [](const auto& a, const auto& b) { return a.numero < b.numero; });
  Json lignes = Json::array();
  for (const Json* vu : enRoute) lignes.push_back(ligneEnCours(*vu));
  for (const Json* vu : aCharger) lignes.push_back(ligneEnCours(*vu));
  // Must be read before the next line, which moves the vector away.
  const std::size_t nombreARetourner = aRetourner.size();
  // Empty when there is nothing to say: the tile then shows TOUS_REMIS and `alerte` is false.
  const auto retour = phraseDesBonsARetourner(std::move(aRetourner), aujourdhui);
  const Json duAuxChauffeurs = aReglerAuxChauffeurs(chauffeurs);
  // In `voyagesEnCours`, `nombre` has to stay before `lignes`: the braces are evaluated left to
  // right and the rows are moved out by the second entry.
  return {
      {"enCours", {{"valeur", entier(enCours.size())}, {"phrase", phraseDesVoyagesEnCours(enCours)}}},
      {"aRetourner",
       {{"valeur", entier(nombreARetourner)}, {"phrase", retour.value_or(std::string(TOUS_REMIS))}, {"alerte", retour.has_value()}}},
      {"voyagesEnCours", {{"nombre", static_cast<std::int64_t>(lignes.size())}, {"lignes", std::move(lignes)}}},
      {"aFacturer", tuileAFacturer(voyages)},
      {"aRecevoir", tuileARecevoir(factures)},
      {"chauffeurs",
       {{"valeur", socle::formaterEntier(entierDe(duAuxChauffeurs, "montant"))}, {"phrase", valeurDe(duAuxChauffeurs, "phrase")}}},
      {"papiers", tuileDesPapiers(parc)},
  };
}

Json voyagesDuTelephone(const Json& voyages, std::string_view onglet, std::string_view aujourdhui, std::int64_t page) {
  const auto* const debut = std::begin(ONGLETS_DES_VOYAGES_AU_TELEPHONE);
  const auto* const trouve = std::find(debut, std::end(ONGLETS_DES_VOYAGES_AU_TELEPHONE), onglet);
  // Refusing an unknown tab here also keeps `trouve` inside the array, which the title lookup
  // below depends on.
  if (trouve == std::end(ONGLETS_DES_VOYAGES_AU_TELEPHONE)) throw std::invalid_argument("liste inconnue : " + std::string(onglet));
  std::vector<const Json*> gardes;
  for (const Json& vu : voyages) {
    if (dansLaListe(etapeDe(vu), onglet)) gardes.push_back(&vu);
  }
  Json reponse = laPage(std::move(gardes), page, [&](const Json& vu) { return ligneDeLaListe(vu, aujourdhui); });
  // The tab's position picks the title, so both arrays need the same order and length:
  // "a_retourner" is at 1 and gives "À retourner".
  reponse["titre"] = TITRES_DES_LISTES[trouve - debut];
  return reponse;
}

Json facturesDuTelephone(const Json& factures, const Json& voyages, std::string_view grouper, std::int64_t page) {
  if (grouper != "mois" && grouper != "camion") throw std::invalid_argument("groupement inconnu : " + std::string(grouper));
  // The map keeps its keys sorted, which puts the trucks by registration and the notes without a
  // truck, under "", first.
  std::map<std::string, std::vector<const Json*>> groupes;
  for (const Json& f : factures) {
    if (grouper == "mois") {
      groupes[moisDe(texteDe(f, "datee_du"))].push_back(&f);
      continue;
    }
    // The trucks of the invoice, each once: two notes carried by the same truck put the invoice in
    // that group a single time. Grouped by truck, an invoice without notes enters no group.
    std::vector<std::string> siens;
    for (const Json& v : valeurDe(f, "voyages")) {
      std::string immatriculation(texteDe(valeurDe(v, "camion"), "immatriculation"));
      if (std::find(siens.begin(), siens.end(), immatriculation) == siens.end()) siens.push_back(std::move(immatriculation));
    }
    for (const std::string& i : siens) groupes[i].push_back(&f);
  }
  // Holds pointers to the map's vectors so that the groups can be reordered without copying them;
  // `groupes` must not change from here on.
  std::vector<std::pair<std::string, const std::vector<const Json*>*>> ordre;
  for (const auto& [cle, lesFactures] : groupes) ordre.emplace_back(cle, &lesFactures);
  // Puts the latest month first, which relies on the keys of moisDe sorting as text in the order
  // of time.
  if (grouper == "mois") std::reverse(ordre.begin(), ordre.end());

  std::int64_t total = 0;
  // Counts rows, not invoices: grouped by truck, three invoices of which one has two trucks make
  // 4. The pages are cut on this total so that it matches `rang`.
  for (const auto& [cle, lesFactures] : ordre) total += static_cast<std::int64_t>(lesFactures->size());
  const marketeur::PageDeListe p = marketeur::pageDeListe(total, page);
  Json resultat = Json::array();
  std::int64_t rang = 0;
  for (const auto& [cle, lesFactures] : ordre) {
    Json lignes = Json::array();
    std::vector<std::string> etats;
    // Goes through the whole group even outside the page, because the group's tone needs each
    // state and `rang` must advance for each row. With groups of 3 and 4 and a page of 5, the
    // second group shows 2 rows here and its other 2 on the next page, with `nombre` at 4 both
    // times.
    for (const Json* f : *lesFactures) {
      etats.emplace_back(texteDe(*f, "etat"));
      if (rang >= p.debut && rang < p.fin) lignes.push_back(ligneDeFacture(*f));
      ++rang;
    }
    // A group with no row on this page is left out, title included.
    if (lignes.empty()) continue;
    resultat.push_back({{"titre", grouper == "mois" ? libelleMois(cle) : cle},
                        {"nombre", static_cast<std::int64_t>(lesFactures->size())},
                        {"ton", tonDuGroupeDeFactures(etats)},
                        {"lignes", std::move(lignes)}});
  }
  return {{"groupes", std::move(resultat)}, {"aFacturer", tuileAFacturer(voyages)}, {"total", total}, {"page", p.page}, {"pages", p.pages}};
}

}  // namespace ambrelune::transport
