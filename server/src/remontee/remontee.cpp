// /api/sync/remontee: a device's queued lots, replayed and decided one by one, each in its own write
// transaction. A business refusal is an answer like an acceptance (200, `accepte` false): a 4xx would
// leave the lot at the head of the device's queue and block every lot behind it.
#include "api/api.h"
#include "api/corps.h"
#include "api/session.h"
#include "remontee/lots_recus.h"
#include "remontee/rejeu_du_lot.h"
#include "socle/versions.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view VERSION_REFUSEE =
    "Cette version de l'application n'est plus acceptée par le serveur : mettez-la à jour.";

// Who writes, from the session and the server's rows: the company of the file, the account and the
// device of the token, whether the server made that device the issuing desk, and the server's clock.
std::optional<socle::ContexteEcriture> contexteDeLAppelant(Connexion& connexion, const Appelant& appelant,
                                                           const std::string& instant) {
  const auto appareil = lireLigne(connexion, "appareils", appelant.session.appareilId);
  if (!appareil) return std::nullopt;
  return socle::ContexteEcriture{colonne(abonneDuFichier(connexion), "id").get<std::string>(),
                                 appelant.session.utilisateurId, appelant.session.appareilId,
                                 drapeau(*appareil, "emetteur"), instant};
}

Reponse remonter(Services& s, const Requete& requete, BaseSociete& base) {
  const Instant maintenant = s.horloge.maintenant();
  const auto avant = base.lire([&](Connexion& c) { return authentifier(c, requete, maintenant); });
  if (const auto* refus = std::get_if<Reponse>(&avant)) return *refus;
  if (!socle::versionAcceptee(requete.version, socle::VERSION_MINIMALE)) {
    return reponseJson(426, {{"message", VERSION_REFUSEE}, {"versionMinimale", socle::VERSION_MINIMALE}});
  }
  const auto corps = corpsEnObjet(requete);
  const auto remontee = corps ? lireRemontee(*corps) : std::nullopt;
  if (!remontee) return reponseErreur(400, CORPS_ILLISIBLE);

  // Each lot in a transaction of its own, the session checked again inside it: a sign-out between two
  // lots stops the next one. What a device says of its last note is kept with each lot, or alone. A lot
  // whose number the device may not send stops the upload as unreadable, and keeps nothing.
  const std::string instant = enTexteIso(maintenant);
  const auto decider = [&](const LotRecu* lot) {
    return base.ecrire([&](Connexion& c) -> std::variant<bool, Reponse> {
      const auto appelant = authentifier(c, requete, maintenant);
      if (const auto* refus = std::get_if<Reponse>(&appelant)) return *refus;
      const auto contexte = contexteDeLAppelant(c, std::get<Appelant>(appelant), instant);
      if (!contexte) return reponseErreur(401, SESSION_TERMINEE);
      const std::optional<bool> accepte = lot ? deciderDuLot(c, *lot, *contexte) : true;
      if (!accepte) return reponseErreur(400, CORPS_ILLISIBLE);
      garderLeDernierBon(c, *contexte->appareilId, remontee->dernierBon, instant);
      return *accepte;
    });
  };
  Json resultats = Json::array();
  for (const LotRecu& lot : remontee->lots) {
    const auto decision = decider(&lot);
    if (const auto* refus = std::get_if<Reponse>(&decision)) return *refus;
    resultats.push_back({{"accepte", std::get<bool>(decision)}});
  }
  if (remontee->lots.empty()) {
    const auto decision = decider(nullptr);
    if (const auto* refus = std::get_if<Reponse>(&decision)) return *refus;
  }
  return reponseJson(200, {{"resultats", resultats}});
}

}  // namespace

std::vector<Route> routesRemontee(Services& s) {
  return {
      {"POST", "/api/sync/remontee", [&s](const Requete& r, BaseSociete& base) { return remonter(s, r, base); }},
  };
}

}  // namespace ambrelune::serveur
