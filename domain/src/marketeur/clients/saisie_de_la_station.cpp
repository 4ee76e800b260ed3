/*
 * Reads a typed station into the columns of its write, tells whether that object can be written
 * yet, and words the price help under a discount. The write and the help both read a discount
 * through remiseTapee, so a blank field counts as 0 in both. stationComplete works on what
 * saisieDeLaStation returns and relies on its nulls to find what is missing or unreadable.
 */
#include "marketeur/clients/saisie_de_la_station.h"

#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/clients/stations.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PRIX_DU_JOUR = "Prix du jour : {prix} · {remise}";
constexpr std::string_view SOUS_LA_SORTIE = ", sous votre prix de sortie du dépôt ({prix de sortie}) : vérifiez la remise";

// Empty means the network price: no discount.
std::optional<std::int64_t> remiseTapee(std::string_view texte) {
  const std::string_view rognee = socle::unicode::rogner(texte);
  // Blank gives a value of 0, unreadable text gives no value; callers depend on that difference.
  return rognee.empty() ? std::optional<std::int64_t>(0) : socle::centimesDepuisTexte(rognee);
}

Json texteOuNul(const std::string& texte) { return texte.empty() ? Json() : Json(texte); }

Json centimesOuNul(const std::optional<std::int64_t>& centimes) { return centimes ? Json(*centimes) : Json(); }

Json remiseDepuis(const Json& valeur, std::string_view champ) { return centimesOuNul(remiseTapee(texteDe(valeur, champ))); }

}  // namespace

Json telephoneSaisi(std::string_view texte) {
  const std::string rogne(socle::unicode::rogner(texte));
  if (const auto chiffres = socle::telephoneDepuisTexte(rogne)) return *chiffres;
  return texteOuNul(rogne);
}

Json saisieDeLaStation(const Json& valeur, std::string_view nomParDefaut) {
  std::string nom = texteRogneDe(valeur, "nom");
  // The default is trimmed too, so the name can still be empty when both are blank.
  if (nom.empty()) nom = socle::unicode::rogner(nomParDefaut);
  // The manager and the person are read first because other columns hang on them: `gerante` or
  // `parLitre` left filled after its owner is cleared is dropped.
  const std::string gerant = texteRogneDe(valeur, "gerant");
  const std::string apporteur = texteRogneDe(valeur, "apporteurId");
  const bool gerante = socle::estVrai(socle::valeurDe(valeur, "gerante"));
  return {{"nom", nom},
          {"destination_id", texteOuNul(texteRogneDe(valeur, "destinationId"))},
          {"adresse", texteOuNul(texteRogneDe(valeur, "adresse"))},
          {"gerant", texteOuNul(gerant)},
          {"gerante", gerant.empty() ? Json() : Json(gerante ? 1 : 0)},
          {"telephone_gerant", telephoneSaisi(texteDe(valeur, "telephoneGerant"))},
          {"remise_essence", remiseDepuis(valeur, "remiseEssence")},
          {"remise_gasoil", remiseDepuis(valeur, "remiseGasoil")},
          {"apporteur_id", texteOuNul(apporteur)},
          {"apporteur_par_litre",
           apporteur.empty() ? Json() : centimesOuNul(socle::centimesDepuisTexte(texteRogneDe(valeur, "parLitre")))}};
}

std::optional<Json> stationComplete(const Json& saisie) {
  const auto manque = [&](std::string_view colonne) { return socle::valeurDe(saisie, colonne).is_null(); };
  if (manque("destination_id") || manque("remise_essence") || manque("remise_gasoil")) return std::nullopt;
  // The amount is tested only with a person, because it is null by construction without one.
  if (!manque("apporteur_id") && manque("apporteur_par_litre")) return std::nullopt;
  return saisie;
}

std::optional<AideDeLaRemise> aideDeLaRemise(std::string_view remise, std::optional<std::int64_t> reseau,
                                             std::optional<std::int64_t> sortie) {
  const auto centimes = remiseTapee(remise);
  // Keeps 0 <= discount < network price, so the price shown stays above zero: 1200 less 50 gives
  // 1150, while a discount of 1200 gives no help.
  if (!centimes || *centimes < 0 || !reseau || *centimes >= *reseau) return std::nullopt;
  const std::int64_t prix = *reseau - *centimes;
  const std::string duJour = socle::remplacer(PRIX_DU_JOUR, "{prix}", socle::formaterParLitre(prix));
  AideDeLaRemise aide{socle::remplacer(duJour, "{remise}", libelleDeLaRemise(*centimes)), std::nullopt};
  // A price equal to the exit price raises no warning, nor does an unknown exit price.
  if (sortie && prix < *sortie) {
    aide.sousLaSortie = socle::remplacer(SOUS_LA_SORTIE, "{prix de sortie}", socle::formaterParLitre(*sortie));
  }
  return aide;
}

}  // namespace ambrelune::marketeur
