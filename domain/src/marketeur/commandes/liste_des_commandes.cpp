#include "marketeur/commandes/liste_des_commandes.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "marketeur/bons/bons_vus.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/bons/emission_du_bon.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/commandes/plan_de_service.h"
#include "referentiels/produits.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view A_TRAITER = "À traiter";
constexpr std::string_view AUCUNE_EN_ATTENTE = "Aucun bon de commande en attente";
constexpr std::string_view RECU_LE = "reçu le ";
constexpr std::string_view RECUS_LE = "reçus le ";
constexpr std::string_view RECUS_LES = "reçus les ";
constexpr std::string_view SERVIS_EN = "Servis en ";
constexpr std::string_view BONS_DE_LIVRAISON_NUMEROS = " · bons de livraison ";
constexpr std::string_view AUCUNE = "Aucune";
constexpr std::string_view RESTE_A_LIVRER = "Reste à livrer";
constexpr std::string_view EN_SOMMIERS = "{Produit} en sommiers : {litres}";

constexpr std::string_view SUFFIT = "un seul bon de livraison suffit";
constexpr std::string_view AUCUN_SOMMIER = "aucun sommier {du} n'a de solde";
constexpr std::string_view SEUL_EN_ECART = "seul le sommier {code} a {reste}, en écart avec la SGP";
constexpr std::string_view UN_PAR_SOMMIER = "aucun sommier n'a {reste} : un bon de livraison par sommier";

constexpr std::string_view A_VENIR = "à venir";
constexpr std::string_view AUCUN = "Aucun";
constexpr std::string_view UN_SEUL_A_CREER = "un seul à créer";
constexpr std::string_view UN_PAR_SOMMIER_COURT = "un par sommier";
constexpr std::string_view SOMMIER = "sommier ";
constexpr std::string_view EN_UNE_FOIS = "En une fois";
constexpr std::string_view EN_PLUSIEURS_FOIS = "En plusieurs fois";
constexpr std::string_view A_SERVIR = " à servir";
constexpr std::string_view LE = "Le ";

constexpr std::string_view BON_DE_COMMANDE = "bon de commande";
constexpr std::string_view BONS_DE_COMMANDE = "bons de commande";
constexpr std::string_view AUCUNE_POUR = "Aucun bon de commande ne correspond à « {recherche} » dans la période affichée.";
constexpr std::string_view AUCUNE_DANS_L_ONGLET = "Aucun bon de commande dans cet onglet pour la période affichée.";

constexpr EtatCommande ORDRE_DES_GROUPES[] = {EtatCommande::a_traiter, EtatCommande::en_partie_servie,
                                              EtatCommande::servie, EtatCommande::annulee};
// The group headings, in the plural.
constexpr std::string_view LIBELLES_DES_GROUPES[] = {"À traiter", "En partie servis", "Servis", "Annulées"};

EtatCommande etatDe(const Json& commande) {
  const std::string_view cle = texteDe(commande, "etat");
  for (const EtatCommande etat : ORDRE_DES_GROUPES) {
    if (cle == cleDe(etat)) return etat;
  }
  throw std::invalid_argument("état de commande inconnu : " + std::string(cle));
}

// Rows by id.
std::map<std::string_view, const Json*> parId(const Json& lignes) {
  std::map<std::string_view, const Json*> index;
  for (const Json& l : lignes) index.emplace(texteDe(l, "id"), &l);
  return index;
}

std::string nomOuId(const std::map<std::string_view, const Json*>& index, std::string_view id) {
  const auto trouve = index.find(id);
  return std::string(trouve == index.end() ? id : texteDe(*trouve->second, "nom"));
}

// Each order's notes, lent from `notes` by the ranks of their group.
class BonsDesCommandes {
 public:
  BonsDesCommandes(const Json& groupes, const Json& notes) {
    parCommande_.reserve(groupes.size());
    for (const Json& groupe : groupes) {
      std::vector<const Json*>& sesBons = parCommande_[texteDe(groupe, "commande")];
      for (const Json& rang : groupe.at("rangs")) sesBons.push_back(&notes.at(rang.get<std::size_t>()));
    }
  }
  const std::vector<const Json*>& de(const Json& commande) const {
    static const std::vector<const Json*> aucun;
    const auto trouves = parCommande_.find(texteDe(commande, "id"));
    return trouves == parCommande_.end() ? aucun : trouves->second;
  }

