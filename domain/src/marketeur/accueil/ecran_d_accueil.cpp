/*
 * Builds the home screen as one Json from rows already loaded and the current day: stock tiles,
 * equalization, invoices to pay, orders to handle, notes under way and the first-use steps.
 * ecranDAccueil first derives the settings row, the product names and the dues of the received
 * invoices, then hands them to one builder per section. Builders don't depend on each other's
 * results, and they write texts ready to show rather than raw figures. Days are compared as ISO
 * text, whose alphabetical order is the order of time. Many lookups hold views or pointers into
 * the input rows, so those rows must stay alive and unchanged until the screen is built.
 */
#include "marketeur/accueil/ecran_d_accueil.h"

#include "marketeur/argent/mots_de_l_argent.h"
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/commandes/plan_de_service.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/receptions/etat_sommier.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterLitres;
using socle::pluriel;
using socle::remplacer;

// Sets both which products get a tile and their order, here and in the first-use summary; a
// product missing from it is shown in neither.
constexpr std::string_view PRODUITS_DES_TUILES[] = {"essence", "gasoil"};
// Words in braces are placeholders filled by remplacer at the point of use, so renaming one here
// means renaming it in that call too.
constexpr std::string_view EN_SOMMIERS = "{Produit} en sommiers";
constexpr std::string_view SOUS_LE_SEUIL = "Sous le seuil de {seuil}";
constexpr std::string_view AUCUN_OUVERT = "Aucun sommier ouvert";
constexpr std::string_view DANS = ", dans {m}";
constexpr std::string_view PEREQUATION_DE = "Péréquation de {mois}";
constexpr std::string_view FACTURES_A_PAYER = "Factures à payer d'ici le {jour}";
constexpr std::string_view EN_RETARD = "{n} en retard · {emetteurs}";
constexpr std::string_view AUCUNE_ECHEANCE = "Aucune échéance proche";
constexpr std::string_view POINT = " · ";
// Days of notice for invoices when the settings give none.
constexpr std::int64_t RAPPEL_PAR_DEFAUT = 7;

constexpr std::string_view RECU_LE = " · reçu le ";
constexpr std::string_view RESTE_A_LIVRER = "reste {reste} à livrer";
constexpr std::string_view AUCUN_SOLDE = "aucun sommier {du} n'a de solde";
constexpr std::string_view UN_SOMMIER_SUFFIT = "un sommier suffit";
constexpr std::string_view SEUL_EN_ECART = "seul le sommier {code} a {reste}, en écart avec la SGP";
constexpr std::string_view PAR_SOMMIER = "aucun sommier n'a assez : un bon de livraison par sommier";

// Said when no invoice exists at all, as distinct from invoices that are all paid, which give a
// count of zero.
constexpr std::string_view AUCUNE_FACTURE = "Aucune facture saisie";

// Returns a reference to a shared null when there is no row, so callers must test is_object()
// before reading a column. Otherwise the reference points into the given array and lives only as
// long as it does.
const Json& premiere(const Json& lignes) {
  static const Json aucune;
  return lignes.is_array() && !lignes.empty() ? lignes.front() : aucune;
}

std::int64_t reglageOu(const Json& reglage, std::string_view colonne, std::int64_t sinon) {
  return reglage.is_object() && renseigne(reglage, colonne) ? entierDe(reglage, colonne) : sinon;
}

// Copies the names into its own strings, so it doesn't depend on the rows after construction. If
// an id occurs twice the first row wins, since emplace doesn't overwrite.
struct Produits {
  std::map<std::string, std::string, std::less<>> noms;
  explicit Produits(const Json& lignes) {
    for (const Json& p : lignes) noms.emplace(texteDe(p, "id"), texteDe(p, "nom"));
  }
  // The view returned points into the map, so it is valid only while this object lives. An unknown
  // id gives nullopt, which leaves the choice of a fallback to the referentiels functions.
  std::optional<std::string_view> nom(std::string_view id) const {
    const auto trouve = noms.find(id);
    return trouve == noms.end() ? std::nullopt : std::optional<std::string_view>(trouve->second);
  }
};

// "+1 200", "−300", "0": the figure of formaterFrancsSignes without its currency, which the tile writes apart.
std::string enChiffresSignes(std::int64_t francs) { return (francs > 0 ? "+" : "") + socle::formaterEntier(francs); }

