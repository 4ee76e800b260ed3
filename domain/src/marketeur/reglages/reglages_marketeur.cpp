/*
 * Judges a write to the settings row and answers with the first refusal found, or with no alert.
 * The rule first compares the continuation columns sent with the stored ones, then checks the row
 * as it would stand after the write, so a stored value that breaks a bound also blocks a change to
 * another column. The prefix test is shared with the settings preview, which keeps the two in
 * agreement on what a prefix is. A reader for the stored prefix closes the file.
 */
#include "marketeur/reglages/reglages_marketeur.h"

#include <array>
#include <optional>

#include "marketeur/bons/impression/decalages.h"
#include "marketeur/bons/impression/gabarit.h"
#include "socle/lire_ligne.h"
#include "socle/changements.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::Refus;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view SUITE_REGLEE_PAR_LE_SERVEUR =
    "La suite des bons de livraison ne se règle pas ici : elle suit le changement de poste émetteur.";
constexpr std::string_view DECALAGE_INVALIDE = "Un décalage va jusqu'à 50 mm, d'un côté ou de l'autre.";

// The note-number continuation: the server's alone.
constexpr std::array<std::string_view, 3> COLONNES_DE_LA_SUITE = {"bons_suite_annee", "bons_suite_numero",
                                                                  "bons_manquants"};

// One threshold's bounds, both inclusive, and the message given when they are broken. No `maximum`
// means no upper limit.
struct Seuil {
  std::string_view colonne;
  std::int64_t minimum;
  std::optional<std::int64_t> maximum;
  std::string_view message;
};

// In the order they are checked.
const std::array<Seuil, 5> SEUILS = {{
    {"seuil_bas_essence_litres", 0, std::nullopt,
     "Le seuil de sommier bas de l'essence s'écrit en litres, zéro ou plus."},
    {"seuil_bas_gasoil_litres", 0, std::nullopt, "Le seuil de sommier bas du gasoil s'écrit en litres, zéro ou plus."},
    {"seuil_ecart_sgp_litres", 0, std::nullopt, "Le seuil d'écart avec la SGP s'écrit en litres, zéro ou plus."},
    {"rappel_echeance_jours", 0, 90, "Le rappel d'échéance s'écrit en jours, de 0 à 90."},
    {"retour_en_retard_jours", 1, 60, "Le seuil du bon de retour en retard s'écrit en jours, de 1 à 60."},
}};

// Builds a reply that holds only a refusal. `champ` is the column at fault, so that the message
// can be tied to its field.
ReponseRegle refus(std::string_view code, std::string_view message, std::string_view champ) {
  return {Refus{std::string(code), std::string(message), std::nullopt, std::string(champ)}, {}, std::nullopt};
}

// A value that `entierSur` cannot read as an integer fails like one out of bounds. For bounds 1
// and 60, both 1 and 60 pass while 0 and 61 fail.
bool entierEntre(const Json& valeur, std::int64_t minimum, std::optional<std::int64_t> maximum) {
  const auto n = socle::entierSur(valeur);
  return n && *n >= minimum && (!maximum || *n <= *maximum);
}

}  // namespace

// The size is in bytes, which equals characters here since an accented letter fails the loop
// anyway. "KVR26" passes; "kvr", "KV-R" and an empty text do not.
bool estUnPrefixeDesBons(std::string_view prefixe) {
  if (prefixe.empty() || prefixe.size() > PREFIXE_DES_BONS_LONGUEUR_MAXIMUM) return false;
  for (const char c : prefixe) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

ReponseRegle regleReglagesMarketeur(const ArgumentsRegle& a) {
  const Json& donnees = a.ecriture.donnees;
  for (const std::string_view colonne : COLONNES_DE_LA_SUITE) {
    // A write that does not mention the column leaves it alone. One that sends it back unchanged
    // passes too, so a whole row can be sent again.
    if (!donnees.contains(colonne)) continue;
    // On creation there is no earlier row, and the value sent is compared with null.
    const Json stockee = a.avant ? valeurDe(*a.avant, colonne) : Json();
    if (!socle::memeValeur(stockee, valeurDe(donnees, colonne))) {
      return refus("reglage_du_changement_de_poste", SUITE_REGLEE_PAR_LE_SERVEUR, colonne);
    }
  }

  const Json& nom = valeurDe(a.apres, "entete_nom");
  // The type test must come first: `get_ref` throws when the value is not a string. The same order
  // holds for the prefix and the template below.
  if (!nom.is_string() || socle::unicode::rogner(nom.get_ref<const std::string&>()).empty()) {
    return refus("nom_manquant", NOM_DE_L_ENTETE_MANQUANT, "entete_nom");
  }
  const Json& prefixe = valeurDe(a.apres, "prefixe_bons");
  if (!prefixe.is_string() || !estUnPrefixeDesBons(prefixe.get_ref<const std::string&>())) {
    return refus("prefixe_invalide", PREFIXE_DES_BONS_ILLISIBLE, "prefixe_bons");
  }

  // The loop stops at the first threshold out of bounds, so when several are wrong the order of
  // SEUILS decides which message appears.
  for (const Seuil& seuil : SEUILS) {
    const Json& valeur = valeurDe(a.apres, seuil.colonne);
    if (seuil.colonne == "retour_en_retard_jours" && valeur.is_null()) continue;  // a row from before it existed
    if (!entierEntre(valeur, seuil.minimum, seuil.maximum))
      return refus("seuil_invalide", seuil.message, seuil.colonne);
  }

  // Null is accepted: the printed texts then fall back on EXEMPLAIRES_PAR_DEFAUT.
  if (const Json& exemplaires = valeurDe(a.apres, "exemplaires_liasse");
      !exemplaires.is_null() && !entierEntre(exemplaires, 1, 12)) {
    return refus("exemplaires_invalides", EXEMPLAIRES_INVALIDES, "exemplaires_liasse");
  }
  // Offsets are signed, so the same limit applies on both sides of zero.
  for (const std::string_view colonne : {"decalage_horizontal", "decalage_vertical"}) {
    if (!entierEntre(valeurDe(a.apres, colonne), -DECALAGE_MAXIMUM, DECALAGE_MAXIMUM)) {
      return refus("decalage_invalide", DECALAGE_INVALIDE, colonne);
    }
  }
  // Null means the company has no template of its own yet. Otherwise the text must be one that
  // `lireGabarit` can read, which keeps an unreadable template out of the row.
  if (const Json& gabarit = valeurDe(a.apres, "gabarit");
      !gabarit.is_null() && !(gabarit.is_string() && lireGabarit(gabarit.get_ref<const std::string&>()))) {
    return refus("gabarit_invalide", GABARIT_INVALIDE, "gabarit");
  }
  return socle::sansAlerte;
}

// The prefix is copied into a string because the row it is read from is local to this function.
std::string prefixeDesBons(const socle::Lecteur& lecteur, std::string_view abonneId) {
  const auto reglages = lecteur.ligne("reglages_marketeur", abonneId);
  return reglages ? std::string(texteDe(*reglages, "prefixe_bons")) : std::string("BL");
}

}  // namespace ambrelune::marketeur
