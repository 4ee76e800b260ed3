/*
 * Joins flat rows into the nested trips and invoices the screens read. Both entry points first
 * index the input lists by id or by owner, then walk the trips or the invoices in their given
 * order and attach what the indexes find. They share one invoice calculation, so the state shown
 * on a trip and the one shown on its invoice follow the same rules. The indexes hold pointers and
 * text views into the input, which must stay alive and unchanged until the call returns; the
 * answers themselves are built from copies.
 */
#include "transport/voyages_vus.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "socle/lire_ligne.h"
#include "socle/formats.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/etape_voyage.h"
#include "transport/factures_transport.h"
#include "transport/forfait_du_voyage.h"
#include "socle/objet.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;

using ParId = std::unordered_map<std::string_view, const Json*>;
// The keys are views of text held by the input rows, so a key built from a temporary string would
// dangle.
template <typename T>
using ParCle = std::unordered_map<std::string_view, T>;

// Any value other than an array stops the call here, so a list left out by the caller is not
// mistaken for an empty one.
const Json& listeDe(const Json& donnees, const char* cle) {
  const Json& liste = socle::valeurDe(donnees, cle);
  if (!liste.is_array()) throw std::invalid_argument(std::string(cle) + " : une liste attendue");
  return liste;
}

// If two rows carry the same id, emplace keeps the first and ignores the later one.
ParId parId(const Json& lignes) {
  ParId index;
  index.reserve(lignes.size());
  for (const Json& ligne : lignes) index.emplace(texteDe(ligne, "id"), &ligne);
  return index;
}

// Null means that no row has this id, which callers treat as an ordinary case: a trip may have no
// driver yet, or name a row that was not read.
const Json* trouver(const ParId& index, std::string_view id) {
  const auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

// The row is copied, so the answer does not depend on the input once the call is over.
Json ligneOuNul(const ParId& index, std::string_view id) {
  const Json* ligne = trouver(index, id);
  return ligne ? *ligne : Json();
}

// The invoice's columns, its number as the screens write it while the server has not given it, with room
// for `ajouts` more members.
Json factureLue(const Json& facture, std::size_t ajouts = 0) {
  Json lue = copieAvecPlace(facture, ajouts);
  if (!renseigne(facture, "numero")) lue["numero"] = socle::NUMERO_A_VENIR;
  return lue;
}

// A note as the invoice calculation and state read it.
Json bonAFacturer(const Json& voyage) {
  return {{"litres_bon", socle::valeurDe(voyage, "litres_bon")},
          {"tarif_destination", socle::valeurDe(voyage, "tarif_destination")},
          {"contre_plein_litres", socle::valeurDe(voyage, "contre_plein_litres")},
          {"contre_plein_regle_sur_place", socle::valeurDe(voyage, "contre_plein_regle_sur_place")},
          {"retour_remis_le", socle::valeurDe(voyage, "retour_remis_le")}};
}

// What every invoice is computed with: the settings' VAT key (none without settings) and each
// marketer's shortage price (0 when it has none).
struct Conditions {
  bool cleTva = false;
  // Borrowed from the calling function, whose index must outlive this object. It has to be set
  // before a price is asked for, since prixContrePlein dereferences it without a test.
  const ParId* marketeurs = nullptr;

  std::int64_t prixContrePlein(const Json& facture) const {
    const Json* marketeur = trouver(*marketeurs, texteDe(facture, "marketeur_client_id"));
    return marketeur ? entierOuNulDe(*marketeur, "prix_contre_plein").value_or(0) : 0;
  }
};

Conditions conditionsDe(const Json& reglages, const ParId& marketeurs) {
  return {reglages.is_object() && ouiDe(reglages, "cle_tva"), &marketeurs};
}

struct FactureCalculee {
  CalculFacture calcul;
  EtatFactureTransport etat;
};

// The amounts come first because the state weighs what is to be received against what was
// received. The state is also taken before the calculation is moved into the result, as it still
// reads aRecevoir from it.
FactureCalculee calculer(const std::vector<const Json*>& voyages, const Json& facture, const Conditions& conditions,
                         std::int64_t recu) {
  Json bons = Json::array();
  for (const Json* voyage : voyages) bons.push_back(bonAFacturer(*voyage));
  CalculFacture calcul = calculerFacture(bons, conditions.cleTva, conditions.prixContrePlein(facture));
  const EtatFactureTransport etat = etatFactureTransport(bons, {calcul.aRecevoir, recu}, facture);
  return {std::move(calcul), etat};
}

Json copies(const std::vector<const Json*>& lignes) {
  Json liste = Json::array();
  for (const Json* ligne : lignes) liste.push_back(*ligne);
  return liste;
}

// The run of a trip: its `trajet_id`, else its own id.
std::string_view trajetDe(const Json& voyage) {
  return renseigne(voyage, "trajet_id") ? texteDe(voyage, "trajet_id") : texteDe(voyage, "id");
}

}  // namespace

