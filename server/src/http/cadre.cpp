#include "http/cadre.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

#include "http/fichiers_web.h"
#include "socle/versions.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view ENTETES_PERMIS = "authorization, content-type, x-ambrelune-version";

std::string_view messageDuStatut(int statut) {
  switch (statut) {
    case 400:
      return "La demande n'est pas lisible.";
    case 404:
      return ADRESSE_INCONNUE;
    case 413:
      return "La demande est trop grosse pour le serveur.";
    case 414:
      return "L'adresse demandée est trop longue.";
    default:
      return statut >= 500 ? PANNE : "Le serveur a refusé la demande.";
  }
}

std::optional<std::string> entete(const httplib::Request& req, const char* nom) {
  if (!req.has_header(nom)) return std::nullopt;
  return req.get_header_value(nom);
}

// A path the API registers as a literal route: letters, digits, dashes and slashes only, so that the
// library's pattern is the path itself.
void verifierLitteral(const std::string& chemin) {
  const bool litteral = std::all_of(chemin.begin(), chemin.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '/';
  });
  if (!litteral) throw std::logic_error("chemin d'API non littéral : " + chemin);
}

}  // namespace

struct Cadre::Interne {
  Api& api;
  ReglagesDuCadre reglages;
  std::optional<FichiersWeb> web;
  httplib::Server serveur;

  // Once per answer: an error found after the routes were chosen passes here a second time.
  void poserCors(const httplib::Request& req, httplib::Response& res) const {
    const auto origine = entete(req, "Origin");
    if (!origine || res.has_header("Vary")) return;
    const bool admise = *origine == ORIGINE_DE_L_HOTE ||
                        std::find(reglages.origines.begin(), reglages.origines.end(), *origine) != reglages.origines.end();
    res.set_header("Vary", "Origin");
    if (admise) res.set_header("Access-Control-Allow-Origin", *origine);
  }

  static void repondre(const Reponse& reponse, httplib::Response& res) {
    res.status = reponse.statut;
    if (reponse.suite) {
      // Never an empty write: the library takes one for the end of the body.
      res.set_chunked_content_provider(reponse.typeDeContenu, [suite = reponse.suite](std::size_t, httplib::DataSink& sink) {
        const bool encore = suite->continuer(
            [&sink](std::string_view octets) { return octets.empty() || sink.write(octets.data(), octets.size()); });
        if (!encore && sink.is_writable()) sink.done();
        return encore || sink.is_writable();
      });
    } else if (!reponse.typeDeContenu.empty()) {
      res.set_content(reponse.corps, reponse.typeDeContenu.c_str());
    }
  }

  Reponse traiterParLApi(const httplib::Request& req) const {
    Requete requete{req.method, req.path, req.get_header_value("Host"), entete(req, std::string(socle::ENTETE_DE_VERSION).c_str()),
                    entete(req, "Authorization"), req.body, {req.params.begin(), req.params.end()}};
    return api.traiter(requete);
  }

  httplib::Server::HandlerResponse avantLesRoutes(const httplib::Request& req, httplib::Response& res) const {
    poserCors(req, res);
    if (req.method == "OPTIONS") {
      res.status = 204;
      res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
      res.set_header("Access-Control-Allow-Headers", std::string(ENTETES_PERMIS));
      res.set_header("Access-Control-Max-Age", "600");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (Api::chemin(req.path)) {
      if (req.method == "POST") return httplib::Server::HandlerResponse::Unhandled;  // once its body is read
      repondre(traiterParLApi(req), res);
    } else if (web && (req.method == "GET" || req.method == "HEAD")) {
      repondre(web->servir(req.path), res);
    } else {
      repondre(reponseErreur(404, ADRESSE_INCONNUE), res);
    }
    return httplib::Server::HandlerResponse::Handled;
  }
};

Cadre::Cadre(Api& api, ReglagesDuCadre reglages) : interne_(new Interne{api, std::move(reglages), {}, {}}) {
  Interne& i = *interne_;
  if (i.reglages.web) i.web.emplace(*i.reglages.web);
  const std::size_t fils = i.reglages.fils;
  if (i.api.fluxAuPlus() >= fils) throw std::logic_error("les flux de synchronisation prendraient tous les fils");
  i.serveur.new_task_queue = [fils] { return new httplib::ThreadPool(fils); };
  i.serveur.set_payload_max_length(i.reglages.corpsMax);
  i.serveur.set_tcp_nodelay(true);  // an answer leaves at once, not after the client's delayed acknowledgement
  i.serveur.set_read_timeout(i.reglages.lecture);
  i.serveur.set_write_timeout(i.reglages.ecriture);
  i.serveur.set_keep_alive_timeout(i.reglages.garderOuverte.count());
  i.serveur.set_pre_routing_handler(
      [&i](const httplib::Request& req, httplib::Response& res) { return i.avantLesRoutes(req, res); });
  for (const std::string& chemin : i.api.cheminsAvecCorps()) {
    verifierLitteral(chemin);
    i.serveur.Post(chemin, [&i](const httplib::Request& req, httplib::Response& res) {
      Interne::repondre(i.traiterParLApi(req), res);
    });
  }
  i.serveur.set_error_handler(
      httplib::Server::HandlerWithResponse([&i](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;  // already ours
        i.poserCors(req, res);
        // A POST that no literal route took, its body read: the API knows the paths with an id.
        const bool pourLApi = res.status == 404 && req.method == "POST" && Api::chemin(req.path);
        Interne::repondre(
            pourLApi ? i.traiterParLApi(req) : reponseErreur(res.status, messageDuStatut(res.status)), res);
        return httplib::Server::HandlerResponse::Handled;
      }));
  i.serveur.set_exception_handler([&i](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
    i.poserCors(req, res);
    Interne::repondre(reponseErreur(500, PANNE), res);
  });
}

Cadre::~Cadre() = default;

int Cadre::lier() {
  httplib::Server& serveur = interne_->serveur;
  const ReglagesDuCadre& r = interne_->reglages;
  const int port = r.port == 0 ? serveur.bind_to_any_port(r.adresse) : (serveur.bind_to_port(r.adresse, r.port) ? r.port : -1);
  if (port < 0) throw std::runtime_error("l'adresse " + r.adresse + ":" + std::to_string(r.port) + " n'est pas libre");
  return port;
}

void Cadre::servir() { interne_->serveur.listen_after_bind(); }

void Cadre::arreter() {
  interne_->api.arreterLesFlux();
  interne_->serveur.stop();
}

}  // namespace ambrelune::serveur
