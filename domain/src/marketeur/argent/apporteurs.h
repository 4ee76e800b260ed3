// Business bringers (`apporteurs`): the people who brought service stations and earn, on each note of
// those stations, the amount per litre copied on the note at its creation. Their rule, the commission
// of a note, the checks of a payment (`paiements_apporteur`) and its rule, and the lots that create or
// change a person and note or cancel a payment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// Centimes per litre: 50 GNF usually, sometimes 25.
inline constexpr std::int64_t MONTANTS_HABITUELS[] = {5000, 2500};
inline constexpr std::string_view MODES_PAIEMENT_APPORTEUR[] = {"especes", "cheque", "virement"};
// {especes: "Espèces", cheque: "Chèque", virement: "Virement"}.
Json libellesModePaiementApporteur();

std::int64_t montantDeCommission(std::int64_t litres, std::int64_t parLitre);
// A person named and an amount per litre above 0.
bool aUneCommission(const Json& bon);
// With a commission, delivered and signed, not cancelled.
bool commissionComptee(const Json& bon);
// The commission when counted, else 0.
std::int64_t commissionDuBon(const Json& bon);

// `mois`, `date_paiement`, `mode`, `montant` (each may be null or absent): the problems in field order.
std::vector<socle::Refus> problemesDuPaiement(const Json& paiement);

socle::ReponseRegle regleApporteur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle reglePaiementApporteur(const socle::ArgumentsRegle& arguments);

struct StationChoisie {
  std::string id;
  std::int64_t parLitre = 0;
};
struct SaisieApporteur {
  std::string nom;
  std::optional<std::string> telephone;
  std::vector<StationChoisie> stations;
};
// The person, then one station write per chosen station naming the person and its amount.
std::vector<socle::Ecriture> creerApporteur(const SaisieApporteur& saisie, const socle::ContexteEcriture& contexte,
                                            std::string_view id);
std::vector<socle::Ecriture> modifierApporteur(std::string_view id, std::string_view nom,
                                               const std::optional<std::string>& telephone);

struct SaisiePaiement {
  std::string apporteurId;
  std::string mois;
  std::string datePaiement;
  std::string mode;
  std::optional<std::string> chequeNumero;
  std::int64_t montant = 0;
};
std::vector<socle::Ecriture> noterPaiement(const SaisiePaiement& saisie, const socle::ContexteEcriture& contexte,
                                           std::string_view id);
std::vector<socle::Ecriture> annulerPaiement(std::string_view id, std::string_view motif,
                                             const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
