/*
 * Joins delivery notes to the carrier invoices that list them and turns those that qualify into
 * credits for their clients. contrePleinsRetenus works in three passes: checked invoices, then
 * invoice lines, then notes, and each later pass looks up the result of the one before. The
 * lookups borrow text from the rows for the length of the call, while the credits own their copies
 * and can outlive the rows. The JSON functions wrap that same calculation, or carry one credit in
 * and out under the same five member names.
 */
#include "marketeur/clients/contre_pleins.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "socle/argent.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

std::map<std::string, std::vector<CreditDeContrePlein>, std::less<>> contrePleinsRetenus(
    const Json& bons, const Json& lignesFactureTransporteur, const Json& facturesTransporteur) {
  std::unordered_map<std::string_view, std::string_view> controleeLe;
  controleeLe.reserve(facturesTransporteur.size());
  for (const Json& facture : facturesTransporteur) {
    if (renseigne(facture, "controlee_le")) controleeLe[texteDe(facture, "id")] = texteDe(facture, "controlee_le");
  }
  // Note id → the day its invoice was checked: the first line of a note wins.
  std::unordered_map<std::string_view, std::string_view> jourDeControle;
  jourDeControle.reserve(lignesFactureTransporteur.size());
  for (const Json& ligne : lignesFactureTransporteur) {
    const auto controle = controleeLe.find(texteDe(ligne, "facture_id"));
    // emplace keeps the day already held when a note comes up again on another checked invoice.
    // Lines of an unchecked invoice do not pass the test, so they cannot claim the note first.
    if (controle != controleeLe.end()) jourDeControle.emplace(texteDe(ligne, "bon_livraison_id"), controle->second.substr(0, 10));
  }
  std::map<std::string, std::vector<CreditDeContrePlein>, std::less<>> credits;
  for (const Json& bon : bons) {
    const std::int64_t litres = entierDe(bon, "contre_plein_litres");
    if (litres <= 0 || !socle::estEnCours(bon) || socle::estVrai(socle::valeurDe(bon, "contre_plein_regle_sur_place"))) {
      continue;
    }
    const auto jour = jourDeControle.find(texteDe(bon, "id"));
    if (jour == jourDeControle.end()) continue;
    const std::string numero = troisChiffres(entierDe(bon, "numero"));
    // 200 litres short at a sale price of 12 000 give a credit of 2 400 000.
    credits[std::string(texteDe(bon, "client_id"))].push_back(
        {std::string(texteDe(bon, "id")), numero, litres, socle::montantFrancs(litres, entierDe(bon, "prix_vente")),
         std::string(jour->second)});
  }
  return credits;
}

Json contrePleinsRetenusEnJson(const Json& bons, const Json& lignesFactureTransporteur, const Json& facturesTransporteur) {
  // Starts as an object so that having no credit gives {} and not null.
  Json parClient = Json::object();
  for (const auto& [client, credits] : contrePleinsRetenus(bons, lignesFactureTransporteur, facturesTransporteur)) {
    Json liste = Json::array();
    for (const CreditDeContrePlein& credit : credits) liste.push_back(enJson(credit));
    parClient[client] = std::move(liste);
  }
  return parClient;
}

Json enJson(const CreditDeContrePlein& c) {
  return {{"bonId", c.bonId}, {"numero", c.numero}, {"litres", c.litres}, {"montant", c.montant}, {"date", c.date}};
}

CreditDeContrePlein creditDeContrePleinDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("un crédit de contre-plein est un objet");
  return {std::string(texteDe(json, "bonId")), std::string(texteDe(json, "numero")), entierDe(json, "litres"),
          entierDe(json, "montant"), std::string(texteDe(json, "date"))};
}

}  // namespace ambrelune::marketeur