// "L'État vous doit" → "l'État vous doit": only the first letter goes down.
std::string enMinusculeDevant(std::string phrase) {
  // tolower is undefined for negative values, hence the cast through unsigned char. Only one byte
  // changes, so an accented first letter, which takes several bytes in UTF-8, is not handled here.
  if (!phrase.empty()) phrase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(phrase[0])));
  return phrase;
}

Json tuilesDesSommiers(const Json& sommiers, const Json& reglage, const Produits& produits) {
  Json tuiles = Json::array();
  for (const std::string_view produit : PRODUITS_DES_TUILES) {
    const std::optional<std::int64_t> seuil = seuilBasDuProduit(reglage, produit);
    const ProduitEnSommiers p = produitEnSommiers(sommiers, produit, seuil);
    std::string detail;
    // The low-stock warning comes first and hides the count of open sommiers. Reading *seuil
    // relies on produitEnSommiers setting bas only when it was given a threshold.
    if (p.bas) {
      detail = remplacer(SOUS_LE_SEUIL, "{seuil}", formaterLitres(*seuil));
    } else if (p.ouverts == 0) {
      detail = AUCUN_OUVERT;
    } else {
      detail = pluriel(p.ouverts, "sommier ouvert", "sommiers ouverts") +
               remplacer(DANS, "{m}", pluriel(p.receptions, "réception", "réceptions"));
    }
    tuiles.push_back(
        {{"produit", produit},
         {"libelle", remplacer(EN_SOMMIERS, "{Produit}", referentiels::nomDuProduit(produit, produits.nom(produit)))},
         {"valeur", formaterLitres(p.total)},
         {"bas", p.bas},
         {"detail", std::move(detail)}});
  }
  return tuiles;
}

// Sets two periods side by side: the signed balance of the month as the main value and what
// remains for the year beneath it. The solde must carry both annee and mois, because at throws on
// a missing key.
Json tuileDeLaPerequation(const Json& solde, std::string_view aujourdhui) {
  const std::int64_t reste = entierDe(solde.at("annee"), "reste");
  // Stays null when the year is settled, so that the tile has no direction or amount to show for a
  // remainder of zero.
  Json resteEcrit = nullptr;
  if (reste != 0) {
    const SensDuReste sens = sensDuReste(reste);
    resteEcrit = {{"sens", enMinusculeDevant(sens.phrase)}, {"montant", socle::formaterEntier(sens.montant)}};
  }
  return {{"libelle", remplacer(PEREQUATION_DE, "{mois}", socle::nomDuMois(aujourdhui))},
          {"valeur", enChiffresSignes(entierDe(solde.at("mois"), "solde"))},
          {"reste", std::move(resteEcrit)}};
}

// A received invoice with what is left to pay on it and its due day.
struct FactureDue {
  // Already passed through emetteurNormal, so spellings it brings together count as one issuer
  // when names are listed.
  std::string emetteur;
  // Can be zero or less once the invoice is paid, so readers must filter on it.
  std::int64_t reste;
  // ISO day, or an empty text when the due day can't be computed.
  std::string echeance;
};

// Groups the payments by invoice first, so each invoice finds its own without rescanning the whole
// list. Payments whose invoice is not in the list are ignored. Paid invoices are kept in the
// result, because the first-use summary needs to know whether any invoice exists.
std::vector<FactureDue> facturesRecuesDues(const Json& factures, const Json& paiements) {
  std::unordered_map<std::string_view, std::vector<const Json*>> parFacture;
  for (const Json& p : paiements) parFacture[texteDe(p, "facture_recue_id")].push_back(&p);
  std::vector<FactureDue> dues;
  for (const Json& f : factures) {
    // argentDeLaFactureRecue is given an amount with its payments nested inside, whereas the rows
    // come as two flat lists, hence this small rebuilt object.
    Json avecSesPaiements = {{"montant", f.at("montant")}, {"paiements", Json::array()}};
    if (const auto trouves = parFacture.find(texteDe(f, "id")); trouves != parFacture.end()) {
      for (const Json* p : trouves->second) avecSesPaiements["paiements"].push_back(*p);
    }
    // The due day is the invoice date plus its delay: 2026-10-10 with 30 days gives 2026-11-09.
    dues.push_back({emetteurNormal(texteDe(f, "emetteur")), argentDeLaFactureRecue(avecSesPaiements).reste,
                    socle::ajouterJours(texteDe(f, "datee_du"), entierDe(f, "delai_jours")).value_or("")});
  }
  return dues;
}

