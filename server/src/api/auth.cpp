// /auth: the company's announcement, sign-in, renewal, sign-out and password change.
#include <string>

#include "api/api.h"
#include "api/corps.h"
#include "api/session.h"
#include "comptes/appareils.h"
#include "comptes/appareils_des_comptes.h"
#include "comptes/comptes.h"
#include "comptes/essais.h"
#include "comptes/secrets_des_appareils.h"
#include "socle/comptes.h"
#include "socle/formats.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

// Answers an unparsable number, an empty password, an unknown account, an account without a
// password and a wrong password alike, so the sentence does not tell which of them it was.
constexpr std::string_view CONNEXION_REFUSEE = "Le numéro de téléphone ou le mot de passe n'est pas le bon.";
// Given only once the password has been verified; with a wrong password a deactivated account gets
// CONNEXION_REFUSEE like any other.
constexpr std::string_view COMPTE_DESACTIVE =
    "Ce compte est désactivé. Voyez avec la personne qui gère les comptes de votre société.";
constexpr std::string_view MOT_DE_PASSE_ACTUEL_FAUX = "Le mot de passe actuel n'est pas le bon.";
// The device's id is known with another secret: the page draws a new identity and signs in as a new device.
constexpr std::string_view APPAREIL_NON_RECONNU =
    "Le serveur ne reconnaît pas cet appareil : il se présentera comme un nouvel appareil. "
    "Connectez-vous de nouveau.";

// Builds the 429 answer shared by sign-in and password change. The wait is rounded up so that the
// announced delay is never too short: 61 seconds reads "2 minutes", 60 seconds "1 minute".
Reponse tropDEssais(const Attente& attente) {
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(attente.duree).count();
  const std::string_view depuis =
      attente.compteur.portee == Compteur::Portee::adresse ? "depuis ce réseau" : "pour ce numéro";
  return reponseErreur(429, "Trop d'essais manqués " + std::string(depuis) + " : réessayez dans " +
                                std::to_string(minutes) + (minutes > 1 ? " minutes." : " minute."));
}

// `empreinte` is the stored password hash, absent when the account has no password; such an
// account can be found but not signed in to.
struct Compte {
  std::string utilisateurId;
  std::optional<std::string> empreinte;
};

// The LEFT JOIN keeps an account that has no row in `serveur_mots_de_passe`; an inner join would
// make it look like an unknown number.
std::optional<Compte> compteDuTelephone(Connexion& c, std::string_view telephone) {
  Instruction lecture(c,
                      "SELECT u.id, m.empreinte FROM utilisateurs u "
                      "LEFT JOIN serveur_mots_de_passe m ON m.utilisateur_id = u.id WHERE u.telephone = ? LIMIT 1");
  lecture.lier(1, telephone);
  if (!lecture.avancer()) return std::nullopt;
  return Compte{*lecture.texte(0), lecture.texte(1)};
}

// A sign-in try, counted before the slow check (see essais.h), with the account it is made on.
struct EssaiDeConnexion {
  std::vector<EssaiCompte> essai;
  std::optional<Compte> compte;
};

// Looks up the account, chooses the counters and counts the try in one write transaction, which
// ends before the slow password check. The counted entries are handed back so that `connexion` can
// withdraw them after a good password.
std::variant<EssaiDeConnexion, Reponse> compterLaConnexion(BaseSociete& base, std::string_view telephone,
                                                           const AppareilAnnonce& appareil, const Requete& requete,
                                                           Instant maintenant) {
  return base.ecrire([&](Connexion& c) -> std::variant<EssaiDeConnexion, Reponse> {
    auto compte = compteDuTelephone(c, telephone);
    std::vector<Compteur> compteurs;
    // A device bound to this account, with the right secret, is counted on its own counter alone,
    // so failures made elsewhere on the same number do not block it. Any other device falls under
    // the shared counters: three when the request has an address, two when it is empty.
    if (compte && appareilLieAuCompte(c, compte->utilisateurId, appareil.id, appareil.secret)) {
      compteurs.push_back(compteurDeLAppareil(telephone, appareil.id));
    } else {
      compteurs = {compteurDuTelephone(telephone, requete.adresse), compteurDuCompte(telephone)};
      if (!requete.adresse.empty()) compteurs.push_back(compteurDeLAdresse(requete.adresse));
    }
    auto essai = compterLEssai(c, compteurs, maintenant);
    if (const auto* attente = std::get_if<Attente>(&essai)) return tropDEssais(*attente);
    return EssaiDeConnexion{std::get<std::vector<EssaiCompte>>(std::move(essai)), std::move(compte)};
  });
}

std::optional<std::string> empreinteDe(Connexion& c, std::string_view utilisateurId) {
  Instruction lecture(c, "SELECT empreinte FROM serveur_mots_de_passe WHERE utilisateur_id = ?");
  lecture.lier(1, utilisateurId);
  if (!lecture.avancer()) return std::nullopt;
  return lecture.texte(0);
}

