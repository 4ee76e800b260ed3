/*
 * Builds the situations screen as one JSON value, in two steps. donneesDesSituations walks the
 * clients, ranks their invoices, computes the notes' operations and packs the sorted notes as raw
 * bytes beside their texts. ecranDesSituations unpacks them with bonsComptesDesDonnees, works out
 * the chosen period and hands the results to one helper per block, which turns figures into worded
 * text. Notes point to their texts, invoice and source row by rank, so the rows given to the
 * second step must be in the order the first step saw.
 */
#include "marketeur/situations/ecran_des_situations.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/lectures_de_l_argent.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/situations/situations.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/objet.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterEntier;
using socle::pluriel;
using socle::remplacer;

// The names in braces are filled by remplacer and must be spelled the same here and at the call,
// accents included.
constexpr std::string_view ARRETEE = "{date}, {hh} h";
constexpr std::string_view SITUATION_DE = "Situation {période}";
constexpr std::string_view IMPRIMEE_LE = "Imprimée le {arrêtée}";
constexpr std::string_view ENTETE_DE_LA_FEUILLE = "{entête} · Situation {période}";
constexpr std::string_view FICHIER = "Situation {période}.xlsx";
constexpr std::string_view FEUILLE = "Situation";

constexpr std::string_view BON_DE_LIVRAISON = "bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";
constexpr std::string_view VENDU = "Vendu, {phrase}";
constexpr std::string_view BONS_ET_VENTES = "{bons}, {ventes} GNF de ventes";
constexpr std::string_view RESULTAT_DU_MOIS = "Résultat {de}";
constexpr std::string_view RESULTAT_DE_LA_PERIODE = "Résultat, {phrase}";
constexpr std::string_view AU_JOUR = "Au {jj/mm}";
constexpr std::string_view MOIS_CLOS = "Mois clos";
constexpr std::string_view ET_LE_MOIS_PRECEDENT = "{fin} · {mois} : {résultat}";
constexpr std::string_view CHARGES_COMPRISES = "Au {jj/mm}, charges comprises";
constexpr std::string_view PEREQUATION = "Péréquation";
constexpr std::string_view DEPUIS_JANVIER = "{phrase}, depuis janvier {année}";
constexpr std::string_view ESSENCE_EN_SOMMIERS = "Essence en sommiers";
constexpr std::string_view GASOIL = "Gasoil : {litres}";
constexpr std::string_view SOUS_LE_SEUIL = ", sous le seuil";

constexpr std::string_view DESTINATIONS_ET_BONS = "{destinations} · {bons}";
constexpr std::string_view CLIENTS_ET_BONS = "{clients} · {bons}";
constexpr std::string_view BONNE_ZONE_SOUS = "Bonne zone : tarif sous la péréquation de {montant}";
// Stands in for the rate in the subtitle when the period has no note to read it from. Rates are in
// hundredths of a franc: 55'000 / 100 = 550.
constexpr std::int64_t PEREQUATION_SANS_BON = 55'000;  // 550 francs the litre
constexpr std::string_view BONNE_ZONE = "Bonne zone";
constexpr std::string_view HORS_BONNE_ZONE = "Hors bonne zone";
constexpr std::string_view TARIF = "tarif {montant}";

constexpr std::string_view SITUATION_DU_MOIS = "Situation du mois";
constexpr std::string_view SITUATION_PAR_MOIS = "Situation par mois et situation globale";
constexpr std::string_view SITUATION_GLOBALE = "Situation globale";
constexpr std::string_view ARRETEE_AU =
    "Arrêtée au {arrêtée} · chaque bon de livraison compte dans le mois où il est émis";
constexpr std::string_view PIED_DU_MOIS = "Résultat du mois";
constexpr std::string_view PIED = "Résultat";

constexpr std::string_view ENCAISSE_SOUS =
    "L'encaissé {de} ; le dû, ce qui attend d'être encaissé et ce qui reste à "
    "facturer, au {arrêtée}";
constexpr std::string_view DE_LA_PERIODE = "de la période";
constexpr std::string_view ENCAISSE = "Encaissé";
constexpr std::string_view CHEQUES = "chèques {n}";
constexpr std::string_view VIREMENTS = "virements {n}";
constexpr std::string_view ESPECES = "espèces {n}";
constexpr std::string_view RIEN_ENCAISSE = "rien encaissé";
constexpr std::string_view DU = "Dû";
constexpr std::string_view CE_QUE_LES_FACTURES = "ce que les factures laissent à payer";
constexpr std::string_view EN_ATTENTE = "En attente d'encaissement";
constexpr std::string_view CHEQUES_RECUS = "chèques reçus, pas encore encaissés";
constexpr std::string_view A_FACTURER = "À facturer";
constexpr std::string_view BONS_IMPRIMES = "bons de livraison imprimés, sur aucune facture";
constexpr std::string_view A_RENDRE = "À rendre ou à imputer";
constexpr std::string_view AVANCES_ET_CONTRE_PLEINS = "avances des clients et contre-pleins retenus aux transporteurs";

constexpr std::string_view LE_PLUS_RECENT = "{période}, le plus récent d'abord";
// Ends with its separator because what the client still owes comes apart, in the field `reste`.
constexpr std::string_view RESUME_DU_CLIENT = "{bons} · {litres} · {ventes} · ";

constexpr std::string_view AU_ARRETEE = "Au {arrêtée}";
constexpr std::string_view SOMMIERS_OUVERTS = "{produit} · {sommiers} {ouverts}";

constexpr std::string_view AU_MOIS = "{au} · {litres}";
constexpr std::string_view ANNEE_DU_CUMUL = "Depuis janvier {année}, péréquation moins transport";
constexpr std::string_view REGLE_AVEC_L_ETAT = "Réglé avec l'État";

