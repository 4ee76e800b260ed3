/*
 * Builds the whole client card as one JSON object, with most amounts, dates and labels already
 * written as text. ficheDuClient finds the client, computes the accounts, then visits that one
 * client to get its situation, from which the helpers draw the sections: tiles, identity, balance,
 * stations and orders. They share that one situation instead of recomputing the account. The input
 * rows are only read, and several parts come out as null when there is nothing to show, so a
 * reader of the card has to test for it.
 */
#include "marketeur/clients/fiche_du_client.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/bons/chiffres_du_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/clients/clients.h"
#include "marketeur/clients/clients_vus.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/clients/historique_client.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/clients/situation_client.h"
#include "marketeur/clients/stations.h"
#include "marketeur/commandes/commandes.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SA_FICHE = "Sa fiche et sa situation au {date} : ses stations, ses bons de commande et de livraison, ses règlements, son solde.";
constexpr std::string_view RENDRE = "Son avance et ses contre-pleins : {montant}, à imputer sur ses factures suivantes ou à lui rendre.";
constexpr std::string_view PAS_ENCORE_FACTURE = "Pas encore facturé";
constexpr std::string_view PAS_ENCORE_IMPRIME = "Pas encore imprimé";

using socle::remplacer;

std::string francs(std::int64_t montant) { return socle::formaterFrancs(montant); }
std::string moins(std::int64_t montant) { return socle::formaterFrancs(-montant); }

// Walks two arrays in step, so GENRES_CLIENT and LIBELLE_GENRE_CLIENT must keep the same order. A
// kind that is not listed comes back as it was given, and that view then borrows the caller's
// text.
std::string_view libelleDuGenreDe(std::string_view genre) {
  for (std::size_t i = 0; i < GENRES_CLIENT.size(); ++i) {
    if (GENRES_CLIENT[i] == genre) return LIBELLE_GENRE_CLIENT[i];
  }
  return genre;
}

std::string numeroDe(const FactureDuCompte& f) { return std::string(texteDe(f.facture, "numeroComplet")); }

// Gives a pointer into the account, valid as long as the account is, or nullptr. Cancelled
// invoices are held apart in annulees, so their ids are not found here and callers must handle the
// null.
const FactureDuCompte* factureDuCompte(const CompteDuClient& compte, std::string_view id) {
  for (const FactureDuCompte& f : compte.factures) {
    if (texteDe(f.facture, "id") == id) return &f;
  }
  return nullptr;
}

Json ligne(std::string_view libelle, std::string petit, std::string valeur) {
  return {{"libelle", libelle}, {"petit", std::move(petit)}, {"valeur", std::move(valeur)}};
}

// Words the amount owed by the first cause that applies: sales on credit while something is owed,
// then uncashed cheques, then a plain remainder. With 0 owed and a cheque waiting, the cheque is
// still mentioned instead of saying that all is settled.
Json chiffreDu(const SituationClient& s) {
  const CompteDuClient& c = s.compte;
  std::string detail;
  if (s.du > 0 && !c.credits.empty()) {
    detail = c.credits.size() == 1 ? "Facture " + numeroDe(c.credits.front()) + " vendue à crédit"
                                   : socle::formaterEntier(static_cast<std::int64_t>(c.credits.size())) +
                                         " factures vendues à crédit";
  } else if (!s.chequesAEncaisser.empty()) {
    // Only the first waiting cheque is named. When its invoice is not found in the account, the
    // wording leaves the number out.
    const FactureDuCompte* f = factureDuCompte(c, texteDe(s.chequesAEncaisser[0], "facture_id"));
    detail = f ? "Chèque de la facture " + numeroDe(*f) + " reçu, pas encore encaissé" : "Chèque reçu, pas encore encaissé";
  } else {
    detail = s.du > 0 ? "Reste à régler" : "Tout est réglé";
  }
  return {{"libelle", "Dû"}, {"valeur", francs(s.du)}, {"detail", detail}};
}