// Needs no session, so it gives out only the company's name and modules.
Reponse abonne(BaseSociete& base) {
  const Json ligne = base.lire([](Connexion& c) { return abonneDuFichier(c); });
  return reponseJson(200, {{"nom", colonne(ligne, "nom")}, {"modules", modulesDeLAbonne(ligne)}});
}

// Works in three stages: count the try in a first transaction, verify the password outside any
// transaction so that the slow hash does not hold the writer, then open the session in a second
// one. A wrong password returns before the second stage, which leaves the try counted.
Reponse connexion(Services& s, const Requete& requete, BaseSociete& base) {
  const auto corps = corpsEnObjet(requete);
  if (!corps) return reponseErreur(400, CORPS_ILLISIBLE);
  const auto texteDuTelephone = texteDuCorps(*corps, "telephone");
  const auto motDePasse = texteDuCorps(*corps, "motDePasse");
  const auto appareil = lireAppareilAnnonce(colonne(*corps, "appareil"));
  if (!texteDuTelephone || !motDePasse || !appareil) return reponseErreur(400, CORPS_ILLISIBLE);
  const auto telephone = socle::telephoneDepuisTexte(*texteDuTelephone);
  // Nothing has been counted or hashed yet at this point, so such input uses up no try.
  if (!telephone || motDePasse->empty()) return reponseErreur(401, CONNEXION_REFUSEE);

  const Instant maintenant = s.horloge.maintenant();
  auto tentative = compterLaConnexion(base, *telephone, *appareil, requete, maintenant);
  if (auto* refus = std::get_if<Reponse>(&tentative)) return std::move(*refus);
  const EssaiDeConnexion& essai = std::get<EssaiDeConnexion>(tentative);
  const std::optional<Compte>& compte = essai.compte;
  bool bon = false;
  if (compte && compte->empreinte) {
    bon = s.motsDePasse.verifier(*compte->empreinte, *motDePasse);
  } else {
    // An unknown number or an account without a password still goes through a check, whose result
    // is not used: `bon` stays false.
    s.motsDePasse.verifierPourRien(*motDePasse);
  }
  if (!bon) return reponseErreur(401, CONNEXION_REFUSEE);

  return base.ecrire([&](Connexion& c) {
    // The password was right, so the try is withdrawn before the checks below, which may still
    // refuse for other reasons.
    retirerLEssai(c, essai.essai);
    const std::string instant = enTexteIso(maintenant);
    // The row is read afresh because the account may have been deleted or deactivated while the
    // password was being verified.
    const auto utilisateur = lireLigne(c, "utilisateurs", compte->utilisateurId);
    if (!utilisateur) return reponseErreur(401, CONNEXION_REFUSEE);
    if (!drapeau(*utilisateur, "actif")) return reponseErreur(403, COMPTE_DESACTIVE);
    // Must come before the binding and the session: a device whose id is known with another secret
    // may get neither.
    if (!reconnaitreLAppareil(c, appareil->id, appareil->secret, instant)) {
      return reponseErreur(409, APPAREIL_NON_RECONNU, "appareil");
    }
    // From here on, tries from this device on this account take the device counter in
    // `compterLaConnexion`.
    lierAuCompte(c, compte->utilisateurId, appareil->id, instant);
    // Written once; later sign-ins keep the first date.
    if (colonne(*utilisateur, "premiere_connexion_le").is_null()) {
      modifierLigne(c, "utilisateurs", compte->utilisateurId, {{"premiere_connexion_le", instant}}, instant);
    }
    const Json ligneAbonne = abonneDuFichier(c);
    const Json ligneAppareil =
        noterLaConnexion(c, *appareil, ligneAbonne, compte->utilisateurId, requete.version, instant);
    const JetonRemis jeton = ouvrirSession(c, compte->utilisateurId, appareil->id, maintenant);
    // The account is read again so that the answer reflects the row after the change above; it was
    // found earlier in this same transaction.
    return reponseJson(200, sessionEnJson(ligneAbonne, *lireLigne(c, "utilisateurs", compte->utilisateurId),
                                          ligneAppareil, jeton));
  });
}

// Keeps the caller's token and only moves its expiry. A temporary password is not admitted here,
// so such a session gets 403 instead of a renewal.
Reponse renouveler(Services& s, const Requete& requete, BaseSociete& base) {
  const Instant maintenant = s.horloge.maintenant();
  return pourLAppelant(base, requete, maintenant, [&](Connexion& c, const Appelant& appelant) {
    const auto appareil = noterLeRetour(c, appelant.session.appareilId, requete.version, enTexteIso(maintenant));
    if (!appareil) return reponseErreur(401, SESSION_TERMINEE);
    const JetonRemis jeton{appelant.jeton, prolongerSession(c, appelant.session, maintenant)};
    return reponseJson(200, sessionEnJson(abonneDuFichier(c), appelant.utilisateur, *appareil, jeton));
  });
}