// A figure as the page shows it: its text, and whether it is below zero (shown in the error colour).
Json chiffre(std::string texte, std::int64_t valeur) { return {{"texte", std::move(texte)}, {"negatif", valeur < 0}}; }
Json entier(std::int64_t valeur) { return chiffre(formaterEntier(valeur), valeur); }
// The qualified name reaches the function of the enclosing namespace that gives the text; a plain
// call would find this helper itself and recurse. Further down, plain `signe` means this helper.
Json signe(std::int64_t valeur) { return chiffre(marketeur::signe(valeur), valeur); }

std::string bonsDeLivraison(std::int64_t n) { return pluriel(n, BON_DE_LIVRAISON, BONS_DE_LIVRAISON); }

std::string jourMois(std::string_view jour) { return socle::formaterJourEtMois(jour); }

// The non-cancelled charges as (month, amount).
std::vector<ChargeDuMois> chargesDuMois(const Json& charges) {
  // One entry per charge, so a month with three charges appears three times; summing is left to
  // the computation of the situation.
  std::vector<ChargeDuMois> parMois;
  for (const Json& c : charges) {
    if (!renseigne(c, "annule_le"))
      parMois.push_back({std::string(texteDe(c, "moisDeLaCharge")), entierDe(c, "montant")});
  }
  return parMois;
}

// A tile starts without alert, and without link unless one is given; the caller raises the alert
// afterwards.
Json tuile(std::string titre, Json valeur, std::string_view unite, std::string sous, Json lien = nullptr) {
  return {{"titre", std::move(titre)}, {"valeur", std::move(valeur)}, {"unite", unite},
          {"sous", std::move(sous)},   {"lien", std::move(lien)},     {"alerte", false}};
}

// Gives four tiles in a fixed order: sales, result, equalisation, sommiers. For a month period
// `mois` must hold that month first, as it is read without a test.
Json tuiles(const BonsComptes& bons, const BonsDuCompte& duPeriode, const std::vector<ChargeDuMois>& charges,
            const socle::Periode& periode, const std::vector<std::string>& mois, const SituationDeLaPeriode& situation,
            const SensDuReste& reste, std::string_view annee, const std::vector<GroupeDeSommiersOuverts>& sommiers,
            std::string_view aujourdhui) {
  const std::string phrase = phraseDesMois(mois);
  // The sales tile adds up the notes of the period alone, whereas the result tile below also needs
  // `bons`, the full set.
  std::int64_t litres = 0, ventes = 0;
  for (const BonCompte* b : duPeriode) {
    litres += b->quantite_litres;
    ventes += b->operation.vente;
  }
  Json vendu =
      tuile(remplacer(VENDU, "{phrase}", phrase), entier(litres), "L",
            remplacer(remplacer(BONS_ET_VENTES, "{bons}", bonsDeLivraison(static_cast<std::int64_t>(duPeriode.size()))),
                      "{ventes}", formaterEntier(ventes)));

  const bool unMois = periode.genre == socle::GenrePeriode::mois;
  // The overall column when there is one, else the first. A situation without an overall column
  // must therefore hold at least one column, or front() has nothing to read.
  const ColonneDeSituation& colonne = situation.globale ? *situation.globale : situation.colonnes.front();
  const std::string auJour = remplacer(AU_JOUR, "{jj/mm}", jourMois(aujourdhui));
  std::string titre, sous;
  if (unMois) {
    const std::string& leMois = mois.front();
    const std::string precedent = socle::moisPrecedent(leMois);
    // The month before lies outside the period, so its result is computed afresh from the full set
    // of notes; `duPeriode` would leave it without any.
    const ColonneDeSituation avant = situationDesMois(bons, charges, {precedent}, aujourdhui).front();
    titre = remplacer(RESULTAT_DU_MOIS, "{de}", socle::deLeMois(leMois));
    // The current month is dated to today; another month reads as closed. Months are yyyy-mm, so
    // "-01" is added to make a day that nomDuMois can read: "2025-12" becomes "2025-12-01".
    sous = remplacer(remplacer(remplacer(ET_LE_MOIS_PRECEDENT, "{fin}",
                                         leMois == socle::moisDuJour(aujourdhui) ? auJour : std::string(MOIS_CLOS)),
                               "{mois}", socle::nomDuMois(precedent + "-01")),
                     "{résultat}", formaterEntier(avant.resultat));
  } else {
    titre = remplacer(RESULTAT_DE_LA_PERIODE, "{phrase}", phrase);
    sous = remplacer(CHARGES_COMPRISES, "{jj/mm}", jourMois(aujourdhui));
  }
  Json resultat = tuile(std::move(titre), entier(colonne.resultat), "GNF", std::move(sous), "charges");

  Json perequation =
      tuile(std::string(PEREQUATION), entier(reste.montant), "GNF",
            remplacer(remplacer(DEPUIS_JANVIER, "{phrase}", reste.phrase), "{année}", annee), "perequation");

  // A product without a group of open sommiers keeps 0 litres and raises no alert. Groups of other
  // products are passed over.
  std::int64_t essence = 0, gasoil = 0;
  bool gasoilBas = false;
  for (const GroupeDeSommiersOuverts& g : sommiers) {
    if (g.produit_id == referentiels::ESSENCE) essence = g.total;
    if (g.produit_id == referentiels::GASOIL) {
      gasoil = g.total;
      gasoilBas = g.basSousLeSeuil;
    }
  }
  std::string duGasoil = remplacer(GASOIL, "{litres}", socle::formaterLitres(gasoil));
  if (gasoilBas) duGasoil += SOUS_LE_SEUIL;
  Json desSommiers = tuile(std::string(ESSENCE_EN_SOMMIERS), entier(essence), "L", std::move(duGasoil), "sommiers");
  // The tile shows petrol as its main figure, but its alert follows the gasoil threshold, the same
  // one that adds the words to the line below.
  desSommiers["alerte"] = gasoilBas;
  return Json::array({std::move(vendu), std::move(resultat), std::move(perequation), std::move(desSommiers)});
}

