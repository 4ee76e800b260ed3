// /utilisateurs: the account gestures of the users card and the new-user screen. Only a person whose
// profile holds the gesture `comptes` makes them, on the accounts of the company, never on their own;
// so the company always keeps one active person who manages accounts (the caller). Each answers 204;
// the rows changed come down to the devices through the sync stream.
#include <optional>
#include <string>
#include <variant>

#include "api/api.h"
#include "api/corps.h"
#include "api/session.h"
#include "comptes/comptes.h"
#include "comptes/essais.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "socle/uuid.h"
#include "socle/verification_des_droits.h"
#include "stockage/journal_gestes.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view CREER = "/api/utilisateurs";
constexpr std::string_view PROFIL = "/api/utilisateurs/{id}/profil";
constexpr std::string_view DESACTIVER = "/api/utilisateurs/{id}/desactiver";
constexpr std::string_view REACTIVER = "/api/utilisateurs/{id}/reactiver";
constexpr std::string_view SUPPRIMER = "/api/utilisateurs/{id}/supprimer";
constexpr std::string_view MOT_DE_PASSE_PROVISOIRE = "/api/utilisateurs/{id}/mot-de-passe-provisoire";

constexpr std::string_view COMPTE_INCONNU = "Ce compte n'existe pas dans votre société.";
constexpr std::string_view SON_PROPRE_COMPTE =
    "Ce geste ne se fait pas sur votre propre compte : voyez avec une autre personne qui gère les comptes.";
constexpr std::string_view TELEPHONE_PRIS = "Ce numéro de téléphone est déjà celui d'un autre compte.";
constexpr std::string_view CHOISISSEZ_LE_PROFIL = "Choisissez son profil.";
constexpr std::string_view PROFIL_ABSENT =
    "Ce profil n'est pas arrivé au serveur : attendez que vos saisies partent, puis réessayez.";
constexpr std::string_view DEJA_CONNECTE = "Ce compte s'est déjà connecté : il ne se supprime pas, il se désactive.";

Reponse refusDeSaisie(const socle::DefautDeSaisie& defaut) { return reponseErreur(422, defaut.message, defaut.champ); }

// The caller when its profile holds the gesture `comptes`; a caller without a readable profile manages
// nothing.
std::variant<Appelant, Reponse> gestionnaire(Connexion& c, const Requete& requete, Instant maintenant) {
  auto authentifie = authentifier(c, requete, maintenant);
  if (auto* refus = std::get_if<Reponse>(&authentifie)) return std::move(*refus);
  Appelant& appelant = std::get<Appelant>(authentifie);
  const Json profilId = colonne(appelant.utilisateur, "profil_id");
  const auto profil = profilId.is_string() ? lireLigne(c, "profils", profilId.get<std::string>()) : std::nullopt;
  if (!profil || !socle::aLeGeste(socle::droitsDuProfil(*profil), socle::Geste::comptes)) {
    const socle::Refus refus = socle::refusDuGeste(socle::Geste::comptes);
    return reponseErreur(403, refus.message);
  }
  return std::move(appelant);
}

// A profile of the caller's company, by the id the body gives.
std::variant<Json, Reponse> profilDemande(Connexion& c, const Appelant& appelant, const std::string& profilId) {
  if (profilId.empty()) return reponseErreur(422, CHOISISSEZ_LE_PROFIL, "profilId");
  auto profil = socle::estUnUuid(profilId) ? lireLigne(c, "profils", profilId) : std::nullopt;
  if (!profil || colonne(*profil, "abonne_id") != colonne(appelant.utilisateur, "abonne_id")) {
    return reponseErreur(422, PROFIL_ABSENT, "profilId");
  }
  return std::move(*profil);
}

// Runs `verifier(Connexion&)`, which answers what the gesture acts on or a refusal, on a read
// connection, so that refused requests never queue for the writer; then `preparer()` (a slow hash), which
// may refuse too; then, in one write transaction, `verifier` again and `agir(Connexion&, what it acts
// on)`, and answers what that answers.
template <class Verifier, class Preparer, class Agir>
Reponse enDeuxTemps(BaseSociete& base, Verifier&& verifier, Preparer&& preparer, Agir&& agir) {
  const auto avant = base.lire(verifier);
  if (const auto* refus = std::get_if<Reponse>(&avant)) return *refus;
  if (const std::optional<Reponse> refus = preparer()) return *refus;
  return base.ecrire([&](Connexion& c) {
    const auto verifie = verifier(c);
    if (const auto* refus = std::get_if<Reponse>(&verifie)) return *refus;
    return agir(c, std::get<0>(verifie));
  });
}

