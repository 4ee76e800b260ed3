/*
 * Groups the zone's rows by carrier, then builds one view per carrier. A first pass spreads
 * invoices, invoice lines, notes and payments into maps keyed by id; a second walks the carriers,
 * has bonsParFacture match notes to invoices, and adds money and state. Notes travel as positions
 * in `r.bons`, so the result is meaningful beside that same list in the same order. Invoices must
 * be spread before their lines, which find their carrier through them.
 */
#include "marketeur/transporteurs/transporteurs_vus.h"

#include <map>
#include <string>
#include <vector>

#include "marketeur/argent/paiements_factures.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

// The transparent comparison lets `find` take a string_view without building a string for each
// lookup.
template <class V>
using ParId = std::map<std::string, V, std::less<>>;

// What the invoice's money and state read of a note.
Json bonDeLaFacture(const Json& bon) {
  return {{"numero", valeurDe(bon, "numero")},
          {"quantite_litres", entierDe(bon, "quantite_litres")},
          {"tarif_destination", entierDe(bon, "tarif_destination")},
          {"contre_plein_litres", entierDe(bon, "contre_plein_litres")},
          {"prix_contre_plein", entierDe(bon, "prix_vente")},
          {"retour_recu_le", valeurDe(bon, "retour_recu_le")}};
}

// Keeps the `rang` of each row and drops the rest, once the sorting and matching are done.
Json rangs(const Json& rangees) {
  Json positions = Json::array();
  for (const Json& r : rangees) positions.push_back(r["rang"]);
  return positions;
}

// An empty id selects the active rows that have no carrier, which is how the company's own fleet
// is obtained.
Json actifsDe(const Json& lignes, std::string_view transporteurId) {
  Json actifs = Json::array();
  for (const Json& l : lignes) {
    if (ouiDe(l, "actif") && texteDe(l, "transporteur_id") == transporteurId) actifs.push_back(l);
  }
  return actifs;
}

// What the first pass gathers for one carrier; `bons` holds positions in `r.bons`, the other two
// hold rows.
struct DuTransporteur {
  std::vector<std::size_t> bons;
  Json factures = Json::array();
  Json lignes = Json::array();
};

}  // namespace

