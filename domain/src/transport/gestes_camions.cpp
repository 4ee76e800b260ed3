/*
 * Prepares the writes behind each gesture on a truck, without applying them: the answer is a list
 * of Ecriture for the truck, its compartments, its baremage, its papers and its driver. Creation
 * and modification share the same column builders, start with the tank check and answer an empty
 * list with the refusal when it fails. The usual driver is recorded on both sides, in the truck's
 * chauffeur_habituel_id and the driver's camion_habituel_id, so both change in the same list. Ids
 * of new rows and the current instant come from the caller.
 */
#include "transport/gestes_camions.h"

#include <array>
#include <cstdint>
#include <map>

#include "marketeur/lot.h"
#include "socle/instants.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/citerne.h"
#include "transport/flotte.h"
#include "transport/outils_des_regles.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

using marketeur::ecriture;
using socle::Ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

// All eight are written on each creation and modification, so the entry has to carry the current
// value of a column that should not change.
constexpr std::array<std::string_view, 8> COLONNES_D_ENTRETIEN = {
    "vidange_tous_les_km", "derniere_vidange_km",   "pneus_changes_le",      "pneus_prochain_le",
    "pneus_prochain_km",   "entretien_general_le", "entretien_prochain_le", "entretien_prochain_km"};

std::optional<socle::Refus> refusDeLaCiterne(const Json& compartiments, const Json& baremage) {
  const auto faute = controlerCiterne({{"compartiments", compartiments}, {"baremage", baremage}});
  if (!faute) return std::nullopt;
  return socle::Refus{faute->code, faute->message, std::nullopt, faute->champ};
}

// The truck's columns both gestures write: registration, usual driver, maintenance, and the tank's
// count and capacity.
Json colonnesDuCamion(const Json& saisie) {
  const Json& citerne = valeurDe(saisie, "citerne");
  // Count and capacity are derived from the compartments rather than read from the entry:
  // capacities of 10000, 12000 and 8000 give compartiments 3 and capacite_litres 30000.
  std::int64_t capacite = 0;
  for (const Json& c : citerne) capacite += marketeur::entierDe(c, "capacite");
  Json colonnes = {{"immatriculation", normaliserImmatriculation(marketeur::texteDe(saisie, "immatriculation"))},
                   {"chauffeur_habituel_id", valeurDe(saisie, "chauffeur_habituel_id")}};
  for (const std::string_view colonne : COLONNES_D_ENTRETIEN) colonnes[std::string(colonne)] = valeurDe(saisie, colonne);
  colonnes["compartiments"] = citerne.size();
  colonnes["capacite_litres"] = capacite;
  return colonnes;
}

// The rang comes from the place in the list, counted from 1 by both callers, and not from the
// entry.
Json colonnesDuCompartimentSaisi(const Json& compartiment, std::size_t rang) {
  return {{"rang", rang}, {"nom", texteRogne(compartiment, "nom")}, {"capacite_litres", valeurDe(compartiment, "capacite")}};
}

// Writes the driver's side of the link; a null camionId releases the driver.
Ecriture chauffeurNomme(std::string_view chauffeurId, const Json& camionId) {
  return ecriture("chauffeurs", PATCH, chauffeurId, {{"camion_habituel_id", camionId}});
}

}  // namespace

Json compartimentsDeLaSaisie(const Json& lignes) {
  Json comptes = Json::array();
  std::size_t position = 0;
  for (const Json& ligne : lignes) {
    ++position;
    std::string nom = texteRogne(ligne, "nom");
    // A line with an id is kept even when its fields are blank, since it refers to a compartment
    // already recorded; a new line needs a name or a capacity.
    const bool saisie = marketeur::renseigne(ligne, "id") || !nom.empty() || !valeurDe(ligne, "capacite").is_null();
    if (!saisie) continue;
    // position counts skipped lines too: with a first line filled, a second blank and a third
    // holding only a capacity, the third is named C3, not C2.
    if (nom.empty()) nom = "C" + std::to_string(position);
    Json compte = {{"nom", nom}, {"capacite", valeurDe(ligne, "capacite")}};
    // The presence of id is what later makes lotModifierCamion change a compartment instead of
    // adding one.
    if (marketeur::renseigne(ligne, "id")) compte["id"] = valeurDe(ligne, "id");
    comptes.push_back(std::move(compte));
  }
  return comptes;
}