// Both lists are needed: `duPeriode` chooses the notes, `ensemble` holds the texts their ranks
// point to.
Json ventesDesClients(const BonsComptes& ensemble, const BonsDuCompte& duPeriode, std::string_view libelle) {
  const std::vector<VenteDUnClient> ventes = ventesParClient(ensemble, duPeriode);
  Json lignes = Json::array();
  // The foot is added up from the lines as they are laid out, so it agrees with the rows above it,
  // and with no client it shows zeros.
  std::int64_t bons = 0, litres = 0, total = 0;
  for (const VenteDUnClient& v : ventes) {
    lignes.push_back({{"id", v.client_id},
                      {"nom", v.client_nom},
                      {"sous", remplacer(remplacer(DESTINATIONS_ET_BONS, "{destinations}", v.destination), "{bons}",
                                         bonsDeLivraison(v.bons))},
                      {"litres", formaterEntier(v.litres)},
                      {"ventes", formaterEntier(v.ventes)}});
    bons += v.bons;
    litres += v.litres;
    total += v.ventes;
  }
  const std::string pied =
      remplacer(remplacer(CLIENTS_ET_BONS, "{clients}", pluriel(static_cast<std::int64_t>(ventes.size()), "client")),
                "{bons}", bonsDeLivraison(bons));
  return {{"sousTitre", libelle},
          {"lignes", std::move(lignes)},
          {"pied", {{"libelle", pied}, {"litres", formaterEntier(litres)}, {"ventes", formaterEntier(total)}}}};
}

Json ventesDesDestinations(const BonsComptes& bons, const BonsDuCompte& duPeriode) {
  // The rate quoted in the subtitle comes from the first note of the period, and applies to the
  // wording alone: the amounts of the zones are computed by ventesParDestination.
  const std::int64_t parLitre = duPeriode.empty() ? PEREQUATION_SANS_BON : duPeriode.front()->perequation;
  Json zones = Json::array();
  // The grand totals come from two levels: destinations and sales are added line by line, litres
  // and equalisation zone by zone. Adding litres in both loops would count them twice.
  std::int64_t destinations = 0, litres = 0, ventes = 0, perequation = 0;
  for (const ZoneDeVentes& z : ventesParDestination(bons, duPeriode)) {
    Json lignes = Json::array();
    for (const VenteDUneDestination& d : z.destinations) {
      lignes.push_back({{"destination", d.destination},
                        {"tarif", remplacer(TARIF, "{montant}", socle::formaterParLitre(d.tarif))},
                        {"litres", formaterEntier(d.litres)},
                        {"ventes", formaterEntier(d.ventes)},
                        {"perequation", signe(d.perequation)}});
      ++destinations;
      ventes += d.ventes;
    }
    litres += z.litres;
    perequation += z.perequation;
    zones.push_back({{"bonneZone", z.bonneZone},
                     {"titre", z.bonneZone ? BONNE_ZONE : HORS_BONNE_ZONE},
                     {"bons", " · " + bonsDeLivraison(z.bons)},
                     {"litres", formaterEntier(z.litres)},
                     {"perequation", signe(z.perequation)},
                     {"lignes", std::move(lignes)}});
  }
  return {{"sousTitre", remplacer(BONNE_ZONE_SOUS, "{montant}", socle::formaterParLitre(parLitre))},
          {"zones", std::move(zones)},
          {"pied",
           {{"libelle", pluriel(destinations, "destination")},
            {"litres", formaterEntier(litres)},
            {"ventes", formaterEntier(ventes)},
            {"perequation", signe(perequation)}}}};
}

// Joins "product litres" pairs with commas, with no comma before the first; an empty list gives an
// empty text.
std::string litresDesProduitsEnMots(const std::vector<LitresDUnProduit>& litres) {
  std::string texte;
  for (const LitresDUnProduit& l : litres) {
    if (!texte.empty()) texte += ", ";
    texte += socle::unicode::enMinuscule(referentiels::nomDuProduit(l.produit_id, std::nullopt)) + " " +
             formaterEntier(l.litres);
  }
  return texte;
}

// Sales, purchases, charges and results go through `entier`, the equalisation through `signe`;
// both flag a figure below zero. The column of a month and the overall one have the same shape.
Json colonneVue(const ColonneDeSituation& c) {
  return {{"titre", c.titre},
          {"bons", formaterEntier(c.bons)},
          {"numeros", c.numeros},
          {"litres", formaterEntier(c.litres)},
          {"produits", litresDesProduitsEnMots(c.litresParProduit)},
          {"ventes", entier(c.ventes)},
          {"achat", entier(c.achat)},
          {"perequation", signe(c.perequation)},
          {"resultatDesBons", entier(c.resultatDesBons)},
          {"charges", entier(c.charges)},
          {"resultat", entier(c.resultat)}};
}

Json situationVue(const SituationDeLaPeriode& situation, const socle::Periode& periode, const std::string& arretee) {
  Json colonnes = Json::array();
  for (const ColonneDeSituation& c : situation.colonnes) colonnes.push_back(colonneVue(c));
  // The overall column comes last, after the months, and is left out when the situation has none.
  if (situation.globale) colonnes.push_back(colonneVue(*situation.globale));
  const bool unMois = periode.genre == socle::GenrePeriode::mois;
  // One month and three months have titles of their own; any other kind of period takes the
  // overall title.
  return {{"titre", unMois                                             ? SITUATION_DU_MOIS
                    : periode.genre == socle::GenrePeriode::trois_mois ? SITUATION_PAR_MOIS
                                                                       : SITUATION_GLOBALE},
          {"sousTitre", remplacer(ARRETEE_AU, "{arrêtée}", arretee)},
          {"colonnes", std::move(colonnes)},
          {"pied", unMois ? PIED_DU_MOIS : PIED}};
}