// The settlements' tile counts francs, the one of what is in progress counts notes or orders.
Json chiffreDeLaTuile(const TuileClient& t, bool enFrancs) {
  Json json = {{"libelle", t.titre}, {"valeur", enFrancs ? francs(t.valeur) : socle::formaterEntier(t.valeur)}, {"detail", t.phrase}};
  json["alerte"] = t.ton == std::optional<std::string>("alerte");
  return json;
}

Json chiffres(const SituationClient& s, const Json& reglements, const std::vector<CommandeATraiter>& aTraiter) {
  std::vector<std::string> jours;
  for (const Json* b : s.bons) jours.emplace_back(texteDe(*b, "date_bon"));
  const auto periode = periodeDesBonsDuClient(jours);
  const auto n = static_cast<std::int64_t>(s.bons.size());
  return Json::array({chiffreDu(s),
                      {{"libelle", periode ? "Vendu depuis " + periode->depuis : std::string("Vendu")},
                       {"valeur", socle::formaterLitres(s.litres)},
                       {"detail", socle::pluriel(n, "bon de livraison", "bons de livraison") + ", " + francs(s.facture) + " facturés"}},
                      chiffreDeLaTuile(tuileDesReglements(s, reglements), true), chiffreDeLaTuile(tuileEnCours(s, aTraiter), false)});
}

// station may be null, and quiRepond then receives a null JSON instead. The owner, the ceiling and
// the carrier are written as null when there is nothing to show, so these members are present in
// the card either way.
Json laFiche(const Json& client, const Json& clients, const Json* station, const SituationClient& s,
             const Json& transporteurs) {
  Json fiche = objet({{"client", {{"nom", client.at("nom")}, {"genre", libelleDuGenreDe(texteDe(client, "genre"))}}}});
  const std::string_view texteDuProprietaire = texteDe(client, "proprietaire");
  if (const auto p = proprietaireDeLaFiche(texteDuProprietaire)) {
    std::vector<std::string> autres;
    for (const std::string& nom : autresDuProprietaire(texteDuProprietaire, texteDe(client, "id"), clients)) {
      autres.push_back(nomAvecArticle(nom));
    }
    std::string sous = p->personne.value_or("");
    if (!autres.empty()) {
      std::string joints;
      // The names are joined with " et " throughout: an owner's contact and two other clients A
      // and B give the contact, then ", qui a aussi A et B". Without a contact the text starts at
      // "qui a aussi".
      for (std::size_t i = 0; i < autres.size(); ++i) joints += (i == 0 ? "" : " et ") + autres[i];
      sous += (sous.empty() ? "" : ", ") + std::string("qui a aussi ") + joints;
    }
    fiche["proprietaire"] = {{"nom", p->societe}, {"sous", sous}};
  } else {
    fiche["proprietaire"] = nullptr;
  }
  const std::string_view telephone = texteDe(client, "telephone");
  const auto repond = quiRepond(client, station ? *station : Json());
  fiche["telephone"] = {{"valeur", telephone.empty() ? std::string() : socle::formaterTelephone(telephone)},
                        {"sous", repond ? Json(*repond) : Json()}};
  const std::int64_t plafond = entierOuNulDe(client, "plafond_credit").value_or(0);
  if (plafond != 0) {
    const std::int64_t enCredit = s.compte.enCredit;
    // The warning needs an amount strictly above the ceiling: with 5 000 000 allowed, 5 000 000 on
    // credit gets none and 5 000 001 does.
    fiche["plafond"] = {{"valeur", francs(plafond)},
                        {"sous", enCredit > 0 ? francs(enCredit) + " vendus à crédit" + (enCredit > plafond ? ", au-delà du plafond" : "")
                                              : std::string("Aucune vente à crédit en cours")}};
  } else {
    fiche["plafond"] = nullptr;
  }
  fiche["transporteur"] = nullptr;
  if (const std::string_view transporteur = texteDe(client, "transporteur_id"); !transporteur.empty()) {
    for (const Json& t : transporteurs) {
      if (texteDe(t, "id") == transporteur) fiche["transporteur"] = {{"id", t.at("id")}, {"nom", t.at("nom")}};
    }
  }
  return fiche;
}

