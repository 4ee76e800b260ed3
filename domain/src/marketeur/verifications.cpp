/*
 * Answers the small questions table rules ask of JSON rows and texts, and builds their refusals.
 * The readers test for a string before taking a reference to it, because get_ref throws on another
 * JSON type. Reading days and instants, and trimming, are left to socle; nothing here keeps state.
 */
#include "marketeur/verifications.h"

#include "socle/calendrier.h"
#include "socle/changements.h"
#include "socle/instants.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

socle::ReponseRegle refus(std::string_view code, std::string_view message, std::optional<std::string_view> champ,
                          std::optional<std::string_view> aFaire) {
  // Refus holds the next step before the field, the reverse of the parameters here, so both start
  // empty and are set by name.
  socle::Refus r{std::string(code), std::string(message), std::nullopt, std::nullopt};
  if (aFaire) r.aFaire = std::string(*aFaire);
  if (champ) r.champ = std::string(*champ);
  return {std::move(r), {}, std::nullopt};
}

socle::Refus probleme(std::string_view code, std::string_view message, std::string_view champ) {
  return socle::refusSur(code, std::string(message), champ);
}

bool estUnJourReel(const Json& valeur) {
  return valeur.is_string() && socle::lireJour(valeur.get_ref<const std::string&>()).has_value();
}

bool estEcritCommeUnJour(std::string_view texte) {
  // The length comes first so that the fixed positions exist. A number only has to read, whatever
  // its value: "2026-02-30" passes here.
  return texte.size() == 10 && texte[4] == '-' && texte[7] == '-' && socle::lireNombre(texte, 0, 4) &&
         socle::lireNombre(texte, 5, 2) && socle::lireNombre(texte, 8, 2);
}

bool estUnMois(const Json& valeur) {
  if (!valeur.is_string()) return false;
  const std::string& t = valeur.get_ref<const std::string&>();
  if (t.size() != 7 || t[4] != '-' || !socle::lireNombre(t, 0, 4)) return false;
  const auto mois = socle::lireNombre(t, 5, 2);
  return mois && *mois >= 1 && *mois <= 12;
}

bool estUnInstant(const Json& valeur) {
  return valeur.is_string() && socle::lireInstant(valeur.get_ref<const std::string&>()).has_value();
}

bool estActif(const Json& ligne) {
  const Json& actif = socle::valeurDe(ligne, "actif");
  // JSON false and 0 are of different types and not equal to each other, hence two tests; null
  // equals neither and counts as active.
  return !(actif == false || actif == 0);
}

bool estEntierPositif(const Json& valeur) {
  const auto n = socle::entierSur(valeur);
  return n && *n > 0;
}

std::string rogne(const Json& valeur) {
  if (!valeur.is_string()) return {};
  return std::string(socle::unicode::rogner(valeur.get_ref<const std::string&>()));
}

bool estVide(const Json& valeur) { return rogne(valeur).empty(); }

bool change(const socle::ArgumentsRegle& a, std::string_view colonne) {
  // With no row before, the answer is false and `avant` is not dereferenced.
  return a.avant && !socle::memeValeur(socle::valeurDe(*a.avant, colonne), socle::valeurDe(a.apres, colonne));
}

std::string remplacer(std::string_view modele, std::string_view cle, std::string_view valeur) {
  std::string texte(modele);
  // Only the first occurrence is replaced; a message without the key comes back unchanged.
  if (const auto debut = texte.find(cle); debut != std::string::npos) texte.replace(debut, cle.size(), valeur);
  return texte;
}

std::string jourDeLEcriture(const socle::ContexteEcriture& contexte) {
  return socle::jourDeLInstant(contexte.maintenant);
}

}  // namespace ambrelune::marketeur
