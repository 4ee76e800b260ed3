/*
 * Prepares the writes on the company's override tables and returns them as lots, without applying
 * anything. Both modifying gestures reduce the given columns to the known ones, then let
 * ecrireLaSurcharge choose between changing the existing row and creating one. The gestures that
 * return to the national values patch the same columns to null.
 */
#include "marketeur/referentiels/gestes_referentiels.h"

#include <array>

#include "marketeur/lot.h"
#include "referentiels/structures.h"
#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

namespace {

using socle::Ecriture;
using socle::operation::PATCH;
using socle::operation::PUT;

constexpr const char* DESTINATIONS_ABONNE = "destinations_abonne";
constexpr const char* STRUCTURES_PRIX_ABONNE = "structures_prix_abonne";

// Only the named columns, each the given value or null.
Json colonnesConnues(const Json& colonnes, auto const& noms) {
  Json donnees = Json::object();
  for (const auto nom : noms) {
    const std::string cle(nom);
    // A missing column is written as null, not left out, so a PATCH replaces every one of these
    // columns: a caller that wants to keep a value must send it again.
    donnees[cle] = colonnes.is_object() && colonnes.contains(cle) ? colonnes[cle] : Json();
  }
  return donnees;
}

Json colonnesDeDestination(const Json& colonnes) {
  Json donnees = colonnesConnues(colonnes, std::array<std::string_view, 3>{"tarif", "nom", "active"});
  Json& active = donnees["active"];
  // Only booleans are converted; a 1, a 0 or a null goes through unchanged. The key exists, since
  // colonnesConnues sets each name.
  if (active.is_boolean()) active = active.get<bool>() ? 1 : 0;
  return donnees;
}

bool toutesNulles(const Json& donnees) {
  for (const auto& [cle, valeur] : donnees.items()) {
    if (!valeur.is_null()) return false;
  }
  return true;
}

// The override's columns, then (for a new row) the company, the national item and the instant first.
Ecriture ecrireLaSurcharge(std::string_view table, std::string_view colonne, std::string_view itemId,
                           const Json& surcharge, Json donnees, const socle::ContexteEcriture& contexte,
                           std::string_view id) {
  // The existing row keeps its own id, company and creation instant: `id` and `contexte` serve
  // only for a new row.
  if (surcharge.is_object()) return ecriture(table, PATCH, texteDe(surcharge, "id"), std::move(donnees));
  Json ligne = {{"abonne_id", contexte.abonneId}, {std::string(colonne), itemId}};
  ligne.update(donnees);
  ligne["cree_le"] = contexte.maintenant;
  return ecriture(table, PUT, id, std::move(ligne));
}

}  // namespace

std::vector<Ecriture> lotModifierDestination(std::string_view destinationId, const Json& surcharge,
                                             const Json& colonnes, const socle::ContexteEcriture& contexte,
                                             std::string_view id) {
  // Unlike the structures below, a destination without a row gets one even when its three columns
  // are null.
  return {ecrireLaSurcharge(DESTINATIONS_ABONNE, "destination_id", destinationId, surcharge,
                            colonnesDeDestination(colonnes), contexte, id)};
}

std::vector<Ecriture> lotRevenirALaDestinationNationale(std::string_view surchargeId) {
  return {ecriture(DESTINATIONS_ABONNE, PATCH, surchargeId, {{"tarif", nullptr}, {"nom", nullptr}, {"active", nullptr}})};
}

std::vector<Ecriture> lotModifierStructures(const std::vector<StructureAEcrire>& structures,
                                            const socle::ContexteEcriture& contexte) {
  std::vector<Ecriture> lot;
  for (const StructureAEcrire& s : structures) {
    Json donnees = colonnesConnues(s.colonnes, referentiels::MONTANTS_DE_STRUCTURE);
    // A new row of nulls would only repeat the national values. An existing row is still patched
    // with nulls, as that is how its amounts are cleared.
    if (!s.surcharge.is_object() && toutesNulles(donnees)) continue;
    lot.push_back(ecrireLaSurcharge(STRUCTURES_PRIX_ABONNE, "structure_id", s.structureId, s.surcharge,
                                    std::move(donnees), contexte, s.id));
  }
  return lot;
}

std::vector<Ecriture> lotRevenirAuxStructuresNationales(const std::vector<std::string>& surchargeIds) {
  std::vector<Ecriture> lot;
  for (const std::string& id : surchargeIds) {
    // The empty object makes colonnesConnues give null for each amount, so the list of amounts is
    // kept in one place.
    lot.push_back(ecriture(STRUCTURES_PRIX_ABONNE, PATCH, id,
                           colonnesConnues(Json::object(), referentiels::MONTANTS_DE_STRUCTURE)));
  }
  return lot;
}

}  // namespace ambrelune::marketeur
