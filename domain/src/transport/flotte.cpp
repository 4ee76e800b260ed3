/*
 * Computes a truck's next oil change from its meter, and holds the small text, date and ownership
 * checks of the fleet. vidangeDuCamion builds on prochaineVidangeKm, and enJson turns its answer
 * into JSON.
 */
#include "transport/flotte.h"

#include "socle/lire_ligne.h"
#include "socle/calendrier.h"
#include "socle/unicode.h"

namespace ambrelune::transport {

std::string espacesReduits(std::string_view texte) {
  std::string resultat;
  for (const std::string_view mot : socle::unicode::mots(texte)) {
    if (!resultat.empty()) resultat += ' ';
    resultat += mot;
  }
  return resultat;
}

std::string normaliserImmatriculation(std::string_view texte) {
  return socle::unicode::enMajuscules(espacesReduits(texte));
}

bool dateValide(const Json& valeur) {
  // The type is tested first because get_ref throws on a value that is not a string.
  return valeur.is_string() && socle::lireJour(valeur.get_ref<const std::string&>()).has_value();
}

bool estDuTransporteurAbonne(const Json& ligne) { return !marketeur::renseigne(ligne, "transporteur_id"); }

std::optional<std::int64_t> prochaineVidangeKm(const Json& camion) {
  const auto derniere = marketeur::entierOuNulDe(camion, "derniere_vidange_km");
  const auto intervalle = marketeur::entierOuNulDe(camion, "vidange_tous_les_km");
  if (!derniere || !intervalle) return std::nullopt;
  return *derniere + *intervalle;
}

std::optional<Vidange> vidangeDuCamion(const Json& camion, std::int64_t seuilKm) {
  const auto prochaine = prochaineVidangeKm(camion);
  const auto kilometrage = marketeur::entierOuNulDe(camion, "kilometrage");
  if (!prochaine || !kilometrage) return std::nullopt;
  const std::int64_t reste = *prochaine - *kilometrage;
  // With a last change at 120000 km, an interval of 10000 and a meter at 129200, 800 km remain:
  // "al" for a threshold of 1000. Exactly 1000 left is still "ok".
  return Vidange{*prochaine, reste, reste <= 0 ? "er" : reste < seuilKm ? "al" : "ok"};
}

Json enJson(const std::optional<Vidange>& v) {
  if (!v) return Json();
  return {{"prochaineKm", v->prochaineKm}, {"resteKm", v->resteKm}, {"etat", v->etat}};
}

}  // namespace ambrelune::transport
