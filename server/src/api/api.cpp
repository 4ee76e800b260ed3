/*
 * Finds the route for a request, opens the company its host designates and runs the handler on
 * that company's database. The route table is built once in the constructor and only read
 * afterwards, by traiter to answer and by hache to tell slow requests apart. An unknown address, a
 * wrong method and an unknown company are settled before any handler runs, and exceptions become
 * answers in traiter.
 */
#include "api/api.h"

#include <iostream>
#include <stdexcept>

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view METHODE_REFUSEE = "Cette adresse ne répond pas à cette méthode.";
constexpr std::string_view SOCIETE_INCONNUE = "Aucune société ne porte ce code.";

// Requires a slash after the root: "/api" and "/api/x" are under "/api", "/apix" is not.
bool sous(std::string_view chemin, std::string_view racine) {
  return chemin == racine || (chemin.size() > racine.size() && chemin.substr(0, racine.size()) == racine &&
                              chemin[racine.size()] == '/');
}

}  // namespace

// Walks both texts one segment at a time; both must end together, so a trailing slash on one side
// only is a mismatch. `parametre` is left untouched on failure, is empty for a model without
// PARAMETRE, and otherwise views the characters of `chemin`, which must outlive it.
bool correspond(std::string_view modele, std::string_view chemin, std::string_view* parametre) {
  std::string_view trouve;
  while (true) {
    const auto finModele = modele.find('/');
    const auto finChemin = chemin.find('/');
    const std::string_view segmentModele = modele.substr(0, finModele);
    const std::string_view segmentChemin = chemin.substr(0, finChemin);
    // PARAMETRE accepts any text except an empty segment, so "/x/" does not match "/x/{id}".
    if (segmentModele == PARAMETRE ? segmentChemin.empty() : segmentModele != segmentChemin) return false;
    if (segmentModele == PARAMETRE) trouve = segmentChemin;
    const bool finDuModele = finModele == std::string_view::npos;
    if (finDuModele || finChemin == std::string_view::npos) {
      if (finDuModele != (finChemin == std::string_view::npos)) return false;  // one of them goes on
      if (parametre) *parametre = trouve;
      return true;
    }
    modele.remove_prefix(finModele + 1);
    chemin.remove_prefix(finChemin + 1);
  }
}

Api::Api(Services services) : services_(std::move(services)) {
  // Set before the routes are built, so that they and arreterLesFlux, which uses the pointer
  // untested, share the same object.
  if (!services_.diffusion) services_.diffusion = std::make_shared<Diffusion>();
  for (auto& groupe :
       {routesAuth(services_), routesUtilisateurs(services_), routesRemontee(services_), routesSynchro(services_)}) {
    for (const Route& route : groupe) {
      for (const Route& deja : routes_) {
        // Compares the models as written: "/x/{id}" and "/x/y" are not duplicates, though both
        // match "/x/y".
        if (deja.methode == route.methode && deja.chemin == route.chemin) {
          throw std::logic_error("route donnée deux fois : " + route.methode + " " + route.chemin);
        }
      }
      routes_.push_back(route);
    }
  }
}

bool Api::chemin(std::string_view chemin) { return sous(chemin, "/api") || sous(chemin, "/synchro"); }

// Goes through the whole table, so when several routes fit, the last one wins. `adresseConnue`
// turns true on a path match even if the method differs, which lets traiter choose between 404 and
// 405. A HEAD request also fits a GET route.
const Route* Api::route(const Requete& requete, bool* adresseConnue) const {
  const Route* trouvee = nullptr;
  for (const Route& route : routes_) {
    if (!correspond(route.chemin, requete.chemin)) continue;
    if (adresseConnue) *adresseConnue = true;
    if (route.methode == requete.methode || (route.methode == "GET" && requete.methode == "HEAD")) trouvee = &route;
  }
  return trouvee;
}

bool Api::hache(const Requete& requete) const {
  const Route* trouvee = route(requete);
  return trouvee && trouvee->hache;
}

Reponse Api::traiter(const Requete& requete) {
  bool adresseConnue = false;
  const Route* trouvee = route(requete, &adresseConnue);
  if (!adresseConnue) return reponseErreur(404, ADRESSE_INCONNUE);
  if (!trouvee) return reponseErreur(405, METHODE_REFUSEE);
  try {
    const auto code = codeDansLHote(requete.hote);
    // A host without a company code falls back on the default company; a code that is present but
    // unknown does not, and is answered 404.
    const auto base = services_.annuaire.societe(code ? *code : services_.annuaire.codeParDefaut().value_or(""));
    if (!base) return reponseErreur(404, SOCIETE_INCONNUE);
    return trouvee->traiter(requete, *base);
  } catch (const ErreurSqlite& e) {
    std::cerr << "ambrelune-serveur : " << requete.methode << ' ' << requete.chemin << " : " << e.what() << '\n';
    return reponseErreur(503, PANNE);
  } catch (const std::exception& e) {
    std::cerr << "ambrelune-serveur : " << requete.methode << ' ' << requete.chemin << " : " << e.what() << '\n';
    return reponseErreur(500, PANNE);
  }
}

}  // namespace ambrelune::serveur