// The second row of the balance: what was handed over, named by the kind of its money.
Json ligneDesReglements(const SituationClient& s, const Json& reglements) {
  // Cancelled settlements, sales on credit and money given back are dropped first, so the count
  // and the kind tests below speak only of money received.
  std::vector<const Json*> argent;
  for (const Json& r : reglements) {
    if (socle::estEnCours(r) && apporteDeLArgent(r)) argent.push_back(&r);
  }
  // all_of is true on an empty list, so the emptiness test is what keeps a client with no
  // settlement from being described as paying by cheque. Such a client ends at the general row
  // with a count of 0.
  const auto tous = [&](std::string_view genre) {
    return !argent.empty() && std::all_of(argent.begin(), argent.end(), [&](const Json* r) { return texteDe(*r, "genre") == genre; });
  };
  const auto n = static_cast<std::int64_t>(argent.size());
  const std::string valeur = moins(s.recu);
  // Comes before the kind tests: as long as one cheque waits, the row reads as cheques received
  // even if other money came in too, and it gives the waiting part of the total.
  if (!s.chequesAEncaisser.empty()) return ligne("Chèques reçus", "dont " + francs(s.enAttente) + " pas encore encaissés", valeur);
  if (tous("cheque")) return ligne("Chèques encaissés", socle::pluriel(n, "chèque"), valeur);
  if (tous("virement")) {
    std::vector<std::string> jours;
    for (const Json* r : argent) jours.emplace_back(renseigne(*r, "encaisse_le") ? texteDe(*r, "encaisse_le").substr(0, 10) : texteDe(*r, "date_reglement"));
    // Sorted while the days still carry their year, because the formatting below drops it: a
    // December transfer has to stay ahead of one from the January after.
    std::sort(jours.begin(), jours.end());
    std::vector<std::string> ecrits;
    for (const std::string& j : jours) ecrits.push_back(socle::formaterJourEtMois(j));
    return ligne("Encaissements", (ecrits.size() == 1 ? "virements du " : "virements des ") + socle::enumeration(ecrits), valeur);
  }
  return ligne("Règlements reçus", socle::pluriel(n, "règlement"), valeur);
}

// The rows carry signs so that they read as a sum: 10 000 invoiced, 12 000 received and an advance
// of 2 000 give 10 000 - 12 000 + 2 000 = 0. The total, du, comes from the situation and is not
// added up here, so changing a row does not change it.
Json leSolde(const SituationClient& s, const Json& reglements, const std::vector<CommandeATraiter>& aTraiter,
             std::string_view aujourdhui) {
  const CompteDuClient& c = s.compte;
  std::vector<std::string> numeros;
  // The account lists the most recent invoice first; walking it backwards writes the numbers from
  // the oldest on.
  for (auto f = c.factures.rbegin(); f != c.factures.rend(); ++f) numeros.push_back(numeroDe(*f));
  std::string petit = "aucune facture";
  if (!numeros.empty()) {
    petit = numeros.size() == 1 ? "facture " : "factures ";
    for (std::size_t i = 0; i < numeros.size(); ++i) petit += (i == 0 ? "" : ", ") + numeros[i];
  }
  Json lignes = Json::array({ligne("Facturé", petit, francs(s.facture)), ligneDesReglements(s, reglements)});
  if (c.contrePleinRetenu > 0) lignes.push_back(ligne("Contre-plein retenu aux transporteurs", "", moins(c.contrePleinRetenu)));
  if (c.rendu > 0) lignes.push_back(ligne("Rendu au client", "", francs(c.rendu)));
  // The same sum as aRendre in ficheDuClient, so this row and the rendre sentence appear together;
  // change both or neither.
  if (c.avance + c.contrePlein > 0) {
    lignes.push_back(ligne("À imputer ou à rendre", "son avance et ses contre-pleins", francs(c.avance + c.contrePlein)));
  }
  const auto encart = encartDuSolde(s, aTraiter, aujourdhui);
  return {{"lignes", std::move(lignes)}, {"du", socle::formaterEntier(s.du)}, {"encart", encart ? enJson(*encart) : Json()}};
}

