// A request and its answer as the API sees them, apart from the HTTP library: handlers take a Requete
// and give a Reponse, so that they are tested in process without a socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
};

struct Reponse {
  int statut = 200;
  std::string typeDeContenu = "application/json; charset=utf-8";
  std::string corps;
};

Reponse reponseJson(int statut, const Json& corps);
// Every refusal is JSON with a French `message`, and `champ` when it names a field.
Reponse reponseErreur(int statut, std::string_view message, std::optional<std::string_view> champ = std::nullopt);
Reponse reponseSansContenu();  // 204

}  // namespace ambrelune::serveur