// Names each issuer once, in the order first met, so three invoices from two issuers give two
// names.
std::string emetteurs(const std::vector<const FactureDue*>& factures) {
  std::vector<std::string> noms;
  for (const FactureDue* f : factures) {
    if (std::find(noms.begin(), noms.end(), f->emetteur) == noms.end()) noms.push_back(f->emetteur);
  }
  return socle::enumeration(noms);
}

// Counts unpaid invoices due up to and including today plus rappel, with no lower limit, so late
// ones stay in the total. On 2026-11-09 with 7 days, one due on the 16th counts and one due on the
// 17th doesn't; the 9th is not late, the 8th is.
Json tuileDesFactures(const std::vector<FactureDue>& dues, std::int64_t rappel, std::string_view aujourdhui) {
  const std::string jusquau = socle::ajouterJours(aujourdhui, rappel).value_or(std::string(aujourdhui));
  std::vector<const FactureDue*> aPayer, enRetard;
  std::int64_t total = 0;
  for (const FactureDue& f : dues) {
    // The empty due day must be rejected explicitly: it sorts before every date and would
    // otherwise pass for a late invoice.
    if (f.reste <= 0 || f.echeance.empty() || f.echeance > jusquau) continue;
    aPayer.push_back(&f);
    total += f.reste;
    if (f.echeance < aujourdhui) enRetard.push_back(&f);
  }
  std::string detail;
  // When something is late, the detail counts and names only the late invoices, while the value
  // above still totals everything to pay in the window.
  if (!enRetard.empty()) {
    detail =
        remplacer(remplacer(EN_RETARD, "{n}", std::to_string(enRetard.size())), "{emetteurs}", emetteurs(enRetard));
  } else if (aPayer.empty()) {
    detail = AUCUNE_ECHEANCE;
  } else {
    detail = pluriel(static_cast<std::int64_t>(aPayer.size()), mots_de_l_argent::FACTURE) + std::string(POINT) + emetteurs(aPayer);
  }
  return {{"libelle", remplacer(FACTURES_A_PAYER, "{jour}", socle::formaterJourMois(jusquau))},
          {"valeur", socle::formaterEntier(total)},
          {"retard", !enRetard.empty()},
          {"detail", std::move(detail)}};
}

// Unlike Produits, this keeps views rather than copies, so the rows must outlive the map.
std::map<std::string_view, std::string_view, std::less<>> nomsParId(const Json& lignes) {
  std::map<std::string_view, std::string_view, std::less<>> noms;
  for (const Json& l : lignes) noms.emplace(texteDe(l, "id"), texteDe(l, "nom"));
  return noms;
}

std::string_view nomOuVide(const std::map<std::string_view, std::string_view, std::less<>>& noms, std::string_view id) {
  const auto trouve = noms.find(id);
  return trouve == noms.end() ? std::string_view() : trouve->second;
}

