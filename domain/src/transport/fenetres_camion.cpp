/*
 * Writes the explanatory sentences of the truck dialogs by joining fixed pieces with formatted
 * values; the pieces carry their own spaces and punctuation.
 */
#include "transport/fenetres_camion.h"

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view LE_DERNIER_RELEVE = "Le dernier relevé : ";
constexpr std::string_view KM = " km";
constexpr std::string_view LE = ", le ";
constexpr std::string_view NE_RECULE_PAS = ". Le compteur ne recule pas.";
constexpr std::string_view AUCUN_RELEVE = "Aucun relevé encore sur ce camion.";
constexpr std::string_view L_ANCIEN_FINIT_LE = " · l'ancien finit le ";
constexpr std::string_view SA_DATE_RESTE = " ; sa date reste sur la fiche du camion.";

}  // namespace

std::string explicationDuReleve(const Json& camion) {
  const auto kilometrage = marketeur::entierOuNulDe(camion, "kilometrage");
  // Only a missing mileage gives this sentence; a reading of 0 is a reading and is written out.
  if (!kilometrage) return std::string(AUCUN_RELEVE);
  std::string phrase = std::string(LE_DERNIER_RELEVE) + socle::formaterEntier(*kilometrage) + std::string(KM);
  // The day goes in before the closing piece, which itself opens with the full stop, so the
  // sentence reads well with or without it.
  if (marketeur::renseigne(camion, "kilometrage_releve_le")) {
    phrase += std::string(LE) + socle::formaterDate(marketeur::texteDe(camion, "kilometrage_releve_le"));
  }
  return phrase + std::string(NE_RECULE_PAS);
}

// The date is that of the paper being replaced, not of the new one.
std::string explicationDuRenouvellement(std::string_view immatriculation, std::string_view valableJusquau) {
  return std::string(immatriculation) + std::string(L_ANCIEN_FINIT_LE) + socle::formaterDate(valableJusquau) +
         std::string(SA_DATE_RESTE);
}

}  // namespace ambrelune::transport
