/*
 * Decides who is calling and shapes what a signed-in device receives. `authentifier` goes from the
 * header to the token, its session and then the active account, reading the database on the
 * connection it is given, so the same check can run in a read or inside a write transaction. The
 * JSON builders work from rows already read and touch no database.
 */
#include "api/session.h"

#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

Json modulesDeLAbonne(const Json& abonne) {
  return {{"marketeur", drapeau(abonne, "module_marketeur")},
          {"transport", drapeau(abonne, "module_transport")},
          {"station", drapeau(abonne, "module_station")}};
}

Json sessionEnJson(const Json& abonne, const Json& utilisateur, const Json& appareil, const JetonRemis& jeton) {
  return Json{
      {"jeton", jeton.jeton},
      {"expireLe", enTexteIso(jeton.expireLe)},
      {"utilisateur",
       {{"id", colonne(utilisateur, "id")},
        {"nom", colonne(utilisateur, "nom")},
        {"telephone", colonne(utilisateur, "telephone")},
        {"role", colonne(utilisateur, "role")},
        {"administrateur", drapeau(utilisateur, "administrateur")},
        {"motDePasseProvisoire", drapeau(utilisateur, "mot_de_passe_provisoire")}}},
      {"abonne",
       {{"id", colonne(abonne, "id")},
        {"nom", colonne(abonne, "nom")},
        {"nomCourt", colonne(abonne, "nom_court")},
        {"sousDomaine", colonne(abonne, "sous_domaine")},
        {"ville", colonne(abonne, "ville")},
        {"modules", modulesDeLAbonne(abonne)}}},
      {"appareil",
       {{"id", colonne(appareil, "id")},
        {"nom", colonne(appareil, "nom")},
        {"genre", colonne(appareil, "genre")},
        {"emetteur", drapeau(appareil, "emetteur")}}},
  };
}

// A deleted account and a deactivated one both give none, so existing sessions stop working as
// soon as `actif` is cleared.
std::optional<Json> compteActif(Connexion& connexion, const SessionDuJeton& session) {
  auto utilisateur = lireLigne(connexion, "utilisateurs", session.utilisateurId);
  if (!utilisateur || !drapeau(*utilisateur, "actif")) return std::nullopt;
  return utilisateur;
}

std::variant<Appelant, Reponse> authentifier(Connexion& connexion, const Requete& requete, Instant maintenant,
                                             MotDePasseProvisoire provisoire) {
  // Each step runs only if the one before gave a value, so a missing header, an unknown token and
  // an inactive account all end in the same 401.
  const auto jeton = requete.autorisation ? jetonDeLEntete(*requete.autorisation) : std::nullopt;
  auto session = jeton ? sessionDuJeton(connexion, *jeton, maintenant) : std::nullopt;
  auto utilisateur = session ? compteActif(connexion, *session) : std::nullopt;
  if (!utilisateur) return reponseErreur(401, SESSION_TERMINEE);
  if (provisoire == MotDePasseProvisoire::refuse && drapeau(*utilisateur, "mot_de_passe_provisoire")) {
    return reponseErreur(403, MOT_DE_PASSE_A_CHANGER);
  }
  // Dereferencing is sound here: an account was found only because there was a session, and a
  // session only because there was a token.
  return Appelant{*jeton, std::move(*session), std::move(*utilisateur)};
}

Json abonneDuFichier(Connexion& connexion) {
  Instruction lecture(connexion, "SELECT * FROM abonnes LIMIT 1");
  // A company file without this row is an error to throw, not a case callers must handle.
  if (!lecture.avancer()) throw ErreurSqlite("le fichier de la société n'a pas sa ligne abonnes");
  return lecture.ligne();
}

}  // namespace ambrelune::serveur
