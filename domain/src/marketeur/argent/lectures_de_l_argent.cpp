/*
 * Pairs delivery notes with the money operation each one makes at the purchase price of its own
 * day. One walk over the notes serves the sorted JSON lists, the plain list of operations and the
 * equalisation balance; what differs is the filter handed to it and what is done with each
 * operation. The last function works instead from the orders still to handle and figures the
 * operation a first note would make at today's prices.
 */
#include "marketeur/argent/lectures_de_l_argent.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/bons/emission_du_bon.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/situation_client.h"
#include "marketeur/clients/stations.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/objet.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// Each numbered note `garder` keeps, handed to `faire` with its day and its operation at that day's purchase
// price (the structure of its regime and product in force, looked up once per day).
template <typename Garder, typename Faire>
void operationsDesBons(const Json& bons, const Json& structures, Garder garder, Faire faire) {
  using Cle = std::tuple<std::string_view, std::string_view, std::string_view>;  // regime, product, day
  // Forty notes of one regime, product and day cost one search of the structures. The keys are
  // views into the rows of `bons`, which outlive this local map.
  std::map<Cle, std::int64_t> prixDuJour;
  for (const Json& bon : bons) {
    // A note without a number is dropped before `garder` is asked, so no filter can bring it back.
    if (!renseigne(bon, "numero") || !garder(bon)) continue;
    const std::string_view jour = texteDe(bon, "date_bon");
    const std::string_view regime = texteDe(bon, "regime_id"), produit = texteDe(bon, "produit_id");
    auto prix = prixDuJour.find({regime, produit, jour});
    if (prix == prixDuJour.end()) {
      const Json* s = structureDePrixEnVigueur(structures, regime, produit, jour);
      // With no structure in force the note is still handed on, priced by what
      // prixDAchatDeLaStructure answers for a null one. That answer is cached too.
      prix = prixDuJour.emplace(Cle{regime, produit, jour}, prixDAchatDeLaStructure(s ? *s : Json())).first;
    }
    faire(bon, jour, operationDuBon(bon, prix->second));
  }
}

// The notes `garder` keeps, each with its operation, the latest day then the highest number first. The sort
// reads keys taken once, not the rows.
template <typename Garder>
Json bonsAvecLeurOperation(const Json& bons, const Json& structures, Garder garder) {
  struct Garde {
    std::string_view jour;
    std::int64_t numero;
    Json chiffre;
  };
  std::vector<Garde> gardes;
  operationsDesBons(bons, structures, garder, [&](const Json& bon, std::string_view jour, const OperationArgent& operation) {
    const std::int64_t numero = entierDe(bon, "numero");
    gardes.push_back({jour, numero,
                      objet({{"id", texteDe(bon, "id")},
                             {"numeroComplet", texteDe(bon, "numeroComplet")},
                             {"numero", numero},
                             {"jour", jour},
                             {"client_nom", texteDe(bon, "client_nom")},
                             {"station_nom", socle::valeurDe(bon, "station_nom")},
                             {"destination_nom", texteDe(bon, "destination_nom")},
                             {"tarif_destination", entierDe(bon, "tarif_destination")},
                             {"perequation", entierDe(bon, "perequation")},
                             {"produit_id", texteDe(bon, "produit_id")},
                             {"operation", enJson(operation)}})});
  });
  // Days compare as text, so they must be written year, month, day for the latest to come first.
  // Numbers compare as integers: on one day note 12 precedes note 9, which text order would
  // reverse.
  std::stable_sort(gardes.begin(), gardes.end(), [](const Garde& a, const Garde& b) {
    return a.jour != b.jour ? a.jour > b.jour : a.numero > b.numero;
  });
  Json resultat = Json::array();
  // The JSON type has no reserve of its own, hence the step down to the array it holds.
  resultat.get_ref<Json::array_t&>().reserve(gardes.size());
  for (Garde& g : gardes) resultat.push_back(std::move(g.chiffre));
  return resultat;
}

bool estRepris(const Json& bon) { return renseigne(bon, "repris_le"); }

bool compteDansLArgent(const Json& bon) { return bonCompteDansLArgent(bon) && !estRepris(bon); }

// Wider than the money filter by one case: a note with `repris_le` set and not cancelled counts
// here and not there. Cancelled, such a note counts in neither.
bool compteDansLaPerequation(const Json& bon) {
  return compteDansLArgent(bon) || (estRepris(bon) && !renseigne(bon, "annule_le"));
}

// Returns a pointer into `lignes`, valid only while that array lives unchanged, or null when no
// row has the id.
const Json* parId(const Json& lignes, std::string_view id) {
  const auto trouve =
      std::find_if(lignes.begin(), lignes.end(), [&](const Json& l) { return texteDe(l, "id") == id; });
  return trouve == lignes.end() ? nullptr : &*trouve;
}

}  // namespace

Json bonsChiffres(const Json& bons, const Json& structures) {
  return bonsAvecLeurOperation(bons, structures, compteDansLArgent);
}