Json lesStations(const Json& stations, const Json& apporteurs, const Json& referentiel) {
  std::vector<const Json*> ordre;
  for (const Json& s : stations) ordre.push_back(&s);
  ordonnerLesStations(ordre);
  const Json& reseau = socle::valeurDe(referentiel, "reseau");
  const auto perequation = socle::entierSur(socle::valeurDe(referentiel, "perequation"));
  Json liste = Json::array();
  for (const Json* s : ordre) {
    const bool active = stationActive(*s);
    const Json& destination = socle::valeurDe(socle::valeurDe(referentiel, "destinations"), texteDe(*s, "destination_id"));
    // A destination missing from the reference data counts as a tarif of 0, and the station then
    // shows the raw destination id in place of a name.
    const std::int64_t tarif = destination.is_object() ? entierOuNulDe(destination, "tarif").value_or(0) : 0;
    std::string sousDestination = "tarif " + socle::formaterParLitre(tarif);
    // Without a perequation in the reference data the zone cannot be judged, and the text stops at
    // the tarif.
    if (perequation) sousDestination += estBonneZone(tarif, *perequation) ? " · bonne zone" : " · hors bonne zone";
    const auto prix = prixDuJourDeLaStation(*s, socle::entierSur(socle::valeurDe(reseau, "essence")),
                                            socle::entierSur(socle::valeurDe(reseau, "gasoil")));
    Json lignesDePrix = Json::array();
    for (const PrixDuJour& p : prix.lignes) {
      // When the prices hold for both products no product is named; otherwise each line ends with
      // its own, as in ", gasoil".
      lignesDePrix.push_back(socle::formaterParLitre(p.prix) + " · " + p.libelle +
                             (prix.pourLesDeux ? "" : p.produitId == referentiels::GASOIL ? ", gasoil" : ", essence"));
    }
    // Stays null when the station has no apporteur or when its id matches no row. A rate left
    // empty is shown as 0.
    Json apporteur;
    for (const Json& a : apporteurs) {
      if (renseigne(*s, "apporteur_id") && texteDe(a, "id") == texteDe(*s, "apporteur_id")) {
        apporteur = {{"nom", a.at("nom")},
                     {"sous", socle::formaterParLitre(entierOuNulDe(*s, "apporteur_par_litre").value_or(0)) + " GNF le litre"}};
      }
    }
    const std::string_view gerant = texteDe(*s, "gerant");
    const std::string_view telephone = texteDe(*s, "telephone_gerant");
    const std::string telephoneAffiche = telephone.empty() ? std::string() : socle::formaterTelephone(telephone);
    // With no manager's name the telephone takes the place of the name and nothing goes beneath
    // it; if both are empty the name is an empty text, not null.
    Json leGerant = gerant.empty()
                        ? Json{{"nom", telephoneAffiche}, {"sous", nullptr}}
                        : Json{{"nom", gerant},
                               {"sous", socle::unicode::enMinuscule(libelleDuGerant(*s)) +
                                            (telephoneAffiche.empty() ? "" : " · " + telephoneAffiche)}};
    liste.push_back(objet({{"id", s->at("id")},
                           {"nom", s->at("nom")},
                           {"actif", active},
                           {"sous", active ? Json(texteDe(*s, "adresse")) : Json("Désactivée")},
                           {"destination", destination.is_object() ? Json(texteDe(destination, "nom")) : s->at("destination_id")},
                           {"sousDestination", sousDestination},
                           {"prix", std::move(lignesDePrix)},
                           {"apporteur", std::move(apporteur)},
                           {"gerant", std::move(leGerant)}}));
  }
  return liste;
}

