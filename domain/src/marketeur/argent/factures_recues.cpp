/*
 * Works out where a received invoice stands from its row and its payments, then puts that into
 * words. facturesDuRegistre attaches the payments to their invoices, argentDeLaFactureRecue turns
 * them into paid, remaining and last payment, and etatFactureRecue weighs the remainder against
 * the due day. etatAffiche runs these steps and picks the tone, icon and wording, which enJson
 * writes out. Today's date comes in as an argument, so the same input gives the same state
 * whatever the clock says.
 */
#include "marketeur/argent/factures_recues.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "socle/lire_ligne.h"
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PAYEE = "Payée";
constexpr std::string_view PAYEE_LE = "Payée le {jour}";
constexpr std::string_view EN_RETARD_D_UN_JOUR = "En retard d'1 jour";
constexpr std::string_view EN_RETARD = "En retard de {n} jours";
constexpr std::string_view AUJOURD_HUI = "Aujourd'hui";
constexpr std::string_view DANS = "Dans ";
constexpr std::string_view PAYEE_EN_PARTIE = "Payée en partie";
constexpr std::string_view A_PAYER = "À payer";
constexpr std::string_view PLUS = " + ";
constexpr std::string_view JOUR = "jour";

// Looks the payment's fuel note up by id; nothing when `numeros` has no such note, and the payment
// is then worded without a number.
std::optional<std::string> numeroDuBon(const Json& paiement, const NumerosDesBons& numeros) {
  const auto numero = numeros.find(texteDe(paiement, "carburant_bon_id"));
  return numero == numeros.end() ? std::nullopt : std::optional(numero->second);
}

}  // namespace

std::int64_t rappelDesReglages(const Json& reglages) {
  if (!reglages.is_array() || reglages.empty()) return RAPPEL_SANS_REGLAGES;
  // Just the first row counts; a reminder that does not read as a whole number falls back like a
  // missing row.
  return entierOuNulDe(reglages.front(), "rappel_echeance_jours").value_or(RAPPEL_SANS_REGLAGES);
}

const Json& paiementsDe(const Json& facture) {
  // Static, because the function returns a reference: a local empty list would be gone by the time
  // the caller reads it.
  static const Json aucun = Json::array();
  const Json& paiements = socle::valeurDe(facture, "paiements");
  return paiements.is_array() ? paiements : aucun;
}

Json facturesDuRegistre(const Json& factures, const Json& paiements) {
  // The keys and pointers refer into `paiements`, so nothing is copied until a payment joins its
  // invoice. Grouping first takes one pass over the payments instead of one per invoice.
  std::unordered_map<std::string_view, std::vector<const Json*>> parFacture;
  for (const Json& paiement : paiements) parFacture[texteDe(paiement, "facture_recue_id")].push_back(&paiement);
  Json registre = Json::array();
  for (const Json& facture : factures) {
    // This reference holds until the next emplace_back, which may move the rows; each invoice is
    // therefore completed within its own turn.
    Json& avecSesPaiements = registre.emplace_back(facture);
    // Replaces a `paiements` the row may already carry, and leaves an empty list on an invoice
    // without payments.
    Json& siens = avecSesPaiements["paiements"] = Json::array();
    if (const auto trouves = parFacture.find(texteDe(facture, "id")); trouves != parFacture.end()) {
      for (const Json* paiement : trouves->second) siens.push_back(*paiement);
    }
  }
  return registre;
}

std::string_view cleDe(EtatFactureRecue etat) {
  switch (etat) {
    case EtatFactureRecue::payee:
      return "payee";
    case EtatFactureRecue::en_retard:
      return "en_retard";
    case EtatFactureRecue::echeance_proche:
      return "echeance_proche";
    case EtatFactureRecue::a_payer:
      return "a_payer";
  }
  // Reached just for a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new state lacks its key.
  return "a_payer";
}

std::optional<std::string> echeance(std::string_view jour, std::int64_t delaiJours) {
  return socle::ajouterJours(jour, delaiJours);
}

EtatFactureRecue etatFactureRecue(std::string_view jour, std::int64_t delaiJours, std::int64_t reste,
                                  std::string_view aujourdhui, std::int64_t rappelJours) {
  // Tested before the dates, so a settled invoice is `payee` even when it is past due or its day
  // cannot be read.
  if (reste <= 0) return EtatFactureRecue::payee;
  const auto du = echeance(jour, delaiJours);
  // Signed count: positive while the due day lies ahead, 0 on the day itself, negative after it.
  const auto jours = du ? socle::joursEntre(aujourdhui, *du) : std::nullopt;
  if (!jours) return EtatFactureRecue::a_payer;
  if (*jours < 0) return EtatFactureRecue::en_retard;
  // With a reminder of 7, 0 to 7 days left give `echeance_proche`, 8 give `a_payer`, and -1 was
  // already caught above as late.
  if (*jours <= rappelJours) return EtatFactureRecue::echeance_proche;
  return EtatFactureRecue::a_payer;
}

ArgentDeLaFactureRecue argentDeLaFactureRecue(const Json& facture) {
  const Json& paiements = paiementsDe(facture);
  ArgentDeLaFactureRecue argent;
  argent.paye = payeSurLaFacture(paiements);
  // An overpaid invoice owes nothing: 500000 invoiced and 600000 paid leave 0, while `paye` keeps
  // the 600000.
  argent.reste = std::max<std::int64_t>(0, entierDe(facture, "montant") - argent.paye);
  // Points into the invoice's own list, so `facture` must outlive the returned value.
  argent.dernier = dernierPaiement(paiements);
  return argent;
}

