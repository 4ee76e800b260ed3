// The gesture journal and alert reminders over the bridge.
#include "pont/arguments.h"
#include "socle/formats.h"
#include "socle/journal_gestes.h"
#include "socle/pont_socle.h"
#include "socle/rappels_alertes.h"

namespace ambrelune::pont {

namespace {

// Gives one row for each element, in the order of the list, for the functions that work on a whole
// set of rows.
std::vector<socle::Ligne> lignes(const Json& arguments, std::size_t rang) {
  // The `pont::` is needed: the new variable is already in scope in its own initialiser, so a bare
  // `liste` would name the variable and not the function.
  const Json& liste = pont::liste(arguments, rang);
  return {liste.begin(), liste.end()};
}

// The row before the write: an object, or null for a creation.
std::optional<socle::Ligne> avant(const Json& arguments, std::size_t rang) {
  // Null is tested before the type, since a creation is a valid case and not a badly typed
  // argument. Any other non-object goes to attendu with its rank.
  const Json& ligne = argument(arguments, rang);
  if (ligne.is_null()) return std::nullopt;
  if (!ligne.is_object()) attendu(rang, "ligne ou null");
  return ligne;
}

}  // namespace

Groupe exportsDuJournal() {
  using namespace socle;
  return {
      {"COLONNES_DES_GESTES", [](const Json&) -> Json { return COLONNES_DES_GESTES; }},
      {"gestesDeLEcriture",
       [](const Json& a) -> Json { return gestesDeLEcriture(ecriture(a, 0), avant(a, 1)); }},
      {"derniersGestes",
       [](const Json& a) -> Json {
         // Starting from an explicit object makes the answer {} when there is no gesture; a
         // default Json would be null.
         Json derniers = Json::object();
         for (const auto& [colonne, note] : derniersGestes(lignes(a, 0))) {
           // The `utilisateurId` key is present even without a user, with null as its value, so
           // readers find the same two keys under every column.
           derniers[colonne] = {{"utilisateurId", note.utilisateurId ? Json(*note.utilisateurId) : Json()},
                                {"faitLe", note.faitLe}};
         }
         return derniers;
       }},
      {"nomSousUnGeste", [](const Json& a) -> Json { return nomSousUnGeste(texte(a, 0)); }},
      {"JOURS_DU_RAPPEL", [](const Json&) -> Json { return JOURS_DU_RAPPEL; }},
      {"signatureDuRappel", [](const Json& a) -> Json { return signatureDuRappel(texte(a, 0), texte(a, 1)); }},
      {"signaturesRappelees",
       [](const Json& a) -> Json { return signaturesRappelees(lignes(a, 0), texte(a, 1)); }},
      {"motDeLAlerte", [](const Json& a) -> Json { return motDeLAlerte(texte(a, 0), texte(a, 1)); }},
  };
}

}  // namespace ambrelune::pont