// Follows the tree from arbreDuClient: an order, its deliveries, then the invoice of each
// delivery. The two maps built first lead back from an order id to its full row and to its entry
// in aTraiter. Their keys and pointers borrow from those lists, which must stay in place during
// the call.
Json lesCommandes(const Json& commandes, const Json& bons, const Json& reglements, const SituationClient& s,
                  const std::vector<CommandeATraiter>& aTraiter, std::int64_t seuil, std::string_view aujourdhui) {
  std::map<std::string_view, const Json*> commandeParId;
  for (const Json& c : commandes) commandeParId[texteDe(c, "id")] = &c;
  std::map<std::string_view, const CommandeATraiter*> aServir;
  for (const CommandeATraiter& c : aTraiter) aServir[texteDe(c.commande, "id")] = &c;
  Json liste = Json::array();
  for (const Json& noeud : arbreDuClient(commandes, bons, reglements, s.compte)) {
    const std::string id = noeud["commande"]["id"];
    const Json& commande = *commandeParId.at(id);
    const auto numero = entierOuNulDe(commande, "numero");
    const EtatCommande etat = etatCommande(commande, bons);
    const auto traiter = aServir.find(id);
    std::string droite;
    // Three cases: with deliveries, the amount of the node and then each deposit; with none but an
    // entry in aTraiter, the forecast; otherwise the text stays empty. An amount of 3 000 000 with
    // cheque 0042 of 1 000 000 gives the first sum, " · chèque n° 0042 déposé avec le bon de
    // commande, " and the second.
    if (!noeud["livraisons"].empty()) {
      droite = francs(entierDe(noeud, "montant"));
      for (const Json& r : noeud["deposes"]) {
        const std::string_view genre = texteDe(r, "genre");
        droite += " · " + (genre == "cheque" ? "chèque n° " + std::string(texteDe(r, "cheque_numero"))
                                              : std::string(genre == "especes" ? "espèces" : "virement")) +
                  " déposé avec le bon de commande, " + francs(entierDe(r, "montant"));
      }
    } else if (traiter != aServir.end()) {
      droite = francs(traiter->second->prevu) + " prévus, pas encore facturés";
    }
    Json lesBons = Json::array();
    for (const Json& livraison : noeud["livraisons"]) {
      const Json& bon = livraison["bon"];
      Json facture;
      // A delivery without an invoice has no text id here, and an id that is not in the account,
      // such as that of a cancelled invoice, is not found; both leave facture null.
      if (const Json& fid = livraison["facture"]; fid.is_string()) {
        if (const FactureDuCompte* f = factureDuCompte(s.compte, fid.get<std::string>())) {
          facture = {{"id", fid},
                     {"numero", numeroDe(*f)},
                     {"pastille", enJson(pastilleDeLaFacture(f->etat))},
                     {"mots", etatDeLaFactureEnMots(*f, aujourdhui, socle::formaterFrancs)}};
        }
      }
      // sansFacture is filled in whether or not there is an invoice, so it has meaning only when
      // facture is null.
      lesBons.push_back(Json{{"id", bon.at("id")},
                         {"numero", socle::valeurDe(bon, "numeroComplet")},
                         {"date", socle::formaterDate(texteDe(bon, "date_bon"))},
                         {"etat", enJson(etatDuBonSurLaFiche(bon, aujourdhui, seuil))},
                         {"litres", socle::formaterLitres(entierDe(bon, "quantite_litres"))},
                         {"produit", std::string(texteDe(bon, "produit_id") == referentiels::GASOIL ? "Gasoil" : "Essence")},
                         {"montant", francs(entierDe(livraison, "montant"))},
                         {"facture", std::move(facture)},
                         {"sansFacture", std::string(renseigne(bon, "imprime_le") ? PAS_ENCORE_FACTURE : PAS_ENCORE_IMPRIME)}});
    }
    const std::string jour = socle::formaterDate(texteDe(commande, "recu_le_client"));
    // An order not numbered yet is titled without a number. suite is null unless the order is in
    // aTraiter, whose unSeulBon picks between the two next steps.
    liste.push_back(objet(
        {{"id", id},
         {"titre", numero ? "Bon de commande N° " + socle::formaterEntier(*numero) : std::string("Bon de commande, numéro à venir")},
         {"sous", "du " + jour + " · " + socle::formaterLitres(entierDe(commande, "quantite_litres")) +
                      (texteDe(commande, "produit_id") == referentiels::ESSENCE ? " d'essence" : " de gasoil")},
         {"etat", {{"cle", cleDe(etat)}, {"libelle", libelleEtatCommande(etat)}}},
         {"suite", traiter == aServir.end() ? Json() : Json(traiter->second->unSeulBon ? "nouveauBon" : "preparer")},
         {"droite", droite},
         {"bons", std::move(lesBons)}}));
  }
  return liste;
}

}  // namespace

