// A request and its answer as the API sees them, apart from the HTTP library: handlers take a Requete
// and give a Reponse, so that they are tested in process without a socket.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::serveur {

inline constexpr std::string_view ADRESSE_INCONNUE = "Cette adresse n'existe pas sur le serveur.";
inline constexpr std::string_view PANNE = "Le serveur n'a pas pu répondre. Réessayez dans un moment.";

struct Requete {
  std::string methode;  // GET, POST…
  std::string chemin;   // /api/auth/connexion, without the query
  std::string hote;     // the Host header: names the company
  std::optional<std::string> version;       // X-Ambrelune-Version, as sent
  std::optional<std::string> autorisation;  // Authorization, as sent
  std::string corps;
  std::vector<std::pair<std::string, std::string>> parametres;  // of the query, decoded, in order
  std::string adresse;  // the client's network address, as the frame saw it
  std::optional<std::string> codagesAcceptes;    // Accept-Encoding, as sent
  std::optional<std::string> etiquettesConnues;  // If-None-Match, as sent
};

// The values given to the query's parameter `nom`, in order.
std::vector<std::string_view> valeursDuParametre(const Requete& requete, std::string_view nom);

// An answer that goes on after its handler returned (the sync stream, chunked), in turns: the frame
// calls `continuer` with the way to send bytes (false once the client is gone), until it answers false
// or the server stops; between two turns it holds nothing but memory, and asks `attendre` when to come
// back. Neither may throw past the frame, which ends that answer alone when one does.
class Suite {
 public:
  virtual ~Suite() = default;
  // One turn, without waiting for anything new: sends what is ready; false once the answer is over.
  virtual bool continuer(const std::function<bool(std::string_view)>& envoyer) = 0;
  // Asks for `reveil` to be called once something new may be ready (at once, or later from any thread);
  // answers the longest wait before the next turn all the same.
  virtual std::chrono::milliseconds attendre(std::function<void()> reveil) = 0;
};

// Headers beyond the status line, the type and the length: a name of static storage and its value.
using EntetesDeReponse = std::vector<std::pair<std::string_view, std::string>>;

struct Reponse {
  int statut = 200;
  std::string typeDeContenu = "application/json; charset=utf-8";
  std::string corps;
  EntetesDeReponse entetes;
  std::shared_ptr<Suite> suite;  // when set, the body is what it sends, and `corps` is unused
};

Reponse reponseJson(int statut, const Json& corps);
// Every refusal is JSON with a French `message`, and `champ` when it names a field.
Reponse reponseErreur(int statut, std::string_view message, std::optional<std::string_view> champ = std::nullopt);
Reponse reponseSansContenu();  // 204

}  // namespace ambrelune::serveur
