/*
 * Writes one row per call, with all the changed columns serialised together in `colonnes`. Going
 * through `creerLigne`, the row takes its own version and must respect the catalogue's names and
 * bounds, or the call throws.
 */
#include "stockage/journal_gestes.h"

#include "hasard.h"
#include "pont/appel.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

void noterLesGestes(Connexion& connexion, std::string_view abonneId, const std::optional<std::string>& utilisateurId,
                    std::string_view table, std::string_view ligneId, const std::vector<std::string>& colonnes,
                    std::string_view instant) {
  creerLigne(connexion, "journal_gestes",
             {{"id", nouvelUuid()},
              {"abonne_id", abonneId},
              {"utilisateur_id", utilisateurId ? Json(*utilisateurId) : Json()},
              {"table_cible", table},
              {"ligne_id", ligneId},
              {"colonnes", pont::enTexte(Json(colonnes))},
              {"fait_le", instant}},
             instant);
}

}  // namespace ambrelune::serveur
