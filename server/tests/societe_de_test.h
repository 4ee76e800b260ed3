// A server with one company, for the API's tests: its folder, hand-moved clock, API, and a call helper.
#pragma once

#include <sodium.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "administration/societes.h"
#include "api/api.h"
#include "outils.h"

namespace ambrelune::serveur {

// Argon2id at its lowest cost: the tests check what is hashed, not how hard (the benchmark measures that).
inline MotsDePasse& motsDePasseDesTests() {
  static MotsDePasse motsDePasse(4, {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
  return motsDePasse;
}

inline constexpr const char* TELEPHONE = "622102030";
inline constexpr const char* MOT_DE_PASSE = "mot-de-passe-1";
inline constexpr const char* POSTE = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* TELEPHONE_PORTABLE = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// The secret a test device proves itself with: its id's hexadecimal digits, twice (64 of them).
inline std::string secretDe(std::string_view appareil) {
  std::string chiffres;
  for (char c : appareil) {
    if (c != '-') chiffres += c;
  }
  return chiffres + chiffres;
}

class SocieteDeTest {
 public:
  explicit SocieteDeTest(NouvelleSociete societe = societeKeroval())
      : annuaire(dossier.chemin()), api({annuaire, horloge, motsDePasseDesTests()}) {
    const auto creee = creerSociete(annuaire, motsDePasseDesTests(), societe, horloge.maintenant());
    if (const auto* refus = std::get_if<std::string>(&creee)) throw std::logic_error(*refus);
    abonneId = std::get<SocieteCreee>(creee).abonneId;
  }

  static NouvelleSociete societeKeroval() {
    NouvelleSociete s;
    s.code = "keroval";
    s.nom = "Keroval Carburants";
    s.marketeur = true;
    s.administrateur = "Awa Camara";
    s.telephone = TELEPHONE;
    s.motDePasse = MOT_DE_PASSE;
    s.motDePasseProvisoire = false;  // chosen already: a temporary password opens nothing but its change
    return s;
  }

  Reponse appeler(const std::string& methode, const std::string& chemin, const Json& corps = nullptr,
                  const std::string& jeton = "", const std::string& hote = "keroval.localhost:8080") {
    Requete r{methode, chemin, hote, "0.1.1", jeton.empty() ? std::nullopt : std::optional("Bearer " + jeton),
              corps.is_null() ? "" : corps.dump()};
    return api.traiter(r);
  }

  Reponse seConnecter(const std::string& motDePasse = MOT_DE_PASSE, const char* appareil = POSTE,
                      const char* genre = "poste", const std::string& telephone = TELEPHONE,
                      std::optional<std::string> secret = std::nullopt) {
    return appeler("POST", "/api/auth/connexion",
                   {{"telephone", telephone},
                    {"motDePasse", motDePasse},
                    {"appareil",
                     {{"id", appareil},
                      {"nom", "Poste du bureau"},
                      {"genre", genre},
                      {"secret", secret.value_or(secretDe(appareil))}}}});
  }

  // The token of a successful sign-in.
  std::string jeton(const std::string& motDePasse = MOT_DE_PASSE, const char* appareil = POSTE,
                    const char* genre = "poste") {
    const Reponse r = seConnecter(motDePasse, appareil, genre);
    if (r.statut != 200) throw std::logic_error("connexion refusée : " + r.corps);
    return Json::parse(r.corps)["jeton"].get<std::string>();
  }

  // Runs SQL on the company file.
  template <class F>
  auto lire(F&& f) {
    return annuaire.societe("keroval")->lire(std::forward<F>(f));
  }
  void executer(const std::string& sql) {
    annuaire.societe("keroval")->ecrire([&](Connexion& c) { c.executer(sql); });
  }

  DossierTemporaire dossier;
  HorlogeReglable horloge;
  Annuaire annuaire;
  Api api;
  std::string abonneId;
};

inline Json corpsDe(const Reponse& reponse) { return Json::parse(reponse.corps); }

}  // namespace ambrelune::serveur