constexpr auto SANS_PREPARATION = [] { return std::optional<Reponse>(); };

// What an account gesture acts on: the manager calling and another account of its company.
struct Acteurs {
  Appelant appelant;
  Json compte;
};

std::variant<Acteurs, Reponse> acteurs(Connexion& c, const Requete& requete, Instant maintenant,
                                       std::string_view compteId) {
  auto appelant = gestionnaire(c, requete, maintenant);
  if (auto* refus = std::get_if<Reponse>(&appelant)) return *refus;
  Appelant& present = std::get<Appelant>(appelant);
  auto compte = lireLigne(c, "utilisateurs", compteId);
  if (!compte || colonne(*compte, "abonne_id") != colonne(present.utilisateur, "abonne_id")) {
    return reponseErreur(404, COMPTE_INCONNU);
  }
  if (compteId == present.session.utilisateurId) return reponseErreur(403, SON_PROPRE_COMPTE);
  return Acteurs{std::move(present), std::move(*compte)};
}

// A gesture on the account whose id (a UUID) the path gives at PARAMETRE of `modele`.
template <class Preparer, class Agir>
Reponse surUnAutreCompte(BaseSociete& base, const Requete& requete, std::string_view modele, Instant maintenant,
                         Preparer&& preparer, Agir&& agir) {
  std::string_view compteId;
  if (!correspond(modele, requete.chemin, &compteId) || !socle::estUnUuid(compteId)) {
    return reponseErreur(404, ADRESSE_INCONNUE);
  }
  return enDeuxTemps(
      base, [&](Connexion& c) { return acteurs(c, requete, maintenant, compteId); }, preparer, agir);
}

std::string idDe(const Json& ligne) { return colonne(ligne, "id").get<std::string>(); }

// `actif` of the account, noted in the gesture journal under the caller's name; the account's sessions
// close when it is deactivated. Nothing changes when the account already is so.
Reponse changerActif(Services& s, const Requete& requete, BaseSociete& base, std::string_view modele, bool actif) {
  const Instant maintenant = s.horloge.maintenant();
  return surUnAutreCompte(base, requete, modele, maintenant, SANS_PREPARATION, [&](Connexion& c, const Acteurs& a) {
    if (drapeau(a.compte, "actif") == actif) return reponseSansContenu();
    const std::string instant = enTexteIso(maintenant);
    const std::string id = idDe(a.compte);
    modifierLigne(c, "utilisateurs", id, {{"actif", actif ? 1 : 0}}, instant);
    noterLesGestes(c, colonne(a.compte, "abonne_id").get<std::string>(), a.appelant.session.utilisateurId,
                   "utilisateurs", id, {"actif"}, instant);
    if (!actif) fermerLesSessionsDe(c, id);
    return reponseSansContenu();
  });
}

Reponse desactiver(Services& s, const Requete& requete, BaseSociete& base) {
  return changerActif(s, requete, base, DESACTIVER, false);
}

Reponse reactiver(Services& s, const Requete& requete, BaseSociete& base) {
  return changerActif(s, requete, base, REACTIVER, true);
}

Reponse changerDeProfil(Services& s, const Requete& requete, BaseSociete& base) {
  const auto profilId = texteDuCorps(requete, "profilId");
  if (!profilId) return reponseErreur(400, CORPS_ILLISIBLE);
  const Instant maintenant = s.horloge.maintenant();
  return surUnAutreCompte(base, requete, PROFIL, maintenant, SANS_PREPARATION, [&](Connexion& c, const Acteurs& a) {
    const auto profil = profilDemande(c, a.appelant, *profilId);
    if (const auto* refus = std::get_if<Reponse>(&profil)) return *refus;
    const Json& ligne = std::get<Json>(profil);
    modifierLigne(c, "utilisateurs", idDe(a.compte), {{"profil_id", *profilId}, {"role", colonne(ligne, "nom")}},
                  enTexteIso(maintenant));
    return reponseSansContenu();
  });
}

Reponse supprimer(Services& s, const Requete& requete, BaseSociete& base) {
  const Instant maintenant = s.horloge.maintenant();
  return surUnAutreCompte(base, requete, SUPPRIMER, maintenant, SANS_PREPARATION, [&](Connexion& c, const Acteurs& a) {
    if (!socle::compteSupprimable(a.compte)) return reponseErreur(422, DEJA_CONNECTE);
    supprimerCompte(c, idDe(a.compte));
    return reponseSansContenu();
  });
}

