/*
 * Checks the device part of a sign-in body, then writes what a sign-in or a renewal tells about
 * that device into its row. The JSON is either turned into a typed value or refused whole. Both
 * writers gather the columns to change, add the version only when it parses, and read the row back
 * so that the caller gets the stored state. A sign-in creates a missing row; a renewal does not.
 */
#include "comptes/appareils.h"

#include "comptes/secrets_des_appareils.h"
#include "socle/unicode.h"
#include "socle/uuid.h"
#include "socle/versions.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

constexpr std::size_t NOM_MAX = 100;

// The version a device states, kept when it reads as one.
std::optional<std::string> versionLisible(const std::optional<std::string>& version) {
  if (!version || !socle::lireUneVersion(*version)) return std::nullopt;
  return version;
}

bool unEmetteurExiste(Connexion& connexion) {
  Instruction lecture(connexion, "SELECT 1 FROM appareils WHERE emetteur = 1 LIMIT 1");
  return lecture.avancer();
}

}  // namespace

std::optional<AppareilAnnonce> lireAppareilAnnonce(const Json& appareil) {
  if (!appareil.is_object()) return std::nullopt;
  const Json& id = appareil.value("id", Json());
  const Json& nom = appareil.value("nom", Json());
  const Json& genre = appareil.value("genre", Json());
  const Json& secret = appareil.value("secret", Json());
  // The type test comes first in each of these checks: get_ref throws on a value that is not a
  // string, and an absent key reads as null.
  if (!id.is_string() || !socle::estUnUuid(id.get_ref<const std::string&>())) return std::nullopt;
  if (!nom.is_string() || nom.get_ref<const std::string&>().empty() ||
      socle::unicode::longueur(nom.get_ref<const std::string&>()) > NOM_MAX) {
    return std::nullopt;
  }
  if (genre != "poste" && genre != "telephone") return std::nullopt;
  if (!secret.is_string() || !secretLisible(secret.get_ref<const std::string&>())) return std::nullopt;
  return AppareilAnnonce{id.get<std::string>(), nom.get<std::string>(), genre.get<std::string>(),
                         secret.get<std::string>()};
}

Json noterLaConnexion(Connexion& connexion, const AppareilAnnonce& appareil, const Json& abonne,
                      std::string_view utilisateurId, const std::optional<std::string>& version,
                      std::string_view instant) {
  Json colonnes{{"utilisateur_id", utilisateurId}, {"vu_le", instant}};
  if (const auto lisible = versionLisible(version)) colonnes["version_application"] = *lisible;
  const auto avant = lireLigne(connexion, "appareils", appareil.id);
  // A known device is judged by its stored kind: a row that says telephone cannot become the
  // issuing desk because the body now says poste.
  const Json genre = avant ? colonne(*avant, "genre") : Json(appareil.genre);
  // The query runs last, only when kind and module already allow it. If this device is itself the
  // issuing desk, the query finds it, the flag is left out of the update and its 1 stays.
  const bool emetteur = genre == "poste" && drapeau(abonne, "module_marketeur") && !unEmetteurExiste(connexion);
  if (emetteur) colonnes["emetteur"] = 1;
  if (avant) {
    modifierLigne(connexion, "appareils", appareil.id, colonnes, instant);
  } else {
    Json ligne{{"id", appareil.id}, {"abonne_id", abonne["id"]}, {"nom", appareil.nom}, {"genre", appareil.genre},
               {"emetteur", emetteur ? 1 : 0}};
    ligne.update(colonnes);
    creerLigne(connexion, "appareils", ligne, instant);
  }
  return *lireLigne(connexion, "appareils", appareil.id);
}

std::optional<Json> noterLeRetour(Connexion& connexion, std::string_view appareilId,
                                  const std::optional<std::string>& version, std::string_view instant) {
  Json colonnes{{"vu_le", instant}};
  if (const auto lisible = versionLisible(version)) colonnes["version_application"] = *lisible;
  if (!modifierLigne(connexion, "appareils", appareilId, colonnes, instant)) return std::nullopt;
  return lireLigne(connexion, "appareils", appareilId);
}

}  // namespace ambrelune::serveur