Json encaisseVu(const ArgentDeLaPeriode& a, const socle::Periode& periode, const std::string& arretee) {
  std::vector<std::string> parts;
  // A means of payment at zero is left out of the detail. With 500 in cheques, nothing by transfer
  // and 200 in cash, the text is "chèques 500, espèces 200".
  if (a.cheques != 0) parts.push_back(remplacer(CHEQUES, "{n}", formaterEntier(a.cheques)));
  if (a.virements != 0) parts.push_back(remplacer(VIREMENTS, "{n}", formaterEntier(a.virements)));
  if (a.especes != 0) parts.push_back(remplacer(ESPECES, "{n}", formaterEntier(a.especes)));
  std::string detail;
  for (const std::string& p : parts) detail += (detail.empty() ? "" : ", ") + p;
  // Covers the case where the three means are all at zero, so the line keeps a text under its
  // label.
  if (detail.empty()) detail = RIEN_ENCAISSE;
  const auto ligne = [](std::string_view libelle, std::string_view sous, std::int64_t montant, bool alerte = false) {
    return Json{{"libelle", libelle}, {"sous", sous}, {"montant", formaterEntier(montant)}, {"alerte", alerte}};
  };
  // These four lines are present even at zero; what is due is the one that raises an alert, as
  // soon as it is above zero.
  Json lignes =
      Json::array({ligne(ENCAISSE, detail, a.encaisse), ligne(DU, CE_QUE_LES_FACTURES, a.du, a.du > 0),
                   ligne(EN_ATTENTE, CHEQUES_RECUS, a.enAttente), ligne(A_FACTURER, BONS_IMPRIMES, a.aFacturer)});
  // The fifth line appears when advances and retained amounts together exceed zero, and shows
  // their sum.
  if (a.avances + a.contrePleins > 0)
    lignes.push_back(ligne(A_RENDRE, AVANCES_ET_CONTRE_PLEINS, a.avances + a.contrePleins));
  // For a month period the key is the month itself, which deLeMois can word; other periods take a
  // general phrase.
  const std::string de =
      periode.genre == socle::GenrePeriode::mois ? socle::deLeMois(periode.cle) : std::string(DE_LA_PERIODE);
  return {{"sousTitre", remplacer(remplacer(ENCAISSE_SOUS, "{de}", de), "{arrêtée}", arretee)},
          {"lignes", std::move(lignes)}};
}

Json pastilleAFacturer() { return enJson(Pastille{std::string(A_FACTURER), TonPastille::al, IconePastille::horloge}); }

// The period's notes client by client, a page of BONS_DE_L_HISTORIQUE_PAR_PAGE notes; a client's row
// heads each page its notes are on.
Json historiqueVu(const BonsComptes& bons, const BonsDuCompte& duPeriode, const Json& lignesDesBons,
                  const Json& factures, const std::map<std::string_view, const Json*>& comptes,
                  const std::map<std::string_view, std::string_view>& codeDuSommier, const socle::Periode& periode,
                  std::int64_t page, std::int64_t seuilDuRetour, std::string_view aujourdhui) {
  const std::int64_t nombre = static_cast<std::int64_t>(duPeriode.size());
  // Division rounded up, with at least one page even when there is no note. If a page held 20
  // notes, 41 notes would give (41 + 19) / 20 = 3 pages.
  const std::int64_t pages =
      std::max<std::int64_t>(1, (nombre + BONS_DE_L_HISTORIQUE_PAR_PAGE - 1) / BONS_DE_L_HISTORIQUE_PAR_PAGE);
  // A page out of range is brought back to the nearest one: with 3 pages, 0 becomes 1 and 9
  // becomes 3. The corrected number is the one returned to the screen.
  page = std::clamp<std::int64_t>(page, 1, pages);
  // The page covers ranks from `debut` up to, but not including, `fin`.
  const std::int64_t debut = (page - 1) * BONS_DE_L_HISTORIQUE_PAR_PAGE, fin = debut + BONS_DE_L_HISTORIQUE_PAR_PAGE;
  // Reads the year from the first four characters of today's date, which must be digits:
  // "2026-01-05" gives 2026. It is handed to the day formatter with each note's date.
  int anneeDuJour = 0;
  for (const char c : aujourdhui.substr(0, 4)) anneeDuJour = anneeDuJour * 10 + (c - '0');
  static const Json sansLigne = Json::object();
  Json groupes = Json::array();
  // Counts the notes of the groups gone through so far, so pages are cut over the whole list and
  // not client by client.
  std::int64_t rang = 0;
  for (const GroupeDeBonsDUnClient& g : historiqueParClient(bons, duPeriode)) {
    const std::int64_t premier = rang;
    rang += g.bons;
    // The count is advanced before this test, so skipped groups still take up their ranks. If a
    // page held 20 notes, page 2 would skip a group ending at rank 20 and stop showing those
    // starting at 40.
    if (rang <= debut || premier >= fin) continue;
    const Json* compte = comptes.contains(g.client_id) ? comptes.at(g.client_id) : nullptr;
    // A client without an account in the data is treated as owing nothing and having nothing
    // awaiting collection.
    const ResteDuClient reste =
        resteDuClient(compte ? entierDe(*compte, "du") : 0, compte ? entierDe(*compte, "enAttente") : 0);
    Json lignes = Json::array();
    for (std::int64_t i = std::max(premier, debut); i < std::min(rang, fin); ++i) {
      const BonCompte& b = *g.lignes[static_cast<std::size_t>(i - premier)];
      // Its id, full number, sommier and steps are read from its row.
      const Json& ligne = b.rang < lignesDesBons.size() ? lignesDesBons[b.rang] : sansLigne;
      // One range test serves both for a note without invoice and for a rank beyond the list; it
      // relies on SANS_FACTURE lying past the last invoice. The row then shows the pill "to be
      // invoiced" in place of the invoice.
      const bool facturee = b.facture < factures.size();
      const Json& facture = facturee ? factures[b.facture] : sansLigne;
      lignes.push_back({{"id", texteDe(ligne, "id")},
                        {"numero", texteDe(ligne, "numeroComplet")},
                        {"date", socle::formaterJourMois(BonsComptes::jour(b), anneeDuJour)},
                        {"produit", referentiels::nomDuProduit(bons.texte(b.produit_id), std::nullopt)},
                        {"litres", formaterEntier(b.quantite_litres)},
                        {"sommier", codeDuSommier.contains(texteDe(ligne, "sommier_id"))
                                        ? Json(codeDuSommier.at(texteDe(ligne, "sommier_id")))
                                        : Json(nullptr)},
                        {"montant", formaterEntier(b.operation.vente)},
                        {"facture", facturee ? facture : Json(nullptr)},
                        {"aFacturer", facturee ? Json(nullptr) : pastilleAFacturer()},
                        {"retour", enJson(retourDansLHistorique(ligne, aujourdhui, seuilDuRetour))}});
    }
    // The summary covers all the client's notes in the period, including those on other pages.
    // What remains comes from the account and is not limited to the period.
    groupes.push_back({{"id", g.client_id},
                       {"nom", g.client_nom},
                       {"resume", remplacer(remplacer(remplacer(RESUME_DU_CLIENT, "{bons}", bonsDeLivraison(g.bons)),
                                                      "{litres}", socle::formaterLitres(g.litres)),
                                            "{ventes}", formaterEntier(g.ventes))},
                       {"reste", reste.libelle + " " + formaterEntier(reste.montant)},
                       {"signale", reste.signale},
                       {"lignes", std::move(lignes)}});
  }
  return {{"nombre", nombre},
          {"page", page},
          {"pages", pages},
          {"sousTitre", remplacer(LE_PLUS_RECENT, "{période}", periode.libelle)},
          {"groupes", std::move(groupes)}};
}

