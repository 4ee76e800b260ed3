// The rule of a trip (`voyages`), run before each local write and at upload: the paper note and its
// records, the allowance and the driver's pay (fixed once settled to the driver), a run of several
// notes, then loading, unloading (entered twice on two devices: the first entry's mark stays) and the
// return slip, each in that order; and the rule of a trip's stages of vouchers (`etapes_voyage`).
#pragma once

#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::transport {

// The refusals of a trip's note, allowance and pay that the trip form also gives before saving.
namespace refus_voyage {
inline constexpr std::string_view BON_SANS_NUMERO = "Écrivez le numéro du bon de livraison, tel qu'il est sur le papier.";
inline constexpr std::string_view LITRES_INVALIDES =
    "La quantité du bon de livraison est un nombre de litres plus grand que zéro.";
inline constexpr std::string_view FORFAIT_INVALIDE = "Le forfait se compte en litres et en francs, zéro ou plus.";
inline constexpr std::string_view PAIE_INVALIDE =
    "La prime, les frais de mission et l'avance s'écrivent en francs, zéro ou plus.";
inline constexpr std::string_view MARKETEUR_INTROUVABLE = "Choisissez le marketeur qui a émis le bon de livraison.";
inline constexpr std::string_view STATION_INTROUVABLE = "Choisissez la station où le bon de livraison est livré.";
inline constexpr std::string_view DEPOT_INTROUVABLE = "Choisissez le dépôt où le bon de livraison est chargé.";
inline constexpr std::string_view DESTINATION_INTROUVABLE = "Choisissez une destination de ce dépôt.";
inline constexpr std::string_view PRODUIT_INTROUVABLE = "Choisissez le produit du bon de livraison.";
}  // namespace refus_voyage

socle::ReponseRegle regleVoyage(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleEtapeVoyage(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
