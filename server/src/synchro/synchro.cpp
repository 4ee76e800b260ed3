// The sync service: POST /api/sync/jeton hands a session a short-lived download credential (and keeps
// what the issuing desk says of its last note); GET /synchro/flux opens the download stream with it.
#include "api/api.h"
#include "api/corps.h"
#include "api/session.h"
#include "emetteur/dernier_bon.h"
#include "socle/valeurs.h"
#include "synchro/flux.h"
#include "synchro/jetons_de_synchro.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view JETON_PERIME = "Ce jeton de synchronisation n'est plus valable : demandez-en un autre.";
constexpr std::string_view POSITION_ILLISIBLE = "La position demandée dans le flux n'est pas lisible.";
constexpr std::string_view FLUX_COMPLETS =
    "Le serveur a déjà trop de synchronisations ouvertes : réessayez dans un moment.";

// One instant serves the session check, the date kept with the last note and the credential, so
// the three agree. The device is taken from the caller's session, not from the body.
Reponse donnerUnJeton(Services& s, const Requete& requete, BaseSociete& base) {
  const Instant maintenant = s.horloge.maintenant();
  return pourLAppelant(base, requete, maintenant, [&](Connexion& c, const Appelant& appelant) {
    const auto corps = corpsEnObjet(requete);
    const LectureDuDernierBon dernierBon =
        corps ? lireDernierBon(socle::valeurDe(*corps, "dernierBon")) : LectureDuDernierBon{};
    if (!dernierBon.lisible) return reponseErreur(400, CORPS_ILLISIBLE);
    // Comes after the body's check, so a 400 leaves the last note unkept and issues no credential.
    garderLeDernierBon(c, appelant.session.appareilId, dernierBon.bon, enTexteIso(maintenant));
    return reponseJson(200, {{"jeton", emettreJetonDeSynchro(c, appelant.session, maintenant)}});
  });
}

Reponse ouvrirLeFlux(Services& s, const Requete& requete, BaseSociete& base) {
  const auto valeurs = valeursDuParametre(requete, localdb::protocole::PARAMETRE_DEPUIS);
  std::optional<Position> depuis;
  // A repeated parameter is refused rather than one value being picked. With no parameter,
  // `depuis` stays empty and the stream receives it so.
  if (valeurs.size() > 1) return reponseErreur(400, POSITION_ILLISIBLE);
  // The assignment inside the condition is meant: it fills `depuis` and tests the result at once.
  if (valeurs.size() == 1 && !(depuis = lirePosition(valeurs.front()))) return reponseErreur(400, POSITION_ILLISIBLE);

  const Instant maintenant = s.horloge.maintenant();
  // A request without authorization skips the read and ends in the same 401 as a credential that
  // is not found.
  auto session =
      requete.autorisation
          ? base.lire([&](Connexion& c) { return sessionDuJetonDeSynchro(c, *requete.autorisation, maintenant); })
          : std::nullopt;
  if (!session) return reponseErreur(401, JETON_PERIME);
  // Taken after the credential is checked, so a refused caller occupies no place. It reads the
  // session's ids, so it must stay ahead of the move of `*session` below.
  auto place = s.diffusion->prendrePlace(&base, session->appareilId, session->utilisateurId);
  if (!place) return reponseErreur(503, FLUX_COMPLETS);
  Reponse reponse;
  reponse.typeDeContenu = "application/x-ndjson";
  reponse.suite = std::make_shared<Flux>(base, s.horloge, std::move(place), s.diffusion, std::move(*session), depuis);
  return reponse;
}

}  // namespace

// The handlers hold `s` by reference, so the services must outlive the routes.
std::vector<Route> routesSynchro(Services& s) {
  return {
      {"POST", std::string(localdb::protocole::CHEMIN_DU_JETON),
       [&s](const Requete& r, BaseSociete& base) { return donnerUnJeton(s, r, base); }},
      {"GET", std::string(localdb::protocole::CHEMIN_DU_FLUX),
       [&s](const Requete& r, BaseSociete& base) { return ouvrirLeFlux(s, r, base); }},
  };
}

}  // namespace ambrelune::serveur