Json sommiersVus(const std::vector<GroupeDeSommiersOuverts>& groupes, const std::string& arretee) {
  Json vus = Json::array();
  for (const GroupeDeSommiersOuverts& g : groupes) {
    const auto n = static_cast<std::int64_t>(g.sommiers.size());
    Json lignes = Json::array();
    for (const LigneDeSommier& l : g.sommiers) {
      // A gap with the SGP and a low balance have their own tones; the other states share the last
      // one.
      const TonPastille ton = l.etat == EtatDuSommier::ecart_sgp ? TonPastille::er
                              : l.etat == EtatDuSommier::bas     ? TonPastille::al
                                                                 : TonPastille::pe;
      lignes.push_back({{"id", texteDe(l.sommier, "id")},
                        {"code", texteDe(l.sommier, "code")},
                        {"reception", l.reception},
                        {"solde", formaterEntier(entierDe(l.sommier, "solde"))},
                        {"etat", {{"libelle", libelleEtatDuSommier(l.etat)}, {"ton", cleDe(ton)}}}});
    }
    // The adjective agrees with the count: "1 sommier ouvert", "2 sommiers ouverts".
    vus.push_back({{"titre", remplacer(remplacer(remplacer(SOMMIERS_OUVERTS, "{produit}",
                                                           referentiels::nomDuProduit(g.produit_id, std::nullopt)),
                                                 "{sommiers}", pluriel(n, "sommier")),
                                       "{ouverts}", n > 1 ? "ouverts" : "ouvert")},
                   {"total", formaterEntier(g.total)},
                   {"lignes", std::move(lignes)}});
  }
  return {{"sousTitre", remplacer(AU_ARRETEE, "{arrêtée}", arretee)}, {"groupes", std::move(vus)}};
}

Json perequationVue(const CumulDeLaPerequation& cumul, const Json& paiements, const SensDuReste& reste,
                    std::string_view aujourdhui) {
  Json mois = Json::array();
  for (const ColonneDuCumul& c : cumul.colonnes) {
    // The month's wording depends on today: when it comes with an "au" part, that part is put
    // before the litres; otherwise the litres stand alone.
    const MoisDuCumul nom = moisDuCumul(c.mois, aujourdhui);
    const std::string litres = socle::formaterLitres(c.litres);
    mois.push_back({{"mois", nom.nom},
                    {"sous", nom.au ? remplacer(remplacer(AU_MOIS, "{au}", *nom.au), "{litres}", litres) : litres},
                    {"solde", signe(c.solde)},
                    {"regle", formaterEntier(c.regle)},
                    {"reste", signe(c.reste)}});
  }
  // Cancelled payments are set aside before the dates are worded, so they don't widen the span
  // shown beside the settled amount. The amount itself comes from the cumulative computation.
  Json enCours = Json::array();
  for (const Json& p : paiements) {
    if (!renseigne(p, "annule_le")) enCours.push_back(p);
  }
  const std::optional<std::string> quand = periodeDesPaiements(enCours);
  // The foot is that of the year and not the sum of the months listed, since the period may show
  // fewer months than the year has. The payment dates and the tone are null when there is nothing
  // to give.
  return {{"mois", std::move(mois)},
          {"annee",
           {{"libelle", remplacer(ANNEE_DU_CUMUL, "{année}", cumul.annee.annee)},
            {"solde", signe(cumul.annee.solde)}}},
          {"regle",
           {{"libelle", REGLE_AVEC_L_ETAT},
            {"sous", quand ? Json(*quand) : Json(nullptr)},
            {"montant", formaterEntier(cumul.annee.regle)}}},
          {"reste",
           {{"libelle", reste.phrase},
            {"montant", formaterEntier(reste.montant)},
            {"ton", reste.ton ? Json(*reste.ton) : Json()}}}};
}

