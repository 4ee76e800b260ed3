// The marketers the haulier serves (`marketeurs_clients`): records of the haulier's own, typed from
// paper (companies exchange nothing). Each pays by cheque or in fuel; one record, `propre`, is the
// company itself, created by the server: a device neither sets nor clears it. A name is unique in the
// company, compared in French blind to case and accents.
#pragma once

#include <array>
#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::transport {

inline constexpr std::array<std::string_view, 2> MODES_PAIEMENT_MARKETEUR = {"cheque", "carburant"};

// "En carburant" for `carburant`, else "Par chèque" (the list's pill).
std::string_view libelleModePaiement(std::string_view mode);
// "Paie en carburant" or "Paie par chèque" (the card's pill).
std::string_view phraseModePaiement(std::string_view mode);

// The haulier does not know what a station paid: the network price (null when unknown) estimates the
// shortage price of a marketer whose record gives none. The rows, those without `prix_contre_plein` given
// that price.
Json avecLeContrePleinEstime(const Json& marketeurs, const Json& prixDuReseau);

socle::ReponseRegle regleMarketeurClient(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