 private:
  std::unordered_map<std::string_view, std::vector<const Json*>> parCommande_;
};

bool vivant(const Json& bon) { return !renseigne(bon, "annule_le"); }

// What the list reads once of each order.
struct CommandeLue {
  const Json* ligne;
  const std::vector<const Json*>* bons;  // its notes
  EtatCommande etat;
  std::string transporteurId;  // the order's carrier, else that of its first living note that names one
  std::string transporteur;
  std::optional<PlanDeService> plan;  // for an order to handle
};

// By day received, then by number; both reversed for the most recent first.
void trier(std::vector<const CommandeLue*>& lues, bool recentDabord) {
  std::stable_sort(lues.begin(), lues.end(), [recentDabord](const CommandeLue* a, const CommandeLue* b) {
    const std::string_view jourA = texteDe(*a->ligne, "recu_le_client");
    const std::string_view jourB = texteDe(*b->ligne, "recu_le_client");
    int ordre = jourA < jourB ? -1 : jourA > jourB ? 1 : parNumeroDeCommande(*a->ligne, *b->ligne);
    if (recentDabord) ordre = -ordre;
    return ordre < 0;
  });
}

std::string phraseDuPlan(const PlanDeService& plan, std::string_view du) {
  const std::string reste = socle::formaterLitres(plan.reste);
  if (plan.unSeulBonSuffit) return std::string(SUFFIT);
  if (plan.sommiers.empty()) return socle::remplacer(AUCUN_SOMMIER, "{du}", du);
  if (!plan.suffitEnEcart.is_null())
    return socle::remplacer(socle::remplacer(SEUL_EN_ECART, "{code}", texteDe(plan.suffitEnEcart, "code")), "{reste}", reste);
  return socle::remplacer(UN_PAR_SOMMIER, "{reste}", reste);
}

// "N° 118 et n° 119, reçus les 08/11 et 09/11".
std::string detailATraiter(std::vector<const Json*> aTraiter) {
  if (aTraiter.empty()) return std::string(AUCUNE_EN_ATTENTE);
  std::stable_sort(aTraiter.begin(), aTraiter.end(), [](const Json* a, const Json* b) { return parNumeroDeCommande(*a, *b) < 0; });
  std::vector<std::string> numeros;
  std::set<std::string> jours;
  for (const Json* c : aTraiter) {
    numeros.push_back(numeroDeCommande(entierOuNulDe(*c, "numero"), numeros.empty()));
    jours.insert(std::string(texteDe(*c, "recu_le_client").substr(0, 10)));
  }
  std::vector<std::string> joursEcrits;
  for (const std::string& jour : jours) joursEcrits.push_back(socle::formaterJourEtMois(jour));
  const std::string_view recus = aTraiter.size() == 1 ? RECU_LE : jours.size() == 1 ? RECUS_LE : RECUS_LES;
  return socle::enumeration(numeros) + ", " + std::string(recus) + socle::enumeration(joursEcrits);
}

std::string bonsDeCommande(std::int64_t n) { return socle::pluriel(n, BON_DE_COMMANDE, BONS_DE_COMMANDE); }

}  // namespace

std::string_view sansNumeroDevant(std::string_view recherche) {
  const std::string_view texte = socle::unicode::rogner(recherche);
  constexpr std::string_view DEGRE = "°";
  if (texte.size() >= 1 + DEGRE.size() && (texte[0] == 'n' || texte[0] == 'N') && texte.substr(1, DEGRE.size()) == DEGRE)
    return socle::unicode::rogner(texte.substr(1 + DEGRE.size()));
  return texte;
}

