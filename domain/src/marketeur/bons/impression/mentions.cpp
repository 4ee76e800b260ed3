/*
 * Turns a note's raw fields into the fixed array of texts that printing fills a model with, and a
 * key written in a model into its place in that array. Both rest on one order shared by the enum,
 * CLES_MENTIONS, the labels and the sample texts, so a mention added or moved has to change in all
 * of them together.
 */
#include "marketeur/bons/impression/mentions.h"

#include <algorithm>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

const Mentions MENTIONS_D_ESSAI = {
    "NUMERO",           // numero
    "DATE",             // date
    "CLIENT",           // client
    "STATION",          // station
    "DESTINATION",      // destination
    "DEPOT",            // depot
    "TRANSPORTEUR",     // transporteur
    "IMMATRICULATION",  // immatriculation
    "CHAUFFEUR",        // chauffeur
    "TEL",              // telephone
    "PRODUIT",          // produit
    "QUANTITE",         // quantite
    "REGIME",           // regime
    "CODE REGIME",      // regime_code
};

// The match is exact, case included: "client" is found at index 2, which is CleMention::client,
// while "Client" gives nullopt.
std::optional<CleMention> cleMention(std::string_view nom) {
  const auto it = std::find(CLES_MENTIONS.begin(), CLES_MENTIONS.end(), nom);
  if (it == CLES_MENTIONS.end()) return std::nullopt;
  return static_cast<CleMention>(it - CLES_MENTIONS.begin());
}

Mentions mentionsDuBon(const BonAImprimer& bon) {
  using socle::unicode::enMajuscules;
  Mentions m;
  m[rang(CleMention::numero)] = bon.numeroComplet;
  m[rang(CleMention::date)] = socle::formaterDate(bon.date_bon);
  m[rang(CleMention::client)] = enMajuscules(bon.client_nom);
  m[rang(CleMention::station)] = enMajuscules(bon.station_nom);
  m[rang(CleMention::destination)] = enMajuscules(bon.destination_nom);
  m[rang(CleMention::depot)] = enMajuscules(bon.depot_nom);
  m[rang(CleMention::transporteur)] = enMajuscules(bon.transporteur_nom);
  m[rang(CleMention::immatriculation)] = enMajuscules(bon.immatriculation);
  m[rang(CleMention::chauffeur)] = enMajuscules(bon.chauffeur_nom);
  m[rang(CleMention::telephone)] = socle::formaterTelephone(bon.chauffeur_telephone);
  m[rang(CleMention::produit)] = enMajuscules(bon.produit_nom);
  m[rang(CleMention::quantite)] = socle::formaterEntier(bon.quantite_litres);
  m[rang(CleMention::regime)] = enMajuscules(bon.regime_nom);
  // Reads the regime slot, so that slot must be filled first. A code made of white space alone
  // counts as absent; any other is kept untrimmed.
  m[rang(CleMention::regime_code)] =
      socle::unicode::rogner(bon.regime_code).empty() ? m[rang(CleMention::regime)] : bon.regime_code;
  return m;
}

}  // namespace ambrelune::marketeur
