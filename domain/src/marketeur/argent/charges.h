// The charges of the monthly result as the screens read them: the typed ones (`charges`), the
// commission of each delivered and signed note whose station a business bringer brought, and every
// received invoice but SONAP's. Their labels, the month each counts in, the monthly offers, the
// sentence and order of a month's charges, and the lots of the three gestures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// Every kind, in the screen order: commissions, received invoices, salaries, costs.
inline constexpr std::string_view GENRES_CHARGE_A_L_ECRAN[] = {"commission", "facture", "salaire", "frais"};
// {commission: "Commission", facture: "Facture reçue", salaire: "Salaire", frais: "Frais"}.
Json libellesGenreCharge();
// {livraison: "Une livraison", mois: "Un mois", sommier: "Un sommier"}.
Json libellesRattachement();

// `bons`: delivery notes; `nomsDesApporteurs`: {id: name}. A `CommissionDuBon` per note whose
// commission counts; a bringer not found is named by an empty text.
Json commissionsDesBons(const Json& bons, const Json& nomsDesApporteurs);
// `factures`: rows of `factures_recues`. A `FactureEnCharge` per invoice that is a charge.
Json facturesEnCharges(const Json& factures);

// The month a charge counts in: a month's, its month; a delivery's (and a commission), the month of its
// note's day when `jourDuBon` knows the note; otherwise the month of its day.
std::string moisDeLaCharge(const Json& charge,
                           const std::function<std::optional<std::string>(std::string_view)>& jourDuBon);

// `ChargeVue` list: the commissions of `bons`, the received invoices that are charges, then the typed
// charges (cancelled included), each with the month it counts in.
Json chargesDuResultat(const Json& bons, const Json& apporteurs, const Json& facturesRecues, const Json& charges);

// For `aujourdhui`: the last typed charge of each kind and label (case and surrounding blanks aside)
// that is offered each month and is of an earlier month, each offered for the current month
// (`ChargeAProposer`: `derniere`, `mois`), by kind then label in French order.
Json chargesAProposer(const Json& charges, std::string_view aujourdhui);

// "Aucune charge pour le moment", or "Une commission, 2 factures reçues, les salaires, loyer".
std::string phraseDesCharges(const Json& charges);
// The month's charges in the screen's order.
Json ordreDesCharges(const Json& charges);
// "06/11".
std::string jourDeLaCharge(std::string_view jour);

struct SaisieCharge {
  std::string genre;
  std::string libelle;
  std::int64_t montant = 0;
  std::string rattachement;
  std::optional<std::string> bonLivraisonId;
  std::optional<std::string> mois;
  std::optional<std::string> sommierId;
  std::string dateCharge;
  bool chaqueMois = false;
};
std::vector<socle::Ecriture> enregistrerCharge(const SaisieCharge& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id);
std::vector<socle::Ecriture> annulerCharge(std::string_view id, std::string_view motif,
                                           const socle::ContexteEcriture& contexte);
std::vector<socle::Ecriture> neplusProposer(std::string_view id);

}  // namespace ambrelune::marketeur