Json pourLEcheance(const Json& facture) {
  return {{"datee_du", socle::valeurDe(facture, "datee_du")},
          {"delai_jours", socle::valeurDe(facture, "delai_jours")},
          {"reste", argentDeLaFactureRecue(facture).reste}};
}

EtatFactureRecue etatDeLaFactureRecue(const Json& facture, std::string_view jour, std::int64_t rappelJours) {
  return etatFactureRecue(texteDe(facture, "datee_du"), entierDe(facture, "delai_jours"),
                          argentDeLaFactureRecue(facture).reste, jour, rappelJours);
}

std::optional<std::string> echeanceDe(const Json& facture) {
  return echeance(texteDe(facture, "datee_du"), entierDe(facture, "delai_jours"));
}

std::optional<EcheanceCalculee> echeanceCalculee(const Json& date, const Json& delai) {
  const auto jours = socle::entierSur(delai);
  // Must come before get_ref below, which throws on a value that is not a string. A delay of 0
  // passes and makes the invoice due on its own day.
  if (!estUnJourReel(date) || !jours || *jours < 0) return std::nullopt;
  const std::string& jour = date.get_ref<const std::string&>();
  const auto du = echeance(jour, *jours);
  if (!du) return std::nullopt;
  // 9 November 2026 with a delay of 60 falls due on 8 January 2027, and the formula reads
  // "09/11/2026 + 60 jours".
  return EcheanceCalculee{*du, socle::formaterDate(jour) + std::string(PLUS) + socle::pluriel(*jours, JOUR)};
}

EtatAffiche etatAffiche(const Json& facture, std::string_view jour, std::int64_t rappelJours,
                        const NumerosDesBons& numeros) {
  const ArgentDeLaFactureRecue argent = argentDeLaFactureRecue(facture);
  const EtatFactureRecue etat = etatDeLaFactureRecue(facture, jour, rappelJours);
  const auto du = echeanceDe(facture);
  // The 0 used when no day can be read is not shown: the state is then `payee` or `a_payer`, and
  // neither wording uses `n`.
  const std::int64_t n = du ? socle::joursEntre(jour, *du).value_or(0) : 0;
  // The clock is the starting icon, kept by the two states that do not replace it,
  // `echeance_proche` and `a_payer`.
  EtatAffiche affiche{etat, "", "horloge", "", std::nullopt, std::nullopt, std::nullopt};
  switch (etat) {
    case EtatFactureRecue::payee:
      affiche.ton = "ok";
      affiche.icone = "coche";
      // Nothing can remain without a payment, as on an invoice of amount 0; there is then no day
      // or means to tell, and `moyen` stays empty.
      if (!argent.dernier) {
        affiche.libelle = PAYEE;
        affiche.court = std::string(PAYEE);
        break;
      }
      affiche.libelle = phraseDuPaiement(*argent.dernier, numeroDuBon(*argent.dernier, numeros));
      affiche.court = remplacer(PAYEE_LE, "{jour}", socle::formaterJourEtMois(texteDe(*argent.dernier, "date_paiement")));
      affiche.moyen = moyenDuPaiement(*argent.dernier, numeroDuBon(*argent.dernier, numeros));
      break;
    case EtatFactureRecue::en_retard:
      affiche.ton = "er";
      affiche.icone = "attention";
      // `n` is negative here, so it is negated for display: -3 reads "En retard de 3 jours", and
      // -1 takes the singular wording.
      affiche.libelle = n == -1 ? std::string(EN_RETARD_D_UN_JOUR) : remplacer(EN_RETARD, "{n}", socle::formaterEntier(-n));
      break;
    case EtatFactureRecue::echeance_proche:
      affiche.ton = "al";
      affiche.libelle = n == 0 ? std::string(AUJOURD_HUI) : std::string(DANS) + socle::pluriel(n, JOUR);
      break;
    case EtatFactureRecue::a_payer:
      affiche.ton = "at";
      // A part payment changes the words in this state alone; a late or soon due invoice keeps its
      // delay as label and tells the part payment through `reste`.
      affiche.libelle = argent.paye > 0 ? PAYEE_EN_PARTIE : A_PAYER;
      break;
  }
  // 400000 paid out of 1000000 gives a `reste` of 600000; with nothing paid it stays empty, since
  // the whole amount is still due.
  if (argent.paye > 0 && etat != EtatFactureRecue::payee) affiche.reste = argent.reste;
  return affiche;
}

Json enJson(const EtatAffiche& etat) {
  // An absent value becomes null rather than a missing key, so the object has the same keys in
  // every state.
  const auto ouNul = [](const auto& valeur) { return valeur ? Json(*valeur) : Json(nullptr); };
  return {{"etat", cleDe(etat.etat)}, {"ton", etat.ton},       {"icone", etat.icone},    {"libelle", etat.libelle},
          {"court", ouNul(etat.court)}, {"moyen", ouNul(etat.moyen)}, {"reste", ouNul(etat.reste)}};
}

Json enJson(const EcheanceCalculee& echeance) {
  return {{"echeance", echeance.echeance}, {"formule", echeance.formule}};
}

}  // namespace ambrelune::marketeur
