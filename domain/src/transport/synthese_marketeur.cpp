/*
 * Sums up one marketer's notes and invoices, and sorts its notes into those ready to invoice,
 * those still waiting and those with a shortage to show. `bonsDuMarketeur` narrows the trips to
 * the marketer's notes, a list the other functions can take as their `bons`; they do not check the
 * marketer themselves. The figures are computed afresh from the rows at each call, with no state
 * kept between calls.
 */
#include "transport/synthese_marketeur.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;

// The notes sorted by number in text order, ascending or descending.
Json parNumero(Json bons, bool croissant) {
  // Numbers compare as text, so "10" comes before "9" unless they are padded to one width. The
  // sort is stable: notes with equal numbers keep the order they came in, in both directions.
  std::stable_sort(bons.begin(), bons.end(), [croissant](const Json& a, const Json& b) {
    return croissant ? texteDe(a, "numero_bon") < texteDe(b, "numero_bon")
                     : texteDe(b, "numero_bon") < texteDe(a, "numero_bon");
  });
  return bons;
}

void noterLeNumero(std::vector<std::string>& numeros, const Json& facture) {
  if (renseigne(facture, "numero")) numeros.emplace_back(texteDe(facture, "numero"));
}

}  // namespace

Json bonsDuMarketeur(const Json& voyages, std::string_view marketeurId) {
  Json siens = Json::array();
  for (const Json& voyage : voyages) {
    if (texteDe(voyage, "marketeur_client_id") == marketeurId && !renseigne(voyage, "annule_le")) {
      siens.push_back(voyage);
    }
  }
  return parNumero(std::move(siens), false);
}

std::optional<std::string> plageDesBons(std::vector<std::string> numeros) {
  if (numeros.empty()) return std::nullopt;
  std::sort(numeros.begin(), numeros.end());
  if (numeros.size() == 1) return numeros.front();
  // Only the two ends are told, and gaps between them do not show: "003", "001" and "007" give
  // "001 à 007".
  return numeros.front() + " à " + numeros.back();
}

SyntheseMarketeur syntheseMarketeur(const Json& bons, const Json& factures) {
  SyntheseMarketeur s;
  std::vector<std::string> numeros;
  for (const Json& bon : bons) {
    ++s.bons;
    s.litres += entierDe(bon, "litres_bon");
    s.transport += transportAFacturer(bon);
    numeros.emplace_back(texteDe(bon, "numero_bon"));
  }
  s.plage = plageDesBons(std::move(numeros));
  for (const Json& facture : factures) {
    const std::string_view etat = texteDe(facture, "etat");
    const Json& calcul = socle::valeurDe(facture, "calcul");
    if (etat == "a_recevoir" || etat == "payee_en_partie") {
      // What was already received is taken off, and an overpaid invoice counts as zero so that it
      // cannot lower the others: 500000 due with 200000 received adds 300000, with 600000 received
      // adds 0.
      s.aRecevoir += std::max<std::int64_t>(0, entierDe(calcul, "aRecevoir") - entierDe(facture, "recu"));
      noterLeNumero(s.facturesARecevoir, facture);
      // The withholding is added whole, even when the invoice is partly paid; only invoices that
      // carry one have their number listed.
      s.retenue += entierDe(calcul, "retenue");
      if (entierDe(calcul, "retenue") > 0) noterLeNumero(s.facturesRetenue, facture);
    } else if (etat == "bloquee") {
      s.bloque += entierDe(calcul, "aRecevoir");
      noterLeNumero(s.facturesBloquees, facture);
    }
  }
  return s;
}

Json enJson(const SyntheseMarketeur& s) {
  return {{"bons", s.bons},           {"litres", s.litres},
          {"transport", s.transport}, {"plage", s.plage ? Json(*s.plage) : Json()},
          {"aRecevoir", s.aRecevoir}, {"facturesARecevoir", s.facturesARecevoir},
          {"bloque", s.bloque},       {"facturesBloquees", s.facturesBloquees},
          {"retenue", s.retenue},     {"facturesRetenue", s.facturesRetenue}};
}

BonsAFacturer bonsAFacturer(const Json& bons) {
  BonsAFacturer a;
  for (const Json& bon : bons) {
    // A note already on an invoice is skipped whatever its stage.
    if (!socle::valeurDe(bon, "facture").is_null()) continue;
    const EtapeVoyage etape = etapeVoyage(bon);
    if (etape == EtapeVoyage::annule) continue;
    const bool livre = etape == EtapeVoyage::retour_attendu || etape == EtapeVoyage::termine;
    (livre && marketeur::ouiDe(bon, "bon_signe") ? a.prets : a.enAttente).push_back(bon);
  }
  return a;
}

Json remboursementsProduit(const Json& bons, std::int64_t prixContrePlein) {
  Json lignes = Json::array();
  for (const Json& bon : parNumero(bons, true)) {
    Json ligne = {{"voyageId", socle::valeurDe(bon, "id")},
                  {"numeroBon", socle::valeurDe(bon, "numero_bon")},
                  {"stationId", socle::valeurDe(bon, "station_id")},
                  {"litres", nullptr},
                  {"francs", nullptr},
                  {"facture", nullptr}};
    // A retained shortage is looked at before the stage, so such a note gets its figures even if
    // it is still on the road.
    if (const std::int64_t litres = contrePleinRetenu(bon); litres > 0) {
      ligne["litres"] = litres;
      ligne["francs"] = socle::montantFrancs(litres, prixContrePlein);
      const Json& facture = socle::valeurDe(bon, "facture");
      if (facture.is_object()) ligne["facture"] = socle::valeurDe(facture, "numero");
    } else if (etapeVoyage(bon) != EtapeVoyage::en_route) {
      continue;
    }
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace ambrelune::transport
