// Where a trip stands, computed from its row alone: its stage, the day it counts as delivered, whether
// its return slip is late, whether it is still running, and whether it may go on an invoice. The day is
// always handed in; nothing here reads a clock. A yes/no column counts only when it holds 1 or true.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

enum class EtapeVoyage { annule, a_charger, en_route, retour_attendu, termine };

std::string_view cleDe(EtapeVoyage etape);

// Days after delivery before a return slip is late, when the company's settings give none.
inline constexpr std::int64_t RETOUR_DU_VOYAGE_EN_RETARD_JOURS = 7;
inline constexpr std::array<std::string_view, 2> CARBURANT_EN = {"bons", "argent"};
inline constexpr std::array<std::string_view, 2> FRAIS_AU = {"forfait", "frais_reels"};
// What the driver is paid on a trip, frozen once the trip is settled to him.
inline constexpr std::array<std::string_view, 3> COLONNES_DE_LA_PAIE = {"prime", "frais_mission", "avance"};

// First that holds: cancelled; unloaded (a day or a quantity, 0 included): `termine` once the return
// slip is handed, else `retour_attendu`; loaded: `en_route`; otherwise `a_charger`.
EtapeVoyage etapeVoyage(const Json& voyage);
// `depote_le`, else `charge_le`, else `date_bon`.
std::string jourLivreDuVoyage(const Json& voyage);
// At `retour_attendu` and at least `seuil` whole days from the delivered day to `aujourdhui`.
bool retourDuVoyageEnRetard(const Json& voyage, std::string_view aujourdhui,
                            std::int64_t seuil = RETOUR_DU_VOYAGE_EN_RETARD_JOURS);
// Not yet loaded, or on the road.
bool voyageEnCours(const Json& voyage);
// Unloaded (returned or not), the note signed, and on no invoice.
bool voyageFacturable(const Json& voyage, bool surUneFacture);
// Unloaded but the note not yet marked signed: it cannot be invoiced yet.
bool depotageAConfirmer(const Json& voyage);

// The note's number unchanged: the sequence restarts each year, so a shortened number would name two notes.
std::string numeroCourtDuBon(std::string_view numero);
// "Station de la Minière" → "Minière": a leading "Station " followed by an article (de la, de l', du,
// des, de, d', in any case) goes; the whole name stays when nothing would remain.
std::string nomCourtStation(std::string_view nom);

}  // namespace ambrelune::transport
