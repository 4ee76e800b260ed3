/*
 * Feeds a connection's bytes to a Beast parser and, once a message is complete, turns it into a
 * Requete. recevoir keeps what the parser has not consumed in attente_, so requests may arrive cut
 * anywhere or several at once. It answers aSuivre, lue or refusee; a refusal sticks, as later
 * calls return it again. After lue, suivante must be called before the next request is read; it
 * keeps attente_, where that request's first bytes may already lie. Questions about headers are
 * answered from the parser's message, until suivante replaces it.
 */
#include "http/lecteur_de_requete.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

#include "socle/versions.h"

namespace ambrelune::serveur {

namespace http = boost::beast::http;

namespace {

int chiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> valeurDEntete(const http::request<http::string_body>& requete, std::string_view nom) {
  const auto trouve = requete.find(boost::beast::string_view(nom.data(), nom.size()));
  if (trouve == requete.end()) return std::nullopt;
  return std::string(trouve->value());
}

// The whole value, without the spaces around it, compared without case.
bool vaut(boost::beast::string_view valeur, std::string_view attendu) {
  while (!valeur.empty() && (valeur.front() == ' ' || valeur.front() == '\t')) valeur.remove_prefix(1);
  while (!valeur.empty() && (valeur.back() == ' ' || valeur.back() == '\t')) valeur.remove_suffix(1);
  return boost::beast::iequals(valeur, boost::beast::string_view(attendu.data(), attendu.size()));
}

}  // namespace

std::optional<std::string> decoderUrl(std::string_view texte, bool plusEstUnEspace) {
  std::string decode;
  decode.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c == '%') {
      // `%4` at the end is cut short and refused; `%41` gives 4 * 16 + 1 = 65, `A`. Decoding
      // happens once: `%2541` gives `%41`.
      if (texte.size() - i < 3) return std::nullopt;
      const int fort = chiffreHexa(texte[i + 1]);
      const int faible = chiffreHexa(texte[i + 2]);
      if (fort < 0 || faible < 0) return std::nullopt;
      c = static_cast<char>(fort * 16 + faible);
      i += 2;
    } else if (c == '+' && plusEstUnEspace) {
      c = ' ';
    }
    // A zero byte, raw or from `%00`, would cut the text short in C calls.
    if (c == '\0') return std::nullopt;
    decode += c;
  }
  return decode;
}

LecteurDeRequete::LecteurDeRequete(std::size_t corpsMax) : corpsMax_(corpsMax) { suivante(); }

void LecteurDeRequete::suivante() {
  // A Beast parser reads one message, so each request gets a new one.
  analyseur_.emplace();
  analyseur_->header_limit(static_cast<std::uint32_t>(ENTETES_MAX));
  analyseur_->body_limit(corpsMax_);
  analyseur_->eager(true);
  entetesLus_ = false;
  octetsDuCorps_ = 0;
  feuVertDemande_ = false;
  requete_ = {};
}

LecteurDeRequete::Etat LecteurDeRequete::refuser(int statut) {
  statut_ = statut;
  attente_.clear();
  return Etat::refusee;
}

