// The clients over the bridge: every client as the screens see it, its form and its stations, its situation,
// history and account with the client invoices as the account reads them, the people behind it, and the
// reading of a station's and a client's typed fields.
#include <map>
#include <stdexcept>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/clients.h"
#include "marketeur/clients/clients_vus.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/contre_pleins.h"
#include "marketeur/clients/fiche_du_client.h"
#include "marketeur/clients/historique_client.h"
#include "marketeur/clients/liste_des_clients.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/clients/saisie_de_la_fiche.h"
#include "marketeur/clients/saisie_de_la_station.h"
#include "marketeur/clients/situation_client.h"
#include "marketeur/clients/stations.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Keys come from cleDe, the same function etatFactureClientDe compares against, so a key read from
// this object can be passed back to pastilleDeLaFacture.
Json libellesEtatFactureClient() {
  Json libelles = Json::object();
  for (const EtatFactureClient etat : ETATS_FACTURE_CLIENT) libelles[std::string(cleDe(etat))] = libelleEtatFactureClient(etat);
  return libelles;
}

// Finds the state by comparing the key with cleDe of each known state. The is_string test must
// come first, since get_ref throws its own type error on another kind of value. An unknown key
// throws rather than falling back to a default state.
EtatFactureClient etatFactureClientDe(const Json& cle) {
  for (const EtatFactureClient etat : ETATS_FACTURE_CLIENT) {
    if (cle.is_string() && cle.get_ref<const std::string&>() == cleDe(etat)) return etat;
  }
  throw std::invalid_argument("un état de facture est l'une de ses clés");
}

// Null means there is no price for that product and gives nothing. Any other value that entierSur
// does not accept throws with the product's name, so a malformed price is not mistaken for a
// missing one.
std::optional<std::int64_t> prixOuNul(const Json& prix, const char* produit) {
  const Json& valeur = socle::valeurDe(prix, produit);
  if (valeur.is_null()) return std::nullopt;
  const auto centimes = entierSur(valeur);
  if (!centimes) throw std::invalid_argument(std::string("le prix du réseau « ") + produit + " » est un entier ou null");
  return centimes;
}

// Returns a reference, not a copy: either into `objet`, which must outlive its use, or to the
// static empty array, which lives on after the call. Null reads as an empty list, while any other
// value that is not an array throws.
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
    // Works on a copy because the number is added to the note and the caller's rows are const. A
    // note that already carries `numeroComplet` keeps it as it is.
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
  // Holds the numbered notes only, each with `numeroComplet`. The invoices and the orders to serve
  // are worked out from the full list of notes instead, which is not kept here.
  Json bons;
  Json reglements;
  Json commandes;
  SituationClient situation;
  std::vector<CommandeATraiter> aTraiter;
};

// Takes the notes twice on purpose: `bons` is the numbered list the situation is built on, while
// the invoice entries are built from all the notes in `d`. Passing the raw list as `bons` would
// let unnumbered notes into the situation.
SituationClient situationDe(const Json& d, const Json& bons) {
  std::vector<CreditDeContrePlein> contrePleins;
  for (const Json& c : listeDans(d, "contrePleins")) contrePleins.push_back(creditDeContrePleinDepuisJson(c));
  const Json& factures = listeDans(d, "factures");
  const Json& lignes = listeDans(d, "lignes");
  const std::string_view aujourdhui = texteDe(d, "aujourdhui");
  // The account comes first, from the invoice entries, the payments and the credits as of
  // `aujourdhui`. It is then moved into the situation, so `compte` must not be read after that.
  CompteDuClient compte =
      compteDuClient(facturesDuClientEntree(factures, lignes, listeDans(d, "bons"), texteDe(d, "prefixe")),
                     listeDans(d, "reglements"), contrePleins, aujourdhui);
  // Links notes to their current invoices. The entries are copied by range into a FactureDuBon,
  // the type situationDuClient takes.
  const auto courantes = facturesCourantesDesBons(lignes, factures);
  return situationDuClient(bons, std::move(compte), FactureDuBon(courantes.begin(), courantes.end()));
}

