/*
 * Checks a fuel station row before it is written: it needs a name, the name must not belong to
 * another station, and a phone, when filled in, must be readable; the first failed check gives the
 * refusal.
 */
#include "transport/stations_carburant.h"

#include "socle/formats.h"
#include "socle/valeurs.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view NOM_ABSENT = "Écrivez le nom de la station.";
constexpr std::string_view STATION_DEJA_CONNUE = "Cette station est déjà dans la liste.";

}  // namespace

socle::ReponseRegle regleStationCarburant(const socle::ArgumentsRegle& a) {
  const std::string nom = texteRogne(a.apres, "nom");
  if (nom.empty()) return refus("nom_absent", NOM_ABSENT, "nom");
  for (const socle::Ligne& autre : a.lecteur.lignesDeCle("stations_carburant", "nom", socle::Cle::lettres, nom)) {
    // The row being edited is found under its own name too, so only a row with another id counts
    // as a duplicate.
    if (socle::valeurDe(autre, "id") != socle::valeurDe(a.apres, "id")) {
      return refus("station_deja_connue", STATION_DEJA_CONNUE, "nom");
    }
  }
  if (renseigne(a.apres, "telephone") && !socle::telephoneDepuisTexte(texteRogne(a.apres, "telephone"))) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
