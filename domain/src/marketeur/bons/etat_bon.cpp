/*
 * Derives a delivery note's state from the dates on its row, then everything shown or decided from
 * that state. etatBon is the base: the tab, the pill and the in-progress and finished tests all go
 * through it. Lateness is separate: seuilDuRetour gives the threshold, the caller puts it with the
 * day into a Retard, and pastilleDuBon checks it before the state. The cleDe functions turn the
 * enums into the text keys used in JSON and in the state name table.
 */
#include "marketeur/bons/etat_bon.h"

#include "socle/lire_ligne.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/etats.h"
#include "socle/instants.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view BON_DEJA_ANNULE = "Ce bon de livraison est déjà annulé.";
constexpr std::string_view BON_LIVRE = "Livré et signé : le bon de livraison ne s'annule plus.";
constexpr std::string_view RETOUR_RECU_LE = "Retour reçu le {jour}";

}  // namespace

std::string courtDe(std::string_view cle) {
  return std::string(socle::nomDEtat(socle::ETATS_DU_BON_DE_LIVRAISON, cle).court);
}

// There is no default case, so a compiler that checks switches can point out a state added without
// its key. The empty return covers a value outside the enum.
std::string_view cleDe(EtatBon etat) {
  switch (etat) {
    case EtatBon::en_preparation: return "en_preparation";
    case EtatBon::imprime_a_signer: return "imprime_a_signer";
    case EtatBon::en_circuit: return "en_circuit";
    case EtatBon::en_route: return "en_route";
    case EtatBon::retour_attendu: return "retour_attendu";
    case EtatBon::retour_recu: return "retour_recu";
    case EtatBon::annule: return "annule";
    case EtatBon::repris: return "repris";
  }
  return {};
}

std::string_view cleDe(OngletBon onglet) {
  switch (onglet) {
    case OngletBon::en_preparation: return "en_preparation";
    case OngletBon::en_route: return "en_route";
    case OngletBon::retour_attendu: return "retour_attendu";
    case OngletBon::retour_recu: return "retour_recu";
    case OngletBon::annules: return "annules";
  }
  return {};
}

std::string_view cleDe(TonPastille ton) {
  switch (ton) {
    case TonPastille::ok: return "ok";
    case TonPastille::al: return "al";
    case TonPastille::er: return "er";
    case TonPastille::at: return "at";
    case TonPastille::pe: return "pe";
  }
  return {};
}

std::string_view cleDe(IconePastille icone) {
  switch (icone) {
    case IconePastille::imprimante: return "imprimante";
    case IconePastille::camion: return "camion";
    case IconePastille::horloge: return "horloge";
    case IconePastille::coche: return "coche";
    case IconePastille::croix: return "croix";
    case IconePastille::crayon: return "crayon";
    case IconePastille::attention: return "attention";
    case IconePastille::reglement: return "reglement";
    case IconePastille::info: return "info";
    // The one key that differs from its enumerator, which cannot contain a hyphen.
    case IconePastille::camion_route: return "camion-route";
  }
  return {};
}

// Earlier dates stay on the row as the note advances, so the tests run from the last event back. A
// note printed, signed and loaded has three dates set and must read `en_route`; testing
// `imprime_le` first would hold it at `imprime_a_signer`. Cancellation comes before all of them,
// since a note may be cancelled after being loaded.
EtatBon etatBon(const Json& bon) {
  if (renseigne(bon, "annule_le")) return EtatBon::annule;
  if (renseigne(bon, "repris_le")) return EtatBon::repris;
  if (renseigne(bon, "retour_recu_le")) return EtatBon::retour_recu;
  if (renseigne(bon, "livre_signe_le")) return EtatBon::retour_attendu;
  if (renseigne(bon, "charge_le")) return EtatBon::en_route;
  if (renseigne(bon, "edite_signe_le")) return EtatBon::en_circuit;
  if (renseigne(bon, "imprime_le")) return EtatBon::imprime_a_signer;
  return EtatBon::en_preparation;
}

// A delivered note still waiting for its return slip counts as in progress.
bool estEnCours(const Json& bon) {
  const EtatBon etat = etatBon(bon);
  return etat != EtatBon::annule && etat != EtatBon::retour_recu && etat != EtatBon::repris;
}

bool estFini(const Json& bon) {
  const EtatBon etat = etatBon(bon);
  return etat == EtatBon::retour_recu || etat == EtatBon::repris;
}