// Reads one client's rows from argument 0 and derives everything the card's entries share. The
// call holds the whole input, so nothing has to be remembered from an earlier one.
DonneesDuClient donneesDuClient(const Json& arguments) {
  const Json& d = argument(arguments, 0);
  if (!d.is_object()) attendu(0, "les lignes du client");
  DonneesDuClient donnees{bonsNumerotes(listeDans(d, "bons")), listeDans(d, "reglements"), listeDans(d, "commandes"), {}, {}};
  // Filled after the braces because it reads `donnees.bons`, which must already hold the numbered
  // notes.
  donnees.situation = situationDe(d, donnees.bons);
  // The transparent comparator std::less<> lets the map be searched with a string_view without
  // building a string for each lookup.
  std::map<std::string, std::int64_t, std::less<>> prix;
  if (const Json& parCommande = socle::valeurDe(d, "prixDuJour"); parCommande.is_object()) {
    for (const auto& [commande, centimes] : parCommande.items()) {
      // An order whose price is not an integer is left out of the map instead of throwing, unlike
      // the network prices read by prixOuNul.
      if (const auto c = entierSur(centimes)) prix.emplace(commande, *c);
    }
  }
  // Receives the raw notes, so an order's note counts here even before it has a number.
  donnees.aTraiter = commandesATraiter(donnees.commandes, listeDans(d, "bons"), listeDans(d, "sommiers"), prix);
  return donnees;
}

// The company's rows once, every client's situation and pill in the order of `clients`.
Json situationsDesClients(const Json& societe) {
  // The keys are views into the text of `societe`, so it must stay alive and unchanged until the
  // answer is built. Grouping the rows in one pass avoids going through every table again for each
  // client.
  std::map<std::string_view, Json> bons, factures, reglements;
  std::map<std::string_view, std::string_view> clientDeLaFacture;
  const auto ranger = [](std::map<std::string_view, Json>& parClient, const Json& ligne) {
    // try_emplace creates the client's list at its first row and finds it again for the next ones,
    // so rows keep their input order within a client.
    parClient.try_emplace(texteDe(ligne, "client_id"), Json::array()).first->second.push_back(ligne);
  };
  for (const Json& b : listeDans(societe, "bons")) ranger(bons, b);
  for (const Json& f : listeDans(societe, "factures")) {
    ranger(factures, f);
    // Remembers which client owns each invoice. This loop must finish before the invoice lines are
    // grouped below.
    clientDeLaFacture[texteDe(f, "id")] = texteDe(f, "client_id");
  }
  for (const Json& r : listeDans(societe, "reglements")) ranger(reglements, r);
  std::map<std::string_view, Json> lignes;
  for (const Json& l : listeDans(societe, "lignes")) {
    // A line is placed through its invoice: if invoice F1 belongs to client C7, a line with
    // `facture_id` F1 goes to C7. A line whose invoice is not in the list is left out.
    const auto client = clientDeLaFacture.find(texteDe(l, "facture_id"));
    if (client != clientDeLaFacture.end()) lignes.try_emplace(client->second, Json::array()).first->second.push_back(l);
  }
  const Json& contrePleins = socle::valeurDe(societe, "contrePleins");
  // Moves the group out of the map instead of copying it, so each client id must be asked for once
  // only. A client with no rows gets an empty list.
  const auto deCeClient = [](std::map<std::string_view, Json>& parClient, std::string_view id) {
    const auto trouve = parClient.find(id);
    return trouve == parClient.end() ? Json::array() : std::move(trouve->second);
  };
  Json reponses = Json::array();
  for (const Json& client : listeDans(societe, "clients")) {
    const std::string_view id = texteDe(client, "id");
    // Rebuilds the same shape that the single-client entries receive, so situationDe serves both
    // paths. `prefixe` and `aujourdhui` are common to the whole company, while `contrePleins` is
    // looked up by client id.
    Json d = objet({{"bons", deCeClient(bons, id)},
                    {"factures", deCeClient(factures, id)},
                    {"lignes", deCeClient(lignes, id)},
                    {"reglements", deCeClient(reglements, id)},
                    {"contrePleins", contrePleins.is_object() && contrePleins.contains(std::string(id))
                                         ? contrePleins[std::string(id)]
                                         : Json::array()},
                    {"prefixe", socle::valeurDe(societe, "prefixe")},
                    {"aujourdhui", socle::valeurDe(societe, "aujourdhui")}});
    SituationClient situation = situationDe(d, bonsNumerotes(d["bons"]));
    // The pill is computed before the next line moves `situation` into the answer; swapping the
    // two would read an emptied object.
    Json pastille = enJson(pastilleDuSolde(situation));
    reponses.push_back(objet({{"situation", enJson(std::move(situation))}, {"pastille", std::move(pastille)}}));
  }
  return reponses;
}

// Null stands for no owner at all; an owner without a person is still an object, with `personne`
// null.
Json proprietaireEnJson(const std::optional<ProprietaireDeLaFiche>& p) {
  if (!p) return nullptr;
  return {{"societe", p->societe}, {"personne", p->personne ? Json(*p->personne) : Json()}};
}