LecteurDeRequete::Etat LecteurDeRequete::recevoir(std::string_view octets) {
  if (statut_ != 0) return Etat::refusee;
  attente_.append(octets);
  while (!analyseur_->is_done() && !attente_.empty()) {
    boost::beast::error_code erreur;
    const std::size_t lus = analyseur_->put(boost::asio::buffer(attente_.data(), attente_.size()), erreur);
    attente_.erase(0, lus);
    // body_limit bounds the decoded body; this bounds the raw bytes, chunk framing included.
    // One-byte chunks cost 6 bytes each, so with a corpsMax_ of 1000 the 334th passes 2000 and is
    // refused.
    if (entetesLus_ && (octetsDuCorps_ += lus) > 2 * corpsMax_) return refuser(413);
    if (erreur == http::error::header_limit) {
      // Not even the request line within the bound: its address is too long.
      return refuser(attente_.substr(0, ENTETES_MAX).find('\n') == std::string::npos ? 414 : 431);
    }
    if (erreur == http::error::body_limit) return refuser(413);
    // need_more is no fault: the parser wants a longer piece, and the rest stays in attente_ for
    // the next call.
    if (erreur && erreur != http::error::need_more) return refuser(400);
    if (!entetesLus_ && analyseur_->is_header_done()) {
      entetesLus_ = true;
      const auto& entetes = analyseur_->get();
      const auto codage = entetes.find(http::field::content_encoding);
      // Nothing here decompresses a body, so a coding other than identity is refused.
      if (codage != entetes.end() && !vaut(codage->value(), "identity")) return refuser(415);
      const auto transfert = entetes.find(http::field::transfer_encoding);
      // The whole value must match: `gzip, chunked` is refused too.
      if (transfert != entetes.end() && !vaut(transfert->value(), "chunked")) return refuser(415);
    }
    // Without progress the loop would turn forever on the same bytes.
    if (erreur == http::error::need_more || lus == 0) break;
  }
  // What the parser leaves unread is a piece of a chunk's size line or of the headers: never more.
  if (attente_.size() > 2 * ENTETES_MAX) return refuser(entetesLus_ ? 400 : 431);
  if (!analyseur_->is_done()) return Etat::aSuivre;

  auto& message = analyseur_->get();
  const std::string_view cible(message.target().data(), message.target().size());
  const auto finDuChemin = cible.find('?');
  // Cut at `?` before decoding, so `/a%3Fb?x=1` gives the path `/a?b`; a `+` stays itself in a
  // path.
  const auto chemin = decoderUrl(cible.substr(0, finDuChemin), false);
  if (!chemin || chemin->empty() || chemin->front() != '/') return refuser(400);
  requete_.methode = std::string(message.method_string());
  requete_.chemin = *chemin;
  requete_.hote = valeurDEntete(message, "Host").value_or("");
  requete_.version = valeurDEntete(message, socle::ENTETE_DE_VERSION);
  requete_.autorisation = valeurDEntete(message, "Authorization");
  requete_.codagesAcceptes = valeurDEntete(message, "Accept-Encoding");
  requete_.etiquettesConnues = valeurDEntete(message, "If-None-Match");
  // Only the body leaves the message; entete and garderOuverte still read its headers.
  requete_.corps = std::move(message.body());
  if (finDuChemin != std::string_view::npos) {
    std::string_view requeteDeLAdresse = cible.substr(finDuChemin + 1);
    while (!requeteDeLAdresse.empty()) {
      const auto fin = requeteDeLAdresse.find('&');
      const std::string_view paire = requeteDeLAdresse.substr(0, fin);
      requeteDeLAdresse = fin == std::string_view::npos ? std::string_view() : requeteDeLAdresse.substr(fin + 1);
      if (paire.empty()) continue;
      // The first `=` splits: `a=1&&b&c=x+y%21` gives a as `1`, b with an empty value and c as `x
      // y!`.
      const auto egal = paire.find('=');
      auto nom = decoderUrl(paire.substr(0, egal), true);
      auto valeur = decoderUrl(egal == std::string_view::npos ? std::string_view() : paire.substr(egal + 1), true);
      if (!nom || !valeur) return refuser(400);
      requete_.parametres.emplace_back(std::move(*nom), std::move(*valeur));
    }
  }
  return Etat::lue;
}

bool LecteurDeRequete::attendUnFeuVert() {
  if (!entetesLus_ || feuVertDemande_ || analyseur_->is_done()) return false;
  // Set whatever the headers say, so the answer is yes at most once a request.
  feuVertDemande_ = true;
  const auto& entetes = analyseur_->get();
  const auto attente = entetes.find(http::field::expect);
  return attente != entetes.end() && vaut(attente->value(), "100-continue");
}

std::optional<std::string> LecteurDeRequete::entete(std::string_view nom) const {
  return valeurDEntete(analyseur_->get(), nom);
}

// HTTP/1.1 stays open unless Connection says close; HTTP/1.0 closes unless it says keep-alive.
bool LecteurDeRequete::garderOuverte() const { return analyseur_->get().keep_alive(); }

}  // namespace ambrelune::serveur