// Works in two passes: the first builds the indexes by invoice, by run and by trip, the second
// makes one answer per trip from them. Cancelled trips are answered too, and only their place in
// the runs is withheld.
Json voyagesVus(const Json& donnees) {
  const std::string aujourdhui(texteDe(donnees, "aujourdhui"));
  const Json& reglages = socle::valeurDe(donnees, "reglages");
  const Json& voyages = listeDe(donnees, "voyages");
  const ParId voyageParId = parId(voyages);
  const ParId factures = parId(listeDe(donnees, "factures"));
  const ParId stations = parId(listeDe(donnees, "stations"));
  const ParId destinations = parId(listeDe(donnees, "destinations"));
  const ParId camions = parId(listeDe(donnees, "camions"));
  const ParId chauffeurs = parId(listeDe(donnees, "chauffeurs"));
  const ParId marketeurs = parId(listeDe(donnees, "marketeurs"));
  const Conditions conditions = conditionsDe(reglages, marketeurs);
  // The default delay applies both when there is no settings row and when the row leaves the
  // column empty.
  const std::int64_t seuil = reglages.is_object() ? entierOuNulDe(reglages, "retour_en_retard_jours")
                                                        .value_or(RETOUR_DU_VOYAGE_EN_RETARD_JOURS)
                                                  : RETOUR_DU_VOYAGE_EN_RETARD_JOURS;

  ParCle<std::int64_t> recu;
  for (const Json& reglement : listeDe(donnees, "reglements")) {
    // Every payment given is added, with no look at its cancellation, so the caller must leave
    // cancelled ones out. facturesVues differs: it receives them all and sorts them out itself.
    recu[texteDe(reglement, "facture_id")] += entierDe(reglement, "montant");
  }

  // Through its lines, the invoice of a trip is the one not cancelled: a cancelled invoice gives its notes back.
  ParCle<std::vector<const Json*>> voyagesDeLaFacture;
  ParCle<const Json*> factureDuVoyage;
  for (const Json& ligne : listeDe(donnees, "lignes")) {
    const Json* facture = trouver(factures, texteDe(ligne, "facture_id"));
    const Json* voyage = trouver(voyageParId, texteDe(ligne, "voyage_id"));
    // A line whose invoice or trip is not among the rows read is passed over, so both pointers can
    // be used below.
    if (!facture || !voyage) continue;
    voyagesDeLaFacture[texteDe(*facture, "id")].push_back(voyage);
    // A cancelled invoice is not linked to the trip, which leaves the note free for another one.
    // Should two live invoices carry the same trip, the first line met wins.
    if (!renseigne(*facture, "annule_le")) factureDuVoyage.emplace(texteDe(*voyage, "id"), facture);
  }
  ParCle<std::string_view> etatDeLaFacture;
  for (const auto& [voyage, facture] : factureDuVoyage) {
    const std::string_view id = texteDe(*facture, "id");
    // An invoice carrying three notes is met three times here but computed once. The at() below
    // finds its trips, since the loop above files the trip under the invoice before it links the
    // two.
    if (etatDeLaFacture.contains(id)) continue;
    const auto r = recu.find(id);
    etatDeLaFacture.emplace(
        id, cleDe(calculer(voyagesDeLaFacture.at(id), *facture, conditions, r == recu.end() ? 0 : r->second).etat));
  }

  const std::set<std::string> comptent = forfaitsQuiComptent(voyages);
  ParCle<std::vector<const Json*>> trajets;
  for (const Json& voyage : voyages) {
    // A cancelled trip is left out of its run: the others do not list it, though it still sees
    // them through its own run key.
    if (!renseigne(voyage, "annule_le")) trajets[trajetDe(voyage)].push_back(&voyage);
  }
  ParCle<std::vector<const Json*>> etapes;
  for (const Json& etape : listeDe(donnees, "etapes")) etapes[texteDe(etape, "voyage_id")].push_back(&etape);
  // Stages with the same rank keep the order in which they were read.
  for (auto& [voyage, liste] : etapes) {
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Json* a, const Json* b) { return entierDe(*a, "rang") < entierDe(*b, "rang"); });
  }

  Json vus = Json::array();
  for (const Json& voyage : voyages) {
    const std::string_view id = texteDe(voyage, "id");
    const auto facture = factureDuVoyage.find(id);
    const bool surUneFacture = facture != factureDuVoyage.end();
    const Json* marketeur = trouver(marketeurs, texteDe(voyage, "marketeur_client_id"));
    const std::optional<std::int64_t> manquant = manquantVoyage(voyage);

    // The 15 is the number of members added below; keep it in step when one is added or removed.
    Json vu = copieAvecPlace(voyage, 15);
    vu["etape"] = cleDe(etapeVoyage(voyage));
    // Null says there is no shortage figure, which is different from a shortage of 0.
    vu["manquant"] = manquant ? Json(*manquant) : Json();
    vu["transport"] = transportAFacturer(voyage);
    // A trip whose marketer row is not found is not held back by the second condition; only a
    // marketer marked as the company's own is.
    vu["facturable"] = voyageFacturable(voyage, surUneFacture) && !(marketeur && ouiDe(*marketeur, "propre"));
    vu["station"] = ligneOuNul(stations, texteDe(voyage, "station_id"));
    vu["destination"] = ligneOuNul(destinations, texteDe(voyage, "destination_id"));
    vu["camion"] = ligneOuNul(camions, texteDe(voyage, "camion_id"));
    vu["chauffeur"] = ligneOuNul(chauffeurs, texteDe(voyage, "chauffeur_id"));
    vu["marketeur"] = marketeur ? *marketeur : Json();
    vu["facture"] = surUneFacture ? factureLue(*facture->second) : Json();
    // The state exists whenever the trip has a live invoice, because the earlier loop ran over the
    // same links.
    vu["factureEtat"] = surUneFacture ? Json(etatDeLaFacture.at(texteDe(*facture->second, "id"))) : Json();
    vu["retourEnRetard"] = retourDuVoyageEnRetard(voyage, aujourdhui, seuil);
    vu["forfait_compte"] = comptent.contains(std::string(id));
    Json duTrajet = Json::array();
    // The search fails for a cancelled trip with no live trip left in its run, and the list then
    // stays empty.
    if (const auto trajet = trajets.find(trajetDe(voyage)); trajet != trajets.end()) {
      for (const Json* autre : trajet->second) {
        // Comparing addresses is enough to leave the trip itself out, since the runs point into
        // the very list being walked.
        if (autre != &voyage) duTrajet.push_back(*autre);
      }
    }
    vu["duTrajet"] = std::move(duTrajet);
    const auto siennes = etapes.find(id);
    vu["etapes"] = siennes == etapes.end() ? Json::array() : copies(siennes->second);
    vus.push_back(std::move(vu));
  }
  return vus;
}

