#include "transport/stations_livrees.h"

#include <algorithm>

#include "referentiels/destinations.h"
#include "socle/formats.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view NOM_ABSENT = "Écrivez le nom de la station.";
constexpr std::string_view GENRE_INVALIDE = "Une station est une station-service ou un site industriel.";
constexpr std::string_view MARKETEUR_ABSENT = "Choisissez le marketeur dont la station est cliente.";
constexpr std::string_view MARKETEUR_INTROUVABLE = "Ce marketeur n'est pas dans votre liste.";
constexpr std::string_view GERANTE_INVALIDE = "Le gérant est un gérant ou une gérante.";
constexpr std::string_view DESTINATION_INTROUVABLE = "Cette destination est inconnue.";
constexpr std::string_view STATION_DEJA_CONNUE = "Cette station est déjà dans la liste de ce marketeur.";

}  // namespace

bool gerantePossible(const Json& valeur) {
  if (valeur.is_null() || valeur.is_boolean()) return true;
  const auto n = socle::entierSur(valeur);
  return n && (*n == 0 || *n == 1);
}

socle::ReponseRegle regleStationLivree(const socle::ArgumentsRegle& a) {
  const std::string nom = texteRogne(a.apres, "nom");
  if (nom.empty()) return refus("nom_absent", NOM_ABSENT, "nom");
  const std::string genre = texteRogne(a.apres, "genre");
  if (std::find(GENRES_STATION.begin(), GENRES_STATION.end(), genre) == GENRES_STATION.end()) {
    return refus("genre_invalide", GENRE_INVALIDE, "genre");
  }
  const std::string marketeur = texteRogne(a.apres, "marketeur_client_id");
  if (!oui(a.apres, "a_nous") && marketeur.empty()) {
    return refus("marketeur_absent", MARKETEUR_ABSENT, "marketeur_client_id");
  }
  if (!marketeur.empty() && !a.lecteur.ligne("marketeurs_clients", marketeur)) {
    return refus("marketeur_introuvable", MARKETEUR_INTROUVABLE, "marketeur_client_id");
  }
  if (renseigne(a.apres, "telephone") && !socle::telephoneDepuisTexte(texteRogne(a.apres, "telephone"))) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  if (!gerantePossible(socle::valeurDe(a.apres, "gerante"))) {
    return refus("gerante_invalide", GERANTE_INVALIDE, "gerante");
  }
  if (renseigne(a.apres, "destination_id") &&
      !referentiels::lireDestinationEffective(a.lecteur, a.contexte.abonneId, texteRogne(a.apres, "destination_id"))) {
    return refus("destination_introuvable", DESTINATION_INTROUVABLE, "destination_id");
  }
  if (marketeur.empty()) return socle::sansAlerte;
  const auto lettres = socle::cleFrancaise(nom).lettres;
  for (const socle::Ligne& autre : a.lecteur.lignes("stations_livrees", "marketeur_client_id", Json(marketeur))) {
    if (socle::valeurDe(autre, "id") == socle::valeurDe(a.apres, "id")) continue;
    if (socle::cleFrancaise(texteRogne(autre, "nom")).lettres == lettres) {
      return refus("station_deja_connue", STATION_DEJA_CONNUE, "nom");
    }
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
