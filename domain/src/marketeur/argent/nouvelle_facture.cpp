/*
 * Works out who can be invoiced and for which notes, and words the amounts around that choice.
 * clientsAFacturer has bonsDuClientAFacturer pick the notes, groups them by client, sorts them,
 * and lets bonAFacturer write each one. Every note carries its amount as a number beside its text,
 * so the ticked ones can be added by totalDeLaNouvelleFacture without reading the text back.
 * Nothing is saved here: confirmationDeLaFacture only words the result.
 */
#include "marketeur/argent/nouvelle_facture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/commandes/commandes.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

namespace mots = mots_de_l_argent;

constexpr std::string_view ENTRE = " · ";
constexpr std::string_view BON_DE_COMMANDE = "bon de commande ";
constexpr std::string_view DETAIL = "{litres} × {prix} = {montant}";
constexpr std::string_view TOTAL = "Total : {montant}";
constexpr std::string_view UN_BON = "un bon de livraison";
constexpr std::string_view ENREGISTREE = "Facture enregistrée : {quoi}, {montant} pour {client}.";

// The amount is computed once, then both written in `detail` and returned as a number, so the two
// cannot differ: 110 litres at 12 000 francs give 1 320 000. `client` stands in for the station
// when the note has none.
Json bonAFacturer(const Json& bon, std::string_view client, const std::map<std::string_view, std::int64_t>& numeros) {
  const std::int64_t litres = entierDe(bon, "quantite_litres");
  const std::int64_t prix = entierDe(bon, "prix_vente");
  const std::int64_t montant = socle::montantFrancs(litres, prix);
  std::string libelle = std::string(texteDe(bon, "numeroComplet")) + std::string(ENTRE) +
                        socle::formaterDate(texteDe(bon, "date_bon")) + std::string(ENTRE) +
                        std::string(renseigne(bon, "station_nom") ? texteDe(bon, "station_nom") : client);
  // The order is mentioned only when it is found in `numeros`; a note without an order, or whose
  // order has no number, simply ends at the station.
  if (const auto commande = numeros.find(texteDe(bon, "bon_commande_id")); commande != numeros.end())
    libelle += std::string(ENTRE) + std::string(BON_DE_COMMANDE) + numeroDeCommande(commande->second);
  std::string detail = socle::remplacer(
      socle::remplacer(socle::remplacer(DETAIL, "{litres}", socle::formaterLitres(litres)), "{prix}",
                       socle::formaterParLitre(prix)),
      "{montant}", socle::formaterFrancs(montant));
  return objet({{"id", std::string(texteDe(bon, "id"))},
                {"libelle", std::move(libelle)},
                {"detail", std::move(detail)},
                {"montant", montant}});
}

}  // namespace

Json clientsAFacturer(const Json& clients, const Json& bons, const Json& factures, const Json& lignes,
                      const Json& commandes) {
  // The keys are views into `commandes`, and orders without a number are left out.
  std::map<std::string_view, std::int64_t> numeros;
  for (const Json& c : commandes)
    if (const auto n = entierOuNulDe(c, "numero")) numeros.emplace(texteDe(c, "id"), *n);
  // Kept in a local because the groups below hold views and pointers into it; they would dangle if
  // it were a temporary.
  const Json aFacturer = bonsDuClientAFacturer(bons, facturesDesBons(lignes, factures));
  std::map<std::string_view, std::vector<const Json*>> parClient;
  for (const Json& b : aFacturer) parClient[texteDe(b, "client_id")].push_back(&b);
  // By year then number: the notes come from the list, the most recent first.
  for (auto& [client, sesBons] : parClient) {
    // Note 31 of one year comes before note 2 of the next, because the year is compared first. A
    // missing year or number sorts before any value, and equal pairs keep the order they came in.
    std::stable_sort(sesBons.begin(), sesBons.end(), [](const Json* a, const Json* b) {
      return std::pair(entierOuNulDe(*a, "annee"), entierOuNulDe(*a, "numero")) <
             std::pair(entierOuNulDe(*b, "annee"), entierOuNulDe(*b, "numero"));
    });
  }
  std::vector<const Json*> offerts;
  // Walking `clients` rather than the groups leaves out clients with nothing to invoice, and also
  // notes whose client is not in the list. It also makes the later at() certain to find its group.
  for (const Json& c : clients)
    if (parClient.contains(texteDe(c, "id"))) offerts.push_back(&c);
  socle::trierEnFrancais(offerts, [](const Json* c) { return texteDe(*c, "nom"); });
  Json reponse = Json::array();
  for (const Json* c : offerts) {
    const std::string_view nom = texteDe(*c, "nom");
    Json sesBons = Json::array();
    for (const Json* b : parClient.at(texteDe(*c, "id"))) sesBons.push_back(bonAFacturer(*b, nom, numeros));
    reponse.push_back(
        objet({{"id", std::string(texteDe(*c, "id"))}, {"nom", std::string(nom)}, {"bons", std::move(sesBons)}}));
  }
  return reponse;
}

std::string totalDeLaNouvelleFacture(const std::vector<std::int64_t>& montants) {
  // With nothing ticked the sum stays 0 and is still written, without the count of notes after it.
  std::int64_t total = 0;
  for (const std::int64_t m : montants) total += m;
  std::string texte = socle::remplacer(TOTAL, "{montant}", socle::formaterFrancs(total));
  if (!montants.empty())
    texte += std::string(ENTRE) + socle::pluriel(static_cast<std::int64_t>(montants.size()), mots::BON, mots::BONS);
  return texte;
}

std::string confirmationDeLaFacture(std::int64_t nombreDeBons, std::int64_t montant, std::string_view client) {
  // One note is written in words, any other count in figures. The client's name goes in last, so a
  // name that happened to contain a placeholder would not be filled in.
  const std::string quoi = nombreDeBons == 1 ? std::string(UN_BON) : socle::pluriel(nombreDeBons, mots::BON, mots::BONS);
  return socle::remplacer(
      socle::remplacer(socle::remplacer(ENREGISTREE, "{quoi}", quoi), "{montant}", socle::formaterFrancs(montant)),
      "{client}", client);
}

}  // namespace ambrelune::marketeur