LotDuCamion lotCreerCamion(const Json& saisie, const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids) {
  const Json& citerne = valeurDe(saisie, "citerne");
  const Json& baremage = valeurDe(saisie, "baremage");
  if (auto refus = refusDeLaCiterne(citerne, baremage)) return {std::move(refus), {}};
  // Ids are drawn in a fixed order: the truck, then each compartment, each baremage line and each
  // paper. A tank of 3 compartments with 40 lines and 2 papers takes 46.
  marketeur::IdsNouveaux nouveaux(ids, "lotCreerCamion");
  const std::string id = nouveaux.suivant();
  const Json& kilometrage = valeurDe(saisie, "kilometrage");
  Json camion = {{"abonne_id", contexte.abonneId}, {"transporteur_id", nullptr}};
  camion.update(colonnesDuCamion(saisie));
  // The reading's day is that of the context's instant, and stays null when no meter was entered.
  camion.update({{"kilometrage", kilometrage},
                 {"kilometrage_releve_le", kilometrage.is_null() ? Json() : Json(socle::jourDeLInstant(contexte.maintenant))},
                 {"kilometrage_circonstance", nullptr},
                 {"actif", 1},
                 {"cree_le", contexte.maintenant}});
  std::vector<Ecriture> lot{ecriture("camions", PUT, id, camion)};
  // A baremage line refers to its compartment by name, as the id is only drawn here; the map leads
  // from cleDeCompartiment of the name to that new id.
  std::map<std::string, std::string> parCle;
  std::size_t rang = 0;
  for (const Json& compartiment : citerne) {
    const std::string& compartimentId = nouveaux.suivant();
    parCle.emplace(cleDeCompartiment(marketeur::texteDe(compartiment, "nom")), compartimentId);
    Json donnees = {{"abonne_id", contexte.abonneId}, {"camion_id", id}};
    donnees.update(colonnesDuCompartimentSaisi(compartiment, ++rang));
    donnees["cree_le"] = contexte.maintenant;
    lot.push_back(ecriture("compartiments_camion", PUT, compartimentId, donnees));
  }
  for (const Json& ligne : baremage) {
    // at throws when the name matches no compartment, so both sides have to go through
    // cleDeCompartiment.
    lot.push_back(ecriture("lignes_baremage", PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"camion_id", id},
                            {"compartiment_id", parCle.at(cleDeCompartiment(marketeur::texteDe(ligne, "compartiment")))},
                            {"hauteur_cm", valeurDe(ligne, "hauteur")},
                            {"litres", valeurDe(ligne, "litres")},
                            {"cree_le", contexte.maintenant}}));
  }
  for (const Json& papier : valeurDe(saisie, "papiers")) {
    lot.push_back(ecriture("documents_camion", PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"camion_id", id},
                            {"genre", valeurDe(papier, "genre")},
                            {"delivre_le", nullptr},
                            {"valable_jusquau", valeurDe(papier, "valable_jusquau")},
                            {"cree_le", contexte.maintenant}}));
  }
  if (camion["chauffeur_habituel_id"].is_string()) {
    lot.push_back(chauffeurNomme(camion["chauffeur_habituel_id"].get<std::string>(), id));
  }
  return {std::nullopt, std::move(lot)};
}