// The new password is hashed between the two checks, out of any transaction.
Reponse motDePasseProvisoire(Services& s, const Requete& requete, BaseSociete& base) {
  const auto motDePasse = texteDuCorps(requete, "motDePasse");
  if (!motDePasse) return reponseErreur(400, CORPS_ILLISIBLE);
  const Instant maintenant = s.horloge.maintenant();
  std::string empreinte;
  const auto preparer = [&]() -> std::optional<Reponse> {
    if (const auto defaut = defautDuMotDePasseDonne(*motDePasse)) return refusDeSaisie(*defaut);
    empreinte = s.motsDePasse.empreinte(*motDePasse);
    return std::nullopt;
  };
  const auto agir = [&](Connexion& c, const Acteurs& a) {
    const std::string instant = enTexteIso(maintenant);
    const std::string id = idDe(a.compte);
    remplacerLEmpreinte(c, id, empreinte, instant);
    modifierLigne(c, "utilisateurs", id, {{"mot_de_passe_provisoire", 1}}, instant);
    fermerLesSessionsDe(c, id);
    oublierLesEchecsDuTelephone(c, colonne(a.compte, "telephone").get<std::string>());
    return reponseSansContenu();
  };
  return surUnAutreCompte(base, requete, MOT_DE_PASSE_PROVISOIRE, maintenant, preparer, agir);
}

struct NouvelUtilisateur {
  std::string nom;
  std::string telephone;
  std::string profilId;
  std::string motDePasse;
};

struct Creation {
  Appelant appelant;
  std::string telephone;  // nine digits
  Json profil;
};

// In the order of the new-user form, then the profile and the telephone as the server holds them.
std::variant<Creation, Reponse> verifierLaCreation(Connexion& c, const Requete& requete, Instant maintenant,
                                                   const NouvelUtilisateur& nouvel) {
  auto appelant = gestionnaire(c, requete, maintenant);
  if (auto* refus = std::get_if<Reponse>(&appelant)) return *refus;
  if (const auto defaut = defautDuNouveauCompte(nouvel.nom, nouvel.telephone, nouvel.motDePasse)) {
    return refusDeSaisie(*defaut);
  }
  auto profil = profilDemande(c, std::get<Appelant>(appelant), nouvel.profilId);
  if (auto* refus = std::get_if<Reponse>(&profil)) return *refus;
  std::string telephone = *socle::telephoneDepuisTexte(nouvel.telephone);
  if (telephonePris(c, telephone)) return reponseErreur(409, TELEPHONE_PRIS, "telephone");
  return Creation{std::move(std::get<Appelant>(appelant)), std::move(telephone), std::move(std::get<Json>(profil))};
}

Reponse creer(Services& s, const Requete& requete, BaseSociete& base) {
  const auto corps = corpsEnObjet(requete);
  if (!corps) return reponseErreur(400, CORPS_ILLISIBLE);
  auto nom = texteDuCorps(*corps, "nom");
  auto telephone = texteDuCorps(*corps, "telephone");
  auto profilId = texteDuCorps(*corps, "profilId");
  auto motDePasse = texteDuCorps(*corps, "motDePasse");
  if (!nom || !telephone || !profilId || !motDePasse) return reponseErreur(400, CORPS_ILLISIBLE);
  const NouvelUtilisateur nouvel{std::move(*nom), std::move(*telephone), std::move(*profilId), std::move(*motDePasse)};
  const Instant maintenant = s.horloge.maintenant();
  std::string empreinte;
  return enDeuxTemps(
      base, [&](Connexion& c) { return verifierLaCreation(c, requete, maintenant, nouvel); },
      [&] {
        empreinte = s.motsDePasse.empreinte(nouvel.motDePasse);
        return std::optional<Reponse>();
      },
      [&](Connexion& c, const Creation& creation) {
        const Json& profil = creation.profil;
        creerCompte(c, colonne(creation.appelant.utilisateur, "abonne_id").get<std::string>(),
                    {std::string(socle::unicode::rogner(nouvel.nom)), creation.telephone, idDe(profil),
                     colonne(profil, "nom").get<std::string>(), false, true, empreinte},
                    enTexteIso(maintenant));
        return reponseSansContenu();
      });
}

}  // namespace

std::vector<Route> routesUtilisateurs(Services& s) {
  const auto route = [&s](std::string_view chemin, auto traiter, bool hache = false) {
    return Route{"POST", std::string(chemin),
                 [&s, traiter](const Requete& r, BaseSociete& base) { return traiter(s, r, base); }, hache};
  };
  return {
      route(CREER, creer, true),
      route(PROFIL, changerDeProfil),
      route(DESACTIVER, desactiver),
      route(REACTIVER, reactiver),
      route(SUPPRIMER, supprimer),
      route(MOT_DE_PASSE_PROVISOIRE, motDePasseProvisoire, true),
  };
}

}  // namespace ambrelune::serveur