Json listeDesCommandes(const DonneesDesCommandes& d, const ChoixDeLaListeDesCommandes& choix, std::string_view aujourdhui) {
  const auto* const finDesOnglets = std::end(ONGLETS_DE_LA_LISTE_DES_COMMANDES);
  if (std::find(std::begin(ONGLETS_DE_LA_LISTE_DES_COMMANDES), finDesOnglets, choix.onglet) == finDesOnglets)
    throw std::invalid_argument("onglet inconnu : " + choix.onglet);
  const NomsDesProduits noms(d.produits);
  const BonsDesCommandes bonsDesCommandes(d.bons, d.notes);
  const auto clients = parId(d.clients);
  const auto transporteurs = parId(d.transporteurs);
  const auto destinations = parId(d.destinations);
  const auto sommiers = parId(d.sommiers);
  std::map<std::string_view, std::vector<std::string>> stationsDuClient;
  for (const Json& s : d.stations) stationsDuClient[texteDe(s, "client_id")].push_back(std::string(texteDe(s, "nom")));
  const auto stations = parId(d.stations);
  std::vector<std::string> idsEnEcart;
  for (const Json& id : d.enEcart) idsEnEcart.push_back(id.get<std::string>());
  const EnEcart enEcart = [&idsEnEcart](const Json& s) {
    return std::find(idsEnEcart.begin(), idsEnEcart.end(), texteDe(s, "id")) != idsEnEcart.end();
  };
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);
  const socle::Recherche recherche(sansNumeroDevant(choix.recherche));
  const std::string rechercheEcrite(socle::unicode::rogner(choix.recherche));

  // Every order read once; figures and the card over all of them.
  std::vector<CommandeLue> lues;
  lues.reserve(d.commandes.size());
  std::map<std::string, std::string> choixClients, choixProduits, choixTransporteurs, choixDestinations;
  std::map<std::string, std::vector<std::string>> motsDesClients;
  std::vector<const Json*> aTraiter;
  std::map<std::string, std::int64_t> resteParProduit;
  std::int64_t resteTotal = 0;
  const std::string moisCourant = socle::moisDuJour(aujourdhui);
  const std::string moisPasse = socle::moisPrecedent(moisCourant);
  struct Servis {
    std::int64_t nombre = 0, litres = 0;
    std::vector<std::int64_t> numeros;
  } servis[2];

  for (const Json& c : d.commandes) {
    CommandeLue lue{&c, &bonsDesCommandes.de(c), etatDe(c), std::string(texteDe(c, "transporteur_id")), {}, std::nullopt};
    if (lue.transporteurId.empty()) {
      for (const Json* b : *lue.bons) {
        if (vivant(*b) && renseigne(*b, "transporteur_id")) {
          lue.transporteurId = texteDe(*b, "transporteur_id");
          lue.transporteur = texteDe(*b, "transporteur_nom");
          break;
        }
      }
    } else {
      lue.transporteur = nomOuId(transporteurs, lue.transporteurId);
    }
    const std::string_view produit = texteDe(c, "produit_id");
    const std::int64_t reste = entierDe(c, "reste");
    if (lue.etat == EtatCommande::a_traiter) {
      lue.plan = planDeService(reste, d.sommiers, produit, enEcart);
      aTraiter.push_back(&c);
    }
    if (lue.etat == EtatCommande::a_traiter || lue.etat == EtatCommande::en_partie_servie) {
      resteTotal += reste;
      resteParProduit[std::string(produit)] += reste;
    }
    if (lue.etat == EtatCommande::servie) {
      const auto jour = jourDeServiceDeLaCommande(true, *lue.bons);
      for (int m = 0; m < 2 && jour; ++m) {
        if (socle::moisDuJour(*jour) != (m == 0 ? moisCourant : moisPasse)) continue;
        ++servis[m].nombre;
        servis[m].litres += entierDe(c, "quantite_litres");
        for (const Json* b : *lue.bons) {
          if (vivant(*b) && estNumerote(*b)) servis[m].numeros.push_back(entierDe(*b, "numero"));
        }
      }
    }
    // Each choice is named once, by the first order that brings it.
    const std::string clientId(texteDe(c, "client_id"));
    if (!choixClients.contains(clientId)) {
      choixClients.emplace(clientId, nomOuId(clients, clientId));
      const auto s = stationsDuClient.find(clientId);
      if (s != stationsDuClient.end()) motsDesClients[clientId] = s->second;
    }
    if (const std::string produitId(produit); !choixProduits.contains(produitId)) choixProduits.emplace(produitId, noms.nom(produit));
    if (!lue.transporteurId.empty()) choixTransporteurs.try_emplace(lue.transporteurId, lue.transporteur.empty() ? lue.transporteurId : lue.transporteur);
    const std::string destinationId(texteDe(c, "destination_id"));
    if (!choixDestinations.contains(destinationId)) choixDestinations.emplace(destinationId, nomOuId(destinations, destinationId));
    lues.push_back(std::move(lue));
  }

  // The figures of today.
  Json chiffres = Json::array();
  chiffres.push_back(chiffreDeListe(std::string(A_TRAITER), socle::formaterEntier(static_cast<std::int64_t>(aTraiter.size())),
                             detailATraiter(aTraiter)));
  for (int m = 0; m < 2; ++m) {
    const std::string& mois = m == 0 ? moisCourant : moisPasse;
    std::string detail(AUCUNE);
    if (servis[m].nombre > 0) {
      detail = socle::formaterLitres(servis[m].litres);
      if (!servis[m].numeros.empty()) detail += std::string(BONS_DE_LIVRAISON_NUMEROS) + numerosDeBons(servis[m].numeros);
    }
    chiffres.push_back(chiffreDeListe(std::string(SERVIS_EN) + socle::nomDuMois(mois + "-01"), socle::formaterEntier(servis[m].nombre),
                               std::move(detail)));
  }
  std::string produitDuReste(referentiels::ESSENCE);
  std::int64_t plusGrandReste = 0;
  for (const auto& [produit, reste] : resteParProduit) {
    if (reste > plusGrandReste) {
      plusGrandReste = reste;
      produitDuReste = produit;
    }
  }
  std::int64_t enSommiers = 0;
  for (const Json& s : d.sommiers) {
    if (texteDe(s, "produit_id") == produitDuReste && !renseigne(s, "ferme_le")) enSommiers += std::max<std::int64_t>(0, entierDe(s, "solde"));
  }
  chiffres.push_back(chiffreDeListe(std::string(RESTE_A_LIVRER), socle::formaterLitres(resteTotal),
                             socle::remplacer(socle::remplacer(EN_SOMMIERS, "{Produit}", noms.nom(produitDuReste)), "{litres}",
                                              socle::formaterLitres(enSommiers))));

  // The orders to handle, the oldest first.
  std::vector<const CommandeLue*> aTraiterLues;
  for (const CommandeLue& lue : lues) {
    if (lue.plan) aTraiterLues.push_back(&lue);
  }
  trier(aTraiterLues, false);
  Json carte = Json::array();
  for (const CommandeLue* lue : aTraiterLues) {
    const Json& c = *lue->ligne;
    const std::string du = referentiels::duProduit(texteDe(c, "produit_id"), std::nullopt);
    carte.push_back({
        {"rang", lue - lues.data()},
        {"icone", lue->plan->unSeulBonSuffit ? "bon-commande" : "sommiers"},
        {"titre", numeroDeCommande(entierOuNulDe(c, "numero"), true) + " · " + nomOuId(clients, texteDe(c, "client_id"))},
        {"detail", socle::formaterLitres(entierDe(c, "reste")) + " " + du + ", " + std::string(RECU_LE) +
                       socle::formaterJourMois(texteDe(c, "recu_le_client"), annee) + " · " +
                       phraseDuPlan(*lue->plan, du)},
        {"unSeulBonSuffit", lue->plan->unSeulBonSuffit},
    });
  }

  // The rows of the period that pass the filters and the search, every tab.
  std::vector<const CommandeLue*> rangees;
  std::map<std::string, std::int64_t> compteurs;
  for (const std::string_view onglet : ONGLETS_DE_LA_LISTE_DES_COMMANDES) compteurs[std::string(onglet)] = 0;
  std::int64_t litresVivants = 0;
  std::map<std::string, std::int64_t> litresParProduitVivants;
  std::optional<std::int64_t> plusPetit, plusGrand;
  for (const CommandeLue& lue : lues) {
    const Json& c = *lue.ligne;
    if (!socle::dansLaPeriode(texteDe(c, "recu_le_client"), choix.periode)) continue;
    if ((choix.client && texteDe(c, "client_id") != *choix.client) ||
        (choix.produit && texteDe(c, "produit_id") != *choix.produit) ||
        (choix.transporteur && lue.transporteurId != *choix.transporteur) ||
        (choix.destination && texteDe(c, "destination_id") != *choix.destination))
      continue;
    const auto numero = entierOuNulDe(c, "numero");
    std::vector<std::string> textes = {numero ? std::to_string(*numero) : std::string(A_VENIR),
                                       nomOuId(clients, texteDe(c, "client_id"))};
    if (const auto s = stationsDuClient.find(texteDe(c, "client_id")); s != stationsDuClient.end())
      textes.insert(textes.end(), s->second.begin(), s->second.end());
    if (!recherche.correspond(textes)) continue;
    ++compteurs["toutes"];
    ++compteurs[std::string(cleDe(lue.etat))];
    if (lue.etat != EtatCommande::annulee) {
      litresVivants += entierDe(c, "quantite_litres");
      litresParProduitVivants[std::string(texteDe(c, "produit_id"))] += entierDe(c, "quantite_litres");
    }
    if (numero) {
      plusPetit = std::min(plusPetit.value_or(*numero), *numero);
      plusGrand = std::max(plusGrand.value_or(*numero), *numero);
    }
    if (choix.onglet == "toutes" || cleDe(lue.etat) == choix.onglet) rangees.push_back(&lue);
  }
  trier(rangees, !choix.ancien);

  Json groupes = Json::array();
  for (std::size_t g = 0; g < std::size(ORDRE_DES_GROUPES); ++g) {
    const EtatCommande etat = ORDRE_DES_GROUPES[g];
    Json lignes = Json::array();
    std::int64_t litres = 0;
    for (const CommandeLue* lue : rangees) {
      if (lue->etat != etat) continue;
      const Json& c = *lue->ligne;
      const std::int64_t reste = entierDe(c, "reste");
      litres += etat == EtatCommande::a_traiter || etat == EtatCommande::en_partie_servie ? reste : entierDe(c, "quantite_litres");
      const std::string_view clientId = texteDe(c, "client_id");
      const auto client = clients.find(clientId);
      const auto station = stations.find(texteDe(c, "station_id"));
      std::vector<std::string> sous;
      if (client != clients.end() && station != stations.end()) {
        if (const auto nom = mentionsClient(*client->second, *station->second).station_nom) sous.push_back(*nom);
      }
      if (const auto dest = destinations.find(texteDe(c, "destination_id")); dest != destinations.end())
        sous.push_back(std::string(texteDe(*dest->second, "nom")));
      if (client != clients.end() && texteDe(*client->second, "genre") != "station" && renseigne(*client->second, "genre"))
        sous.push_back(socle::unicode::enMinuscules(texteDe(*client->second, "genre")));
      std::string sousClient;
      for (const std::string& piece : sous) sousClient += (sousClient.empty() ? "" : " · ") + piece;

      Json bons = Json::array();
      for (const Json* b : *lue->bons) {
        if (!vivant(*b)) continue;
        const auto sommier = sommiers.find(texteDe(*b, "sommier_id"));
        bons.push_back({{"id", b->at("id")},
                        {"numero", texteDe(*b, "numeroComplet")},
                        {"sommier", sommier == sommiers.end() ? Json(nullptr)
                                                              : Json(std::string(SOMMIER) + std::string(texteDe(*sommier->second, "code")))}});
      }
      Json aucun = nullptr;
      if (bons.empty()) {
        aucun = {{"texte", AUCUN},
                 {"sous", lue->plan ? Json(lue->plan->unSeulBonSuffit ? UN_SEUL_A_CREER : UN_PAR_SOMMIER_COURT) : Json(nullptr)}};
      }
      Json sousEtat = nullptr;
      if (lue->plan) sousEtat = lue->plan->unSeulBonSuffit ? EN_UNE_FOIS : EN_PLUSIEURS_FOIS;
      if (etat == EtatCommande::en_partie_servie) sousEtat = socle::formaterLitres(reste) + std::string(A_SERVIR);
      if (etat == EtatCommande::servie) {
        if (const auto jour = jourDeServiceDeLaCommande(true, *lue->bons)) sousEtat = std::string(LE) + socle::formaterJourEtMois(*jour);
      }
      const char* const tons[] = {"pe", "al", "ok", "at"};  // "at": the neutral tone
      const auto numero = entierOuNulDe(c, "numero");
      lignes.push_back({
          {"rang", lue - lues.data()},
          {"numero", numero ? std::to_string(*numero) : std::string(A_VENIR)},
          {"jour", socle::formaterJourMois(texteDe(c, "recu_le_client"), annee)},
          {"client", nomOuId(clients, clientId)},
          {"sousClient", std::move(sousClient)},
          {"quantite", socle::formaterLitres(entierDe(c, "quantite_litres"))},
          {"produit", noms.nom(texteDe(c, "produit_id"))},
          {"transporteur", lue->transporteur},
          {"bons", std::move(bons)},
          {"aucun", std::move(aucun)},
          {"reste", socle::formaterLitres(reste)},
          {"resteNul", reste == 0},
          {"etat",
           {{"cle", cleDe(etat)},
            {"libelle", libelleEtatCommande(etat)},
            {"ton", tons[g]},
            {"sous", std::move(sousEtat)}}},
      });
    }
    if (lignes.empty()) continue;
    const auto n = static_cast<std::int64_t>(lignes.size());
    groupes.push_back({{"cle", cleDe(etat)},
                       {"libelle", std::string(LIBELLES_DES_GROUPES[g]) + " · " + bonsDeCommande(n) + " · " + socle::formaterLitres(litres)},
                       {"lignes", std::move(lignes)}});
  }

  Json choixClientsJson = choixEnOrdreFrancais(choixClients);
  for (Json& c : choixClientsJson) {
    const auto mots = motsDesClients.find(c["valeur"].get<std::string>());
    if (mots == motsDesClients.end()) continue;
    std::string motsCles;
    for (const std::string& nom : mots->second) motsCles += (motsCles.empty() ? "" : " ") + nom;
    c["motsCles"] = motsCles;
  }
  std::string droite = choix.periode.libelle;
  if (plusPetit) droite += " · n° " + std::to_string(*plusPetit) + (*plusGrand != *plusPetit ? " à " + std::to_string(*plusGrand) : "");
  Json vide = nullptr;
  if (rangees.empty()) {
    vide = {{"phrase", rechercheEcrite.empty() ? std::string(AUCUNE_DANS_L_ONGLET) : socle::remplacer(AUCUNE_POUR, "{recherche}", rechercheEcrite)},
            {"toutePeriode", choix.periode.genre != socle::GenrePeriode::tout},
            {"effacer", !rechercheEcrite.empty()}};
  }
  return {
      {"chiffres", std::move(chiffres)},
      {"aTraiter", std::move(carte)},
      {"compteurs", compteursDesOnglets(compteurs, ONGLETS_DE_LA_LISTE_DES_COMMANDES)},
      {"groupes", std::move(groupes)},
      {"choix",
       {{"client", std::move(choixClientsJson)},
        {"produit", choixEnOrdreFrancais(choixProduits)},
        {"transporteur", choixEnOrdreFrancais(choixTransporteurs)},
        {"destination", choixEnOrdreFrancais(choixDestinations)}}},
      {"pied",
       {{"gauche", bonsDeCommande(compteurs["toutes"]) + " · " + socle::formaterLitres(litresVivants) +
                       litresParProduit(litresParProduitVivants, noms)},
        {"droite", droite}}},
      {"vide", std::move(vide)},
  };
}

