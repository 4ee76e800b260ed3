/*
 * Places a received invoice in time from its date, its delay and what remains to pay, with today
 * passed in by the caller.
 */
#include "marketeur/factures_recues.h"

#include "socle/dates.h"

namespace ambrelune::marketeur {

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
  return "a_payer";
}

std::optional<std::string> echeance(std::string_view jour, std::int64_t delaiJours) {
  return socle::ajouterJours(jour, delaiJours);
}

EtatFactureRecue etatFactureRecue(std::string_view jour, std::int64_t delaiJours, std::int64_t reste,
                                  std::string_view aujourdhui, std::int64_t rappelJours) {
  // Tested before any date, so a settled invoice is never late.
  if (reste <= 0) return EtatFactureRecue::payee;
  const auto du = echeance(jour, delaiJours);
  const auto jours = du ? socle::joursEntre(aujourdhui, *du) : std::nullopt;
  if (!jours) return EtatFactureRecue::a_payer;
  // Dated 1 June with 30 days, it falls due on 1 July: that day gives 0, not yet late. With a
  // 7-day reminder, `echeance_proche` starts on 24 June.
  if (*jours < 0) return EtatFactureRecue::en_retard;
  if (*jours <= rappelJours) return EtatFactureRecue::echeance_proche;
  return EtatFactureRecue::a_payer;
}

}  // namespace ambrelune::marketeur
