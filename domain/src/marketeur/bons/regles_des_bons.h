// The rules of purchase orders (`bons_commande`) and delivery notes (`bons_livraison`). An order is
// numbered by the server, never falls below its notes and keeps its client, product and station once
// served in part. A note is numbered by the issuing desk alone, once per year; printed, its mentions
// are frozen; its steps are ticked in order; it is cancelled neither delivered nor invoiced. A note
// taken over from earlier records keeps what the file said and never changes.
#pragma once

#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle regleBonCommande(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleBonLivraison(const socle::ArgumentsRegle& arguments);

// Shared by both paths of the note rule.
inline constexpr std::string_view REPRISE_INVALIDE =
    "Un bon de livraison repris n'a ni bon de commande, ni sommier, ni étape : il garde ce que disait votre fichier.";

inline constexpr std::string_view NUMERO_DU_BON_INVALIDE = "Le numéro du bon de livraison n'est pas valide.";
inline constexpr std::string_view QUANTITE_DU_BON_INVALIDE =
    "La quantité du bon de livraison doit être plus grande que zéro.";
inline constexpr std::string_view TRANSPORTEUR_DU_BON_ABSENT =
    "Le transporteur de ce bon de livraison n'est pas arrivé au serveur.";

// A number above 0 and a year from 2000.
bool numeroDeBonValide(const Json& bon);
// Another note (in any state) of the note's year has its number.
bool numeroPrisParUnAutreBon(const socle::ArgumentsRegle& a);

// The path of `regleBonLivraison` for a note taken over (`repris_le`).
socle::ReponseRegle regleBonRepris(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