OngletBon ongletDuBon(const Json& bon) {
  switch (etatBon(bon)) {
    case EtatBon::annule: return OngletBon::annules;
    case EtatBon::retour_recu:
    case EtatBon::repris: return OngletBon::retour_recu;
    case EtatBon::retour_attendu: return OngletBon::retour_attendu;
    case EtatBon::en_route: return OngletBon::en_route;
    // The list has no tab for printed or in-circuit notes: they stay under preparation until
    // loaded.
    case EtatBon::en_preparation:
    case EtatBon::imprime_a_signer:
    case EtatBon::en_circuit: return OngletBon::en_preparation;
  }
  return OngletBon::en_preparation;
}

std::string retourRecuLe(const Json& bon, const std::optional<Retard>& retard) {
  const std::string jour = socle::jourDeLInstant(texteDe(bon, "retour_recu_le"));
  std::string jourMois;
  if (retard) {
    // The year of the day handed in decides whether the year is written, which keeps the label
    // consistent with the lateness computed for that same day.
    const auto aujourdhui = socle::lireJour(retard->aujourdhui);
    jourMois = socle::formaterJourMois(jour, aujourdhui ? std::optional<int>(aujourdhui->annee) : std::nullopt);
  } else {
    jourMois = socle::formaterJourMois(jour);
  }
  std::string libelle(RETOUR_RECU_LE);
  // 6 is the length of "{jour}", which the template must contain.
  return libelle.replace(libelle.find("{jour}"), 6, jourMois);
}

// The default of 7 days serves both when there is no settings row and when the row leaves the
// threshold empty.
std::int64_t seuilDuRetour(const Json& reglages) {
  if (!reglages.is_array() || reglages.empty()) return RETOUR_EN_RETARD_JOURS;
  return entierOuNulDe(reglages.front(), "retour_en_retard_jours").value_or(RETOUR_EN_RETARD_JOURS);
}

// With a threshold of 7 and a note signed on 2025-03-01, the return is not late on 2025-03-07 (6
// days) and is late on 2025-03-08 (7 days).
bool retourEnRetard(const Json& bon, std::string_view aujourdhui, std::int64_t seuil) {
  if (!renseigne(bon, "livre_signe_le") || renseigne(bon, "retour_recu_le") || renseigne(bon, "annule_le")) {
    return false;
  }
  const auto jours = socle::joursEntre(socle::jourDeLInstant(texteDe(bon, "livre_signe_le")), aujourdhui);
  // If the days cannot be counted, `jours` is empty and the return is not reported late.
  return jours && *jours >= seuil;
}

// Without `retard` no lateness is tested, and the pill depends on the state alone.
Pastille pastilleDuBon(const Json& bon, const std::optional<Retard>& retard) {
  // Must come before the switch: by its state, a late note would get the ordinary waiting pill in
  // tone `al` instead of `er`.
  if (retard && retourEnRetard(bon, retard->aujourdhui, retard->seuil)) {
    return {courtDe("retour_en_retard"), TonPastille::er, IconePastille::horloge};
  }
  const EtatBon etat = etatBon(bon);
  const std::string court = courtDe(cleDe(etat));
  switch (etat) {
    case EtatBon::annule: return {court, TonPastille::er, IconePastille::croix};
    // The one state whose label is built from a date instead of taken from its short name.
    case EtatBon::retour_recu: return {retourRecuLe(bon, retard), TonPastille::ok, IconePastille::coche};
    case EtatBon::repris: return {court, TonPastille::ok, IconePastille::coche};
    case EtatBon::retour_attendu: return {court, TonPastille::al, IconePastille::horloge};
    case EtatBon::en_route: return {court, TonPastille::pe, IconePastille::camion};
    case EtatBon::en_circuit:
    case EtatBon::imprime_a_signer: return {court, TonPastille::pe, IconePastille::imprimante};
    case EtatBon::en_preparation: return {court, TonPastille::al, IconePastille::horloge};
  }
  return {court, TonPastille::al, IconePastille::horloge};
}

// Answers whether cancelling is allowed and leaves the row untouched. The first test gives an
// already cancelled note its own message, even if it also bears a delivery date. A loaded note not
// yet signed as delivered may still be cancelled.
socle::Resultat<bool> annulerBon(const Json& bon) {
  if (renseigne(bon, "annule_le")) return socle::refuse("bon_deja_annule", std::string(BON_DEJA_ANNULE));
  if (renseigne(bon, "livre_signe_le")) return socle::refuse("bon_livre", std::string(BON_LIVRE));
  return socle::accepte(true);
}

Json enJson(const Pastille& pastille) {
  return {{"libelle", pastille.libelle}, {"ton", cleDe(pastille.ton)}, {"icone", cleDe(pastille.icone)}};
}

}  // namespace ambrelune::marketeur