// Lines and payments are grouped by invoice first, so each invoice only looks up its own. An
// invoice without lines or payments is still answered, with empty lists and 0 received.
Json facturesVues(const Json& donnees) {
  const Json& voyages = listeDe(donnees, "voyages");
  const ParId voyageParId = parId(voyages);
  const ParId marketeurs = parId(listeDe(donnees, "marketeurs"));
  const Conditions conditions = conditionsDe(socle::valeurDe(donnees, "reglages"), marketeurs);

  ParCle<std::vector<const Json*>> lignesDeLaFacture;
  for (const Json& ligne : listeDe(donnees, "lignes")) {
    // Dropping the lines of unknown trips here is what lets the code below dereference each trip
    // without testing it.
    if (trouver(voyageParId, texteDe(ligne, "voyage_id"))) lignesDeLaFacture[texteDe(ligne, "facture_id")].push_back(&ligne);
  }
  ParCle<std::vector<const Json*>> reglementsDeLaFacture;
  for (const Json& reglement : listeDe(donnees, "reglements")) {
    reglementsDeLaFacture[texteDe(reglement, "facture_id")].push_back(&reglement);
  }

  Json vues = Json::array();
  for (const Json& facture : listeDe(donnees, "factures")) {
    const std::string_view id = texteDe(facture, "id");
    std::vector<std::pair<const Json*, std::string_view>> lignes;  // the trip and the id of its line
    if (const auto siennes = lignesDeLaFacture.find(id); siennes != lignesDeLaFacture.end()) {
      for (const Json* ligne : siennes->second) {
        lignes.emplace_back(trouver(voyageParId, texteDe(*ligne, "voyage_id")), texteDe(*ligne, "id"));
      }
    }
    // Sorting the pairs keeps each line id next to its trip. Trips with equal note numbers stay in
    // the order of their lines.
    std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
      return texteDe(*a.first, "numero_bon") < texteDe(*b.first, "numero_bon");
    });
    std::vector<const Json*> sesVoyages;
    Json ligneDuVoyage = Json::object();
    for (const auto& [voyage, ligne] : lignes) {
      sesVoyages.push_back(voyage);
      // Should a trip appear on two lines of the invoice, the later one in sorted order replaces
      // the earlier.
      ligneDuVoyage[std::string(texteDe(*voyage, "id"))] = ligne;
    }
    std::int64_t recu = 0;
    Json reglements = Json::array();
    if (const auto siens = reglementsDeLaFacture.find(id); siens != reglementsDeLaFacture.end()) {
      for (const Json* reglement : siens->second) {
        // A cancelled payment is listed but not counted: with 500 paid and 200 cancelled, recu is
        // 500 and the list has two rows.
        if (!renseigne(*reglement, "annule_le")) recu += entierDe(*reglement, "montant");
        reglements.push_back(*reglement);
      }
    }
    const FactureCalculee calculee = calculer(sesVoyages, facture, conditions, recu);

    // Room for the 8 members added below.
    Json vue = factureLue(facture, 8);
    // Read from the source row, because the copy may already hold the placeholder and would then
    // look numbered.
    vue["numerotee"] = renseigne(facture, "numero");
    vue["marketeur"] = ligneOuNul(marketeurs, texteDe(facture, "marketeur_client_id"));
    vue["voyages"] = copies(sesVoyages);
    vue["ligneDuVoyage"] = std::move(ligneDuVoyage);
    vue["calcul"] = enJson(calculee.calcul);
    vue["etat"] = cleDe(calculee.etat);
    vue["reglements"] = std::move(reglements);
    vue["recu"] = recu;
    vues.push_back(std::move(vue));
  }
  return vues;
}

// The text returned is a view into the trip passed in, so it must not outlive that trip. It is
// empty when neither the destination nor the station gives a name.
std::string_view ouIlVa(const Json& vu) {
  const Json& destination = socle::valeurDe(vu, "destination");
  if (destination.is_object() && marketeur::renseigne(destination, "nom")) return marketeur::texteDe(destination, "nom");
  const Json& station = socle::valeurDe(vu, "station");
  return station.is_object() ? marketeur::texteDe(station, "localite") : std::string_view();
}

}  // namespace ambrelune::transport