// Keeps the order of `bons`, unsorted. Each entry points to its row, so `bons` must outlive the
// result and must not be changed meanwhile.
std::vector<BonChiffre> operationsDesBonsChiffres(const Json& bons, const Json& structures) {
  std::vector<BonChiffre> chiffres;
  operationsDesBons(bons, structures, compteDansLArgent, [&](const Json& bon, std::string_view jour, const OperationArgent& operation) {
    chiffres.push_back({&bon, jour, entierDe(bon, "numero"), operation});
  });
  return chiffres;
}

Json bonsDeLaPerequation(const Json& bons, const Json& structures) {
  return bonsAvecLeurOperation(bons, structures, compteDansLaPerequation);
}

// Carries over only the five values named here; the other members of the operation are left
// behind.
OperationDatee operationDatee(std::string_view jour, const OperationArgent& o) {
  OperationArgent operation;
  operation.litres = o.litres;
  operation.due = o.due;
  operation.transport = o.transport;
  operation.perequation = o.perequation;
  operation.bonneZone = o.bonneZone;
  return {std::string(jour), operation};
}

OperationDatee operationDatee(const Json& bon) {
  const Json& o = socle::valeurDe(bon, "operation");
  // Reads back the `jour` and `operation` written by bonsAvecLeurOperation. The values are
  // positional and must follow the member order of OperationArgent; the zeros fill places the
  // other overload does not copy.
  return operationDatee(texteDe(bon, "jour"), {entierDe(o, "litres"), 0, 0, entierDe(o, "due"), entierDe(o, "transport"),
                                               entierDe(o, "perequation"), 0, ouiDe(o, "bonneZone")});
}

Json soldeDeLaPerequation(const Json& bons, const Json& structures, const Json& paiements, std::string_view aujourdhui) {
  const std::string mois = socle::moisDuJour(aujourdhui);
  const std::string annee = mois.substr(0, 4);
  std::vector<OperationDatee> operations;
  // The whole year is kept, not just the current month, because both totals come from this one
  // list. The test is on the first four characters of the day, and comes first so that other years
  // skip the fuller filter.
  const auto deLAnnee = [&](const Json& b) { return texteDe(b, "date_bon").starts_with(annee) && compteDansLaPerequation(b); };
  operationsDesBons(bons, structures, deLAnnee, [&](const Json&, std::string_view jour, const OperationArgent& operation) {
    operations.push_back({std::string(jour), operation});
  });
  std::vector<PaiementDeLEtat> reglements;
  reglements.reserve(paiements.size());
  for (const Json& p : paiements) reglements.push_back(paiementDeLEtatDe(p));
  // One month is asked for, so its figures are column 0. The payments go in unfiltered.
  const Json cumul = enJson(cumulDeLaPerequation(operations, reglements, {mois}, annee));
  return {{"mois", cumul["colonnes"][0]}, {"annee", cumul["annee"]}};
}

Json prevusDeLaPerequation(const Json& commandes, const Json& bons, const Json& stations, const Json& clients,
                           const Json& structures, const Json& destinations, const Json& reglages,
                           std::string_view aujourdhui) {
  // Answers at most one forecast: the loop returns at the first order that has both a known
  // destination and a structure in force today, and passes over the others.
  for (const CommandeATraiter& a : commandesATraiter(commandes, bons, Json::array(), {})) {
    const Json& commande = a.commande;
    const Json* destination = parId(destinations, texteDe(commande, "destination_id"));
    const std::string_view produit = texteDe(commande, "produit_id");
    const Json* structure = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, produit, aujourdhui);
    if (!destination || !structure) continue;
    const std::int64_t duReseau = entierDe(*structure, "prix_vente_detaillant");
    const Json* station = parId(stations, texteDe(commande, "station_id"));
    // An order whose station is not found is priced at the network's retail price, without the
    // station's own adjustment.
    const PrixDeLOperation prix{station ? prixDeLaStation(duReseau, *station, produit) : duReseau,
                                prixDAchatDeLaStructure(*structure), entierDe(*destination, "tarif"),
                                entierDe(*structure, "perequation_transport")};
    const NumeroDuBonACreer numero = numeroDuBonACreer(true, bons, aujourdhui, reglages);
    const Json* client = parId(clients, texteDe(commande, "client_id"));
    // The outer braces hold one element, the object; without them each key and value pair would
    // become an element of the array. `litres` and `operation` both use `a.reste`, so the quantity
    // shown is the one the money was figured on.
    return Json::array({{{"commandeId", texteDe(commande, "id")},
                         {"commandeNumero", socle::valeurDe(commande, "numero")},
                         {"numeroComplet", formaterNumeroBon(numero.prefixe.value_or(""), numero.annee, numero.numero)},
                         {"clientNom", client ? texteDe(*client, "nom") : std::string_view()},
                         {"destinationNom", texteDe(*destination, "nom")},
                         {"produitId", produit},
                         {"litres", a.reste},
                         {"operation", enJson(operationDeLivraison(a.reste, prix))}}});
  }
  // No order qualified: the answer is an empty array, not null.
  return Json::array();
}

}  // namespace ambrelune::marketeur
