/*
 * Turns a delivered station's row into its owner or manager line, and checks such a row before it
 * is written. The display side builds a phrase out of plain text pieces and figure pieces, so that
 * phone numbers stand apart from the words around them. The rule side runs its checks in order and
 * stops at the first refusal, going from the row's own fields to the rows it points to, and last
 * to the names of the same marketer's stations.
 */
#include "transport/stations_livrees.h"

#include <algorithm>

#include "marketeur/clients/stations.h"
#include "referentiels/destinations.h"
#include "socle/formats.h"
#include "socle/ordre_francais.h"
#include "socle/unicode.h"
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

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// "ddd dd dd dd" at `i`.
bool numeroDeTelephoneA(std::string_view texte, std::size_t i) {
  constexpr std::string_view FORME = "000 00 00 00";
  // The sizes are unsigned, so `i` must not be past the end or the subtraction would wrap; the
  // caller's loop guarantees it.
  if (texte.size() - i < FORME.size()) return false;
  for (std::size_t k = 0; k < FORME.size(); ++k) {
    if (FORME[k] == ' ' ? texte[i + k] != ' ' : !chiffre(texte[i + k])) return false;
  }
  return true;
}

// The text as pieces, each phone number in it a figure.
void ajouterAvecNumeros(socle::Phrase& phrase, std::string_view texte) {
  // Text gathers in `courant` until a number starts, then is pushed before the figure, which keeps
  // the reading order: "siège 000 00 00 00" gives the text "siège " and one figure.
  std::string courant;
  for (std::size_t i = 0; i < texte.size();) {
    if (numeroDeTelephoneA(texte, i)) {
      if (!courant.empty()) phrase.push_back({socle::Morceau::Genre::texte, std::move(courant)});
      // The string may just have been moved from, which leaves its content unspecified; clearing
      // it makes it usable again.
      courant.clear();
      phrase.push_back(socle::nombre(std::string(texte.substr(i, 12))));
      i += 12;
    } else {
      // Copying byte by byte is harmless to accents: in UTF-8 no byte of an accented letter can
      // pass for a digit or a space.
      courant += texte[i++];
    }
  }
  if (!courant.empty()) phrase.push_back({socle::Morceau::Genre::texte, std::move(courant)});
}

void ajouter(socle::Phrase& phrase, std::string texte) {
  if (!texte.empty()) phrase.push_back({socle::Morceau::Genre::texte, std::move(texte)});
}

}  // namespace

ProprietaireDeStation proprietaireDeStation(const Json& station) {
  ProprietaireDeStation p;
  const std::string proprietaire = texteRogne(station, "proprietaire");
  const std::string gerant = texteRogne(station, "gerant");
  const bool gerante = oui(station, "gerante");
  const std::string telephone = texteRogne(station, "telephone");
  if (!proprietaire.empty()) {
    // Only the first ";" splits: "Société A ; siège ; dépôt" gives the title "Société A" and the
    // detail "siège ; dépôt". Without one, the whole text is the title and the detail starts
    // empty.
    const std::size_t point = proprietaire.find(';');
    p.titre = socle::unicode::rogner(proprietaire.substr(0, point));
    if (point != std::string::npos)
      ajouterAvecNumeros(p.detail, socle::unicode::rogner(proprietaire.substr(point + 1)));
    if (!gerant.empty()) {
      // The separator is needed only when owner text already stands in the detail; otherwise the
      // line would open with " · ".
      ajouter(p.detail, (p.detail.empty() ? "" : " · ") + std::string(gerante ? "gérante " : "gérant ") + gerant);
      if (!telephone.empty()) {
        ajouter(p.detail, ", ");
        p.detail.push_back(socle::nombre(socle::formaterTelephone(telephone)));
      }
    }
    return p;
  }
  // An industrial site says so; " · " only before a phone.
  if (const std::string genre = texteRogne(station, "genre"); genre != "station") {
    ajouter(p.detail, genre + (telephone.empty() ? "" : " · "));
  }
  if (!telephone.empty()) p.detail.push_back(socle::nombre(socle::formaterTelephone(telephone)));
  // With neither owner nor manager the title stays empty.
  if (!gerant.empty()) p.titre = gerant + (gerante ? ", gérante" : ", gérant");
  return p;
}

socle::ReponseRegle regleStationLivree(const socle::ArgumentsRegle& a) {
  const std::string nom = texteRogne(a.apres, "nom");
  if (nom.empty()) return refus("nom_absent", NOM_ABSENT, "nom");
  const std::string genre = texteRogne(a.apres, "genre");
  if (std::find(GENRES_STATION.begin(), GENRES_STATION.end(), genre) == GENRES_STATION.end()) {
    return refus("genre_invalide", GENRE_INVALIDE, "genre");
  }
  const std::string marketeur = texteRogne(a.apres, "marketeur_client_id");
  // A station of the haulier's own may go without a marketer, but one that is given must still
  // exist, as the next check requires.
  if (!oui(a.apres, "a_nous") && marketeur.empty()) {
    return refus("marketeur_absent", MARKETEUR_ABSENT, "marketeur_client_id");
  }
  if (!marketeur.empty() && !a.lecteur.ligne("marketeurs_clients", marketeur)) {
    return refus("marketeur_introuvable", MARKETEUR_INTROUVABLE, "marketeur_client_id");
  }
  if (renseigne(a.apres, "telephone") && !socle::telephoneDepuisTexte(texteRogne(a.apres, "telephone"))) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  if (!marketeur::gerantePossible(socle::valeurDe(a.apres, "gerante"))) {
    return refus("gerante_invalide", GERANTE_INVALIDE, "gerante");
  }
  if (renseigne(a.apres, "destination_id") &&
      !referentiels::lireDestinationEffective(a.lecteur, a.contexte.abonneId, texteRogne(a.apres, "destination_id"))) {
    return refus("destination_introuvable", DESTINATION_INTROUVABLE, "destination_id");
  }
  // Names are compared within one marketer's stations, so a station without a marketer has nothing
  // to be compared with.
  if (marketeur.empty()) return socle::sansAlerte;
  const auto lettres = socle::cleFrancaise(nom).lettres;
  for (const socle::Ligne& autre : a.lecteur.lignes("stations_livrees", "marketeur_client_id", Json(marketeur))) {
    // An edited station is among its marketer's rows and would otherwise clash with itself.
    if (socle::valeurDe(autre, "id") == socle::valeurDe(a.apres, "id")) continue;
    if (socle::cleFrancaise(texteRogne(autre, "nom")).lettres == lettres) {
      return refus("station_deja_connue", STATION_DEJA_CONNUE, "nom");
    }
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