LotDuCamion lotModifierCamion(std::string_view id, const Json& saisie, const Json& chauffeurAvant,
                              const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids) {
  const Json& citerne = valeurDe(saisie, "citerne");
  if (auto refus = refusDeLaCiterne(citerne, Json::array())) return {std::move(refus), {}};
  marketeur::IdsNouveaux nouveaux(ids, "lotModifierCamion");
  const Json colonnes = colonnesDuCamion(saisie);
  // The meter's columns are left out of this change; lotKilometrage writes them.
  std::vector<Ecriture> lot{ecriture("camions", PATCH, id, colonnes)};
  std::size_t rang = 0;
  for (const Json& compartiment : citerne) {
    // The rang is written again for existing compartments as well, so a new order in the entry is
    // saved.
    Json donnees = colonnesDuCompartimentSaisi(compartiment, ++rang);
    if (marketeur::renseigne(compartiment, "id")) {
      lot.push_back(ecriture("compartiments_camion", PATCH, marketeur::texteDe(compartiment, "id"), donnees));
      continue;
    }
    donnees.update({{"abonne_id", contexte.abonneId}, {"camion_id", id}, {"cree_le", contexte.maintenant}});
    lot.push_back(ecriture("compartiments_camion", PUT, nouveaux.suivant(), donnees));
  }
  const Json& nouveau = colonnes["chauffeur_habituel_id"];
  // A missing earlier driver becomes null, so that no driver before and none now compare equal and
  // end without a driver write.
  const Json avant = chauffeurAvant.is_object() ? valeurDe(chauffeurAvant, "id") : Json();
  if (nouveau == avant) return {std::nullopt, std::move(lot)};
  // The earlier driver is released only while still tied to this truck; one whose row already
  // names another truck keeps it.
  if (avant.is_string() && marketeur::texteDe(chauffeurAvant, "camion_habituel_id") == id) {
    lot.push_back(chauffeurNomme(avant.get<std::string>(), nullptr));
  }
  if (nouveau.is_string()) lot.push_back(chauffeurNomme(nouveau.get<std::string>(), id));
  return {std::nullopt, std::move(lot)};
}

std::vector<Ecriture> lotKilometrage(std::string_view id, const Json& kilometrage, std::string_view releveLe) {
  // The circumstance is cleared with each new reading, so that one recorded earlier does not stay
  // attached to the new figure.
  return {ecriture("camions", PATCH, id,
                   {{"kilometrage", kilometrage}, {"kilometrage_releve_le", releveLe}, {"kilometrage_circonstance", nullptr}})};
}

std::vector<Ecriture> lotPapier(std::string_view camionId, const Json& papier, const socle::ContexteEcriture& contexte,
                                std::string_view id) {
  return {ecriture("documents_camion", PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"camion_id", camionId},
                    {"genre", genreDePapier(marketeur::texteDe(papier, "genre"))},
                    {"delivre_le", valeurDe(papier, "delivre_le")},
                    {"valable_jusquau", valeurDe(papier, "valable_jusquau")},
                    {"remplace_id", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<Ecriture> lotRenouvellementEnCours(std::string_view papierId, const socle::ContexteEcriture& contexte) {
  // The paper's own dates are left alone; the new ones arrive in a separate row through
  // lotRenouvelerPapier.
  return {ecriture("documents_camion", PATCH, papierId, {{"renouvellement_en_cours_le", contexte.maintenant}})};
}

std::vector<Ecriture> lotRenouvelerPapier(const Json& ancien, const Json& delivreLe, const Json& valableJusquau,
                                          const socle::ContexteEcriture& contexte, std::string_view id) {
  // A renewal adds a row and leaves the old one untouched: truck and genre are copied from it, and
  // remplace_id points back to it.
  return {ecriture("documents_camion", PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"camion_id", valeurDe(ancien, "camion_id")},
                    {"genre", valeurDe(ancien, "genre")},
                    {"delivre_le", delivreLe},
                    {"valable_jusquau", valableJusquau},
                    {"remplace_id", valeurDe(ancien, "id")},
                    {"cree_le", contexte.maintenant}})};
}

}  // namespace ambrelune::transport