Json exportVu(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges, const std::vector<std::string>& mois,
              const socle::Periode& periode, std::string_view entete, const std::string& arretee,
              std::string_view aujourdhui) {
  // The last column returned is the overall one. It is copied before pop_back destroys it, and the
  // months left are passed separately. The export is computed from the months, so it has its
  // monthly columns whatever the screen shows.
  std::vector<ColonneDeSituation> colonnes = situationDesMois(bons, charges, mois, aujourdhui);
  const ColonneDeSituation globale = colonnes.back();
  colonnes.pop_back();
  const TableauDExport tableau = tableauDeLExport(globale, colonnes);
  const std::string enMinuscule = socle::unicode::enMinuscule(periode.libelle);
  // The sheet opens with the heading, the printing time, an empty row and the column titles; the
  // table's lines follow.
  Json lignes = Json::array(
      {Json::array({remplacer(remplacer(ENTETE_DE_LA_FEUILLE, "{entête}", entete), "{période}", enMinuscule)}),
       Json::array({remplacer(IMPRIMEE_LE, "{arrêtée}", arretee)}), Json::array(), Json(tableau.entetes)});
  for (const Json& ligne : tableau.lignes) lignes.push_back(ligne);
  // The file name keeps the period's label as it is, while the heading inside the sheet uses it in
  // lower case.
  return {{"fichier", remplacer(FICHIER, "{période}", periode.libelle)},
          {"feuille", {{"nom", FEUILLE}, {"lignes", std::move(lignes)}}}};
}

}  // namespace

// The hour is held between 0 and 23, then padded to two digits: 7 gives "07", 30 gives "23" and -2
// gives "00".
std::string arreteeAu(std::string_view aujourdhui, std::int64_t heure) {
  std::string hh = std::to_string(std::clamp<std::int64_t>(heure, 0, 23));
  if (hh.size() < 2) hh.insert(0, "0");
  return remplacer(remplacer(ARRETEE, "{date}", socle::formaterDate(aujourdhui)), "{hh}", hh);
}

// First step, independent of the period: its result can serve several choices of period and page.
// The invoices and accounts are built during the walk over the clients, then the notes, which need
// the invoice ranks found there.
Json donneesDesSituations(const Json& structures, const LignesDesClients& lignes, std::string_view aujourdhui) {
  // Each invoice's view once, which its notes name by rank (by the note's rank in `lignes.bons`); the
  // accounts' own reading of the invoices is let go before the notes are built.
  Json factures = Json::array();
  // Runs parallel to `lignes.bons`: the entry at a note's rank is its invoice's rank. Notes that
  // no invoice claims keep the starting mark.
  std::vector<std::uint32_t> factureDuBon(lignes.bons.size(), SANS_FACTURE);
  Json comptes = Json::array();
  {
    // The keys are views into `lignes.bons`, which outlives this block. With a repeated id,
    // emplace keeps the first rank.
    std::unordered_map<std::string_view, std::size_t> rangDuBon;
    rangDuBon.reserve(lignes.bons.size());
    for (std::size_t rang = 0; rang < lignes.bons.size(); ++rang)
      rangDuBon.emplace(texteDe(lignes.bons[rang], "id"), rang);
    const ComptesDesLignes comptesLus = comptesDesLignes(lignes, ColonnesDesBons::pourLeCompte);
    const Json vide = Json::array(), reseau = {{"essence", nullptr}, {"gasoil", nullptr}};
    const SocieteDesClients societe{
        lignes.clients,          vide,   lignes.bons, comptesLus.factures, lignes.reglements, vide, vide,
        comptesLus.contrePleins, reseau, aujourdhui};
    parcourirLesClients(societe, [&](ClientParcouru& c) {
      const CompteDuClient& compte = c.situation.compte;
      for (const FactureDuCompte& f : compte.factures) {
        for (const Json& b : socle::valeurDe(f.facture, "bons")) {
          const auto rang = rangDuBon.find(texteDe(b, "id"));
          // The first invoice that lists a note keeps it; a later one doesn't replace it. The size
          // is read before the push below, so it is the rank the invoice is about to take: 0 for
          // the first one. Moving the push above this loop would shift the ranks by one.
          if (rang != rangDuBon.end() && factureDuBon[rang->second] == SANS_FACTURE)
            factureDuBon[rang->second] = static_cast<std::uint32_t>(factures.size());
        }
        factures.push_back({{"id", texteDe(f.facture, "id")},
                            {"numero", texteDe(f.facture, "numeroComplet")},
                            {"pastille", enJson(pastilleDeLaFacture(f.etat))},
                            {"etat", etatDeLaFactureEnMots(f, aujourdhui, socle::formaterFrancs)},
                            {"reglement", cleDe(f.etat)}});
      }
      // The amounts are read while the client's situation is at hand, and kept as plain figures
      // that ecranDesSituations looks up by client id.
      comptes.push_back({{"client_id", texteDe(lignes.clients[c.rang], "id")},
                         {"du", c.situation.du},
                         {"enAttente", c.situation.enAttente},
                         {"montantAFacturer", c.situation.montantAFacturer},
                         {"avance", compte.avance},
                         {"contrePlein", compte.contrePlein}});
    });
  }

  std::map<std::string_view, std::string_view> nomDuClient;
  for (const Json& c : lignes.clients) nomDuClient[texteDe(c, "id")] = texteDe(c, "nom");
  // A situation counts the notes by date, then number.
  std::vector<BonChiffre> chiffres = operationsDesBonsChiffres(lignes.bons, structures);
  // The sort is stable, so notes with the same day and number stay in the order in which they were
  // computed.
  std::stable_sort(chiffres.begin(), chiffres.end(), [](const BonChiffre& a, const BonChiffre& b) {
    return a.jour != b.jour ? a.jour < b.jour : a.numero < b.numero;
  });
  BonsComptesEnCours bons;
  for (const BonChiffre& chiffre : chiffres) {
    const Json& b = *chiffre.bon;
    // `chiffre.bon` points into the array of `lignes.bons`, so the distance from its start gives
    // the note's original rank, whatever place the sort gave it. That array must not be changed or
    // copied in between, and get_ref throws if the notes are not an array.
    const auto rang = static_cast<std::size_t>(chiffre.bon - lignes.bons.get_ref<const Json::array_t&>().data());
    const std::string_view clientId = texteDe(b, "client_id");
    const auto nom = nomDuClient.find(clientId);
    BonCompte bon;
    bon.rang = rang;
    bon.numero = chiffre.numero;
    bon.numerote = true;
    bon.tarif_destination = entierDe(b, "tarif_destination");
    bon.perequation = entierDe(b, "perequation");
    bon.quantite_litres = entierDe(b, "quantite_litres");
    bon.operation = chiffre.operation;
    // Texts are held apart from the note, which keeps a rank into their list; this gives the note
    // a fixed size that can be copied as bytes.
    bon.client_id = bons.texte(clientId);
    // The name on the client's record comes before the one written on the note, so a renamed
    // client appears under one name. The note's own copy serves when the client is not among the
    // rows.
    bon.client_nom = bons.texte(nom == nomDuClient.end() ? texteDe(b, "client_nom") : nom->second);
    bon.destination_nom = bons.texte(texteDe(b, "destination_nom"));
    bon.produit_id = bons.texte(texteDe(b, "produit_id"));
    bon.facture = factureDuBon[rang];
    bons.ajouter(bon, chiffre.jour);
  }
  const BonsComptes comptesDesBons = bons.finir();
  // The notes go out as the memory image of BonCompte, sizeof(BonCompte) bytes apiece. The type
  // must stay trivially copyable, and a change to its fields or their order makes data already
  // produced unreadable.
  std::vector<std::uint8_t> octets(comptesDesBons.bons.size() * sizeof(BonCompte));
  // With no note the pointers may be null, which memcpy does not allow even for zero bytes.
  if (!octets.empty()) std::memcpy(octets.data(), comptesDesBons.bons.data(), octets.size());
  return objet({{"bons", Json::binary(std::move(octets))},
                {"textes", comptesDesBons.textes},
                {"factures", std::move(factures)},
                {"comptes", std::move(comptes)}});
}

