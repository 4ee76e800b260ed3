// The mentions of a delivery note: the fourteen texts the printer types into the boxes of the form,
// each under its key, and the labels of those boxes (typed too on a blank form). A mention is never
// null: a missing value is the empty text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::marketeur {

enum class CleMention {
  numero,
  date,
  client,
  station,
  destination,
  depot,
  transporteur,
  immatriculation,
  chauffeur,
  telephone,
  produit,
  quantite,
  regime,
  regime_code
};

inline constexpr std::size_t NOMBRE_DE_MENTIONS = 14;

// The keys in this order; a model names them in braces: "{client}".
inline constexpr std::array<std::string_view, NOMBRE_DE_MENTIONS> CLES_MENTIONS = {
    "numero",          "date",      "client",    "station", "destination", "depot",  "transporteur",
    "immatriculation", "chauffeur", "telephone", "produit", "quantite",    "regime", "regime_code",
};

inline constexpr std::array<std::string_view, NOMBRE_DE_MENTIONS> LIBELLES_DES_MENTIONS = {
    "N°",                  // numero
    "DATE",                // date
    "CLIENT",              // client
    "STATION",             // station
    "DESTINATION",         // destination
    "DÉPÔT",               // depot
    "TRANSPORTEUR",        // transporteur
    "IMMATRICULATION",     // immatriculation
    "CHAUFFEUR",           // chauffeur
    "TÉL.",                // telephone
    "PRODUIT",             // produit
    "QUANTITÉ EN LITRES",  // quantite
    "RÉGIME",              // regime
    "RÉGIME",              // regime_code
};

// The texts by key, in the order of CLES_MENTIONS.
using Mentions = std::array<std::string, NOMBRE_DE_MENTIONS>;

// Each mention replaced by its name: the test page laid over a form to calibrate the template.
extern const Mentions MENTIONS_D_ESSAI;

std::optional<CleMention> cleMention(std::string_view nom);
inline std::size_t rang(CleMention cle) { return static_cast<std::size_t>(cle); }

// What printing reads of a note; every text may be empty (a note without station, a driver without
// phone, a regime without customs code).
struct BonAImprimer {
  std::string numeroComplet;  // as displayed, "numéro à venir" included
  std::string date_bon;       // year-month-day
  std::string client_nom;
  std::string station_nom;
  std::string destination_nom;
  std::string depot_nom;
  std::string transporteur_nom;
  std::string immatriculation;
  std::string chauffeur_nom;
  std::string chauffeur_telephone;
  std::string produit_nom;
  std::int64_t quantite_litres = 0;
  std::string regime_nom;
  std::string regime_code;
};

// The number unchanged; the day as 09/11/2026; the names in capitals; the phone in groups; the litres
// with thousands spaces and no unit; the customs code as stored, or the regime's name in capitals when
// it has none, so that the regime box is never left empty.
Mentions mentionsDuBon(const BonAImprimer& bon);

}  // namespace ambrelune::marketeur
