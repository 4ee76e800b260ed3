// Reads one HTTP/1.1 request after another from the bytes a connection receives, with hard bounds: the
// request line and headers at most ENTETES_MAX bytes, the body at most the given bytes as they arrive
// (chunked included, whose framing may at most double the bytes read), no request Content-Encoding. A request read gives its Requete; a refused one its
// status (400, 413, 414, 415, 431), after which the connection only answers and closes.
#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "http/echange.h"

namespace ambrelune::serveur {

inline constexpr std::size_t ENTETES_MAX = 16 * 1024;

class LecteurDeRequete {
 public:
  enum class Etat { aSuivre, lue, refusee };

  explicit LecteurDeRequete(std::size_t corpsMax);

  // Takes the bytes received (kept until read, pipelined requests included) and reads what it can.
  Etat recevoir(std::string_view octets);
  // Whether bytes of the next request (or of this one) wait; the first one started its header.
  bool commencee() const { return !attente_.empty() || entetesLus_; }
  bool entetesLus() const { return entetesLus_; }
  // Once per request: its headers are read and the client waits for a 100 Continue before its body.
  bool attendUnFeuVert();
  // After refusee: the status to answer.
  int statut() const { return statut_; }
  // After lue: the request, one of its headers, and whether the connection stays open after the answer.
  Requete& requete() { return requete_; }
  std::optional<std::string> entete(std::string_view nom) const;
  bool garderOuverte() const;
  // Forgets the request read, keeping the bytes received after it.
  void suivante();

 private:
  Etat refuser(int statut);

  std::size_t corpsMax_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> analyseur_;
  std::string attente_;
  Requete requete_;
  bool entetesLus_ = false;
  std::size_t octetsDuCorps_ = 0;  // as read, chunk framing included
  bool feuVertDemande_ = false;
  int statut_ = 0;
};

// Percent-decodes a path or, with `plusEstUnEspace`, a query's name or value (form encoding); nullopt
// for a malformed escape or a decoded NUL.
std::optional<std::string> decoderUrl(std::string_view texte, bool plusEstUnEspace);

}  // namespace ambrelune::serveur