// The client list's search and filters: `recherche`, `type`, `station`, `destination` (each id or null).
ChoixDeLaListeDesClients choixDesClients(const Json& c) {
  if (!c.is_object()) throw std::invalid_argument("les choix de la liste des clients sont un objet");
  ChoixDeLaListeDesClients choix;
  choix.recherche = texteDe(c, "recherche");
  // With no type given, the struct's own default "tous" stays in place. Station and destination
  // stay unset in the same case, and so do not filter.
  if (const auto type = texteOuNulDans(c, "type")) choix.type = *type;
  choix.station = texteOuNulDans(c, "station");
  choix.destination = texteOuNulDans(c, "destination");
  return choix;
}

Json libellesGenreClient() {
  Json libelles = Json::object();
  // The two tables are read side by side by index, so a kind added to GENRES_CLIENT needs its
  // label at the same place in LIBELLE_GENRE_CLIENT.
  for (std::size_t i = 0; i < GENRES_CLIENT.size(); ++i) libelles[std::string(GENRES_CLIENT[i])] = LIBELLE_GENRE_CLIENT[i];
  return libelles;
}

}  // namespace

// Each entry pairs a name with a function that takes the argument list and answers in Json.
// Arguments are read by position, counted from 0, so inserting one in the middle shifts all those
// after it for the callers too. Where a C++ function may give nothing, the entry answers null.
Groupe exportsDesClients() {
  return {
      {"clientsVus", [](const Json& a) -> Json { return clientsVus(argument(a, 0)); }},
      {"clientsDeLaListe",
       [](const Json& a) -> Json {
         // The twelve lists fill the rows structure by position, so their order must follow its
         // fields. Position 9 is read with listeOuCelle and index 2 here, whereas ficheDuClient
         // below reads it as a plain list.
         return clientsDeLaListe({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                                  liste(a, 7), liste(a, 8), listeOuCelle(a, 9, 2), liste(a, 10), liste(a, 11)},
                                 argument(a, 12), argument(a, 13), texte(a, 14));
       }},
      {"ficheDuClient",
       [](const Json& a) -> Json {
         return ficheDuClient({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                               liste(a, 7), liste(a, 8), liste(a, 9), liste(a, 10), liste(a, 11)},
                              liste(a, 12), liste(a, 13), argument(a, 14), texte(a, 15), texte(a, 16));
       }},
      {"listeDesClients",
       [](const Json& a) -> Json {
         return listeDesClients(argument(a, 0), choixDesClients(argument(a, 1)), argument(a, 2), texte(a, 3), entier(a, 4));
       }},
      {"facturesDuClientEntree",
       [](const Json& a) -> Json { return facturesDuClientEntree(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"nomCourt", [](const Json& a) -> Json { return nomCourt(texte(a, 0)); }},
      {"saisieDeLaStation", [](const Json& a) -> Json { return saisieDeLaStation(argument(a, 0), texte(a, 1)); }},
      {"aideDeLaRemise",
       [](const Json& a) -> Json {
         // Two levels of null: the whole answer when there is no help to show, or only
         // `sousLaSortie` when the price has no second text.
         const auto aide = aideDeLaRemise(texte(a, 0), entierOuNul(a, 1), entierOuNul(a, 2));
         if (!aide) return nullptr;
         return {{"prix", aide->prix}, {"sousLaSortie", aide->sousLaSortie ? Json(*aide->sousLaSortie) : Json()}};
       }},
      {"stationComplete",
       [](const Json& a) -> Json {
         const auto station = stationComplete(argument(a, 0));
         return station ? *station : Json();
       }},
      {"saisieDeLaFiche", [](const Json& a) -> Json { return saisieDeLaFiche(argument(a, 0)); }},

      // The client account.
      {"LIBELLE_ETAT_FACTURE_CLIENT", [](const Json&) -> Json { return libellesEtatFactureClient(); }},
      {"apporteDeLArgent", [](const Json& a) -> Json { return parLigne(a, 0, apporteDeLArgent); }},
      {"contrePleinsRetenus",
       [](const Json& a) -> Json {
         return objetDesEntrees(contrePleinsRetenus(liste(a, 0), liste(a, 1), liste(a, 2)),
                        [](const std::vector<CreditDeContrePlein>& credits) {
                          // This local `liste` hides the argument reader of the same name, which
                          // cannot be called inside this lambda.
                          Json liste = Json::array();
                          for (const CreditDeContrePlein& c : credits) liste.push_back(enJson(c));
                          return liste;
                        });
       }},
      {"compteDuClient", [](const Json& a) -> Json { return enJson(compteDe(a)); }},
      {"creditsImpayes",
       [](const Json& a) -> Json {
         Json credits = Json::array();
         // Argument 0 is a list of argument lists, each laid out as compteDuClient takes its own.
         // The credits of all the accounts are joined into one flat list, in the order given.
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
         // Takes state keys, not invoices; a key that etatFactureClientDe does not know throws.
         return parLigne(a, 0, [](const Json& etat) { return enJson(pastilleDeLaFacture(etatFactureClientDe(etat))); });
       }},

      // Stations.
      {"MONTANT_PAR_LITRE_D_AVANCE", [](const Json&) -> Json { return MONTANT_PAR_LITRE_D_AVANCE; }},
      {"stationActive", [](const Json& a) -> Json { return parLigne(a, 0, stationActive); }},
      {"stationsDuClient",
       [](const Json& a) -> Json {
         // The null test comes first so that a null third argument reads as false and booleen is
         // not called on it.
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
           // A discount that is not an integer throws, since there would be no amount to put in
           // words.
           if (!centimes) throw std::invalid_argument("une remise est un entier");
           return libelleDeLaRemise(*centimes);
         });
       }},
      {"prixDuJourDeLaStation",
       [](const Json& a) -> Json {
         const Json& prix = argument(a, 1);
         // Petrol goes before diesel, and both may be null on a day without a price.
         return enJson(prixDuJourDeLaStation(stationOuNulle(a, 0), prixOuNul(prix, "essence"), prixOuNul(prix, "gasoil")));
       }},
      {"destinationsFrequentes",
       [](const Json& a) -> Json {
         const Json& noms = argument(a, 2);
         if (!noms.is_object()) attendu(2, "les noms des destinations par id");
         return destinationsFrequentes(liste(a, 0), liste(a, 1), [&](std::string_view id) {
           // An id with no entry, or whose entry is not text, is named by the id itself, so the
           // callback has an answer for any destination.
           const auto nom = noms.find(std::string(id));
           return nom != noms.end() && nom->is_string() ? nom->get<std::string>() : std::string(id);
         });
       }},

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
      {"situationDuClient", [](const Json& a) -> Json { return enJson(donneesDuClient(a).situation); }},
      {"situationsDesClients", [](const Json& a) -> Json { return situationsDesClients(argument(a, 0)); }},
      {"pastilleDuSolde", [](const Json& a) -> Json { return enJson(pastilleDuSolde(donneesDuClient(a).situation)); }},
      {"tuileDesReglements",
       [](const Json& a) -> Json {
         // Like its neighbours, this entry recomputes the client's data from argument 0. Both the
         // situation and the payments must come from the same `d` to agree.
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
         // The day is read again from argument 0 because DonneesDuClient does not keep it.
         const auto encart = encartDuSolde(d.situation, d.aTraiter, texteDe(argument(a, 0), "aujourdhui"));
         return encart ? enJson(*encart) : Json();
       }},
      {"historiqueDuClient",
       [](const Json& a) -> Json {
         const DonneesDuClient d = donneesDuClient(a);
         Json historique = Json::array();
         // The notes passed are the numbered ones, so one still without a number does not go in
         // through `d.bons`.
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
         // A null third argument falls back to RETOUR_EN_RETARD_JOURS; a given threshold applies
         // to all the notes of the call.
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& b) { return enJson(etatDuBonSurLaFiche(b, aujourdhui, seuil)); });
       }},
      {"proprietaireDeLaFiche",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& p) {
           // A value that is not text, null included, is read as an empty owner, which gives null.
           return proprietaireEnJson(proprietaireDeLaFiche(p.is_string() ? p.get<std::string>() : std::string()));
         });
       }},
      {"libelleDuGerant", [](const Json& a) -> Json { return parLigne(a, 0, libelleDuGerant); }},
      {"autresDuProprietaire",
       [](const Json& a) -> Json {
         // A null owner becomes empty text, for which the answer is an empty list; the client's
         // id, by contrast, is read as required text.
         return autresDuProprietaire(texteOuNul(a, 0).value_or(""), texte(a, 1), liste(a, 2));
       }},
      {"quiRepond", [](const Json& a) -> Json { return ouNul(quiRepond(argument(a, 0), stationOuNulle(a, 1))); }},
      {"periodeDesBonsDuClient",
       [](const Json& a) -> Json {
         const auto periode = periodeDesBonsDuClient(textes(a, 0));
         // Null when there are no days or none of them falls in a known month.
         if (!periode) return nullptr;
         return {{"en", periode->en}, {"de", periode->de}, {"depuis", periode->depuis}};
       }},

      // The network's regime.
      {"REGIME_RESEAU", [](const Json&) -> Json { return REGIME_DU_RESEAU; }},
  };
}

}  // namespace ambrelune::pont
