// The names of the states of purchase orders, delivery notes and trips: every screen takes them from
// here. `court` goes on badges, tabs and columns, `long` in a record's header and in sentences; what
// qualifies a state (for how long, which step) is written beside the name, never inside it.
#pragma once

#include <span>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::socle {

struct NomDEtat {
  std::string_view court;
  std::string_view long_;  // `long` in JSON
};

struct EtatNomme {
  std::string_view cle;
  NomDEtat nom;
};

// The order keys are feminine (annulee, servie): those of the order state; the names are masculine.
inline constexpr EtatNomme ETATS_DU_BON_DE_COMMANDE[] = {
    {"a_traiter", {"À traiter", "À traiter, aucun bon de livraison"}},
    {"en_partie_servie", {"En partie servi", "Servi en partie, un reste à livrer"}},
    {"servie", {"Servi", "Servi en entier"}},
    {"annulee", {"Annulé", "Bon de commande annulé"}},
};

// `repris`: a note taken over from earlier tools; `retour_en_retard`: shown when the return is late.
inline constexpr EtatNomme ETATS_DU_BON_DE_LIVRAISON[] = {
    {"en_preparation", {"À imprimer", "En préparation, à imprimer"}},
    {"imprime_a_signer", {"Imprimé, à signer", "Imprimé, à éditer et signer"}},
    {"en_circuit", {"En circuit", "En circuit : douane, SGP, liquidation, sortie"}},
    {"en_route", {"En route", "Chargé, en route"}},
    {"retour_attendu", {"Retour attendu", "Livré, bon de retour attendu"}},
    {"retour_en_retard", {"Retour en retard", "Bon de retour en retard"}},
    {"retour_recu", {"Retour reçu", "Bon de retour reçu"}},
    {"annule", {"Annulé", "Bon de livraison annulé"}},
    {"repris", {"Repris", "Repris d'avant Ambrelune"}},
};

inline constexpr EtatNomme ETATS_DU_VOYAGE[] = {
    {"a_charger", {"Pas encore chargé", "Pas encore chargé au dépôt"}},
    {"en_route", {"En route", "Chargé, en route"}},
    {"retour_attendu", {"Retour attendu", "Dépoté, bon de retour attendu"}},
    {"retour_en_retard", {"Retour en retard", "Bon de retour en retard"}},
    {"termine", {"Terminé", "Terminé, bon de retour remis"}},
    {"annule", {"Annulé", "Voyage annulé"}},
};

// The names of the state `cle` in that table; std::invalid_argument for a key the table lacks.
const NomDEtat& nomDEtat(std::span<const EtatNomme> etats, std::string_view cle);

// {cle: {court, long}, …} in the table's order.
Json enJson(std::span<const EtatNomme> etats);

}  // namespace ambrelune::socle
