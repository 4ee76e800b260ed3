// The reference data screen's writes, its months' history and its stations' prices over the bridge.
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/referentiels/gestes_referentiels.h"
#include "marketeur/referentiels/historique_des_mois.h"
#include "marketeur/referentiels/prix_des_stations.h"
#include "pont/arguments.h"
#include "pont/reponses.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// The company's override row, or null for none.
const Json& surchargeOuNulle(const Json& valeur, std::size_t rang) {
  // Null is a valid answer, meaning that the company has no row yet; it later selects a PUT
  // instead of a PATCH. The reference returned is the one received, so it lives no longer than the
  // argument.
  if (!valeur.is_object() && !valeur.is_null()) attendu(rang, "une ligne ou null");
  return valeur;
}

const Json& objetDe(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) attendu(rang, "un objet");
  return valeur;
}

// Reads the list in its order, which is also the order of the writes in the lot.
std::vector<StructureAEcrire> structuresAEcrire(const Json& arguments, std::size_t rang) {
  std::vector<StructureAEcrire> structures;
  for (const Json& s : liste(arguments, rang)) {
    const auto texteDans = [&](const char* cle) {
      if (!s.is_object() || !s.value(cle, Json()).is_string()) attendu(rang, "{structureId, surcharge, colonnes, id}");
      return s[cle].get<std::string>();
    };
    const Json colonnes = s.value("colonnes", Json());
    // The object itself is required, but its amounts are not checked here: a missing one becomes
    // null when the lot is built.
    if (!colonnes.is_object()) attendu(rang, "{structureId, surcharge, colonnes, id}");
    // surchargeOuNulle hands back a reference to the temporary made by s.value, which lives until
    // the end of this statement. The new element copies it in time; keeping that reference in a
    // local variable first would leave it dangling.
    structures.push_back({texteDans("structureId"), surchargeOuNulle(s.value("surcharge", Json()), rang), colonnes,
                          texteDans("id")});
  }
  return structures;
}

}  // namespace

// Each entry reads its arguments by position, counted from 0, calls the function of the same name
// and turns the answer into Json. Changing a position here changes what callers must send.
Groupe exportsDesReferentiels() {
  return {
      {"lotModifierDestination",
       [](const Json& a) -> Json {
         // The id at position 4 is read in both cases, though it is used only when the override at
         // position 1 is null.
         return lotEnJson(lotModifierDestination(texte(a, 0), surchargeOuNulle(argument(a, 1), 1), objetDe(a, 2),
                                                 contexteDe(a, 3), texte(a, 4)));
       }},
      {"lotRevenirALaDestinationNationale",
       [](const Json& a) -> Json { return lotEnJson(lotRevenirALaDestinationNationale(texte(a, 0))); }},
      {"lotModifierStructures",
       [](const Json& a) -> Json { return lotEnJson(lotModifierStructures(structuresAEcrire(a, 0), contexteDe(a, 1))); }},
      {"lotRevenirAuxStructuresNationales",
       [](const Json& a) -> Json { return lotEnJson(lotRevenirAuxStructuresNationales(textes(a, 0))); }},
      {"historiqueDesMois",
       [](const Json& a) -> Json {
         // Starts as an array so that no month answers an empty list, not null.
         Json lignes = Json::array();
         for (const MoisDeLHistorique& m : historiqueDesMois(liste(a, 0), texte(a, 1))) {
           lignes.push_back({{"mois", m.mois}, {"titre", m.titre}, {"detail", m.detail}, {"enVigueur", m.enVigueur}});
         }
         return lignes;
       }},
      {"prixDesStations",
       [](const Json& a) -> Json {
         const Json& noms = argument(a, 2);
         // prixDesStations looks names up with value(), which throws on anything but an object, so
         // null is refused here too.
         if (!noms.is_object()) attendu(2, "{destination: nom}");
         Json lignes = Json::array();
         for (const PrixDeLaStation& p : prixDesStations(liste(a, 0), liste(a, 1), noms, entier(a, 3))) {
           lignes.push_back({{"stationId", p.stationId}, {"clientId", p.clientId}, {"nom", p.nom},
                             {"detail", p.detail}, {"prix", p.prix}});
         }
         return lignes;
       }},
  };
}

}  // namespace ambrelune::pont
