/*
 * Turns one column of a row, read through `valeurDe`, into a yes or no or a trimmed text that a
 * table rule can test, and builds the refusal the rule answers with. Nothing here keeps state, and
 * `change` alone compares the write with the row before it.
 */
#include "transport/outils_des_regles.h"

#include <algorithm>

#include "socle/calendrier.h"
#include "socle/changements.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

socle::ReponseRegle refus(std::string_view code, std::string_view message, std::optional<std::string_view> champ) {
  return {socle::Refus{std::string(code), std::string(message), std::nullopt,
                       champ ? std::optional<std::string>(std::string(*champ)) : std::nullopt},
          {},
          std::nullopt};
}

bool renseigne(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  // Blank text counts as not set, while 0 and false count as set, since for other types only null
  // is ruled out.
  if (valeur.is_string()) return !socle::unicode::rogner(valeur.get_ref<const std::string&>()).empty();
  return !valeur.is_null();
}

std::string texteRogne(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  return valeur.is_string() ? std::string(socle::unicode::rogner(valeur.get_ref<const std::string&>())) : std::string();
}

bool entierEntre(const Json& ligne, std::string_view colonne, std::int64_t minimum, std::optional<std::int64_t> maximum) {
  // Both bounds are included: between 1 and 10, 10 passes and 11 does not.
  const auto n = socle::entierSur(socle::valeurDe(ligne, colonne));
  return n && *n >= minimum && (!maximum || *n <= *maximum);
}

bool jourValide(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  return valeur.is_string() && socle::lireJour(valeur.get_ref<const std::string&>()).has_value();
}

bool oui(const Json& ligne, std::string_view colonne) { return socle::estVrai(socle::valeurDe(ligne, colonne)); }

std::vector<socle::Ligne> lignesDeLaSociete(const socle::ArgumentsRegle& a, std::string_view table) {
  return a.lecteur.lignes(table, "abonne_id", a.contexte.abonneId);
}

bool change(const socle::ArgumentsRegle& a, std::string_view colonne) {
  // A column the write does not carry is unchanged, whatever the row before holds; without a row
  // before, the old value is taken as null.
  if (!a.ecriture.donnees.contains(colonne)) return false;
  const Json avant = a.avant ? socle::valeurDe(*a.avant, colonne) : Json();
  return !socle::memeValeur(avant, socle::valeurDe(a.ecriture.donnees, colonne));
}

}  // namespace ambrelune::transport