namespace {

// Shared refusal for data of the wrong shape: it throws, so callers can use it in a test without
// returning a value.
[[noreturn]] void pasDesDonnees() {
  throw std::invalid_argument("les données des situations ne viennent pas de donneesDesSituations");
}

// The notes' bytes as their JSON text writes them ({"bytes": […], "subtype": null}), as when the data went
// through the page.
std::vector<std::uint8_t> octetsEcrits(const Json& bons) {
  const Json& ecrits = socle::valeurDe(bons, "bytes");
  if (!ecrits.is_array()) pasDesDonnees();
  std::vector<std::uint8_t> octets;
  octets.reserve(ecrits.size());
  for (const Json& o : ecrits) {
    // A parsed byte is an unsigned number up to 255. A negative number, a fraction, a text or 256
    // is refused instead of being cut down to eight bits.
    if (!o.is_number_unsigned() || o.get<std::uint64_t>() > UINT8_MAX) pasDesDonnees();
    octets.push_back(static_cast<std::uint8_t>(o.get<std::uint64_t>()));
  }
  return octets;
}

}  // namespace

// The reverse of the packing in donneesDesSituations. It takes the bytes either as a JSON binary
// value or as the array left after a trip through JSON text, and gives back the same notes and
// texts.
BonsComptes bonsComptesDesDonnees(const Json& donnees) {
  const Json& bons = socle::valeurDe(donnees, "bons");
  std::vector<std::uint8_t> ecrits;
  // Binary data is read in place, without copying. The cast gives both branches the same type;
  // otherwise the choice would make a temporary copy. `ecrits` is declared outside so that the
  // reference stays valid after this statement.
  const std::vector<std::uint8_t>& octets = bons.is_binary()
                                                ? static_cast<const std::vector<std::uint8_t>&>(bons.get_binary())
                                                : (ecrits = octetsEcrits(bons));
  const Json& textes = socle::valeurDe(donnees, "textes");
  // A size that is not a whole number of notes means the bytes were cut or come from another
  // layout.
  if (octets.size() % sizeof(BonCompte) != 0 || !textes.is_array()) pasDesDonnees();
  BonsComptes lus;
  // The room is made first, as memcpy writes into existing elements; the count is the size divided
  // by that of one note.
  lus.bons.resize(octets.size() / sizeof(BonCompte));
  if (!lus.bons.empty()) std::memcpy(lus.bons.data(), octets.data(), octets.size());
  for (const Json& t : textes) {
    if (!t.is_string()) pasDesDonnees();
    lus.textes.push_back(t.get<std::string>());
  }
  // The ranks of the texts and the length of the day are checked once here, because they are used
  // later without a test. The rank of the source row and that of the invoice are not checked:
  // historiqueVu compares them with its lists when it uses them.
  for (const BonCompte& b : lus.bons) {
    if (b.client_id >= lus.textes.size() || b.client_nom >= lus.textes.size() ||
        b.destination_nom >= lus.textes.size() || b.produit_id >= lus.textes.size() ||
        b.longueurDuJour > b.date_bon.size())
      pasDesDonnees();
  }
  return lus;
}

