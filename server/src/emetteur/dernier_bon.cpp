/*
 * Reads the last note a device announces and keeps it on that device's row. lireDernierBon judges
 * the outside input, garderLeDernierBon stores the note for the issuing desk alone, and
 * dernierBonGarde reads it back, both to skip a needless write and to prepare a change of desk.
 */
#include "emetteur/dernier_bon.h"

#include "socle/valeurs.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

constexpr std::int64_t PREMIERE_ANNEE = 2000;
constexpr std::int64_t DERNIERE_ANNEE = 9999;

}  // namespace

LectureDuDernierBon lireDernierBon(const Json& valeur) {
  if (valeur.is_null()) return {true, std::nullopt};
  if (!valeur.is_object()) return {};
  const auto annee = socle::entierSur(colonne(valeur, "annee"));
  const auto numero = socle::entierSur(colonne(valeur, "numero"));
  if (!annee || !numero || *annee < PREMIERE_ANNEE || *annee > DERNIERE_ANNEE || *numero < 1) return {};
  return {true, DernierBon{*annee, *numero}};
}

std::optional<DernierBon> dernierBonGarde(const Json& appareil) {
  const auto annee = socle::entierSur(colonne(appareil, "dernier_bon_annee"));
  const auto numero = socle::entierSur(colonne(appareil, "dernier_bon_numero"));
  if (!annee || !numero) return std::nullopt;
  return DernierBon{*annee, *numero};
}

void garderLeDernierBon(Connexion& connexion, std::string_view appareilId, const std::optional<DernierBon>& bon,
                        std::string_view instant) {
  if (!bon) return;
  const auto appareil = lireLigne(connexion, "appareils", appareilId);
  // A difference in either direction is written, a lower number included. A desk with nothing kept
  // yet compares unequal to the note, so its first one is stored.
  if (!appareil || !drapeau(*appareil, "emetteur") || dernierBonGarde(*appareil) == bon) return;
  modifierLigne(connexion, "appareils", appareilId,
                {{"dernier_bon_annee", bon->annee}, {"dernier_bon_numero", bon->numero}, {"dernier_bon_le", instant}},
                instant);
}

}  // namespace ambrelune::serveur
