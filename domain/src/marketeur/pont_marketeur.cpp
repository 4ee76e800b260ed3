// The marketer's computations over the bridge, under the names TypeScript and the command line use.
// What a screen computes for each row of a list takes the list and answers one value per row, in order.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "marketeur/alertes_marketeur.h"
#include "marketeur/bons/chiffres_du_bon.h"
#include "marketeur/bons/colonnes_du_bon.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/receptions/dossiers_en_attente.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/argent/factures_recues.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/commandes/plan_de_service.h"
#include "marketeur/receptions/seuil_de_sommier.h"
#include "marketeur/receptions/solde_sommier.h"
// Supply files, ship arrivals and sommiers.
#include "marketeur/receptions/arrivee.h"
#include "marketeur/receptions/corrections_sommier.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/montants_sonap.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "marketeur/receptions/sommiers.h"
#include "marketeur/receptions/tonnes.h"
#include "referentiels/produits.h"

// The depot operator's position and the sommier list.
#include "marketeur/receptions/etat_sommier.h"
#include "marketeur/receptions/gestes_sommiers.h"
#include "marketeur/receptions/situation_sgp.h"
#include "marketeur/receptions/vue_des_sommiers.h"

// Client invoices and the client account.
#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/argent/factures_clients.h"
// Stations and issuing a note.
#include "marketeur/bons/emission_du_bon.h"
#include "marketeur/clients/stations.h"
#include "marketeur/bons/voyage_ne.h"
#include "marketeur/commandes/commande_proposee.h"
#include "marketeur/bons/suggestions_du_transporteur.h"
// Choosing the sommier of a note.
#include "marketeur/bons/bon_a_imprimer.h"
#include "marketeur/bons/choix_du_sommier.h"
// Clients.
#include "marketeur/clients/clients.h"
#include "marketeur/clients/historique_client.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/clients/situation_client.h"
// Carriers and their invoices.
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/mois.h"
// Received invoices and the payments of every invoice.
#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/argent/registre_factures.h"
#include "marketeur/argent/regle_facture_recue.h"

// The money of a note, the equalisation with the State and the business bringers.
#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/argent/releve_apporteurs.h"

// Client settlements, charges and the monthly result.
#include "marketeur/argent/charges.h"
#include "marketeur/argent/regle_charge.h"
#include "marketeur/argent/reglements_clients.h"
#include "marketeur/argent/resultat_du_mois.h"

// The shared reads of the marketer's screens and the menu's counters.
#include "marketeur/bons/bons_vus.h"
#include "marketeur/compteurs_du_menu.h"
#include "marketeur/receptions/sommiers_vus.h"

#include "marketeur/pont_marketeur.h"

// Serving an order across sommiers, and the note sheet.
#include "marketeur/bons/arrivee_a_la_station.h"
#include "marketeur/bons/fiche_du_bon.h"
#include "marketeur/commandes/formulaire_commande.h"
#include "marketeur/commandes/mots_du_rang.h"
#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/commandes/phrases_du_service.h"
#include "marketeur/commandes/service_en_plusieurs_bons.h"
#include "socle/unicode.h"

#include "pont/arguments.h"
#include "pont/groupes.h"
#include "pont/reponses.h"
#include "socle/formats.h"
#include "socle/resultat.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// The list at `rang`, or none when the argument is absent or null.
Json listeOuVide(const Json& arguments, std::size_t rang) {
  return argument(arguments, rang).is_null() ? Json::array() : liste(arguments, rang);
}

// A number or null, element of a list.
std::optional<std::int64_t> numeroOuNul(const Json& valeur) {
  if (valeur.is_null()) return std::nullopt;
  const auto numero = entierSur(valeur);
  if (!numero) throw std::invalid_argument("un numéro est un entier ou null");
  return numero;
}

std::string idDe(const Json& valeur) {
  if (!valeur.is_string()) throw std::invalid_argument("un id de sommier est un texte");
  return valeur.get<std::string>();
}

Json etapeOuNul(const Etape* etape) { return etape ? enJson(*etape) : Json(nullptr); }

// A Resultat whose value is a record of the domain (a step, an arrival), with that value as JSON.
template <class T>
Json resultatEnJson(const socle::Resultat<T>& resultat) {
  if (!resultat.ok()) return socle::enJson(socle::Resultat<Json>(resultat.refus()));
  return socle::enJson(socle::accepte(enJson(resultat.valeur())));
}

// An element of a list that must be a safe integer, or a text.
std::int64_t entierDeLaListe(const Json& valeur) {
  const auto n = entierSur(valeur);
  if (!n) throw std::invalid_argument("un entier attendu dans la liste");
  return *n;
}
std::string texteDeLaListe(const Json& valeur) {
  if (!valeur.is_string()) throw std::invalid_argument("un texte attendu dans la liste");
  return valeur.get<std::string>();
}

Json listeDe(auto const& textes) {
  Json liste = Json::array();
  for (const auto& t : textes) liste.push_back(t);
  return liste;
}

SuiteDesBons suiteDe(const Json& suite) {
  if (suite.is_null()) return {};
  return {entierOuNulDe(suite, "annee"), entierOuNulDe(suite, "numero")};
}

std::optional<Retard> retardDe(const Json& retard) {
  if (retard.is_null()) return std::nullopt;
  return Retard{std::string(texteDe(retard, "aujourdhui")),
                entierOuNulDe(retard, "seuil").value_or(RETOUR_EN_RETARD_JOURS)};
}

Retrait retraitDe(const Json& arguments, std::size_t rang) {
  const auto retrait = texteOuNul(arguments, rang);
  if (!retrait || *retrait == "reserve_et_enleve") return Retrait::reserveEtEnleve;
  if (*retrait == "enleve") return Retrait::enleve;
  throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : « reserve_et_enleve » ou « enleve » attendu");
}

EnEcart enEcartDe(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return nullptr;
  return [ids = textes(arguments, rang)](const Json& sommier) {
    return std::find(ids.begin(), ids.end(), texteDe(sommier, "id")) != ids.end();
  };
}

Json enJson(const ReserveEtEnleve& r) { return {{"reserve", r.reserve}, {"enleve", r.enleve}}; }

Json libellesEtatCommande() {
  Json libelles = Json::object();
  for (const EtatCommande etat :
       {EtatCommande::a_traiter, EtatCommande::en_partie_servie, EtatCommande::servie, EtatCommande::annulee}) {
    libelles[std::string(cleDe(etat))] = libelleEtatCommande(etat);
  }
  return libelles;
}

Json etapesBon() {
  Json etapes = Json::array();
  for (const Etape& etape : ETAPES_BON) etapes.push_back(enJson(etape));
  return etapes;
}

// Supply files, ship arrivals and sommiers.

// Read tonnes for the page: NaN, which JSON lacks, crosses as the text "NaN".
Json tonnesLues(const std::optional<double>& tonnes) {
  if (!tonnes) return nullptr;
  if (std::isnan(*tonnes)) return "NaN";
  return *tonnes;
}

Json libellesEtatDossier() {
  Json libelles = Json::object();
  for (const EtatDossier etat : ETATS_DOSSIER) libelles[std::string(cleDe(etat))] = libelleEtatDossier(etat);
  return libelles;
}

Json etapesEnJson(const Json& dossier) {
  Json etapes = Json::array();
  for (const EtatEtape etat : etapesDuDossier(dossier)) etapes.push_back(cleDe(etat));
  return etapes;
}

std::vector<std::string> textesDans(const Json& element, const char* nom) {
  std::vector<std::string> valeurs;
  for (const Json& valeur : champ(element, nom)) {
    if (!valeur.is_string()) throw std::invalid_argument(std::string("« ") + nom + " » : une liste de textes attendue");
    valeurs.push_back(valeur.get<std::string>());
  }
  return valeurs;
}

Json refusOuNul(const std::optional<socle::Refus>& refus) { return refus ? socle::enJson(*refus) : Json(nullptr); }

// The text the element's member holds, nothing when it is absent, null or empty.
std::optional<std::string> texteOuRienDans(const Json& element, const char* nom) {
  const std::string_view t = texteDe(element, nom);
  return t.empty() ? std::nullopt : std::optional<std::string>(t);
}

FermetureDemandee fermetureDemandee(const Json& demandee) {
  return {texteOuRienDans(demandee, "ferme_le"), texteOuRienDans(demandee, "ferme_motif")};
}

// The depot operator's position and the sommier list.

socle::ContexteEcriture contexteDe(const Json& arguments, std::size_t rang) {
  auto lu = socle::lireContexte(argument(arguments, rang));
  if (!lu) attendu(rang, "{abonneId, utilisateurId, appareilId, emetteur, maintenant}");
  return std::move(*lu);
}

Json lotEnJson(const std::vector<socle::Ecriture>& lot) {
  Json ecritures = Json::array();
  for (const socle::Ecriture& e : lot) ecritures.push_back(socle::enJson(e));
  return ecritures;
}

std::vector<LigneSaisie> lignesSaisies(const Json& arguments, std::size_t rang) {
  std::vector<LigneSaisie> lignes;
  for (const Json& l : liste(arguments, rang)) {
    lignes.push_back({texteOuRienDans(l, "sommierId"), texteOuRienDans(l, "codeSommier"), entierDans(l, "soldeLocal"),
                      entierDans(l, "soldeSgp")});
  }
  return lignes;
}

Json enJson(const ComparaisonLigne& c) { return {{"ecart", c.ecart}, {"etat", cleDe(c.etat)}}; }

Json libellesEtatLigne() {
  Json libelles = Json::object();
  for (const EtatLigneSituation etat : {EtatLigneSituation::d_accord, EtatLigneSituation::ecart}) {
    libelles[std::string(cleDe(etat))] = libelleEtatLigne(etat);
  }
  return libelles;
}

EtatSommier etatSommierDe(const Json& arguments, std::size_t rang) {
  const std::string cle = texte(arguments, rang);
  for (const EtatSommier etat : {EtatSommier::ferme, EtatSommier::epuise, EtatSommier::ecart, EtatSommier::bas,
                                 EtatSommier::pas_utilise, EtatSommier::ancien, EtatSommier::ouvert}) {
    if (cleDe(etat) == cle) return etat;
  }
  attendu(rang, "un état de sommier");
}

// Carriers and their invoices.

Json modesDePaiement() {
  Json modes = Json::array();
  for (const ModeDePaiement mode : MODES_DE_PAIEMENT) modes.push_back(cleDe(mode));
  return modes;
}