// Second step, for one choice of period and page. The notes are unpacked first, so data of the
// wrong shape throws before anything is computed. The months, the notes of the period and the
// cumulative equalisation are worked out once and shared by the blocks, which keeps their figures
// in agreement.
Json ecranDesSituations(const SourcesDesSituations& s, const ChoixDesSituations& choix, std::string_view aujourdhui,
                        std::int64_t heure) {
  const BonsComptes bons = bonsComptesDesDonnees(s.donnees);
  const Json& comptes = socle::valeurDe(s.donnees, "comptes");
  const socle::Periode& periode = choix.periode;
  const std::vector<ChargeDuMois> charges = chargesDuMois(s.charges);
  const std::string arretee = arreteeAu(aujourdhui, heure);

  // The set gives the months sorted and without repeats. Charges count too, so a month that has
  // expenses but no delivery note is still known to moisDeLaPeriode.
  std::set<std::string> avecDonnees;
  for (const BonCompte& b : bons.bons) avecDonnees.insert(socle::moisDuJour(BonsComptes::jour(b)));
  for (const ChargeDuMois& c : charges) avecDonnees.insert(c.mois);
  const std::vector<std::string> mois = moisDeLaPeriode(periode, {avecDonnees.begin(), avecDonnees.end()}, aujourdhui);
  // Holds pointers into `bons.bons`, which must not be changed or moved while the blocks are
  // built.
  BonsDuCompte duPeriode;
  for (const BonCompte& b : bons.bons) {
    if (socle::dansLaPeriode(BonsComptes::jour(b), periode)) duPeriode.push_back(&b);
  }
  const SituationDeLaPeriode situation = situationDeLaPeriode(bons, charges, periode, mois, aujourdhui);

  const std::string annee = anneeDeLaPeriode(periode, aujourdhui);
  // The equalisation is cumulative, so it receives the operations of all the notes, not those of
  // the period; the months to show and the year are passed separately.
  std::vector<OperationDatee> operations;
  operations.reserve(bons.bons.size());
  for (const BonCompte& b : bons.bons) operations.push_back(operationDatee(BonsComptes::jour(b), b.operation));
  std::vector<PaiementDeLEtat> paiements;
  for (const Json& p : s.paiements) paiements.push_back(paiementDeLEtatDe(p));
  const CumulDeLaPerequation cumul = cumulDeLaPerequation(operations, paiements, mois, annee);
  const SensDuReste reste = sensDuReste(cumul.annee.reste);

  // Alerts of other natures are ignored; what is kept is the target of the sommier gaps, which
  // soldeDesSommiers compares with its rows.
  std::vector<std::string> enEcart;
  for (const Json& a : s.alertes) {
    if (texteDe(a, "nature") == "ecart_sommier") enEcart.emplace_back(texteDe(a, "cible"));
  }
  // Settings that are missing or not an object become an empty object, so the readings below fall
  // back on their defaults. Binding to a const reference keeps that temporary alive until the end
  // of the function.
  const Json& reglages = s.reglages.is_object() ? s.reglages : Json::object();
  const SeuilsDesProduits seuils = {
      {std::string(referentiels::ESSENCE), entierDe(reglages, "seuil_bas_essence_litres")},
      {std::string(referentiels::GASOIL), entierDe(reglages, "seuil_bas_gasoil_litres")}};
  const std::vector<GroupeDeSommiersOuverts> sommiers = soldeDesSommiers(s.sommiers, enEcart, seuils);

  // The maps hold pointers and views into the sources, without copies, so the sources must stay in
  // place until the screen is built. If an id came twice, the last row would win.
  std::map<std::string_view, const Json*> compteDuClient;
  for (const Json& c : comptes) compteDuClient[texteDe(c, "client_id")] = &c;
  std::map<std::string_view, std::string_view> codeDuSommier;
  for (const Json& sommier : s.sommiers) codeDuSommier[texteDe(sommier, "id")] = texteDe(sommier, "code");
  // The default applies when the setting is absent; a delay set to 0 is kept as 0.
  const std::int64_t seuilDuRetour = entierOuNulDe(reglages, "retour_en_retard_jours").value_or(RETOUR_EN_RETARD_JOURS);
  const std::string_view entete = texteDe(reglages, "entete_nom");

  Json impression = {{"entete", entete},
                     {"titre", remplacer(SITUATION_DE, "{période}", socle::unicode::enMinuscule(periode.libelle))},
                     {"imprimee", remplacer(IMPRIMEE_LE, "{arrêtée}", arretee)}};
  // The blocks receive figures already computed; the sales and history blocks take the notes of
  // the period, while the tiles and the export also need the full set, for the month before and
  // for the monthly columns. `choix.page` affects the history alone.
  return objet(
      {{"impression", std::move(impression)},
       {"tuiles", tuiles(bons, duPeriode, charges, periode, mois, situation, reste, annee, sommiers, aujourdhui)},
       {"ventesParClient", ventesDesClients(bons, duPeriode, periode.libelle)},
       {"ventesParDestination", ventesDesDestinations(bons, duPeriode)},
       {"situation", situationVue(situation, periode, arretee)},
       {"encaisse", encaisseVu(argentDeLaPeriode(s.reglements, comptes, periode), periode, arretee)},
       {"historique",
        historiqueVu(bons, duPeriode, s.bons, socle::valeurDe(s.donnees, "factures"), compteDuClient, codeDuSommier, periode,
                     choix.page, seuilDuRetour, aujourdhui)},
       {"sommiers", sommiersVus(sommiers, arretee)},
       {"perequation", perequationVue(cumul, s.paiements, reste, aujourdhui)},
       {"export", exportVu(bons, charges, mois, periode, entete, arretee, aujourdhui)}});
}

}  // namespace ambrelune::marketeur
