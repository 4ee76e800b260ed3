// The eight paper steps of a delivery note, in circuit order; each step's column holds the instant it
// was ticked. The user ticks them one at a time, in order; "Sortie ECOR" applies to petrol only.
#pragma once

#include <array>
#include <string_view>

#include "socle/json.h"
#include "socle/resultat.h"

namespace ambrelune::marketeur {

struct Etape {
  int rang;
  std::string_view cle;
  std::string_view colonne;
  std::string_view nom;      // "Édité et signé"
  std::string_view aCocher;  // "édité et signé", inside a sentence
};

inline constexpr int NOMBRE_ETAPES = 8;

inline constexpr std::array<Etape, NOMBRE_ETAPES> ETAPES_BON = {{
    {1, "edite_signe", "edite_signe_le", "Édité et signé", "édité et signé"},
    {2, "douane", "douane_le", "Douane", "douane"},
    {3, "declaration_sgp", "declaration_sgp_le", "Déclaration SGP", "déclaration SGP"},
    {4, "liquidation", "liquidation_le", "Liquidation", "liquidation"},
    {5, "sortie_ecor", "sortie_ecor_le", "Sortie ECOR", "sortie ECOR"},
    {6, "charge", "charge_le", "Chargé", "chargé"},
    {7, "livre_signe", "livre_signe_le", "Livré et signé", "livré et signé"},
    {8, "retour_recu", "retour_recu_le", "Bon de retour reçu", "bon de retour reçu"},
}};

inline constexpr std::string_view BON_NON_IMPRIME =
    "Ce bon de livraison n'est pas encore imprimé : imprimez-le avant de cocher ses étapes.";
inline constexpr std::string_view ETAPE_HORS_ORDRE = "Les étapes se cochent dans l'ordre : la prochaine est « {nom} ».";
inline constexpr std::string_view COCHEZ_D_ABORD = "Cochez d'abord « {nom} ».";

// The step of that key, or null.
const Etape* etapeDeCle(std::string_view cle);

// True only for "Sortie ECOR" when the product is not petrol: the step is never ticked.
bool etapeSansObjet(const Etape& etape, std::string_view produitId);

// What these functions read of a note (`BonAvancement`): `produit_id`, `imprime_le`, `annule_le`, the
// eight step columns and, for a note taken over from earlier records, `repris_le`.

// The first step in rank order that applies to the note's product and is not ticked; null when none.
const Etape* etapeSuivante(const Json& bon);
// The highest-ranked ticked step, or null.
const Etape* derniereEtape(const Json& bon);
// Steps passed, 0 to 8: a step without object counts as passed, and a printed note with none passed
// counts 1 (it awaits its signature).
int avancement(const Json& bon);

// The step that `colonne` ticks, when it is the note's next one; else the refusal that says why.
socle::Resultat<Etape> cocherEtape(const Json& bon, std::string_view colonne);

Json enJson(const Etape& etape);

}  // namespace ambrelune::marketeur