Json commandesDeLaListe(const Json& commandes, const Json& bonsDesCommandes) {
  return lignesDesCommandesVues(commandes, commandesVuesDesGroupes(commandes, bonsDesCommandes));
}

Json listeDesCommandesDesRangees(const RangeesDesCommandes& r, const ChoixDeLaListeDesCommandes& choix,
                                 std::string_view aujourdhui) {
  const Json& commandes = r.commandes;
  const Json& reglage = r.reglages.is_array() && !r.reglages.empty() ? r.reglages.front() : Json();
  const auto ecarts = ecartsSgp(r.situation, reglage);
  Json enEcart = Json::array();
  for (const Json& sommier : r.sommiers) {
    const std::string_view id = texteDe(sommier, "id");
    if (ecarts.find(id) != ecarts.end()) enEcart.push_back(id);
  }
  Json liste = listeDesCommandes({commandes, r.bons, r.notes, r.clients, r.stations, r.transporteurs, r.destinations, r.produits,
                                  r.sommiers, enEcart},
                                 choix, aujourdhui);
  const auto avecSonId = [&](Json& entree) { entree["id"] = commandes.at(entree.at("rang").get<std::size_t>()).at("id"); };
  for (Json& a : liste["aTraiter"]) avecSonId(a);
  for (Json& groupe : liste["groupes"])
    for (Json& ligne : groupe["lignes"]) avecSonId(ligne);
  return liste;
}

}  // namespace ambrelune::marketeur
