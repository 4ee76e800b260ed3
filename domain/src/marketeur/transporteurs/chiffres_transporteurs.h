// What the carriers screen reads of the delivery notes: the transport a note costs, the figures of
// the last two months, where each note's return slip stands, and why a note cannot go on a new
// invoice. The business day (`aujourdhui`) is always handed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/bons/etat_bon.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `quantite_litres` × `tarif_destination` (centimes per litre), rounded to the franc.
std::int64_t transportDuBonAPayer(const Json& bon);

struct SyntheseTransport {
  std::int64_t bons = 0;    // living notes of the month before and this one
  std::int64_t litres = 0;  // their litres
  std::string mois;         // "octobre et novembre"
  std::int64_t transportDuMois = 0;
  std::vector<std::int64_t> numerosDuMois;  // numbered notes of this month, in the order given
};
SyntheseTransport syntheseTransport(const Json& bons, std::string_view aujourdhui);

struct RetourDuBon {
  std::string libelle;
  TonPastille ton;
  std::string_view icone;  // coche, alerte, camion-route, horloge, imprimante, crayon, croix
  std::optional<std::int64_t> contrePlein;
};
RetourDuBon retourDuBon(const Json& bon, std::string_view aujourdhui, std::int64_t seuil = RETOUR_EN_RETARD_JOURS);

// "" when the note is not delivered and signed; else "retour attendu", or "retour attendu depuis 3 jours".
std::string retardDuRetour(const std::optional<std::string>& livreSigneLe, std::string_view aujourdhui);

// Why a note cannot go on a new invoice: already on one (its number), cancelled, or not delivered and
// signed (`charge`: it is loaded).
struct RaisonDeNePasFacturer {
  enum class Raison { deja, annule, pas_livre } raison;
  std::string numero;  // `deja`
  bool charge = false; // `pas_livre`
};
std::optional<RaisonDeNePasFacturer> raisonDeNePasFacturer(const Json& bon, const std::optional<std::string>& numero);

Json enJson(const SyntheseTransport& synthese);
Json enJson(const RetourDuBon& retour);
Json enJson(const RaisonDeNePasFacturer& raison);

}  // namespace ambrelune::marketeur