Json transporteursVus(const RangeesDesTransporteurs& r) {
  ParId<DuTransporteur> parTransporteur;
  // Each carrier gets an entry even with nothing attached, which is what makes the `at` calls
  // further down valid.
  for (const Json& t : r.transporteurs) parTransporteur.emplace(std::string(texteDe(t, "id")), DuTransporteur{});
  ParId<std::string> transporteurDeLaFacture;
  for (const Json& f : r.factures) {
    const auto t = parTransporteur.find(texteDe(f, "transporteur_id"));
    // An invoice whose carrier is not among the rows is left out, and its lines then fall away
    // below because the invoice is not in the map.
    if (t == parTransporteur.end()) continue;
    t->second.factures.push_back(f);
    transporteurDeLaFacture.emplace(std::string(texteDe(f, "id")), t->first);
  }
  for (const Json& l : r.lignes) {
    const auto f = transporteurDeLaFacture.find(texteDe(l, "facture_id"));
    if (f == transporteurDeLaFacture.end()) continue;
    // The line follows the carrier of its invoice, not the one of its note.
    parTransporteur.at(f->second).lignes.push_back(
        {{"facture_id", valeurDe(l, "facture_id")}, {"bon_livraison_id", valeurDe(l, "bon_livraison_id")}});
  }
  for (std::size_t rang = 0; rang < r.bons.size(); ++rang) {
    const Json& bon = r.bons[rang];
    // Notes without a number and cancelled ones stop here, so they count neither in the litres nor
    // in an invoice's money. `rang` still advances over them, which keeps positions true to the
    // full list.
    if (!estNumerote(bon) || renseigne(bon, "annule_le")) continue;
    const auto t = parTransporteur.find(texteDe(bon, "transporteur_id"));
    if (t != parTransporteur.end()) t->second.bons.push_back(rang);
  }
  ParId<Json> paiementsParFacture;
  for (const Json& p : r.paiements) {
    Json& siens = paiementsParFacture[std::string(texteDe(p, "facture_transporteur_id"))];
    if (siens.is_null()) siens = Json::array();
    siens.push_back(p);
  }

  std::vector<Json> vus;
  for (const Json& t : r.transporteurs) {
    DuTransporteur& du = parTransporteur.at(std::string(texteDe(t, "id")));
    const std::string_view flotte = ouiDe(t, "propre") ? std::string_view() : texteDe(t, "id");
    Json siens = Json::array();
    std::int64_t litres = 0;
    for (const std::size_t rang : du.bons) {
      const Json& bon = r.bons[rang];
      litres += entierDe(bon, "quantite_litres");
      // `rang` rides along through the matching, so the full note can be found again afterwards
      // without a search by id.
      siens.push_back({{"id", valeurDe(bon, "id")},
                       {"numero", valeurDe(bon, "numero")},
                       {"date_bon", valeurDe(bon, "date_bon")},
                       {"rang", rang}});
    }
    const Json rangees = bonsParFacture(du.factures, du.lignes, siens);
    Json factures = Json::array();
    for (const Json& rangee : rangees["factures"]) {
      const Json& facture = rangee["facture"];
      Json bons = Json::array();
      for (const Json& b : rangee["bons"]) bons.push_back(bonDeLaFacture(r.bons[b["rang"].get<std::size_t>()]));
      const auto paiements = paiementsParFacture.find(texteDe(facture, "id"));
      // The conditional yields a temporary Json, and binding it to this const reference keeps it
      // alive until the end of the loop turn.
      const Json& payes = paiements == paiementsParFacture.end() ? Json::array() : paiements->second;
      // Only what the state and the screens read of its money: its net and what was paid.
      const Json argentLu = {{"net", bons.empty() ? 0 : calculerLaFactureRecue(bons, ouiDe(facture, "cle_tva")).aRecevoir},
                             {"paye", payeSurLaFacture(payes)}};
      // Comes after the money, since the state depends on what is owed and paid.
      const EtatDeLaFactureLu etat = etatFactureDuTransporteur(facture, bons, argentLu);
      factures.push_back({{"facture", facture},
                          {"bons", rangs(rangee["bons"])},
                          {"argent", argentLu},
                          {"etat", cleDe(etat.etat)},
                          {"enAttente", etat.enAttente},
                          {"paiements", payes}});
    }
    Json tries = rangees["sansFacture"];
    std::vector<Json> parDate(siens.begin(), siens.end());
    // Most recent date first, then the higher number: of notes 12 and 14 on one day, 14 leads.
    // Dates are compared as text, which follows the calendar as long as they are written year
    // first.
    std::stable_sort(parDate.begin(), parDate.end(), [](const Json& a, const Json& b) {
      const std::string_view ja = texteDe(a, "date_bon");
      const std::string_view jb = texteDe(b, "date_bon");
      return ja != jb ? ja > jb : entierDe(a, "numero") > entierDe(b, "numero");
    });
    vus.push_back({{"transporteur", t},
                   {"camions", actifsDe(r.camions, flotte)},
                   {"chauffeurs", actifsDe(r.chauffeurs, flotte)},
                   {"bons", rangs(Json(parDate))},
                   {"litres", litres},
                   {"factures", std::move(factures)},
                   {"sansFacture", rangs(tries)}});
  }
  // Sorting the carriers last disturbs nothing, as the positions inside each view refer to notes,
  // not to carriers.
  socle::trierEnFrancais(vus, [](const Json& v) { return texteDe(v["transporteur"], "nom"); });
  return Json(std::move(vus));
}

}  // namespace ambrelune::marketeur
