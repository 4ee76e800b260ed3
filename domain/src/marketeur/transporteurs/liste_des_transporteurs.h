// The carrier list as its screen shows it, from the carriers as transporteursVus answers them and the
// notes they point into: the four figures over every note and the active carriers (computed once a day
// and per change of their tables), then for each search and filter the rows kept, the VAT filter's
// choices with their counts, the deactivated carriers apart, the footer and the empty table's sentence.
// Deactivated carriers count nowhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The four figures: [{libelle, valeur, detail (a phrase), alerte?}]; the fourth, "Factures à contrôler", leads to the carrier invoices. `bons`: every note of the
// company, as the lists read them.
Json chiffresDesTransporteurs(const Json& vus, const Json& bons, std::string_view aujourdhui);

struct ChoixDeLaListeDesTransporteurs {
  std::string recherche;
  std::optional<std::string> cle;       // "avec" or "sans"
  std::optional<std::string> paiement;  // a payment mode
  std::optional<std::string> factures;  // "a_controler", "a_payer", "attend_un_retour" or "aucune"
};

// {lignes: [{id, nom, sous, cleTva, paiement, camions, chauffeurs, factures: [{id, numero, suite, sous}]}],
//  choixCle: [{valeur, libelle}], desactives: [{id, nom}], pied: {gauche, droite}, vide: null | {phrase,
//  effacer}}. `vus` and `bons` as transporteursVus was given and answered.
Json listeDesTransporteurs(const Json& vus, const Json& bons, const ChoixDeLaListeDesTransporteurs& choix);

// "{numéro} attend le bon de retour du bon de livraison {bon}": the full number of the first awaited note
// of the invoice (`enAttente`), or its number on three digits when the note is not among `bons`.
std::string premierBonAttendu(const Json& factureVue, const Json& bons);

}  // namespace ambrelune::marketeur