// Keeps the orders still to handle or partly served, sorts them by number and asks planDeService
// how the remaining litres could be drawn from the sommiers. That plan decides the tone, the icon,
// the wording and whether a new note is offered.
Json commandesATraiter(const DonneesDeLAccueil& d, const Json& reglage, const Produits& produits) {
  const auto ecarts = ecartsSgp(d.situation, reglage.is_object() ? reglage : Json());
  // Captures ecarts by reference, so it must not be used beyond this function.
  const EnEcart enEcart = [&ecarts](const Json& s) { return ecarts.find(texteDe(s, "id")) != ecarts.end(); };
  const auto clients = nomsParId(d.clients);
  std::vector<const Json*> aTraiter;
  for (const Json& c : d.commandes) {
    const std::string_view etat = texteDe(c, "etat");
    if (etat == "a_traiter" || etat == "en_partie_servie") aTraiter.push_back(&c);
  }
  // parNumeroDeCommande is a three-way comparison, so a negative result means before. Orders that
  // compare equal keep the order of the input.
  std::stable_sort(aTraiter.begin(), aTraiter.end(),
                   [](const Json* a, const Json* b) { return parNumeroDeCommande(*a, *b) < 0; });
  Json lignes = Json::array();
  for (const Json* c : aTraiter) {
    const std::string_view produit = texteDe(*c, "produit_id");
    const std::string du = referentiels::duProduit(produit, produits.nom(produit));
    const std::int64_t reste = entierDe(*c, "reste");
    const bool enPartie = texteDe(*c, "etat") == "en_partie_servie";
    const PlanDeService plan = planDeService(reste, d.sommiers, produit, enEcart);
    std::string suite;
    // The order of the cases matters. A partly served order shows what remains whatever the plan
    // says; then come no usable sommier, one that suffices, one that would suffice but is in gap
    // with the SGP, and last the split over several.
    if (enPartie) {
      suite = remplacer(RESTE_A_LIVRER, "{reste}", formaterLitres(reste));
    } else if (plan.sommiers.empty()) {
      suite = remplacer(AUCUN_SOLDE, "{du}", du);
    } else if (plan.unSeulBonSuffit) {
      suite = UN_SOMMIER_SUFFIT;
    } else if (!plan.suffitEnEcart.is_null()) {
      suite = remplacer(remplacer(SEUL_EN_ECART, "{code}", texteDe(plan.suffitEnEcart, "code")), "{reste}",
                        formaterLitres(entierDe(plan.suffitEnEcart, "solde")));
    } else {
      suite = PAR_SOMMIER;
    }
    // The tone and icon follow the plan even for a partly served order, but nouveauBon also
    // requires that nothing has been served yet. The receipt timestamp is cut to its first ten
    // characters, the day.
    lignes.push_back({{"id", texteDe(*c, "id")},
                      {"ton", plan.unSeulBonSuffit ? "pe" : "al"},
                      {"icone", plan.unSeulBonSuffit ? "bon-commande" : "sommiers"},
                      {"titre", numeroDeCommande(entierOuNulDe(*c, "numero"), true) + std::string(POINT) +
                                    std::string(nomOuVide(clients, texteDe(*c, "client_id")))},
                      {"detail", formaterLitres(entierDe(*c, "quantite_litres")) + " " + du + std::string(RECU_LE) +
                                     socle::formaterJourEtMois(texteDe(*c, "recu_le_client").substr(0, 10)) +
                                     std::string(POINT) + suite},
                      {"nouveauBon", plan.unSeulBonSuffit && !enPartie}});
  }
  // Braced lists are evaluated left to right, so the size is read before the rows are moved away;
  // swapping the two entries would break the count.
  return {{"nombre", lignes.size()}, {"lignes", std::move(lignes)}};
}

Json bonsEnCours(const DonneesDeLAccueil& d, const Json& reglage, std::string_view aujourdhui) {
  const Retard retard{std::string(aujourdhui), reglageOu(reglage, "retour_en_retard_jours", RETOUR_EN_RETARD_JOURS)};
  const auto destinations = nomsParId(d.destinations);
  Json lignes = Json::array();
  for (const Json& b : d.bons) {
    if (!estEnCours(b)) continue;
    const std::string_view station = texteDe(b, "station_nom");
    // The name from the destinations list takes precedence; the one carried by the note serves
    // when the id is unknown or its name is empty.
    std::string_view destination = nomOuVide(destinations, texteDe(b, "destination_id"));
    if (destination.empty()) destination = texteDe(b, "destination_nom");
    Json jours = nullptr;
    // Days are counted only for a note awaiting its return, from the day the delivery was signed:
    // signed on 2026-11-05 and seen on the 9th, that is 4. In other states, or when the day can't
    // be read, jours stays null.
    if (etatBon(b) == EtatBon::retour_attendu) {
      const auto n = socle::joursEntre(texteDe(b, "livre_signe_le").substr(0, 10), aujourdhui);
      if (n) jours = pluriel(*n, mots_de_l_argent::JOUR);
    }
    lignes.push_back(
        {{"id", texteDe(b, "id")},
         {"numero", texteDe(b, "numeroComplet")},
         {"date", socle::formaterDate(texteDe(b, "date_bon"))},
         {"lieu", station.empty() ? texteDe(b, "client_nom") : station},
         {"sous", std::string(destination) + std::string(POINT) + formaterLitres(entierDe(b, "quantite_litres"))},
         {"pastille", enJson(pastilleDuBon(b, retard))},
         {"jours", std::move(jours)}});
  }
  return {{"nombre", lignes.size()}, {"lignes", std::move(lignes)}};
}

