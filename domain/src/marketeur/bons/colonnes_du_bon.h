// The columns of a delivery note that the note rule keeps unchanged: once printed, and from creation.
#pragma once

#include <array>
#include <string_view>

namespace ambrelune::marketeur {

// What the printed paper says: never changed once the note is printed.
inline constexpr std::array<std::string_view, 26> COLONNES_FIGEES_A_L_IMPRESSION = {
    "numero",          "annee",          "date_bon",       "bon_commande_id",     "client_id",
    "client_nom",      "station_nom",    "destination_id", "destination_nom",     "produit_id",
    "quantite_litres", "transporteur_id", "transporteur_nom", "camion_id",        "immatriculation",
    "chauffeur_id",    "chauffeur_nom",  "chauffeur_telephone", "regime_id",       "depot_id",
    "sommier_id",      "prix_vente",     "tarif_destination", "perequation",       "apporteur_id",
    "apporteur_par_litre",
};

// Never changed, even before printing (save where the issuing desk numbers a prepared note).
inline constexpr std::array<std::string_view, 6> COLONNES_IMMUABLES_DU_BON = {
    "numero", "annee", "prefixe", "bon_commande_id", "cree_le", "cree_par",
};

}  // namespace ambrelune::marketeur