// Admits a temporary password, so that a person who has not chosen their own can still sign out.
Reponse deconnexion(Services& s, const Requete& requete, BaseSociete& base) {
  return pourLAppelant(
      base, requete, s.horloge.maintenant(),
      [](Connexion& c, const Appelant& appelant) {
        fermerSession(c, appelant.session);
        return reponseSansContenu();
      },
      MotDePasseProvisoire::admis);
}

// Authenticates before reading the body, so a bad token gets 401 whatever was sent. The old
// password is then verified and the new one hashed outside any transaction, and `pourLAppelant`
// authenticates again before anything is replaced.
Reponse changerMotDePasse(Services& s, const Requete& requete, BaseSociete& base) {
  const Instant maintenant = s.horloge.maintenant();
  auto authentifie = base.lire(
      [&](Connexion& c) { return authentifier(c, requete, maintenant, MotDePasseProvisoire::admis); });
  if (auto* refus = std::get_if<Reponse>(&authentifie)) return std::move(*refus);
  const Appelant& appelant = std::get<Appelant>(authentifie);
  const auto corps = corpsEnObjet(requete);
  const auto ancien = corps ? texteDuCorps(*corps, "ancien") : std::nullopt;
  const auto nouveau = corps ? texteDuCorps(*corps, "nouveau") : std::nullopt;
  if (!ancien || !nouveau) return reponseErreur(400, CORPS_ILLISIBLE);
  // The body carries the new password once, so it fills both of the last two arguments.
  if (const auto defaut = socle::defautDuNouveauMotDePasse(*ancien, *nouveau, *nouveau)) {
    return reponseErreur(422, defaut->message, defaut->champ);
  }

  const std::string telephone = colonne(appelant.utilisateur, "telephone").get<std::string>();
  // The session's device is bound to the account: its tries are counted apart from everyone else's.
  const auto essai = base.ecrire([&](Connexion& c) {
    return compterLEssai(c, {compteurDeLAppareil(telephone, appelant.session.appareilId)}, maintenant);
  });
  if (const auto* attente = std::get_if<Attente>(&essai)) return tropDEssais(*attente);
  const auto empreinte = base.lire([&](Connexion& c) { return empreinteDe(c, appelant.session.utilisateurId); });
  // Returning here leaves the try counted; it is withdrawn only in the final transaction.
  if (!empreinte || !s.motsDePasse.verifier(*empreinte, *ancien)) {
    return reponseErreur(422, MOT_DE_PASSE_ACTUEL_FAUX, "actuel");
  }
  const std::string nouvelleEmpreinte = s.motsDePasse.empreinte(*nouveau);

  // If the session ended or the account was deactivated during the hashing, this answers 401 and
  // the old hash stays in place.
  return pourLAppelant(
      base, requete, maintenant,
      [&](Connexion& c, const Appelant& present) {
        retirerLEssai(c, std::get<std::vector<EssaiCompte>>(essai));
        const std::string instant = enTexteIso(maintenant);
        remplacerLEmpreinte(c, present.session.utilisateurId, nouvelleEmpreinte, instant);
        // Clearing the flag is what reopens the calls that `authentifier` refuses with
        // MOT_DE_PASSE_A_CHANGER.
        if (drapeau(present.utilisateur, "mot_de_passe_provisoire")) {
          modifierLigne(c, "utilisateurs", present.session.utilisateurId, {{"mot_de_passe_provisoire", 0}}, instant);
        }
        fermerLesSessionsDe(c, present.session.utilisateurId, present.session.empreinte);
        return reponseSansContenu();
      },
      MotDePasseProvisoire::admis);
}

}  // namespace

// The handlers hold `s` by reference, so it must outlive the routes. The trailing `true` is set on
// the two routes that verify or hash a password.
std::vector<Route> routesAuth(Services& s) {
  return {
      {"GET", "/api/auth/abonne", [](const Requete&, BaseSociete& base) { return abonne(base); }},
      {"POST", "/api/auth/connexion", [&s](const Requete& r, BaseSociete& base) { return connexion(s, r, base); },
       true},
      {"GET", "/api/auth/session", [&s](const Requete& r, BaseSociete& base) { return renouveler(s, r, base); }},
      {"POST", "/api/auth/deconnexion", [&s](const Requete& r, BaseSociete& base) { return deconnexion(s, r, base); }},
      {"POST", "/api/auth/mot-de-passe",
       [&s](const Requete& r, BaseSociete& base) { return changerMotDePasse(s, r, base); }, true},
  };
}

}  // namespace ambrelune::serveur
