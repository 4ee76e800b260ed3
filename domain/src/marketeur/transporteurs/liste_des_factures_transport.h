// The carrier invoice list as its screen shows it, from the invoices as facturesTransportVues answers them
// and the notes they point into: four figures over every invoice, then for the user's period, carrier and
// search the tab counters, the carriers that can be chosen, the rows of the tab (grouped by carrier or by
// month when asked) and the empty table's sentence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// The tabs, `toutes` first.
inline constexpr std::string_view ONGLETS_DES_FACTURES_TRANSPORT[] = {"toutes", "a_controler", "bloquees", "a_payer", "payees"};

// The state badge's tone and icon on the invoice screens, and the list's action for it.
struct PastilleDeLaFacture {
  std::string_view ton, icone, action;
};
PastilleDeLaFacture pastilleDeLaFacture(std::string_view etat);  // `etat`: a key of cleDeLaFacture

struct ChoixDeLaListeDesFacturesTransport {
  socle::Periode periode;
  std::string recherche;
  std::string onglet = "toutes";          // another value: std::invalid_argument
  std::optional<std::string> transporteur;
  std::optional<std::string> groupe;      // "transporteur" or "mois"
};

//   {chiffres: [{libelle, valeur, detail, alerte, vers: {ecran: "facture" | "bon" | "liste", id?}}],
//    compteurs: {onglet: n}, choixTransporteur: [{valeur, libelle}],
//    groupes: [{cle, titre (null without grouping), lignes: [{id, numero, recueLe, bons: [{id, numero}],
//    sousBons, reste, sousReste, pastille: {libelle, ton, icone}, action}]}], vide: null | {phrase,
//    toutePeriode, effacer}}
Json listeDesFacturesTransport(const Json& vues, const Json& bons, const ChoixDeLaListeDesFacturesTransport& choix);

}  // namespace ambrelune::marketeur
