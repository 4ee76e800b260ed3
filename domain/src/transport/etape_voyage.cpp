/*
 * Derives a trip's stage from its row and answers the questions that hang on it. etapeVoyage works
 * the stage out again on each call, and the tests for lateness, running, confirmation and
 * invoicing all start from its answer, so a change in its order of tests moves them all. The
 * remaining functions only shape text: a stage's key, a note's number, a station's short name.
 */
#include "transport/etape_voyage.h"

#include <cctype>

#include "socle/lire_ligne.h"
#include "socle/dates.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;

// `texte` begins with `debut`, ASCII letters compared blind to case.
bool commencePar(std::string_view texte, std::string_view debut) {
  if (texte.size() < debut.size()) return false;
  for (std::size_t i = 0; i < debut.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char, which a byte of an accented
    // UTF-8 letter can be.
    if (std::tolower(static_cast<unsigned char>(texte[i])) != std::tolower(static_cast<unsigned char>(debut[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string_view cleDe(EtapeVoyage etape) {
  switch (etape) {
    case EtapeVoyage::annule:
      return "annule";
    case EtapeVoyage::a_charger:
      return "a_charger";
    case EtapeVoyage::en_route:
      return "en_route";
    case EtapeVoyage::retour_attendu:
      return "retour_attendu";
    case EtapeVoyage::termine:
      return "termine";
  }
  return "a_charger";
}

EtapeVoyage etapeVoyage(const Json& voyage) {
  // Cancellation is tested first, so a trip cancelled after loading or unloading still reads as
  // `annule`.
  if (renseigne(voyage, "annule_le")) return EtapeVoyage::annule;
  // The quantity is tested for presence, not for value: 0 litres unloaded with no day still counts
  // as unloaded.
  if (renseigne(voyage, "depote_le") || entierOuNulDe(voyage, "depote_litres")) {
    return renseigne(voyage, "retour_remis_le") ? EtapeVoyage::termine : EtapeVoyage::retour_attendu;
  }
  if (renseigne(voyage, "charge_le") || entierOuNulDe(voyage, "charge_litres")) return EtapeVoyage::en_route;
  return EtapeVoyage::a_charger;
}

std::string jourLivreDuVoyage(const Json& voyage) {
  for (const std::string_view colonne : {"depote_le", "charge_le"}) {
    if (renseigne(voyage, colonne)) return std::string(texteDe(voyage, colonne));
  }
  return std::string(texteDe(voyage, "date_bon"));
}

bool retourDuVoyageEnRetard(const Json& voyage, std::string_view aujourdhui, std::int64_t seuil) {
  if (etapeVoyage(voyage) != EtapeVoyage::retour_attendu) return false;
  // With a threshold of 7, a trip delivered on the 1st is late from the 8th. When no number of
  // days can be worked out, it is not late.
  const auto jours = socle::joursEntre(jourLivreDuVoyage(voyage), aujourdhui);
  return jours && *jours >= seuil;
}

bool voyageEnCours(const Json& voyage) {
  const EtapeVoyage etape = etapeVoyage(voyage);
  return etape == EtapeVoyage::a_charger || etape == EtapeVoyage::en_route;
}

bool depotageAConfirmer(const Json& voyage) {
  const EtapeVoyage etape = etapeVoyage(voyage);
  // The opposite test on `bon_signe` to voyageFacturable, so a trip never satisfies both.
  return (etape == EtapeVoyage::retour_attendu || etape == EtapeVoyage::termine) &&
         !socle::estVrai(socle::valeurDe(voyage, "bon_signe"));
}

bool voyageFacturable(const Json& voyage, bool surUneFacture) {
  const EtapeVoyage etape = etapeVoyage(voyage);
  return (etape == EtapeVoyage::retour_attendu || etape == EtapeVoyage::termine) &&
         socle::estVrai(socle::valeurDe(voyage, "bon_signe")) && !surUneFacture;
}

std::string numeroCourtDuBon(std::string_view numero) { return std::string(numero); }

std::string nomCourtStation(std::string_view nom) {
  const std::string_view entier = socle::unicode::rogner(nom);
  constexpr std::string_view STATION = "station ";
  if (!commencePar(entier, STATION)) return std::string(entier);
  const std::string_view suite = entier.substr(STATION.size());
  // Longer articles come before "de ", or "de la Minière" would match "de " and leave "la
  // Minière".
  for (const std::string_view article : {"de la ", "de l'", "du ", "des ", "de ", "d'"}) {
    if (!commencePar(suite, article)) continue;
    const std::string_view reste = socle::unicode::rogner(suite.substr(article.size()));
    // "Station de l'" leaves nothing after its article, so the whole name is returned.
    return std::string(reste.empty() ? entier : reste);
  }
  // Without an article the word stays: "Station Kindia" is returned whole.
  return std::string(entier);
}

}  // namespace ambrelune::transport