EtatDeLaFactureLu etatDeLaFactureDe(const Json& element) {
  return etatFactureDuTransporteur(champ(element, "facture"), champ(element, "bons"), champ(element, "argent"));
}

std::optional<std::string> texteOuNulDans(const Json& element, const char* nom) {
  const Json& valeur = socle::valeurDe(element, nom);
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_string()) throw std::invalid_argument(std::string(nom) + " est un texte ou null");
  return valeur.get<std::string>();
}

// Received invoices and the payments of every invoice.

Json refusEnJson(const std::vector<socle::Refus>& refus) {
  Json liste = Json::array();
  for (const socle::Refus& r : refus) liste.push_back(socle::enJson(r));
  return liste;
}

// The full number of each fuel note, by id: {id: "KVR/26/037"}.
NumerosDesBons numerosDesBonsDe(const Json& numeros) {
  if (!numeros.is_object()) throw std::invalid_argument("les numéros des bons sont un objet");
  NumerosDesBons parId;
  for (const auto& [id, numero] : numeros.items()) {
    if (!numero.is_string()) throw std::invalid_argument("le numéro d'un bon est un texte");
    parId.emplace(id, numero.get<std::string>());
  }
  return parId;
}

// The places in `liste` of elements pointing into it.
Json positionsDans(const Json& liste, const std::vector<const Json*>& elements) {
  std::map<const Json*, std::size_t> places;
  for (std::size_t i = 0; i < liste.size(); ++i) places.emplace(&liste[i], i);
  Json positions = Json::array();
  for (const Json* e : elements) positions.push_back(places.at(e));
  return positions;
}

std::vector<const Json*> elementsDe(const Json& liste) {
  std::vector<const Json*> elements;
  for (const Json& e : liste) elements.push_back(&e);
  return elements;
}

ChoixDeLaListe choixDeLaListeDe(const Json& c) {
  ChoixDeLaListe choix;
  choix.jour = texteDe(c, "jour");
  choix.rappelJours = entierDans(c, "rappelJours");
  choix.onglet = texteDe(c, "onglet");
  choix.emetteur = texteOuNulDans(c, "emetteur");
  choix.periode = socle::bornesDepuisJson(champ(c, "periode"));
  const auto groupement = texteOuNulDans(c, "groupement");
  if (groupement && *groupement != "emetteur") throw std::invalid_argument("un groupement est emetteur ou null");
  choix.parEmetteur = groupement.has_value();
  choix.recherche = texteDe(c, "recherche");
  return choix;
}

Json argentEnJson(const ArgentDeLaFactureRecue& argent) {
  return {{"paye", argent.paye}, {"reste", argent.reste}, {"dernier", argent.dernier ? *argent.dernier : Json(nullptr)}};
}

// The money of a note, the equalisation with the State and the business bringers.

OperationArgent operationDepuisJson(const Json& o) {
  OperationArgent operation;
  operation.litres = entierDans(o, "litres");
  operation.due = entierDans(o, "due");
  operation.transport = entierDans(o, "transport");
  operation.perequation = entierDans(o, "perequation");
  return operation;
}

std::vector<OperationDatee> operationsDatees(const Json& arguments, std::size_t rang) {
  std::vector<OperationDatee> operations;
  for (const Json& e : liste(arguments, rang)) {
    operations.push_back({std::string(texteDe(e, "date_bon")), operationDepuisJson(champ(e, "operation"))});
  }
  return operations;
}

std::vector<PaiementDeLEtat> paiementsDeLEtat(const Json& arguments, std::size_t rang) {
  std::vector<PaiementDeLEtat> paiements;
  for (const Json& p : liste(arguments, rang)) paiements.push_back(paiementDeLEtatDe(p));
  return paiements;
}

// What noteDuCumul reads of a ledger: each column's month, name, balance and settlements, and the year.
CumulDeLaPerequation cumulDepuisJson(const Json& cumul) {
  CumulDeLaPerequation c;
  for (const Json& colonne : champ(cumul, "colonnes")) {
    ColonneDuCumul col;
    col.mois = texteDe(colonne, "mois");
    col.nom = texteDe(colonne, "nom");
    col.solde = entierDans(colonne, "solde");
    col.regle = entierDans(colonne, "regle");
    c.colonnes.push_back(std::move(col));
  }
  c.annee.annee = texteDe(champ(cumul, "annee"), "annee");
  return c;
}

MoisDeReleve moisDeReleveDepuisJson(const Json& m) {
  return {std::string(texteDe(m, "debut")), std::string(texteDe(m, "fin")), std::string(texteDe(m, "nom")),
          std::string(texteDe(m, "nomAvecAnnee")), socle::estVrai(socle::valeurDe(m, "enCours"))};
}

Json textesEnJson(const std::vector<std::string>& textes) { return listeDe(textes); }

}  // namespace

// Client invoices and the client account.
namespace {

Json libellesEtatFactureClient() {
  Json libelles = Json::object();
  for (const EtatFactureClient etat : ETATS_FACTURE_CLIENT) libelles[std::string(cleDe(etat))] = libelleEtatFactureClient(etat);
  return libelles;
}

EtatFactureClient etatFactureClientDe(const Json& cle) {
  for (const EtatFactureClient etat : ETATS_FACTURE_CLIENT) {
    if (cle.is_string() && cle.get_ref<const std::string&>() == cleDe(etat)) return etat;
  }
  throw std::invalid_argument("un état de facture est l'une de ses clés");
}

std::map<std::string, std::string, std::less<>> factureDuBonDe(const Json& carte) {
  std::map<std::string, std::string, std::less<>> factureDuBon;
  if (!carte.is_object()) throw std::invalid_argument("les factures des bons sont un objet");
  for (const auto& [bon, facture] : carte.items()) {
    if (facture.is_string()) factureDuBon.emplace(bon, facture.get<std::string>());
  }
  return factureDuBon;
}

// {factures, lignes, bons, prefixe}: the client's invoice rows, their lines, the notes they name.
Json facturesEntreesDe(const Json& lignes) {
  const auto listeDans = [&](const char* nom) -> const Json& {
    const Json& valeur = champ(lignes, nom);
    if (!valeur.is_array()) throw std::invalid_argument(std::string("« ") + nom + " » est une liste");
    return valeur;
  };
  return facturesDuClientEntree(listeDans("factures"), listeDans("lignes"), listeDans("bons"),
                                texteDe(lignes, "prefixe"));
}

std::vector<CreditDeContrePlein> contrePleinsDe(const Json& arguments, std::size_t rang) {
  std::vector<CreditDeContrePlein> credits;
  for (const Json& c : listeOuVide(arguments, rang)) credits.push_back(creditDeContrePleinDepuisJson(c));
  return credits;
}

CompteDuClient compteDe(const Json& a) {
  return compteDuClient(facturesEntreesDe(argument(a, 0)), liste(a, 1), contrePleinsDe(a, 2), texte(a, 3));
}

}  // namespace

// Stations and issuing a note.
namespace {

Json stationOuNulle(const Json& arguments, std::size_t rang) {
  const Json& station = argument(arguments, rang);
  if (!station.is_null() && !station.is_object()) attendu(rang, "une station ou null");
  return station;
}

std::optional<std::int64_t> prixOuNul(const Json& prix, const char* produit) {
  const Json& valeur = socle::valeurDe(prix, produit);
  if (valeur.is_null()) return std::nullopt;
  const auto centimes = entierSur(valeur);
  if (!centimes) throw std::invalid_argument(std::string("le prix du réseau « ") + produit + " » est un entier ou null");
  return centimes;
}

}  // namespace