// Gives null for an unknown id, before any account is computed. lesStations and ligneDesReglements
// do not filter by client, so l has to hold only this client's stations and settlements, while
// l.clients must also hold the others for the owner's line to find them.
Json ficheDuClient(const LignesDesClients& l, const Json& apporteurs, const Json& transporteurs, const Json& referentiel,
                   std::string_view clientId, std::string_view aujourdhui) {
  const Json* client = nullptr;
  for (const Json& c : l.clients) {
    if (texteDe(c, "id") == clientId) client = &c;
  }
  if (!client) return nullptr;
  const Json& reglage = l.reglages.is_array() && !l.reglages.empty() ? l.reglages.front() : Json::object();
  const std::int64_t seuil = entierOuNulDe(reglage, "retour_en_retard_jours").value_or(RETOUR_EN_RETARD_JOURS);
  const ComptesDesLignes comptes = comptesDesLignes(l);
  const Json leClient = Json::array({*client});
  // The visit is given an array of this client alone, so the card written by the callback below is
  // this client's. leClient and comptes have to live until the visit returns.
  const SocieteDesClients societe{leClient,   l.stations, l.bons, comptes.factures, l.reglements, l.commandes, l.sommiers,
                                  comptes.contrePleins, socle::valeurDe(referentiel, "reseau"), aujourdhui};
  Json fiche;
  parcourirLesClients(societe, [&](ClientParcouru& c) {
    const SituationClient& s = c.situation;
    // c.station is a position in the stations handed to the visit, so it fits l.stations only
    // because societe was given that same array.
    const Json* station = c.station ? &l.stations[*c.station] : nullptr;
    Json historique = Json::array();
    for (const EvenementClient& e : historiqueDuClient(enLignes(s.bons), l.reglements, l.commandes, c.aTraiter, s.compte)) {
      historique.push_back({{"jour", socle::formaterJourEtMois(e.jour)}, {"titre", e.titre}, {"detail", e.detail}});
    }
    const std::int64_t aRendre = s.compte.avance + s.compte.contrePlein;
    const bool actif = socle::estVrai(socle::valeurDe(*client, "actif"));
    fiche = objet(
        {{"entete",
          {{"nom", client->at("nom")},
           {"genre", texteDe(*client, "genre")},
           {"libelleDuGenre", libelleDuGenreDe(texteDe(*client, "genre"))},
           {"actif", actif},
           {"phrase", remplacer(SA_FICHE, "{date}", socle::formaterDate(aujourdhui))}}},
         {"gestes", {{"aFacturer", !s.aFacturer.empty()}, {"doit", s.du > 0}}},
         {"chiffres", chiffres(s, l.reglements, c.aTraiter)},
         {"fiche", laFiche(*client, l.clients, station, s, transporteurs)},
         {"solde", leSolde(s, l.reglements, c.aTraiter, aujourdhui)},
         {"historique", std::move(historique)},
         {"stations", lesStations(l.stations, apporteurs, referentiel)},
         {"stationsActives", static_cast<std::int64_t>(c.stations.size())},
         {"commandes", lesCommandes(l.commandes, l.bons, l.reglements, s, c.aTraiter, seuil, aujourdhui)},
         {"rendre", aRendre > 0 ? Json{{"montant", aRendre}, {"phrase", remplacer(RENDRE, "{montant}", francs(aRendre))}}
                                : Json()}});
  });
  return fiche;
}

}  // namespace ambrelune::marketeur
