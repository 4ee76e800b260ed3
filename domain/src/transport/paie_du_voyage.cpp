/*
 * Works out what a trip owes its driver in three separate parts (pay, cost difference, withheld
 * litres), then takes off what the settlement lines already cover. The parts stay apart until
 * `netDuReste` joins them, so each can be settled on its own.
 */
#include "transport/paie_du_voyage.h"

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/forfait_du_voyage.h"
#include "transport/reste_des_voyages.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;

bool auxFraisReels(const Json& voyage) { return marketeur::texteDe(voyage, "frais_au") == "frais_reels"; }

bool depote(const Json& voyage) {
  const EtapeVoyage etape = etapeVoyage(voyage);
  return etape == EtapeVoyage::retour_attendu || etape == EtapeVoyage::termine;
}

}  // namespace

std::int64_t duDuVoyage(const Json& voyage) {
  return forfaitCompte(voyage) ? entierDe(voyage, "prime") + entierDe(voyage, "frais_mission") : 0;
}

std::optional<std::int64_t> ecartDesFraisReels(const Json& voyage) {
  // Tested before `frais_reels` is read, so null can only mean costs still to be entered. With 120
  // 000 spent on an advance of 100 000 the answer is 20 000; with 90 000 spent it is −10 000, owed
  // by the driver.
  if (!auxFraisReels(voyage) || !forfaitCompte(voyage)) return 0;
  const auto fraisReels = entierOuNulDe(voyage, "frais_reels");
  if (!fraisReels) return std::nullopt;
  return *fraisReels - entierDe(voyage, "avance");
}

std::optional<std::int64_t> litresRetenus(const Json& voyage) {
  if (!depote(voyage)) return std::nullopt;
  if (marketeur::ouiDe(voyage, "contre_plein_regle_sur_place")) return 0;
  return entierDe(voyage, "contre_plein_litres");
}

std::int64_t remisPourLaRoute(const Json& voyage) {
  if (auxFraisReels(voyage)) return forfaitCompte(voyage) ? entierDe(voyage, "avance") : 0;
  return forfaitDuVoyage(voyage);
}

Json enJson(const ResteARegler& r) {
  return {{"du", r.du}, {"fraisReels", r.fraisReels}, {"retenu", r.retenu}, {"retenuLitres", r.retenuLitres}};
}

ResteARegler resteARegler(const Json& voyage, const Json& lignes) {
  // An unknown difference and a trip not yet unloaded both start from 0 here: a caller that must
  // tell "unknown" from "nothing" has to ask the two functions above.
  ResteARegler r{duDuVoyage(voyage), ecartDesFraisReels(voyage).value_or(0), 0, litresRetenus(voyage).value_or(0)};
  for (const Json& ligne : lignes) {
    r.du -= entierDe(ligne, "du");
    r.fraisReels -= entierDe(ligne, "frais_reels");
    r.retenuLitres -= entierDe(ligne, "retenu_litres");
  }
  // Priced after the subtraction, on the litres left: 300 withheld less 100 settled prices 200.
  r.retenu = socle::montantFrancs(r.retenuLitres, entierDe(voyage, "prix_contre_plein"));
  return r;
}

ResteARegler resteARegler(const Json& voyage) { return resteARegler(voyage, socle::valeurDe(voyage, "reglements")); }

std::int64_t netDuReste(const ResteARegler& r) { return r.du + r.fraisReels - r.retenu; }

// Not the same as a net of 0: 5 000 due against 5 000 withheld nets to 0, yet both are still to
// settle.
bool resteNul(const ResteARegler& r) { return r.du == 0 && r.fraisReels == 0 && r.retenuLitres == 0; }

}  // namespace ambrelune::transport
