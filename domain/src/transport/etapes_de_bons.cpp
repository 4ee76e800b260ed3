/*
 * Checks one stage row and stops at the first refusal; an empty result means the row passes. The
 * tests that need only the row come first, then the two that read other rows through `a.lecteur`.
 */
#include "transport/etapes_de_bons.h"

#include "socle/valeurs.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view RANG_INVALIDE = "Le rang d'une étape est un nombre à partir de 1.";
constexpr std::string_view ETAPE_SANS_LIBELLE = "Nommez l'étape : « Au départ », « À Kindia ».";
constexpr std::string_view LITRES_INVALIDES = "Les litres d'une étape sont un nombre entier, zéro ou plus.";
constexpr std::string_view STATION_INTROUVABLE = "Cette station n'est pas dans vos stations des bons carburant.";

}  // namespace

std::optional<socle::ReponseRegle> verifierEtapeDeBons(const socle::ArgumentsRegle& a, std::string_view table,
                                                      std::string_view proprietaire, std::string_view rangDejaPris) {
  if (!entierEntre(a.apres, "rang", 1)) return refus("rang_invalide", RANG_INVALIDE, "rang");
  if (!renseigne(a.apres, "libelle")) return refus("etape_sans_libelle", ETAPE_SANS_LIBELLE, "libelle");
  if (!entierEntre(a.apres, "litres", 0)) return refus("litres_invalides", LITRES_INVALIDES, "litres");
  // The station is optional: only a filled-in id is looked up, after trimming.
  if (renseigne(a.apres, "station_carburant_id") &&
      !a.lecteur.ligne("stations_carburant", texteRogne(a.apres, "station_carburant_id"))) {
    return refus("station_introuvable", STATION_INTROUVABLE, "station_carburant_id");
  }
  const Json& rang = socle::valeurDe(a.apres, "rang");
  // Only stages with the same owner are read, so two owners may each have a rank 1.
  for (const socle::Ligne& autre : a.lecteur.lignes(table, proprietaire, socle::valeurDe(a.apres, proprietaire))) {
    // The row's own id is skipped; otherwise saving a stage again with its rank unchanged would
    // clash with its stored self.
    if (socle::valeurDe(autre, "id") != socle::valeurDe(a.apres, "id") &&
        socle::entierSur(socle::valeurDe(autre, "rang")) == socle::entierSur(rang)) {
      return refus("rang_deja_pris", rangDejaPris, "rang");
    }
  }
  return std::nullopt;
}

}  // namespace ambrelune::transport