// Clients.
namespace {

const Json& listeDans(const Json& objet, const char* nom) {
  static const Json vide = Json::array();
  const Json& valeur = socle::valeurDe(objet, nom);
  if (valeur.is_null()) return vide;
  if (!valeur.is_array()) throw std::invalid_argument(std::string("« ") + nom + " » est une liste");
  return valeur;
}

// Its numbered notes, each with its number written out.
Json bonsNumerotes(const Json& bons) {
  Json numerotes = Json::array();
  for (const Json& b : bons) {
    if (!estNumerote(b)) continue;
    Json bon = b;
    if (!bon.contains("numeroComplet")) {
      bon["numeroComplet"] = formaterNumeroBon(texteDe(b, "prefixe"), entierOuNulDe(b, "annee"), entierOuNulDe(b, "numero"));
    }
    numerotes.push_back(std::move(bon));
  }
  return numerotes;
}

// DonneesDuClient: `bons`, `factures`, `lignes`, `reglements`, `contrePleins` (CreditDeContrePlein),
// `commandes`, `sommiers` (with their balance), `prixDuJour` (order id → centimes), `prefixe`,
// `aujourdhui`: one client's rows, read once by the card.
struct DonneesDuClient {
  Json bons;
  Json reglements;
  Json commandes;
  SituationClient situation;
  std::vector<CommandeATraiter> aTraiter;
};

SituationClient situationDe(const Json& d, const Json& bons) {
  std::vector<CreditDeContrePlein> contrePleins;
  for (const Json& c : listeDans(d, "contrePleins")) contrePleins.push_back(creditDeContrePleinDepuisJson(c));
  const Json& factures = listeDans(d, "factures");
  const Json& lignes = listeDans(d, "lignes");
  const std::string_view aujourdhui = texteDe(d, "aujourdhui");
  CompteDuClient compte =
      compteDuClient(facturesDuClientEntree(factures, lignes, listeDans(d, "bons"), texteDe(d, "prefixe")),
                     listeDans(d, "reglements"), contrePleins, aujourdhui);
  return situationDuClient(bons, std::move(compte), facturesDesBons(lignes, factures));
}

DonneesDuClient donneesDuClient(const Json& arguments) {
  const Json& d = argument(arguments, 0);
  if (!d.is_object()) attendu(0, "les lignes du client");
  DonneesDuClient donnees{bonsNumerotes(listeDans(d, "bons")), listeDans(d, "reglements"), listeDans(d, "commandes"), {}, {}};
  donnees.situation = situationDe(d, donnees.bons);
  std::map<std::string, std::int64_t, std::less<>> prix;
  if (const Json& parCommande = socle::valeurDe(d, "prixDuJour"); parCommande.is_object()) {
    for (const auto& [commande, centimes] : parCommande.items()) {
      if (const auto c = entierSur(centimes)) prix.emplace(commande, *c);
    }
  }
  donnees.aTraiter = commandesATraiter(donnees.commandes, listeDans(d, "bons"), listeDans(d, "sommiers"), prix);
  return donnees;
}

// The company's rows once, every client's situation and pill in the order of `clients`.
Json situationsDesClients(const Json& societe) {
  std::map<std::string_view, Json> bons, factures, reglements;
  std::map<std::string_view, std::string_view> clientDeLaFacture;
  const auto ranger = [](std::map<std::string_view, Json>& parClient, const Json& ligne) {
    parClient.try_emplace(texteDe(ligne, "client_id"), Json::array()).first->second.push_back(ligne);
  };
  for (const Json& b : listeDans(societe, "bons")) ranger(bons, b);
  for (const Json& f : listeDans(societe, "factures")) {
    ranger(factures, f);
    clientDeLaFacture[texteDe(f, "id")] = texteDe(f, "client_id");
  }
  for (const Json& r : listeDans(societe, "reglements")) ranger(reglements, r);
  std::map<std::string_view, Json> lignes;
  for (const Json& l : listeDans(societe, "lignes")) {
    const auto client = clientDeLaFacture.find(texteDe(l, "facture_id"));
    if (client != clientDeLaFacture.end()) lignes.try_emplace(client->second, Json::array()).first->second.push_back(l);
  }
  const Json& contrePleins = socle::valeurDe(societe, "contrePleins");
  const auto deCeClient = [](std::map<std::string_view, Json>& parClient, std::string_view id) {
    const auto trouve = parClient.find(id);
    return trouve == parClient.end() ? Json::array() : std::move(trouve->second);
  };
  Json reponses = Json::array();
  for (const Json& client : listeDans(societe, "clients")) {
    const std::string_view id = texteDe(client, "id");
    Json d = {{"bons", deCeClient(bons, id)},
              {"factures", deCeClient(factures, id)},
              {"lignes", deCeClient(lignes, id)},
              {"reglements", deCeClient(reglements, id)},
              {"contrePleins", contrePleins.is_object() && contrePleins.contains(std::string(id))
                                   ? contrePleins[std::string(id)]
                                   : Json::array()},
              {"prefixe", socle::valeurDe(societe, "prefixe")},
              {"aujourdhui", socle::valeurDe(societe, "aujourdhui")}};
    const SituationClient situation = situationDe(d, bonsNumerotes(d["bons"]));
    reponses.push_back({{"situation", enJson(situation)}, {"pastille", enJson(pastilleDuSolde(situation))}});
  }
  return reponses;
}

Json proprietaireEnJson(const std::optional<ProprietaireDeLaFiche>& p) {
  if (!p) return nullptr;
  return {{"societe", p->societe}, {"personne", p->personne ? Json(*p->personne) : Json()}};
}

Json libellesGenreClient() {
  Json libelles = Json::object();
  for (std::size_t i = 0; i < GENRES_CLIENT.size(); ++i) libelles[std::string(GENRES_CLIENT[i])] = LIBELLE_GENRE_CLIENT[i];
  return libelles;
}

Json enJson(const Compteur& compteur) { return {{"valeur", compteur.valeur}, {"titre", compteur.titre}}; }

// A settings row, or null for none.
const Json& reglagesOuNul(const Json& arguments, std::size_t rang) {
  const Json& reglages = argument(arguments, rang);
  if (!reglages.is_null() && !reglages.is_object()) attendu(rang, "une ligne de réglages ou null");
  return reglages;
}

}  // namespace

// Client settlements, charges and the monthly result.
namespace {

SaisieReglement saisieReglementDe(const Json& s) {
  return {std::string(texteDe(s, "genre")),
          std::string(texteDe(s, "client_id")),
          texteOuRienDans(s, "facture_id"),
          texteOuRienDans(s, "bon_commande_id"),
          entierDans(s, "montant"),
          std::string(texteDe(s, "date_reglement")),
          std::string(texteDe(s, "cheque_numero")),
          std::string(texteDe(s, "banque")),
          socle::estVrai(socle::valeurDe(s, "certifie")),
          texteOuRienDans(s, "echeance_le"),
          socle::estVrai(socle::valeurDe(s, "dejaEncaisse"))};
}

SaisieRendu saisieRenduDe(const Json& s) {
  return {std::string(texteDe(s, "client_id")),        std::string(texteDe(s, "genre")),
          entierDans(s, "montant"),                    std::string(texteDe(s, "date_reglement")),
          std::string(texteDe(s, "cheque_numero")),    std::string(texteDe(s, "banque"))};
}

SaisieCharge saisieChargeDe(const Json& s) {
  return {std::string(texteDe(s, "genre")),
          std::string(texteDe(s, "libelle")),
          entierDans(s, "montant"),
          std::string(texteDe(s, "rattachement")),
          texteOuRienDans(s, "bon_livraison_id"),
          texteOuRienDans(s, "mois"),
          texteOuRienDans(s, "sommier_id"),
          std::string(texteDe(s, "date_charge")),
          socle::estVrai(socle::valeurDe(s, "chaque_mois"))};
}

Json textesEnJson(const std::vector<std::string_view>& textes) {
  Json liste = Json::array();
  for (const std::string_view t : textes) liste.push_back(t);
  return liste;
}

}  // namespace

// Serving an order across sommiers: the product {produitId, nom} after a quantity.
std::string duDe(const Json& produit) { return referentiels::duProduit(produitIdDe(produit), nomDuProduitDe(produit)); }

Json phraseOuNul(const std::optional<socle::Phrase>& phrase) { return phrase ? socle::enJson(*phrase) : Json(nullptr); }

