// The company server's API (/api) and sync service (/synchro): a table of routes, each a method, a
// path and its handler, grouped by subject (auth.cpp, …) and combined once. Paths compare segment by
// segment, without patterns; a segment PARAMETRE stands for any one segment (an id), which the handler
// reads and checks. A request reaches its company by the first label of its host name, or the default
// company when the host names none.
// Handlers never throw out of the API: a database that fails (a busy file, no descriptor left) is
// answered 503, any other failure 500, each with a French message.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comptes/mots_de_passe.h"
#include "horloge.h"
#include "http/echange.h"
#include "stockage/annuaire.h"
#include "synchro/diffusion.h"

namespace ambrelune::serveur {

// What the handlers share.
struct Services {
  Annuaire& annuaire;
  const Horloge& horloge;
  MotsDePasse& motsDePasse;
  std::shared_ptr<Diffusion> diffusion;  // none: the default settings of the sync streams
};

using Traitement = std::function<Reponse(const Requete&, BaseSociete&)>;

inline constexpr std::string_view PARAMETRE = "{id}";

// Whether `chemin` has the shape of `modele`; if so `parametre`, when given, receives the segment
// standing at PARAMETRE.
bool correspond(std::string_view modele, std::string_view chemin, std::string_view* parametre = nullptr);

struct Route {
  std::string methode;
  std::string chemin;
  Traitement traiter;
  bool hache = false;  // computes a password hash: slow, and run apart
};

std::vector<Route> routesAuth(Services& services);
std::vector<Route> routesUtilisateurs(Services& services);
std::vector<Route> routesRemontee(Services& services);
std::vector<Route> routesSynchro(Services& services);

class Api {
 public:
  explicit Api(Services services);
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;

  // Whether the path belongs to the API or the sync service (never answered by the web application).
  static bool chemin(std::string_view chemin);
  Reponse traiter(const Requete& requete);
  // Whether the request's route computes a password hash.
  bool hache(const Requete& requete) const;

  // Ends the open sync streams, and those opened later, at their next turn.
  void arreterLesFlux() { services_.diffusion->arreter(); }

 private:
  const Route* route(const Requete& requete, bool* adresseConnue = nullptr) const;

  Services services_;
  std::vector<Route> routes_;
};

}  // namespace ambrelune::serveur