Json premiereUtilisation(const DonneesDeLAccueil& d, const Json& reglage, const std::vector<FactureDue>& dues,
                         const Produits& produits) {
  const bool aUnSommier = !d.sommiers.empty();
  // Positions matter: the loop below refers to these steps by index.
  Json etapes = {aUnSommier, !d.clients.empty() && !d.transporteurs.empty(),
                 reglage.is_object() && renseigne(reglage, "reprise_faite_le"),
                 reglage.is_object() && renseigne(reglage, "gabarit_regle_le")};
  Json courante = nullptr;
  // Finds the first unfinished step but skips index 2, the reprise, which is reported in etapes
  // without ever becoming the current one. With a sommier but no client the result is 1; if only
  // the reprise is missing it is null.
  for (const int rang : {0, 1, 3}) {
    if (!etapes[rang].get<bool>()) {
      courante = rang;
      break;
    }
  }
  Json sommiers = Json::array();
  for (const std::string_view produit : PRODUITS_DES_TUILES) {
    // Tells a product without any sommier, shown as null, from one whose sommiers are all closed,
    // shown as zero litres.
    bool aucun = true;
    std::int64_t litres = 0;
    for (const Json& s : d.sommiers) {
      if (texteDe(s, "produit_id") != produit) continue;
      aucun = false;
      if (!renseigne(s, "ferme_le")) litres += entierDe(s, "solde");
    }
    sommiers.push_back(
        {{"libelle", remplacer(EN_SOMMIERS, "{Produit}", referentiels::nomDuProduit(produit, produits.nom(produit)))},
         {"valeur", aucun ? Json(nullptr) : Json(formaterLitres(litres))}});
  }
  std::int64_t nonPayees = 0;
  for (const FactureDue& f : dues) nonPayees += f.reste > 0 ? 1 : 0;
  std::int64_t enCours = 0;
  // A note counts here as long as it is neither cancelled nor has its return received.
  for (const Json& b : d.bons) enCours += !renseigne(b, "annule_le") && !renseigne(b, "retour_recu_le") ? 1 : 0;
  // The equalization figure is the month's due, not the balance used by the tile, and stays null
  // until a first note exists.
  return {{"etapes", std::move(etapes)},
          {"courante", std::move(courante)},
          {"sommiers", std::move(sommiers)},
          {"perequation",
           d.bons.empty() ? Json(nullptr) : Json(socle::formaterFrancsSignes(entierDe(d.solde.at("mois"), "due")))},
          {"factures", dues.empty() ? std::string(AUCUNE_FACTURE) : pluriel(nonPayees, mots_de_l_argent::FACTURE)},
          {"bonsEnCours", enCours}};
}

}  // namespace

// The dues are computed once and shared by the invoice tile and the first-use summary. That
// summary is built even when rienEncore is false, so it must cope with partly filled data.
Json ecranDAccueil(const DonneesDeLAccueil& d, std::string_view aujourdhui) {
  const Json& reglage = premiere(d.reglages);
  const Produits produits(d.produits);
  const std::vector<FactureDue> dues = facturesRecuesDues(d.facturesRecues, d.paiements);
  return {
      {"rienEncore", d.sommiers.empty() && d.bons.empty()},
      {"date", socle::formaterDateLongue(aujourdhui)},
      {"sommiers", tuilesDesSommiers(d.sommiers, reglage, produits)},
      {"perequation", tuileDeLaPerequation(d.solde, aujourdhui)},
      {"factures", tuileDesFactures(dues, reglageOu(reglage, "rappel_echeance_jours", RAPPEL_PAR_DEFAUT), aujourdhui)},
      {"commandes", commandesATraiter(d, reglage, produits)},
      {"bonsEnCours", bonsEnCours(d, reglage, aujourdhui)},
      {"premiere", premiereUtilisation(d, reglage, dues, produits)}};
}

}  // namespace ambrelune::marketeur