Groupe groupeMarketeur() {
  Groupe groupe = {
      {"ETAPES_BON", [](const Json&) -> Json { return etapesBon(); }},
      {"NOMBRE_ETAPES", [](const Json&) -> Json { return NOMBRE_ETAPES; }},
      {"RETOUR_EN_RETARD_JOURS", [](const Json&) -> Json { return RETOUR_EN_RETARD_JOURS; }},
      {"COLONNES_FIGEES_A_L_IMPRESSION", [](const Json&) -> Json { return listeDe(COLONNES_FIGEES_A_L_IMPRESSION); }},
      {"COLONNES_IMMUABLES_DU_BON", [](const Json&) -> Json { return listeDe(COLONNES_IMMUABLES_DU_BON); }},
      {"LIBELLE_ETAT_COMMANDE", [](const Json&) -> Json { return libellesEtatCommande(); }},

      // Delivery notes.
      {"formaterNumeroBon",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& n) {
           return formaterNumeroBon(texteDe(n, "prefixe"), entierOuNulDe(n, "annee"), entierOuNulDe(n, "numero"));
         });
       }},
      {"numeroBonSuivant",
       [](const Json& a) -> Json { return numeroBonSuivant(liste(a, 0), entier(a, 1), suiteDe(argument(a, 2))); }},
      {"estNumerote", [](const Json& a) -> Json { return parLigne(a, 0, estNumerote); }},
      {"parNumeroDeBon", [](const Json& a) -> Json { return parNumeroDeBon(argument(a, 0), argument(a, 1)); }},
      {"etapeSansObjet",
       [](const Json& a) -> Json {
         const Etape* etape = etapeDeCle(texte(a, 0));
         if (!etape) throw std::invalid_argument("argument 1 : clé d'étape attendue");
         return etapeSansObjet(*etape, texte(a, 1));
       }},
      {"etapeSuivante",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return etapeOuNul(etapeSuivante(b)); }); }},
      {"derniereEtape",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return etapeOuNul(derniereEtape(b)); }); }},
      {"avancement", [](const Json& a) -> Json { return parLigne(a, 0, avancement); }},
      {"retourEnRetard",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& b) { return retourEnRetard(b, aujourdhui, seuil); });
       }},
      {"etatBon", [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return cleDe(etatBon(b)); }); }},
      {"estEnCours", [](const Json& a) -> Json { return parLigne(a, 0, estEnCours); }},
      {"estFini", [](const Json& a) -> Json { return parLigne(a, 0, estFini); }},
      {"ongletDuBon",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return cleDe(ongletDuBon(b)); }); }},
      {"pastilleDuBon",
       [](const Json& a) -> Json {
         const auto retard = retardDe(argument(a, 1));
         return parLigne(a, 0, [&](const Json& b) { return enJson(pastilleDuBon(b, retard)); });
       }},
      {"cocherEtape", [](const Json& a) -> Json { return resultatEnJson(cocherEtape(argument(a, 0), texte(a, 1))); }},
      {"annulerBon", [](const Json& a) -> Json { return socle::enJson(annulerBon(argument(a, 0))); }},

      // Purchase orders.
      {"litresEnBons", [](const Json& a) -> Json { return litresEnBons(liste(a, 0)); }},
      {"resteALivrer",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) { return resteALivrer(champ(c, "commande"), champ(c, "bons")); });
       }},
      {"etatCommande",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) { return cleDe(etatCommande(champ(c, "commande"), champ(c, "bons"))); });
       }},
      {"numeroDeCommande",
       [](const Json& a) -> Json {
         const bool enTete = !argument(a, 1).is_null() && booleen(a, 1);
         return parLigne(a, 0, [&](const Json& numero) {
           return numeroDeCommande(numeroOuNul(numero), enTete);
         });
       }},
      {"parNumeroDeCommande",
       [](const Json& a) -> Json { return parNumeroDeCommande(argument(a, 0), argument(a, 1)); }},
      {"numeroCommandeSuivant",
       [](const Json& a) -> Json {
         std::vector<std::int64_t> numeros;
         for (const Json& numero : liste(a, 0)) {
           if (const auto n = numeroOuNul(numero)) numeros.push_back(*n);
         }
         return numeroCommandeSuivant(numeros);
       }},

      // Sommiers.
      {"litresPris",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(liste(a, 1), Json::array());
         return parLigne(a, 0, [&](const Json& id) { return mouvements.retraits(idDe(id)).pris(); });
       }},
      {"litresCorriges",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(Json::array(), liste(a, 1));
         return parLigne(a, 0, [&](const Json& id) { return mouvements.corriges(idDe(id)); });
       }},
      {"reserveEtEnleve",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(liste(a, 1), Json::array());
         return parLigne(a, 0, [&](const Json& id) { return enJson(mouvements.retraits(idDe(id))); });
       }},
      {"soldeSommier",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(liste(a, 1), listeOuVide(a, 2));
         const Retrait retrait = retraitDe(a, 3);
         return parLigne(a, 0, [&](const Json& sommier) { return mouvements.solde(sommier, retrait); });
       }},
      {"sommiersDuProduit", [](const Json& a) -> Json { return sommiersDuProduit(liste(a, 0), texte(a, 1)); }},
      {"couvre",
       [](const Json& a) -> Json {
         const std::int64_t litres = entier(a, 1);
         return parLigne(a, 0, [&](const Json& sommier) { return couvre(sommier, litres); });
       }},
      {"litresPossibles",
       [](const Json& a) -> Json {
         const std::int64_t reste = entier(a, 1);
         return parLigne(a, 0, [&](const Json& sommier) { return litresPossibles(sommier, reste); });
       }},
      {"planDeService",
       [](const Json& a) -> Json { return enJson(planDeService(entier(a, 0), liste(a, 1), texte(a, 2), enEcartDe(a, 3))); }},

      // Figures of a note.
      {"chiffresDuBon",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) {
           const Json& prix = champ(c, "prix");
           return enJson(chiffresDuBon(entierDans(c, "litres"), {entierDans(prix, "prixVente"),
                                                                  entierDans(prix, "tarifDestination"),
                                                                  entierDans(prix, "perequation")}));
         });
       }},
      {"estBonneZone",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& z) { return estBonneZone(entierDans(z, "tarif"), entierDans(z, "perequation")); });
       }},

      // Settings thresholds and the alerts of the day.
      {"etatDuSeuilDeSommier",
       [](const Json& a) -> Json {
         const EtatDuSeuil etat = etatDuSeuilDeSommier(liste(a, 0), texte(a, 1), entier(a, 2));
         return {{"total", etat.total}, {"aucun", etat.aucun}, {"bas", etat.bas}};
       }},
      {"pireEcartAvecLaSgp",
       [](const Json& a) -> Json {
         const auto pire = pireEcartAvecLaSgp(liste(a, 0));
         if (!pire) return nullptr;
         return {{"sommierId", ouNul(pire->sommierId)}, {"code", ouNul(pire->code)}, {"ecart", pire->ecart}};
       }},
      {"ecartAvecLaSgp",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) {
           return ecartAvecLaSgp(entierDans(s, "soldeLocal"), entierDans(s, "soldeSgp"));
         });
       }},
      {"ecartDepasseLeSeuil",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& ecart) {
           const auto litres = entierSur(ecart);
           if (!litres) throw std::invalid_argument("un écart est un entier");
           return ecartDepasseLeSeuil(*litres, seuil);
         });
       }},
      {"echeance",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& f) {
           return ouNul(echeance(texteDe(f, "jour"), entierDans(f, "delai")));
         });
       }},
      {"etatFactureRecue",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         const std::int64_t rappel = entier(a, 2);
         return parLigne(a, 0, [&](const Json& f) {
           return cleDe(etatFactureRecue(texteDe(f, "jour"), entierDans(f, "delai"), entierDans(f, "reste"), aujourdhui,
                                         rappel));
         });
       }},
      {"attenteDuDossier",
       [](const Json& a) -> Json {
         const auto attente = attenteDuDossier(argument(a, 0));
         return attente ? Json(cleDe(*attente)) : Json(nullptr);
       }},
      {"alertesMarketeur",
       [](const Json& a) -> Json {
         Json alertes = Json::array();
         for (const AlerteMarketeur& alerte : alertesMarketeur(argument(a, 0))) alertes.push_back(enJson(alerte));
         return alertes;
       }},

      // Supply files, ship arrivals and sommiers.
      {"DECIMALES_TONNES", [](const Json&) -> Json { return DECIMALES_TONNES; }},
      {"ETAPES_DOSSIER", [](const Json&) -> Json { return listeDe(ETAPES_DOSSIER); }},
      {"ETAPES_COURTES", [](const Json&) -> Json { return listeDe(ETAPES_COURTES); }},
      {"NOMBRE_ETAPES_DOSSIER", [](const Json&) -> Json { return NOMBRE_ETAPES_DOSSIER; }},
      {"JOURS_FACTURE_SONAP", [](const Json&) -> Json { return JOURS_FACTURE_SONAP; }},
      {"JOURS_SOMMIER_ANCIEN", [](const Json&) -> Json { return JOURS_SOMMIER_ANCIEN; }},
      {"LIBELLE_ETAT_DOSSIER", [](const Json&) -> Json { return libellesEtatDossier(); }},
      {"tonnesValides", [](const Json& a) -> Json { return tonnesValides(nombreDecimalOuNul(a, 0)); }},
      {"lireTonnes", [](const Json& a) -> Json { return tonnesLues(lireTonnes(texte(a, 0))); }},
      {"formaterTonnes", [](const Json& a) -> Json { return formaterTonnes(nombreDecimal(a, 0)); }},
      {"litresDesTonnes",
       [](const Json& a) -> Json { return referentiels::litresDepuisTonnes(nombreDecimal(a, 0), entier(a, 1)); }},
      {"tonnesDesLitres", [](const Json& a) -> Json { return tonnesDesLitres(entier(a, 0), entier(a, 1)); }},
      {"montantProforma",
       [](const Json& a) -> Json { return montantProforma(nombreDecimal(a, 0), entier(a, 1), entier(a, 2)); }},
      {"montantFactureSonap", [](const Json& a) -> Json { return montantFactureSonap(entier(a, 0), entier(a, 1)); }},
      {"echeanceFactureSonap", [](const Json& a) -> Json { return ouNul(echeanceFactureSonap(texte(a, 0))); }},
      {"ecartAvecLeCalcul", [](const Json& a) -> Json { return ecartAvecLeCalcul(entier(a, 0), entier(a, 1)); }},
      {"phraseEcartAvecLeValide",
       [](const Json& a) -> Json { return phraseEcartAvecLeValide(entier(a, 0), entier(a, 1)); }},
      {"pieceDuDossier",
       [](const Json& a) -> Json {
         const Json* piece = pieceDuDossier(argument(a, 0), liste(a, 1));
         return piece ? *piece : Json(nullptr);
       }},
      {"garantieADeposer", [](const Json& a) -> Json { return garantieADeposer(liste(a, 0)); }},
      {"etapesDuDossier", [](const Json& a) -> Json { return parLigne(a, 0, etapesEnJson); }},
      {"etapesFranchies", [](const Json& a) -> Json { return parLigne(a, 0, etapesFranchies); }},
      {"dossierIncomplet", [](const Json& a) -> Json { return parLigne(a, 0, dossierIncomplet); }},
      {"sommierFerme",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) { return sommierFerme(texteDe(s, "ferme_le"), entierDans(s, "solde")); });
       }},
      {"dossierClos", [](const Json& a) -> Json { return dossierClos(liste(a, 0)); }},
      {"etatDuDossier",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return cleDe(etatDuDossier(e)); }); }},
      {"nomDuDossier",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& d) {
           return nomDuDossier(champ(d, "dossier"), texteDe(d, "produit"), textesDans(d, "bateaux"));
         });
       }},
      {"sommierAncien",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         return parLigne(a, 0, [&](const Json& ouvertLe) {
           if (!ouvertLe.is_string()) throw std::invalid_argument("un jour d'ouverture est un texte");
           return sommierAncien(ouvertLe.get<std::string>(), aujourdhui);
         });
       }},
      {"leDate", [](const Json& a) -> Json { return ouNul(leDate(texteOuNul(a, 0))); }},
      {"codeSommierValide", [](const Json& a) -> Json { return codeSommierValide(texte(a, 0)); }},
      {"chiffresDuCode", [](const Json& a) -> Json { return chiffresDuCode(texte(a, 0)); }},
      {"litresRecus", [](const Json& a) -> Json { return litresRecus(liste(a, 0)); }},
      {"controlerArrivee",
       [](const Json& a) -> Json {
         const auto refus = controlerArrivee(texteOuNul(a, 0).value_or(""), texteOuNul(a, 1).value_or(""),
                                             liste(a, 2), textes(a, 3));
         return refus ? enJson(*refus) : Json(nullptr);
       }},
      {"sommiersDeLArrivee", [](const Json& a) -> Json { return sommiersDeLArrivee(texte(a, 0), liste(a, 1)); }},
      {"verifierFermetureDuSommier",
       [](const Json& a) -> Json {
         const Json& sommier = argument(a, 0);
         const auto fermeLe = texteOuRienDans(sommier, "ferme_le");
         return refusOuNul(verifierFermetureDuSommier(texteDe(sommier, "ouvert_le"), fermeLe,
                                                      fermetureDemandee(argument(a, 1)), entier(a, 2), texte(a, 3)));
       }},
      {"estDeLaDirection", [](const Json& a) -> Json { return estDeLaDirection(texte(a, 0), argument(a, 1)); }},

      // The depot operator's position and the sommier list.
      {"LIBELLE_ETAT_LIGNE", [](const Json&) -> Json { return libellesEtatLigne(); }},
      {"SEUIL_ECART_SGP_PAR_DEFAUT", [](const Json&) -> Json { return SEUIL_ECART_SGP_PAR_DEFAUT; }},
      {"soldeALaDate",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(liste(a, 1), listeOuVide(a, 3), texte(a, 2));
         return parLigne(a, 0, [&](const Json& sommier) { return mouvements.solde(sommier, Retrait::enleve); });
       }},
      {"estOuvertALaDate",
       [](const Json& a) -> Json {
         const std::string jour = texte(a, 1);
         return parLigne(a, 0, [&](const Json& s) { return estOuvertALaDate(champ(s, "sommier"), entierDans(s, "solde"), jour); });
       }},
      {"comparerLigne",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& l) {
           return enJson(comparerLigne(entierDans(l, "soldeLocal"), entierDans(l, "soldeSgp"), seuil));
         });
       }},
      {"formaterEcart",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& ecart) {
           const auto litres = entierSur(ecart);
           if (!litres) throw std::invalid_argument("un écart est un entier");
           return formaterEcart(*litres);
         });
       }},
      {"resumerSituation",
       [](const Json& a) -> Json {
         const ResumeSituation r = resumerSituation(liste(a, 0), entier(a, 1));
         return {{"saisies", r.saisies}, {"d_accord", r.d_accord}, {"en_ecart", r.en_ecart}};
       }},
      {"lireSoldeSaisi", [](const Json& a) -> Json { return ouNul(lireSoldeSaisi(texte(a, 0))); }},
      {"peutExpliquer",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& ligne) { return peutExpliquer(ligne, seuil); });
       }},
      {"seuilBasDuProduit",
       [](const Json& a) -> Json { return ouNul(seuilBasDuProduit(argument(a, 0), texte(a, 1))); }},
      {"produitEnSommiers",
       [](const Json& a) -> Json {
         const ProduitEnSommiers p = produitEnSommiers(liste(a, 0), texte(a, 1), entierOuNul(a, 2));
         return {{"total", p.total}, {"ouverts", p.ouverts}, {"receptions", p.receptions}, {"bas", p.bas}};
       }},
      {"etatDuSommier",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return cleDe(etatDuSommier(e)); }); }},
      {"bonQuiAEpuise", [](const Json& a) -> Json { return ouNul(bonQuiAEpuise(liste(a, 0), texte(a, 1))); }},
      {"pastilleDuSommier",
       [](const Json& a) -> Json {
         return enJson(pastilleDuSommier(etatSommierDe(a, 0), texteOuNul(a, 1).value_or(""), entierOuNul(a, 2)));
       }},
      {"partRestante",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) { return partRestante(entierDans(s, "solde"), entierDans(s, "quantite")); });
       }},
      {"grouperParReception", [](const Json& a) -> Json { return grouperParReception(liste(a, 0)); }},
      {"vueDesSommiers", [](const Json& a) -> Json { return vueDesSommiers(argument(a, 0)); }},
      {"lotEnregistrerSituation",
       [](const Json& a) -> Json {
         return lotEnJson(lotEnregistrerSituation(texte(a, 0), lignesSaisies(a, 1), contexteDe(a, 2), textes(a, 3)));
       }},
      {"lotFermerSommier",
       [](const Json& a) -> Json { return lotEnJson(lotFermerSommier(texte(a, 0), entier(a, 1), texte(a, 2), contexteDe(a, 3))); }},
      {"lotCorrigerSolde",
       [](const Json& a) -> Json {
         return lotEnJson(lotCorrigerSolde(texte(a, 0), entier(a, 1), texte(a, 2), contexteDe(a, 3), texte(a, 4)));
       }},
      {"lotExpliquerEcart",
       [](const Json& a) -> Json {
         const Json& ligne = argument(a, 0);
         return lotEnJson(lotExpliquerEcart(texteDe(ligne, "id"), renseigne(ligne, "expliquee_le"), texte(a, 1),
                                            contexteDe(a, 2)));
       }},
      // Client invoices and the client account.
      {"LIBELLE_ETAT_FACTURE_CLIENT", [](const Json&) -> Json { return libellesEtatFactureClient(); }},
      {"formaterNumeroFacture",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& n) {
           return formaterNumeroFacture(texteDe(n, "prefixe"), entierOuNulDe(n, "annee"), entierOuNulDe(n, "numero"));
         });
       }},
      {"numeroFactureSuivant", [](const Json& a) -> Json { return numeroFactureSuivant(liste(a, 0), entier(a, 1)); }},
      {"montantDeLaFacture", [](const Json& a) -> Json { return montantDeLaFacture(liste(a, 0)); }},
      {"apporteDeLArgent", [](const Json& a) -> Json { return parLigne(a, 0, apporteDeLArgent); }},
      {"facturesDesBons",
       [](const Json& a) -> Json {
         Json carte = Json::object();
         for (const auto& [bon, facture] : facturesDesBons(liste(a, 0), liste(a, 1))) carte[bon] = facture;
         return carte;
       }},
      {"bonsDuClientAFacturer",
       [](const Json& a) -> Json { return bonsDuClientAFacturer(liste(a, 0), factureDuBonDe(argument(a, 1))); }},
      {"contrePleinsRetenus",
       [](const Json& a) -> Json {
         Json carte = Json::object();
         for (const auto& [client, credits] : contrePleinsRetenus(liste(a, 0), liste(a, 1), liste(a, 2))) {
           Json liste = Json::array();
           for (const CreditDeContrePlein& c : credits) liste.push_back(enJson(c));
           carte[client] = liste;
         }
         return carte;
       }},
      {"compteDuClient", [](const Json& a) -> Json { return enJson(compteDe(a)); }},
      {"creditsImpayes",
       [](const Json& a) -> Json {
         Json credits = Json::array();
         for (const Json& arguments : liste(a, 0)) {
           for (const Json& credit : creditsImpayes(compteDe(arguments))) credits.push_back(credit);
         }
         return credits;
       }},
      {"etatDeLaFactureEnMots",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         return parLigne(a, 0, [&](const Json& f) {
           return etatDeLaFactureEnMots(factureDuCompteDepuisJson(f), aujourdhui, socle::formaterFrancs);
         });
       }},
      {"pastilleDeLaFacture",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& etat) { return enJson(pastilleDeLaFacture(etatFactureClientDe(etat))); });
       }},

      // Stations and issuing a note.
      {"MONTANT_PAR_LITRE_D_AVANCE", [](const Json&) -> Json { return MONTANT_PAR_LITRE_D_AVANCE; }},
      {"stationActive", [](const Json& a) -> Json { return parLigne(a, 0, stationActive); }},
      {"stationsDuClient",
       [](const Json& a) -> Json {
         return stationsDuClient(liste(a, 0), texte(a, 1), !argument(a, 2).is_null() && booleen(a, 2));
       }},
      {"premiereStation", [](const Json& a) -> Json { return ouNul(premiereStation(liste(a, 0), texte(a, 1))); }},
      {"gerantePossible", [](const Json& a) -> Json { return parLigne(a, 0, gerantePossible); }},
      {"problemesDeLaStation",
       [](const Json& a) -> Json {
         Json problemes = Json::array();
         for (const socle::Refus& refus : problemesDeLaStation(argument(a, 0))) problemes.push_back(socle::enJson(refus));
         return problemes;
       }},
      {"prixDeLaStation",
       [](const Json& a) -> Json { return prixDeLaStation(entier(a, 0), stationOuNulle(a, 1), texte(a, 2)); }},
      {"libelleDeLaRemise",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& remise) {
           const auto centimes = entierSur(remise);
           if (!centimes) throw std::invalid_argument("une remise est un entier");
           return libelleDeLaRemise(*centimes);
         });
       }},
      {"prixDuJourDeLaStation",
       [](const Json& a) -> Json {
         const Json& prix = argument(a, 1);
         return enJson(prixDuJourDeLaStation(stationOuNulle(a, 0), prixOuNul(prix, "essence"), prixOuNul(prix, "gasoil")));
       }},
      {"destinationsFrequentes",
       [](const Json& a) -> Json {
         const Json& noms = argument(a, 2);
         if (!noms.is_object()) attendu(2, "les noms des destinations par id");
         return destinationsFrequentes(liste(a, 0), liste(a, 1), [&](std::string_view id) {
           const auto nom = noms.find(std::string(id));
           return nom != noms.end() && nom->is_string() ? nom->get<std::string>() : std::string(id);
         });
       }},
      {"mentionsClient", [](const Json& a) -> Json { return enJson(mentionsClient(argument(a, 0), stationOuNulle(a, 1))); }},
      {"preparerBon", [](const Json& a) -> Json { return ouNul(preparerBon(argument(a, 0), argument(a, 1))); }},
      {"numeroDuBonACreer",
       [](const Json& a) -> Json {
         return enJson(numeroDuBonACreer(booleen(a, 0), liste(a, 1), texte(a, 2), argument(a, 3)));
       }},
      {"champsRepris", [](const Json& a) -> Json { return enJson(champsRepris(argument(a, 0), booleen(a, 1))); }},
      {"reprisDuClient", [](const Json& a) -> Json { return enJson(reprisDuClient(argument(a, 0), stationOuNulle(a, 1))); }},
      {"jourDeServiceDeLaCommande",
       [](const Json& a) -> Json { return ouNul(jourDeServiceDeLaCommande(booleen(a, 0), liste(a, 1))); }},

      // Clients.
      {"GENRES_CLIENT", [](const Json&) -> Json { return listeDe(GENRES_CLIENT); }},
      {"LIBELLE_GENRE_CLIENT", [](const Json&) -> Json { return libellesGenreClient(); }},
      {"problemesDeLaFiche",
       [](const Json& a) -> Json {
         Json problemes = Json::array();
         for (const socle::Refus& refus : problemesDeLaFiche(argument(a, 0))) problemes.push_back(socle::enJson(refus));
         return problemes;
       }},
      {"montantDuBon", [](const Json& a) -> Json { return parLigne(a, 0, montantDuBon); }},
      {"troisChiffres",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& n) {
           const auto numero = entierSur(n);
           if (!numero) throw std::invalid_argument("un numéro est un entier");
           return troisChiffres(*numero);
         });
       }},
      {"situationDuClient", [](const Json& a) -> Json { return enJson(donneesDuClient(a).situation); }},
      {"situationsDesClients", [](const Json& a) -> Json { return situationsDesClients(argument(a, 0)); }},
      {"pastilleDuSolde", [](const Json& a) -> Json { return enJson(pastilleDuSolde(donneesDuClient(a).situation)); }},
      {"tuileDesReglements",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         return enJson(tuileDesReglements(d.situation, d.reglements));
       }},
      {"commandesATraiter",
       [](const Json& a) -> Json {
         Json liste = Json::array();
         for (const CommandeATraiter& c : donneesDuClient(a).aTraiter) liste.push_back(enJson(c));
         return liste;
       }},
      {"tuileEnCours",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         return enJson(tuileEnCours(d.situation, d.aTraiter));
       }},
      {"encartDuSolde",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         const auto encart = encartDuSolde(d.situation, d.aTraiter, texteDe(argument(a, 0), "aujourdhui"));
         return encart ? enJson(*encart) : Json();
       }},
      {"historiqueDuClient",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         Json historique = Json::array();
         for (const EvenementClient& e : historiqueDuClient(d.bons, d.reglements, d.commandes, d.aTraiter, d.situation.compte)) {
           historique.push_back(enJson(e));
         }
         return historique;
       }},
      {"arbreDuClient",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         return arbreDuClient(d.commandes, d.bons, d.reglements, d.situation.compte);
       }},
      {"etatDuBonSurLaFiche",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& b) { return enJson(etatDuBonSurLaFiche(b, aujourdhui, seuil)); });
       }},
      {"proprietaireDeLaFiche",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& p) {
           return proprietaireEnJson(proprietaireDeLaFiche(p.is_string() ? p.get<std::string>() : std::string()));
         });
       }},
      {"libelleDuGerant", [](const Json& a) -> Json { return parLigne(a, 0, libelleDuGerant); }},
      {"autresDuProprietaire",
       [](const Json& a) -> Json {
         return autresDuProprietaire(texteOuNul(a, 0).value_or(""), texte(a, 1), liste(a, 2));
       }},
      {"quiRepond", [](const Json& a) -> Json { return ouNul(quiRepond(argument(a, 0), stationOuNulle(a, 1))); }},
      {"periodeDesBonsDuClient",
       [](const Json& a) -> Json {
         const auto periode = periodeDesBonsDuClient(textes(a, 0));
         if (!periode) return nullptr;
         return {{"en", periode->en}, {"de", periode->de}, {"depuis", periode->depuis}};
       }},

      // Carriers and their invoices.
      {"MODES_DE_PAIEMENT", [](const Json&) -> Json { return modesDePaiement(); }},
      {"LIBELLE_MODE_DE_PAIEMENT", [](const Json&) -> Json { return libellesModeDePaiement(); }},
      {"LIBELLE_PAYE_PAR", [](const Json&) -> Json { return libellesPayePar(); }},
      {"LIBELLE_ETAT_DE_LA_FACTURE", [](const Json&) -> Json { return libellesEtatDeLaFacture(); }},
      {"immatriculationNormalisee", [](const Json& a) -> Json { return immatriculationNormalisee(texte(a, 0)); }},
      {"transportDuBonAPayer", [](const Json& a) -> Json { return parLigne(a, 0, transportDuBonAPayer); }},
      {"debutDuMois", [](const Json& a) -> Json { return socle::debutDuMois(texte(a, 0)); }},
      {"debutDuMoisPrecedent", [](const Json& a) -> Json { return socle::debutDuMoisPrecedent(texte(a, 0)); }},
      {"syntheseTransport", [](const Json& a) -> Json { return enJson(syntheseTransport(liste(a, 0), texte(a, 1))); }},
      {"retourDuBon",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& bon) { return enJson(retourDuBon(bon, aujourdhui, seuil)); });
       }},
      {"retardDuRetour",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         return parLigne(a, 0, [&](const Json& livreSigneLe) {
           if (!livreSigneLe.is_null() && !livreSigneLe.is_string()) throw std::invalid_argument("un instant est un texte ou null");
           return retardDuRetour(livreSigneLe.is_null() ? std::nullopt : std::optional(livreSigneLe.get<std::string>()),
                                 aujourdhui);
         });
       }},
      {"raisonDeNePasFacturer",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) {
           const auto raison = raisonDeNePasFacturer(champ(e, "bon"), texteOuNulDans(e, "numero"));
           return raison ? enJson(*raison) : Json(nullptr);
         });
       }},
      {"montantAnnonceValide", [](const Json& a) -> Json { return montantAnnonceValide(argument(a, 0)); }},
      {"etatFactureDuTransporteur",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return enJson(etatDeLaFactureDe(e)); }); }},
      {"etatDeLaFacture",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) { return cleDeLaFacture(etatDeLaFactureDe(e).etat); });
       }},
      {"resumeDesFacturesAControler",
       [](const Json& a) -> Json {
         const ResumeDesFacturesAControler r = resumeDesFacturesAControler(liste(a, 0));
         return {{"nombre", r.nombre}, {"texte", r.texte}};
       }},
      {"bonsParFacture", [](const Json& a) -> Json { return bonsParFacture(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      {"calculerLaFactureRecue",
       [](const Json& a) -> Json {
         return transport::enJson(calculerLaFactureRecue(liste(a, 0), socle::estVrai(socle::valeurDe(argument(a, 1), "cle_tva"))));
       }},
      {"controleDeLaLigne",
       [](const Json& a) -> Json {
         const bool controlee = booleen(a, 1);
         return parLigne(a, 0, [&](const Json& e) {
           return cleDe(controleDeLaLigne(champ(e, "ligne"), champ(e, "bon"), controlee));
         });
       }},
      {"comparerAuMontantAnnonce",
       [](const Json& a) -> Json { return enJson(comparerAuMontantAnnonce(entierOuNul(a, 0), entier(a, 1), texte(a, 2))); }},

      // Received invoices and the payments of every invoice.
      {"MODES_PAIEMENT_FACTURE", [](const Json&) -> Json { return listeDe(MODES_PAIEMENT_FACTURE); }},
      {"LIBELLE_MODE_PAIEMENT_FACTURE", [](const Json&) -> Json { return libellesModePaiementFacture(); }},
      {"EMETTEURS_PROPOSES", [](const Json&) -> Json { return listeDe(EMETTEURS_PROPOSES); }},
      {"TITRE_DES_ECHEANCES_PROCHES", [](const Json&) -> Json { return TITRE_DES_ECHEANCES_PROCHES; }},
      {"payeSurLaFacture", [](const Json& a) -> Json { return payeSurLaFacture(liste(a, 0)); }},
      {"dernierPaiement",
       [](const Json& a) -> Json {
         const Json* dernier = dernierPaiement(liste(a, 0));
         return dernier ? *dernier : Json(nullptr);
       }},
      {"moyenDuPaiement",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) { return moyenDuPaiement(champ(e, "paiement"), texteOuNulDans(e, "bon")); });
       }},
      {"phraseDuPaiement",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) { return phraseDuPaiement(champ(e, "paiement"), texteOuNulDans(e, "bon")); });
       }},
      {"problemesDuPaiementDeFacture",
       [](const Json& a) -> Json { return refusEnJson(problemesDuPaiementDeFacture(argument(a, 0))); }},
      {"montantDuCarburant", [](const Json& a) -> Json { return montantDuCarburant(entier(a, 0), entier(a, 1)); }},
      {"argentDeLaFactureTransporteur",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) {
           return enJson(argentDeLaFactureTransporteur(champ(e, "bons"), socle::estVrai(champ(e, "cle_tva")),
                                                       champ(e, "paiements")));
         });
       }},
      {"emetteurNormal", [](const Json& a) -> Json { return emetteurNormal(texte(a, 0)); }},
      {"estUneCharge", [](const Json& a) -> Json { return parLigne(a, 0, estUneCharge); }},
      {"problemesDeLaFacture", [](const Json& a) -> Json { return refusEnJson(problemesDeLaFacture(argument(a, 0))); }},
      {"argentDeLaFactureRecue",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& f) { return argentEnJson(argentDeLaFactureRecue(f)); }); }},
      {"pourLEcheance", [](const Json& a) -> Json { return parLigne(a, 0, pourLEcheance); }},
      {"etatAffiche",
       [](const Json& a) -> Json {
         const std::string jour = texte(a, 1);
         const std::int64_t rappel = entier(a, 2);
         const NumerosDesBons numeros = numerosDesBonsDe(argument(a, 3));
         return parLigne(a, 0, [&](const Json& f) { return enJson(etatAffiche(f, jour, rappel, numeros)); });
       }},
      {"ordreDeLEcheance",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), ordreDeLEcheance(elementsDe(liste(a, 0)))); }},
      {"dansLOnglet",
       [](const Json& a) -> Json {
         const std::string onglet = texte(a, 1);
         return parLigne(a, 0, [&](const Json& f) { return dansLOnglet(f, onglet); });
       }},
      {"emetteursDuRegistre", [](const Json& a) -> Json { return listeDe(emetteursDuRegistre(elementsDe(liste(a, 0)))); }},
      {"resumeDesFactures",
       [](const Json& a) -> Json { return enJson(resumeDesFactures(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"echeanceCalculee",
       [](const Json& a) -> Json {
         const auto calculee = echeanceCalculee(argument(a, 0), argument(a, 1));
         return calculee ? enJson(*calculee) : Json(nullptr);
       }},
      {"listeDesFacturesRecues",
       [](const Json& a) -> Json {
         const Json& factures = liste(a, 0);
         Json groupes = Json::array();
         for (const GroupeDeFactures& g : listeDesFacturesRecues(factures, choixDeLaListeDe(argument(a, 1)))) {
           groupes.push_back({{"cle", g.cle}, {"titre", g.titre}, {"factures", positionsDans(factures, g.factures)},
                              {"total", g.total}});
         }
         return groupes;
       }},
      {"facturesDuDossier",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), facturesDuDossier(liste(a, 0), texte(a, 1))); }},

      // The money of a note, the equalisation with the State and the business bringers.
      {"bonCompteDansLArgent", [](const Json& a) -> Json { return parLigne(a, 0, bonCompteDansLArgent); }},
      {"prixDAchatDeLaStructure", [](const Json& a) -> Json { return prixDAchatDeLaStructure(argument(a, 0)); }},
      {"structureDePrixEnVigueur",
       [](const Json& a) -> Json {
         const Json* structure = structureDePrixEnVigueur(liste(a, 0), texte(a, 1), texte(a, 2), texte(a, 3));
         return structure ? *structure : Json(nullptr);
       }},
      {"operationDeLivraison",
       [](const Json& a) -> Json {
         const Json& p = argument(a, 1);
         return enJson(operationDeLivraison(entier(a, 0), {entierDans(p, "prixVente"), entierDans(p, "prixDAchat"),
                                                           entierDans(p, "tarifDestination"), entierDans(p, "perequation")}));
       }},
      {"operationDuBon",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) { return enJson(operationDuBon(champ(e, "bon"), entierDans(e, "prixDAchat"))); });
       }},
      {"moisDuJour", [](const Json& a) -> Json { return socle::moisDuJour(texte(a, 0)); }},
      {"nomDuMoisCapitale", [](const Json& a) -> Json { return socle::nomDuMoisCapitale(texte(a, 0)); }},
      {"moisAvecAnnee", [](const Json& a) -> Json { return socle::moisAvecAnnee(texte(a, 0)); }},
      {"deLeMois", [](const Json& a) -> Json { return socle::deLeMois(texte(a, 0)); }},
      {"moisPrecedent", [](const Json& a) -> Json { return socle::moisPrecedent(texte(a, 0)); }},
      {"moisDecroissants", [](const Json& a) -> Json { return textesEnJson(socle::moisDecroissants(textes(a, 0))); }},
      {"libellePeriode", [](const Json& a) -> Json { return socle::libellePeriode(textes(a, 0)); }},
      {"simulerLivraison",
       [](const Json& a) -> Json { return enJson(simulerLivraison(entier(a, 0), entier(a, 1), entier(a, 2))); }},
      {"destinationsDeLaSimulation",
       [](const Json& a) -> Json { return textesEnJson(destinationsDeLaSimulation(liste(a, 0), textes(a, 1))); }},
      {"volumeSimule", [](const Json& a) -> Json { return ouNul(volumeSimule(texte(a, 0))); }},
      {"cumulDeLaPerequation",
       [](const Json& a) -> Json {
         return enJson(cumulDeLaPerequation(operationsDatees(a, 0), paiementsDeLEtat(a, 1), textes(a, 2), texte(a, 3)));
       }},
      {"sensDuReste", [](const Json& a) -> Json { return enJson(sensDuReste(entier(a, 0))); }},
      {"noteDuCumul",
       [](const Json& a) -> Json { return noteDuCumul(cumulDepuisJson(argument(a, 0)), paiementsDeLEtat(a, 1), textes(a, 2)); }},
      {"signe", [](const Json& a) -> Json { return signe(entier(a, 0)); }},
      {"clientDuBon", [](const Json& a) -> Json { return parLigne(a, 0, clientDuBon); }},
      {"noterReglementDeLEtat",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         const SaisieReglementDeLEtat saisie{std::string(texteDe(s, "sens")), std::string(texteDe(s, "date_paiement")),
                                             entierDans(s, "montant"), std::string(texteDe(s, "objet"))};
         return lotEnJson(noterReglementDeLEtat(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"annulerReglementDeLEtat",
       [](const Json& a) -> Json { return lotEnJson(annulerReglementDeLEtat(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"MONTANTS_HABITUELS", [](const Json&) -> Json { return listeDe(MONTANTS_HABITUELS); }},
      {"MODES_PAIEMENT_APPORTEUR", [](const Json&) -> Json { return listeDe(MODES_PAIEMENT_APPORTEUR); }},
      {"LIBELLE_MODE_PAIEMENT_APPORTEUR", [](const Json&) -> Json { return libellesModePaiementApporteur(); }},
      {"montantDeCommission", [](const Json& a) -> Json { return montantDeCommission(entier(a, 0), entier(a, 1)); }},
      {"aUneCommission", [](const Json& a) -> Json { return parLigne(a, 0, aUneCommission); }},
      {"commissionComptee", [](const Json& a) -> Json { return parLigne(a, 0, commissionComptee); }},
      {"commissionDuBon", [](const Json& a) -> Json { return parLigne(a, 0, commissionDuBon); }},
      {"problemesDuPaiement",
       [](const Json& a) -> Json {
         Json problemes = Json::array();
         for (const socle::Refus& r : problemesDuPaiement(argument(a, 0))) problemes.push_back(socle::enJson(r));
         return problemes;
       }},
      {"releveDuMois",
       [](const Json& a) -> Json { return releveDuMois(liste(a, 0), liste(a, 1), texte(a, 2), texte(a, 3), liste(a, 4)); }},
      {"affairesDeLaPersonne", [](const Json& a) -> Json { return affairesDeLaPersonne(texte(a, 0), liste(a, 1)); }},
      {"moisDesReleves",
       [](const Json& a) -> Json {
         const MoisDesReleves m = moisDesReleves(texte(a, 0));
         return {{"courant", enJson(m.courant)}, {"precedent", enJson(m.precedent)}};
       }},
      {"moisDeReleve", [](const Json& a) -> Json { return enJson(moisDeReleve(texte(a, 0), texte(a, 1))); }},
      {"phraseDuReleve", [](const Json& a) -> Json { return phraseDuReleve(moisDeReleveDepuisJson(argument(a, 0))); }},
      {"creerApporteur",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         SaisieApporteur saisie{std::string(texteDe(s, "nom")), texteOuRienDans(s, "telephone"), {}};
         for (const Json& station : champ(s, "stations")) {
           saisie.stations.push_back({std::string(texteDe(station, "id")), entierDans(station, "parLitre")});
         }
         return lotEnJson(creerApporteur(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"modifierApporteur",
       [](const Json& a) -> Json { return lotEnJson(modifierApporteur(texte(a, 0), texte(a, 1), texteOuNul(a, 2))); }},
      {"noterPaiement",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         const SaisiePaiement saisie{std::string(texteDe(s, "apporteur_id")), std::string(texteDe(s, "mois")),
                                     std::string(texteDe(s, "date_paiement")), std::string(texteDe(s, "mode")),
                                     texteOuRienDans(s, "cheque_numero"), entierDans(s, "montant")};
         return lotEnJson(noterPaiement(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"annulerPaiement",
       [](const Json& a) -> Json { return lotEnJson(annulerPaiement(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},

      // Client settlements, charges and the monthly result.
      {"GENRES_REGLEMENT", [](const Json&) -> Json { return listeDe(GENRES_REGLEMENT); }},
      {"GENRES_RENDUS", [](const Json&) -> Json { return listeDe(GENRES_RENDUS); }},
      {"LIBELLE_GENRE_REGLEMENT", [](const Json&) -> Json { return libellesGenreReglement(); }},
      {"RANG_DE_L_ETAT", [](const Json&) -> Json { return rangsDesEtats(); }},
      {"factureCorrespondAuFiltre",
       [](const Json& a) -> Json {
         const std::string filtre = texte(a, 1);
         return parLigne(a, 0, [&](const Json& f) { return factureCorrespondAuFiltre(factureDuCompteDepuisJson(f), filtre); });
       }},
      {"resumeDesFacturesClients",
       [](const Json& a) -> Json { return resumeDesFacturesClients(liste(a, 0), argument(a, 1), argument(a, 2)); }},
      {"ordreDesFacturesClients",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), ordreDesFacturesClients(elementsDe(liste(a, 0)))); }},
      {"commandesEnCours",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), commandesEnCours(liste(a, 0), liste(a, 1), liste(a, 2))); }},
      {"facturesAPayer",
       [](const Json& a) -> Json {
         Json factures = Json::array();
         for (const FactureDuCompte& f : facturesAPayer(compteDe(a))) factures.push_back(enJson(f));
         return factures;
       }},
      {"plafondDepasse",
       [](const Json& a) -> Json {
         const auto phrase = plafondDepasse(entierOuNul(a, 0), entier(a, 1), entier(a, 2));
         return phrase ? Json(*phrase) : Json(nullptr);
       }},
      {"enregistrerReglement",
       [](const Json& a) -> Json {
         return lotEnJson(enregistrerReglement(saisieReglementDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2)));
       }},
      {"rendreAuClient",
       [](const Json& a) -> Json { return lotEnJson(rendreAuClient(saisieRenduDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2))); }},
      {"noterEncaissement", [](const Json& a) -> Json { return lotEnJson(noterEncaissement(texte(a, 0), texte(a, 1))); }},
      {"remettreAEncaisser", [](const Json& a) -> Json { return lotEnJson(remettreAEncaisser(texte(a, 0))); }},
      {"annulerReglement",
       [](const Json& a) -> Json { return lotEnJson(annulerReglement(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"GENRES_CHARGE", [](const Json&) -> Json { return listeDe(GENRES_CHARGE); }},
      {"LIBELLE_GENRE_CHARGE", [](const Json&) -> Json { return libellesGenreCharge(); }},
      {"RATTACHEMENTS_CHARGE", [](const Json&) -> Json { return listeDe(RATTACHEMENTS_CHARGE); }},
      {"LIBELLE_RATTACHEMENT", [](const Json&) -> Json { return libellesRattachement(); }},
      {"rattachementsPossibles", [](const Json& a) -> Json { return textesEnJson(rattachementsPossibles(texte(a, 0))); }},
      {"problemesDeLaCharge", [](const Json& a) -> Json { return refusEnJson(problemesDeLaCharge(argument(a, 0))); }},
      {"jourSelonLeRattachement",
       [](const Json& a) -> Json {
         const auto jour = jourSelonLeRattachement(texte(a, 0), texteOuNul(a, 1), texteOuNul(a, 2), texte(a, 3));
         return jour ? Json(*jour) : Json(nullptr);
       }},
      {"commissionsDesBons", [](const Json& a) -> Json { return commissionsDesBons(liste(a, 0), argument(a, 1)); }},
      {"facturesEnCharges", [](const Json& a) -> Json { return facturesEnCharges(liste(a, 0)); }},
      {"chargesDuResultat",
       [](const Json& a) -> Json { return chargesDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3)); }},
      {"moisDeLaCharge",
       [](const Json& a) -> Json {
         const Json& jours = argument(a, 1);
         const auto jourDuBon = [&](std::string_view id) -> std::optional<std::string> {
           const Json& jour = socle::valeurDe(jours, id);
           return jour.is_string() ? std::optional(jour.get<std::string>()) : std::nullopt;
         };
         return parLigne(a, 0, [&](const Json& c) { return moisDeLaCharge(c, jourDuBon); });
       }},
      {"chargesAProposer", [](const Json& a) -> Json { return chargesAProposer(liste(a, 0), texte(a, 1)); }},
      {"phraseDesCharges", [](const Json& a) -> Json { return phraseDesCharges(liste(a, 0)); }},
      {"ordreDesCharges", [](const Json& a) -> Json { return ordreDesCharges(liste(a, 0)); }},
      {"jourDeLaCharge", [](const Json& a) -> Json { return jourDeLaCharge(texte(a, 0)); }},
      {"resultatParMois",
       [](const Json& a) -> Json {
         Json mois = Json::array();
         for (const MoisDeResultat& m : resultatParMois(liste(a, 0), liste(a, 1), textes(a, 2))) mois.push_back(enJson(m));
         return mois;
       }},
      {"resultatsDesOperations", [](const Json& a) -> Json { return resultatsDesOperations(liste(a, 0), liste(a, 1)); }},
      {"phraseDuPrevu",
       [](const Json& a) -> Json {
         const auto phrase = phraseDuPrevu(liste(a, 0));
         return phrase ? *phrase : Json(nullptr);
       }},
      {"enregistrerCharge",
       [](const Json& a) -> Json { return lotEnJson(enregistrerCharge(saisieChargeDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2))); }},
      {"annulerCharge",
       [](const Json& a) -> Json { return lotEnJson(annulerCharge(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"neplusProposer", [](const Json& a) -> Json { return lotEnJson(neplusProposer(texte(a, 0))); }},

      // The shared reads of the marketer's screens and the menu's counters.
      {"REGIME_RESEAU", [](const Json&) -> Json { return REGIME_DU_RESEAU; }},
      {"sommiersVus",
       [](const Json& a) -> Json { return sommiersVus(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3)); }},
      {"bonsVus",
       [](const Json& a) -> Json {
         const BonsVus vus = bonsVus(liste(a, 0), reglagesOuNul(a, 1));
         return {{"numerosComplets", vus.numerosComplets}, {"ordre", vus.ordre}};
       }},
      {"commandesVues",
       [](const Json& a) -> Json {
         const CommandesVues vues = commandesVues(liste(a, 0), liste(a, 1));
         Json parCommande = Json::array();
         for (const CommandeVue& vue : vues.vues) {
           parCommande.push_back({{"etat", cleDe(vue.etat)}, {"reste", vue.reste}, {"enBons", vue.enBons}, {"bons", vue.bons}});
         }
         return {{"vues", std::move(parCommande)}, {"ordre", vues.ordre}};
       }},
      {"dossiersEnAttente",
       [](const Json& a) -> Json { return dossiersEnAttente(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      {"ecartsSgp", [](const Json& a) -> Json { return ecartsSgp(liste(a, 0), reglagesOuNul(a, 1)); }},
      {"commandesAServir", [](const Json& a) -> Json { return enJson(commandesAServir(liste(a, 0))); }},
      {"bonsAFaireAvancer",
       [](const Json& a) -> Json { return enJson(bonsAFaireAvancer(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"dossiersASuivre", [](const Json& a) -> Json { return enJson(dossiersASuivre(entier(a, 0))); }},
      {"facturesAControler",
       [](const Json& a) -> Json { return enJson(facturesAControler(liste(a, 0), liste(a, 1), liste(a, 2))); }},
      {"facturesEnRetard",
       [](const Json& a) -> Json { return enJson(facturesEnRetard(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      // Serving an order across sommiers.
      {"ordinal", [](const Json& a) -> Json { return ordinal(entier(a, 0)); }},
      {"enLettres", [](const Json& a) -> Json { return enLettres(entier(a, 0)); }},
      {"majuscule", [](const Json& a) -> Json { return socle::unicode::avecMajusculeInitiale(texte(a, 0)); }},
      {"bonsEmis", [](const Json& a) -> Json { return bonsEmis(liste(a, 0)); }},
      {"gabaritDeLaCommande",
       [](const Json& a) -> Json { return cleDe(gabaritDeLaCommande(argument(a, 0), liste(a, 1), liste(a, 2))); }},
      {"sommiersAuChoix",
       [](const Json& a) -> Json { return sommiersAuChoix(liste(a, 0), texte(a, 1), texte(a, 2), liste(a, 3)); }},
      {"litresDuBon",
       [](const Json& a) -> Json { return socle::enJson(litresDuBon(argument(a, 0), argument(a, 1), entier(a, 2))); }},
      {"projeterLeBon",
       [](const Json& a) -> Json {
         return enJson(projeterLeBon(entier(a, 0), entier(a, 1), argument(a, 2), entier(a, 3), liste(a, 4), texte(a, 5)));
       }},
      {"phraseDuBon", [](const Json& a) -> Json { return socle::enJson(phraseDuBon(projetDeBonDepuisJson(argument(a, 0)))); }},
      {"phraseResteApres",
       [](const Json& a) -> Json { return socle::enJson(phraseResteApres(projetDeBonDepuisJson(argument(a, 0)))); }},
      {"phraseEnsuite",
       [](const Json& a) -> Json { return enJson(phraseEnsuite(ensuiteDepuisJson(argument(a, 0)), duDe(argument(a, 1)))); }},
      {"phrasePlusieursBons",
       [](const Json& a) -> Json {
         const Json& produit = argument(a, 2);
         const auto phrase = phrasePlusieursBons(entier(a, 0), liste(a, 1), produitIdDe(produit), duDe(produit), entier(a, 3));
         return phrase ? enJson(*phrase) : Json(nullptr);
       }},
      {"bonAnnonce",
       [](const Json& a) -> Json {
         const auto annonce = bonAnnonce(liste(a, 0), texte(a, 1));
         return annonce ? Json{{"bon", annonce->bon}, {"rang", annonce->rang}} : Json(nullptr);
       }},
      {"phraseBonImprime",
       [](const Json& a) -> Json {
         const BonAnnonce annonce{champ(argument(a, 0), "bon"), entierDans(argument(a, 0), "rang")};
         return enJson(phraseBonImprime(annonce, liste(a, 1), liste(a, 2), entier(a, 3), texte(a, 4)));
       }},
      {"remarqueSurLeSommier",
       [](const Json& a) -> Json {
         const Json& bons = liste(a, 1);
         const std::string aujourdhui = texte(a, 3);
         return parLigne(a, 0, [&](const Json& sommier) {
           return phraseOuNul(remarqueSurLeSommier(sommier, bons, argument(a, 2), aujourdhui));
         });
       }},
      {"remarqueSurLeSommierDuBon",
       [](const Json& a) -> Json {
         const Json& bons = liste(a, 1);
         const bool enCours = booleen(a, 2);
         return parLigne(a, 0, [&](const Json& l) {
           return socle::enJson(remarqueSurLeSommierDuBon(champ(l, "bon"), champ(l, "sommier"), bons, enCours));
         });
       }},
      {"sommiersApresLaCommande",
       [](const Json& a) -> Json {
         Json lignes = Json::array();
         for (const auto& ligne : sommiersApresLaCommande(texte(a, 0), liste(a, 1), liste(a, 2))) lignes.push_back(enJson(ligne));
         return lignes;
       }},
      {"sommierQuiSuffit",
       [](const Json& a) -> Json { return sommierQuiSuffit(entier(a, 0), liste(a, 1), texte(a, 2), enEcartDe(a, 3)); }},

      // The note sheet.
      {"estEpuise", [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& s) { return estEpuise(entierDeLaListe(s)); }); }},
      {"formaterInstantEtape",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& i) { return formaterInstantEtape(texteDeLaListe(i)); });
       }},
      {"suiteDesNumeros",
       [](const Json& a) -> Json {
         std::vector<std::int64_t> numeros;
         for (const Json& n : liste(a, 0)) numeros.push_back(entierDeLaListe(n));
         return suiteDesNumeros(std::move(numeros));
       }},
      {"nomPourChercher",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& t) { return nomPourChercher(texteDeLaListe(t)); }); }},
      {"nomAvecArticle", [](const Json& a) -> Json { return nomAvecArticle(texte(a, 0)); }},
      {"noteDeLaFacture",
       [](const Json& a) -> Json {
         const Json& facture = argument(a, 0);
         const auto duCompte = facture.is_null() ? std::nullopt : std::optional(factureDuCompteDepuisJson(facture));
         return socle::enJson(noteDeLaFacture(duCompte, argument(a, 1), texte(a, 2), argument(a, 3).is_null() ? false : booleen(a, 3)));
       }},
      {"litresDepuisTexte", [](const Json& a) -> Json { return ouNul(litresDepuisTexte(texte(a, 0))); }},
      {"verifierArrivee",
       [](const Json& a) -> Json {
         return resultatEnJson(verifierArrivee(entier(a, 0), texte(a, 1), booleen(a, 2)));
       }},
      {"troveALaStation", [](const Json& a) -> Json { return troveALaStation(entier(a, 0), entier(a, 1)); }},
      {"sommiersEnAlerte", [](const Json& a) -> Json { return enJson(sommiersEnAlerte(liste(a, 0))); }},
      // The gestures of orders and notes.
      {"quantiteProposee", [](const Json& a) -> Json { return quantiteProposee(argument(a, 0), liste(a, 1)); }},
      {"ecrituresDuVoyageNe",
       [](const Json& a) -> Json {
         return lotEnJson(ecrituresDuVoyageNe(argument(a, 0), texte(a, 1), contexteDe(a, 2), textes(a, 3)));
       }},
      // The text helpers of the order screens.
      {"numerosDeBons",
       [](const Json& a) -> Json {
         std::vector<std::int64_t> numeros;
         for (const Json& n : liste(a, 0)) {
           const auto numero = entierSur(n);
           if (!numero) attendu(0, "une liste de numéros");
           numeros.push_back(*numero);
         }
         return numerosDeBons(std::move(numeros));
       }},
      {"modePaiement", [](const Json& a) -> Json { return modePaiement(booleen(a, 0), texte(a, 1)); }},
      // The delivery-note path.
      {"choixDeLaCommande",
       [](const Json& a) -> Json { return enJson(choixDeLaCommande(liste(a, 0), liste(a, 1), enEcartDe(a, 2))); }},
      {"suggestionsDuTransporteur",
       [](const Json& a) -> Json {
         return suggestionsDuTransporteur(argument(a, 0), liste(a, 1), liste(a, 2), liste(a, 3));
       }},
      {"cleDuChauffeur",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& n) { return cleDuChauffeur(texteDeLaListe(n)); }); }},
      // Choosing the sommier of a note.
      {"grouperPourLeChoix", [](const Json& a) -> Json { return grouperPourLeChoix(liste(a, 0)); }},
      {"sommiersDuBon",
       [](const Json& a) -> Json { return sommiersDuBon(argument(a, 0), liste(a, 1), argument(a, 2), texte(a, 3)); }},
      {"vueDuBonAImprimer",
       [](const Json& a) -> Json { return vueDuBonAImprimer(argument(a, 0), argument(a, 1), texte(a, 2)); }},
      // The order form.
      {"problemesDeLaCommande",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         const auto lire = [&](const char* nom) { return std::string(texteDe(s, nom)); };
         const auto problemes = problemesDeLaCommande({lire("recu_le_client"), lire("client_id"), lire("quantite_litres"),
                                                       ouiDe(s, "sansStationActive"), lire("station_id"),
                                                       lire("destination_id"), lire("telephone")});
         Json parChamp = Json::object();
         for (const auto& p : problemes) parChamp[std::string(p.champ)] = p.message;
         return {{"problemes", parChamp}, {"barre", barreDeLaCommande(problemes)}};
       }},
      {"noteDuService",
       [](const Json& a) -> Json {
         return enJson(noteDuService(entier(a, 0), entier(a, 1), liste(a, 2), texte(a, 3), enEcartDe(a, 4), texte(a, 5)));
       }},
      {"derniereCommandeDuClient", [](const Json& a) -> Json { return derniereCommandeDuClient(liste(a, 0), texte(a, 1)); }},
      {"phraseCommeLaDerniere",
       [](const Json& a) -> Json {
         const auto transporteur = texteOuNul(a, 2);
         return phraseCommeLaDerniere(argument(a, 0), texte(a, 1),
                                      transporteur ? std::optional<std::string_view>(*transporteur) : std::nullopt);
       }},
      {"chapoDeLaCommande", [](const Json& a) -> Json { return chapoDeLaCommande(booleen(a, 0), entier(a, 1)); }},
      {"confirmationDeLaCommande",
       [](const Json& a) -> Json { return confirmationDeLaCommande(booleen(a, 0), entier(a, 1), texte(a, 2), texte(a, 3)); }},
  };
  for (Groupe partie : {exportsDesSituations(), exportsDeLaReprise(), exportsDesClients(), exportsDesReglages(), exportsDesListes()})
    groupe.insert(groupe.end(), partie.begin(), partie.end());
  return groupe;
}

}  // namespace ambrelune::pont
