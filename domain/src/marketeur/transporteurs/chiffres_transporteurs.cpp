/*
 * Works out, from delivery notes read as Json, what their transport costs, the totals of the last
 * two months, the state of a return slip and the reason a note cannot be invoiced. A note's
 * progress is read from which of its instants are filled in, so the order of the tests decides the
 * answer when several are. The day count since delivery is shared by the pill and the plain
 * sentence, which keeps them in step. The enJson overloads turn the results into Json.
 */
#include "marketeur/transporteurs/chiffres_transporteurs.h"

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/mois.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SEPARATEUR = " \u00B7 ";
// The braces mark the placeholder that retardDuRetour looks up and replaces; its text and its
// length of 9 are repeated there and must change together.
constexpr std::string_view RETOUR_ATTENDU_DEPUIS = "retour attendu depuis {n jours}";
constexpr std::string_view RETOUR_ATTENDU = "retour attendu";

// Living, and of a day between `debut` and `fin`, both included.
bool dansLaFenetre(const Json& bon, std::string_view debut, std::string_view fin) {
  // Days are compared as text, which relies on year-first dates. An empty date sorts before any
  // non-empty start and leaves the note out.
  const std::string_view jour = texteDe(bon, "date_bon");
  return !renseigne(bon, "annule_le") && jour >= debut && jour <= fin;
}

// Whole days from the day of `livre_signe_le` to today.
std::int64_t joursDepuisLaLivraison(std::string_view livreSigneLe, std::string_view aujourdhui) {
  // An interval that cannot be computed counts as 0, as if signed today; a future day stays
  // negative, and callers handle it.
  return socle::joursEntre(socle::jourDeLInstant(livreSigneLe), aujourdhui).value_or(0);
}

std::string_view iconeDe(IconePastille icone) { return icone == IconePastille::camion ? "camion-route" : cleDe(icone); }

}  // namespace

std::int64_t transportDuBonAPayer(const Json& bon) {
  // For example, 560 litres at 250 centimes make 140 000 centimes, so 1 400 francs.
  return socle::montantFrancs(entierDe(bon, "quantite_litres"), entierDe(bon, "tarif_destination"));
}

SyntheseTransport syntheseTransport(const Json& bons, std::string_view aujourdhui) {
  const std::string debutDeuxMois = socle::debutDuMoisPrecedent(aujourdhui);
  const std::string debutMois = socle::debutDuMois(aujourdhui);
  SyntheseTransport s;
  s.mois = socle::nomDuMois(debutDeuxMois) + " et " + socle::nomDuMois(debutMois);
  for (const Json& bon : bons) {
    if (!dansLaFenetre(bon, debutDeuxMois, aujourdhui)) continue;
    ++s.bons;
    s.litres += entierDe(bon, "quantite_litres");
    // Notes of the month before stop here: they count in the notes and litres but not in the
    // transport or the numbers. Both windows end today, so later-dated notes enter neither.
    if (!dansLaFenetre(bon, debutMois, aujourdhui)) continue;
    // Adds amounts already rounded note by note, which can differ from rounding the month's sum
    // once.
    s.transportDuMois += transportDuBonAPayer(bon);
    if (const auto numero = entierOuNulDe(bon, "numero")) s.numerosDuMois.push_back(*numero);
  }
  return s;
}

RetourDuBon retourDuBon(const Json& bon, std::string_view aujourdhui, std::int64_t seuil) {
  const auto contre = entierOuNulDe(bon, "contre_plein_litres");
  // A zero or negative quantity is treated as none.
  const std::optional<std::int64_t> contrePlein = contre && *contre > 0 ? contre : std::nullopt;
  const bool vivant = !renseigne(bon, "annule_le");
  // The latest milestone is tested first, since a returned note may also carry its signing instant
  // and would otherwise read as still awaited.
  if (vivant && renseigne(bon, "retour_recu_le")) {
    return {retourRecuLe(bon, Retard{std::string(aujourdhui), seuil}), TonPastille::ok, "coche", contrePlein};
  }
  if (vivant && renseigne(bon, "livre_signe_le")) {
    const std::int64_t jours = joursDepuisLaLivraison(texteDe(bon, "livre_signe_le"), aujourdhui);
    const std::string duree = std::string(SEPARATEUR) + socle::pluriel(jours, "jour");
    // The threshold itself is late: with a seuil of 3, 3 days give the late label, 2 days the
    // awaited label with its duration, and 0 the awaited label alone with a clock.
    if (jours >= seuil) return {courtDe("retour_en_retard") + duree, TonPastille::er, "alerte", contrePlein};
    if (jours > 0) return {courtDe("retour_attendu") + duree, TonPastille::al, "alerte", contrePlein};
    return {courtDe("retour_attendu"), TonPastille::al, "horloge", contrePlein};
  }
  if (vivant && renseigne(bon, "charge_le")) return {courtDe("en_route"), TonPastille::pe, "camion-route", contrePlein};
  // Cancelled notes, whatever instants they carry, and notes not yet loaded take the general pill.
  const Pastille pastille = pastilleDuBon(bon);
  return {pastille.libelle, pastille.ton, iconeDe(pastille.icone), contrePlein};
}

std::string retardDuRetour(const std::optional<std::string>& livreSigneLe, std::string_view aujourdhui) {
  if (!livreSigneLe || livreSigneLe->empty()) return {};
  const std::int64_t jours = joursDepuisLaLivraison(*livreSigneLe, aujourdhui);
  // Signed today or on a later day, there is no duration worth stating.
  if (jours <= 0) return std::string(RETOUR_ATTENDU);
  std::string texte(RETOUR_ATTENDU_DEPUIS);
  return texte.replace(texte.find("{n jours}"), 9, socle::pluriel(jours, "jour"));
}

std::optional<RaisonDeNePasFacturer> raisonDeNePasFacturer(const Json& bon, const std::optional<std::string>& numero) {
  using Raison = RaisonDeNePasFacturer::Raison;
  // An existing invoice wins over cancellation, so a cancelled note already invoiced still reports
  // its invoice number.
  if (numero) return RaisonDeNePasFacturer{Raison::deja, *numero, false};
  if (renseigne(bon, "annule_le")) return RaisonDeNePasFacturer{Raison::annule, {}, false};
  if (!renseigne(bon, "livre_signe_le")) return RaisonDeNePasFacturer{Raison::pas_livre, {}, renseigne(bon, "charge_le")};
  return std::nullopt;
}

Json enJson(const SyntheseTransport& s) {
  return {{"bons", s.bons},
          {"litres", s.litres},
          {"mois", s.mois},
          {"transportDuMois", s.transportDuMois},
          {"numerosDuMois", s.numerosDuMois}};
}

Json enJson(const RetourDuBon& r) {
  return {{"libelle", r.libelle},
          {"ton", cleDe(r.ton)},
          {"icone", r.icone},
          {"contrePlein", r.contrePlein ? Json(*r.contrePlein) : Json(nullptr)}};
}

Json enJson(const RaisonDeNePasFacturer& r) {
  using Raison = RaisonDeNePasFacturer::Raison;
  // Each reason writes only the extra field that has meaning for it.
  switch (r.raison) {
    case Raison::deja: return {{"raison", "deja"}, {"numero", r.numero}};
    case Raison::annule: return {{"raison", "annule"}};
    case Raison::pas_livre: return {{"raison", "pas_livre"}, {"charge", r.charge}};
  }
  return nullptr;
}

}  // namespace ambrelune::marketeur
