// A purchase order as its delivery notes serve it: the litres still to deliver, its state, its
// number as every screen writes it. Orders are numbered by the server alone, in one sequence per
// company without gaps; a device never numbers one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/lecteur.h"

namespace ambrelune::marketeur {

enum class EtatCommande { a_traiter, en_partie_servie, servie, annulee };

std::string_view cleDe(EtatCommande etat);
// The state's short name, from the one table of order state names ("À traiter", "Servi"…).
std::string_view libelleEtatCommande(EtatCommande etat);

// What these functions read of an order (`CommandeAServir`): `quantite_litres`, `annule_le` and
// `clos_le` (its remainder was closed: it will not be delivered); of a note, `quantite_litres` and
// `annule_le`.

// The litres of the notes that are not cancelled.
std::int64_t litresEnBons(const Json& bons);
// 0 when the order is cancelled or its remainder closed; else the ordered litres less the litres in
// notes, never below 0.
std::int64_t resteALivrer(const Json& commande, const Json& bons);
// The quantity a new note of the order starts with: the ordered litres less the litres of its notes
// that are not cancelled, never below 0, whatever the order's own state (the note's rule judges it).
std::int64_t quantiteProposee(const Json& commande, const Json& bons);
// The first that holds: cancelled; no litres in notes (its only notes cancelled included): to process;
// all litres in notes or remainder closed: served; otherwise partly served.
EtatCommande etatCommande(const Json& commande, const Json& bons);

// "n° 119", or with `enTete` "N° 119"; without number "numéro à venir", or "Numéro à venir".
std::string numeroDeCommande(std::optional<std::int64_t> numero, bool enTete = false);
// By number; orders without number (the most recent) after; equal numbers, two missing included, are
// equal. Negative, zero or positive, as a sort comparison.
int parNumeroDeCommande(const Json& a, const Json& b);

// The highest number taken plus one; 1 for none.
std::int64_t numeroCommandeSuivant(const std::vector<std::int64_t>& numerosPris);
// The number the server gives an order it accepts: the company's highest plus one, over every order of
// the company (`abonneId`), cancelled ones included. Reads through the replay's reader.
std::int64_t numeroCommandeSuivant(const socle::Lecteur& lecteur, std::string_view abonneId);

}  // namespace ambrelune::marketeur
