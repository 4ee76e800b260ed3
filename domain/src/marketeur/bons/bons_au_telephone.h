// Two of the phone's three lists of delivery notes, as the worker answers them (the notes in progress are the
// home's, bonsEnCoursAuTelephone): the orders to serve, each with what is left and whether one note is enough,
// and the finished notes by month, 50 lines a page, each month's heading counted over the whole month.
#pragma once

#include <cstdint>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct SourcesDesCommandesATraiter {
  const Json& commandes;  // the orders to serve (commandesAServirEnLignes), in the orders' list order
  const Json& clients;    // `id`, `nom`
  const Json& sommiers;   // with their balance (SommierAvecSolde)
  const Json& situation;  // the latest SGP position's lines, whose sommiers in gap are left aside
  const Json& reglages;   // the settings rows (none or one)
  const Json& produits;   // `id`, `nom`
};
// {`nombre`, `lignes`: each {`id`, `titre` ("N° 119 · Kaloum": the client's short name), `sous` ("12 000 L de
// gasoil, plusieurs bons de livraison", several when no sommier alone serves what is left)}}.
Json commandesATraiterAuTelephone(const SourcesDesCommandesATraiter& sources);

// `bons`: as the lists read them (lignesDesBonsVus). The finished notes (bonsTerminesParMois) a page at a time:
// {`mois`: the months of the page's lines, each {`titre` ("Octobre · 120 000 L"), `nombre`, `lignes`
// (ligneDeBonAuTelephone)}, `page` (asked beyond the last: the last), `pages`, `total`}.
Json bonsTerminesAuTelephone(const Json& bons, std::string_view aujourdhui, std::int64_t page);

}  // namespace ambrelune::marketeur
