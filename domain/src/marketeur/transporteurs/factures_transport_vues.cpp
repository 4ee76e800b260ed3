/*
 * Joins five sets of rows into one view per carrier invoice. The carriers, numbered notes, lines
 * and payments are first indexed by id, so that each invoice then finds its own by lookup instead
 * of scanning the tables again. For each invoice the notes are put in order, the money is computed
 * from them, the state is read from that money, and the state's key steers the comparison with the
 * announced amount; each of these steps needs the one before.
 */
#include "marketeur/transporteurs/factures_transport_vues.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "marketeur/argent/paiements_factures.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

// `std::less<>` lets `find` take a `string_view` without building a string; the keys themselves
// are owned copies.
template <class V>
using ParId = std::map<std::string, V, std::less<>>;

}  // namespace

Json facturesTransportVues(const RangeesDesFactures& r) {
  ParId<const Json*> transporteurs;
  for (const Json& t : r.transporteurs) transporteurs.emplace(std::string(texteDe(t, "id")), &t);
  ParId<std::size_t> numerotes;
  // `rang` counts every note, skipped ones included, so a position stored here is valid in the
  // caller's own array.
  for (std::size_t rang = 0; rang < r.bons.size(); ++rang) {
    if (estNumerote(r.bons[rang])) numerotes.emplace(std::string(texteDe(r.bons[rang], "id")), rang);
  }
  ParId<std::vector<const Json*>> lignesParFacture;
  // Lines are appended in the order received, which the stable sort below keeps between notes of
  // equal day and number.
  for (const Json& l : r.lignes) lignesParFacture[std::string(texteDe(l, "facture_id"))].push_back(&l);
  ParId<Json> paiementsParFacture;
  for (const Json& p : r.paiements) {
    Json& siens = paiementsParFacture[std::string(texteDe(p, "facture_transporteur_id"))];
    // `operator[]` creates the entry as JSON null; it becomes an array before the first payment
    // goes in.
    if (siens.is_null()) siens = Json::array();
    siens.push_back(p);
  }

  Json vues = Json::array();
  for (const Json& facture : r.factures) {
    const auto transporteur = transporteurs.find(texteDe(facture, "transporteur_id"));
    if (transporteur == transporteurs.end()) continue;
    std::vector<std::pair<const Json*, std::size_t>> siennes;
    if (const auto lignes = lignesParFacture.find(texteDe(facture, "id")); lignes != lignesParFacture.end()) {
      for (const Json* l : lignes->second) {
        const auto bon = numerotes.find(texteDe(*l, "bon_livraison_id"));
        // A line without a numbered note leaves the view and also the calculation below, so its
        // litres do not count in the net.
        if (bon != numerotes.end()) siennes.emplace_back(l, bon->second);
      }
    }
    std::stable_sort(siennes.begin(), siennes.end(), [&](const auto& a, const auto& b) {
      const Json& ba = r.bons[a.second];
      const Json& bb = r.bons[b.second];
      const std::string_view ja = texteDe(ba, "date_bon");
      const std::string_view jb = texteDe(bb, "date_bon");
      return ja != jb ? ja < jb : entierDe(ba, "numero") < entierDe(bb, "numero");
    });
    Json lignes = Json::array();
    Json bons = Json::array();
    // `lignes` and `bons` are filled in step, so entry i of both speaks of the same note.
    for (const auto& [ligne, rang] : siennes) {
      lignes.push_back({{"ligne", *ligne}, {"bon", rang}});
      const Json& bon = r.bons[rang];
      // `prix_vente` is passed under the name `prix_contre_plein`, the key
      // `calculerLaFactureRecue` reads. The slip's date goes through `valeurDe`, unconverted,
      // because the state depends on whether it is filled in.
      bons.push_back({{"numero", valeurDe(bon, "numero")},
                      {"quantite_litres", entierDe(bon, "quantite_litres")},
                      {"tarif_destination", entierDe(bon, "tarif_destination")},
                      {"contre_plein_litres", entierDe(bon, "contre_plein_litres")},
                      {"prix_contre_plein", entierDe(bon, "prix_vente")},
                      {"retour_recu_le", valeurDe(bon, "retour_recu_le")}});
    }
    const auto paiements = paiementsParFacture.find(texteDe(facture, "id"));
    // Cancelled payments are still in this list; it is handed whole to the money calculation and
    // to the view.
    const Json payes = paiements == paiementsParFacture.end() ? Json::array() : paiements->second;
    const bool cleTva = ouiDe(facture, "cle_tva");
    const Json argent = enJson(argentDeLaFactureTransporteur(bons, cleTva, payes));
    const EtatDeLaFactureLu etat = etatFactureDuTransporteur(facture, bons, argent);
    // The screens' key, not that of `cleDe`: `comparerAuMontantAnnonce` recognises a waiting
    // invoice by `bloquee`.
    const std::string_view cle = cleDeLaFacture(etat.etat);
    vues.push_back({{"facture", facture},
                    {"transporteur", *transporteur->second},
                    {"lignes", std::move(lignes)},
                    {"calcul", transport::enJson(calculerLaFactureRecue(bons, cleTva))},
                    {"argent", argent},
                    {"paiements", payes},
                    {"etat", cle},
                    {"enAttente", etat.enAttente},
                    {"comparaison", enJson(comparerAuMontantAnnonce(entierOuNulDe(facture, "montant_annonce"),
                                                                    entierDe(argent, "net"), cle))}});
  }
  return vues;
}

}  // namespace ambrelune::marketeur
